#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <utility>

namespace {

// How often the answers look for their next dialog after the first look, which
// is at once: a dialog may open only after others have closed.
constexpr int LaterDialogPollMs = 10;

} // namespace

ModalAnswer::ModalAnswer(Answer answer)
    : ModalAnswer(std::vector<Answer>{std::move(answer)})
{
}

ModalAnswer::ModalAnswer(std::vector<Answer> answers)
    : answers_(std::move(answers))
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenDialog(); });
    if (!answers_.empty())
        timer_.start(0);
}

void ModalAnswer::answerOpenDialog()
{
    timer_.setInterval(LaterDialogPollMs);
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The dialog answered before is closed by now.
    if (!dialog || !dialog->isVisible())
        return;
    const Answer& answer = answers_[answered_++];
    if (answered_ == answers_.size())
        timer_.stop();
    answer(*dialog);
    if (dialog->isVisible())
        dialog->reject();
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
