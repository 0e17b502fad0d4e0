#pragma once

// The About dialog: the program's title in runes and in letters, its author, and
// a short text on the secret names of dwarves.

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
    QFrame* Bevel3 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace korvellin::ui
