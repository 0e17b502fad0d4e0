#pragma once

// The confirmation dialog shared by the commands that can lose the user's names.
// Each command gives its own message every time it asks. Screen readers are told
// of it as an alert whose description is the question, so that they read it out
// as soon as the dialog opens.
//
//   Bevel1           frame      around the pictures and the labels
//   Image2, Image1   pictures   a warning sign, and the program's own picture
//   Label1           label      that the action needs confirming
//   Label2           label      the command's own question
//   Label3           label      that unsaved names will be lost
//   BitBtn1, BitBtn2 buttons    OK goes ahead, Cancel keeps everything as it is

#include "ui/windows/DesignedDialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace korvellin::ui {

class SvgPicture;

class TfrmConfirm : public DesignedDialog {
    Q_OBJECT

public:
    explicit TfrmConfirm(QWidget* parent);

    // Shows the message under the fixed heading and warning; true only when the
    // user chose OK.
    bool confirm(const QString& message);

    // What the commands that can lose the names ask; the dialog starts with the
    // clear message.
    static QString clearMessage();
    static QString exitMessage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* Bevel1 = nullptr;
    SvgPicture* Image2 = nullptr;
    SvgPicture* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
};

} // namespace korvellin::ui
