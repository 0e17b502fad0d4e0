#pragma once

// The About dialog: the program's title in runes and in letters, its author, and
// a short text on the secret names of dwarves.
//
//   Image1           picture    a portrait of a dwarf
//   Bevel1           frame      around Label1-6
//   Label1, Label2   labels     the title in Dethek runes, then in letters
//   Label3, Label4   labels     "by", then the author
//   Label5, Label6   labels     the contact address and the first web site,
//                               hidden when the build sets none
//   Bevel3           frame      around Label9 and Label10
//   Label9, Label10  labels     what the secret names are, and why they are here
//   BitBtn1          button     OK, closes the dialog
//   Label7           label      the program's name and version, beside OK

#include "ui/windows/DesignedDialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace korvellin::ui {

class SvgPicture;

class TfrmAbout : public DesignedDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent);

    // The author as the dialog names them. The build's default names no one, so it
    // is said in the user's language; an author the build names stays as given.
    static QString authorShown(const QString& configured);

private:
    void createTitleBlock();
    void createSecretNamesText();

    SvgPicture* Image1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QFrame* Bevel3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace korvellin::ui
