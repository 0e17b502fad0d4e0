#pragma once

// What a message box showed, kept for a test to check after the box has closed.

#include <QMessageBox>
#include <QPushButton>
#include <QString>

struct ShownMessageBox {
    QString title;
    QString text;
    QString reason; // the informative text beneath the message
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;

    static ShownMessageBox of(const QMessageBox& box)
    {
        return {box.windowTitle(),
                box.text(),
                box.informativeText(),
                box.icon(),
                box.standardButtons(),
                box.defaultButton() ? box.standardButton(box.defaultButton())
                                    : QMessageBox::NoButton};
    }
};
