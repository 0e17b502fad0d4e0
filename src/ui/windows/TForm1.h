#pragma once

// The main window: the name sheet under a menu and a tool bar, and every command
// of the program. It creates the three dialogs and keeps them for the process.
//
//   Generatenames1   action     fills the sheet with a run of five entries
//   Configure1       action     opens frmConfigure, the generation options
//   Clearnames1      action     empties the sheet, after frmConfirm
//   Savenames1       action     saves the sheet as RTF through SaveDialog1
//   Printnames1      action     prints, as SpeedButton4 does
//   Exit1            action     ends the program, after frmConfirm
//   About1           action     opens frmAbout
//   Fille1, Help1    menus      the actions above, N1-N3 their separators
//   ToolBar1         tool bar   SpeedButton1-3 and 5-6 run Generatenames1,
//                               Configure1, Clearnames1, Savenames1 and Exit1;
//                               SpeedButton4 prints through PrinterSetupDialog1;
//                               HeaderControl1 is the gap before SpeedButton6
//   Panel1           frame      holds RichEdit1
//   RichEdit1        text edit  the name sheet, edited by hand as well

#include "sheet/qt/RichTextSheet.h"
#include "ui/commands/CommandRunner.h"
// moc 6.4 (Debian 12) fails on libstdc++ 12's <concepts> when it reads it before
// any Qt header, and it needs nothing of the random source.
#ifndef Q_MOC_RUN
#include "generator/compose/RandomSource.h"
#endif

#include <QMainWindow>

#include <memory>
#include <optional>

class QAction;
class QFileDialog;
class QFrame;
class QMenu;
class QPrintDialog;
class QPrinter;
class QTextEdit;
class QToolButton;

namespace korvellin::ui {

class TfrmAbout;
class TfrmConfigure;
class TfrmConfirm;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

private:
    void createActions();
    void createMenu();
    void createToolBar();
    void createSheet();
    void FormCreate();
    void createDialogs();
    void placeOnScreen();

    QAction* newAction(const char* name, const QString& caption, const QString& hint = {},
                       const QString& picture = {});
    QToolButton* addToolButton(const char* name, const QString& hint);
    QToolButton* addToolButton(const char* name, QAction* action);

    void Generatenames1Click();
    void Configure1Click();
    void Clearnames1Click();
    void Savenames1Click();
    void SpeedButton4Click();
    void Exit1Click();
    void About1Click();

    // Made on first use, since start-up needs neither, and then kept: each save
    // offers the previous name, each print the printer chosen before.
    QFileDialog& saveDialog();
    QPrintDialog& printerSetupDialog();
    bool confirmReplacing(const QString& path);

    // The editor continues where the sheet's operations left off, in their format.
    void continueAtInsertionPoint();

    CommandRunner commands_;

    QAction* Generatenames1 = nullptr;
    QAction* Configure1 = nullptr;
    QAction* Clearnames1 = nullptr;
    QAction* Savenames1 = nullptr;
    QAction* Printnames1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* About1 = nullptr;

    QMenu* Fille1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;

    QWidget* ToolBar1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QWidget* HeaderControl1 = nullptr;
    QToolButton* SpeedButton6 = nullptr;

    QFrame* Panel1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    // The names on RichEdit1's document, which every command works on.
    RichTextSheet sheet_;

    TfrmAbout* frmAbout = nullptr;
    TfrmConfirm* frmConfirm = nullptr;
    TfrmConfigure* frmConfigure = nullptr;

    QFileDialog* SaveDialog1 = nullptr;
    std::unique_ptr<QPrinter> printer_;
    // Declared after the printer it refers to, so that it goes first.
    std::unique_ptr<QPrintDialog> PrinterSetupDialog1;

    // Seeded once, when the window is created; every run draws from it.
    std::optional<RandomSource> random_;
};

} // namespace korvellin::ui
