#pragma once

// Answers the modal dialog that the code run next opens, from inside that
// dialog's own event loop, and tells whether one was opened. A dialog that the
// answer leaves open is rejected, so that a failed check inside the answer ends
// the dialog instead of leaving the test waiting forever.

#include <QTimer>

#include <functional>

class QDialog;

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
