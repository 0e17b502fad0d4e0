#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <utility>

ModalAnswer::ModalAnswer(Answer answer)
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer = std::move(answer)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown_ = true;
        answer(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer_.start(0);
}

void clickButton(QDialog& dialog, const char* name)
{
    auto* button = dialog.findChild<QAbstractButton*>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void pressKey(QDialog& dialog, Qt::Key key)
{
    QWidget* focus = dialog.focusWidget();
    QTest::keyClick(focus ? focus : &dialog, key);
}
