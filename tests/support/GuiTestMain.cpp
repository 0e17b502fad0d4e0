/*
 * Runs the registered GoogleTest tests while a QGuiApplication exists.
 */
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Removes GoogleTest's own flags before Qt reads the arguments.
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
