#pragma once

// Answers the modal dialogs that the code run next opens, one after another,
// from inside each dialog's own event loop, and tells how many were opened. A
// dialog that its answer leaves open is rejected, so that a failed check inside
// the answer ends the dialog instead of leaving the test waiting forever.

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class ModalAnswer {
public:
    using Answer = std::function<void(QDialog& dialog)>;

    // The first answer is for the first dialog that opens, the next for the one
    // that opens after it has closed, and so on.
    explicit ModalAnswer(Answer answer);
    explicit ModalAnswer(std::vector<Answer> answers);

    bool dialogWasShown() const { return answered_ > 0; }
    std::size_t dialogsAnswered() const { return answered_; }

private:
    void answerOpenDialog();

    std::vector<Answer> answers_;
    std::size_t answered_ = 0;
    QTimer timer_;
};

// Answers for the dialogs' buttons, by the buttons' names, and for the keyboard.
void clickButton(QDialog& dialog, const char* name);
void pressKey(QDialog& dialog, Qt::Key key);

// An answer for one kind of dialog. When another kind is open the test fails,
// naming both, and the dialog is rejected unanswered.
template <class Dialog> ModalAnswer::Answer answerTo(std::function<void(Dialog&)> answer)
{
    return [answer = std::move(answer)](QDialog& dialog) {
        auto* expected = qobject_cast<Dialog*>(&dialog);
        QVERIFY2(expected, qPrintable(QStringLiteral("expected a %1, but a %2 is open")
                                          .arg(QLatin1String(Dialog::staticMetaObject.className()),
                                               QLatin1String(dialog.metaObject()->className()))));
        answer(*expected);
    };
}
