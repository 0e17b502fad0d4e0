#pragma once

// Answers the modal dialog that the code run next opens, from inside that
// dialog's own event loop, and tells whether one was opened. A dialog that the
// answer leaves open is rejected, so that a failed check inside the answer ends
// the dialog instead of leaving the test waiting forever.

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

class ModalAnswer {
public:
    using Answer = std::function<void(QDialog& dialog)>;

    explicit ModalAnswer(Answer answer);

    bool dialogWasShown() const { return shown_; }

private:
    QTimer timer_;
    bool shown_ = false;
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
