#include "ui/windows/TForm1.h"

#include "sheet/qt/SheetPrinting.h"
#include "sheet/qt/SheetSaving.h"
#include "sheet/qt/UndoStep.h"
#include "sheet/run/GenerationRun.h"
#include "ui/commands/BusyCursor.h"
#include "ui/commands/ErrorMessageBox.h"
#include "ui/editor/SheetEditor.h"
#include "ui/look/PictureButton.h"
#include "ui/look/Pictures.h"
#include "ui/look/ScreenPlacement.h"
#include "ui/look/ToolBarRow.h"
#include "ui/output/PrintProgressDialog.h"
#include "ui/output/PrintSystem.h"
#include "ui/output/PrintToFileCheck.h"
#include "ui/output/RtfFileName.h"
#include "ui/output/TypedFileName.h"
#include "ui/windows/TfrmAbout.h"
#include "ui/windows/TfrmConfigure.h"
#include "ui/windows/TfrmConfirm.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace korvellin::ui {

namespace {

constexpr int ToolBarHeight = 29;
constexpr QSize ToolButtonSize{23, 22};
constexpr int ToolButtonTop = 2;
constexpr int ExitGapWidth = 12;
constexpr QSize DesignSheetArea{663, 565};

// Shows the error, if any. True when there was one.
bool reportError(const std::optional<SheetError>& error)
{
    if (error)
        showErrorMessageBox(error->message, error->reason);
    return error.has_value();
}

// Runs a save or a print under the wait cursor, and shows its error, if any,
// once the cursor is back. True when it failed.
template <class Output> bool runBusyAndReportError(const Output& output)
{
    return reportError([&] {
        const BusyCursor busy;
        return output();
    }());
}

// Prints on the printer the dialog chose. Qt's print engine hands a job for a
// queue to the print system and drops its answer, so the queue is asked first
// whether it takes jobs, and the answer to the job is asked after. A job of a
// print stopped part way, which the engine hands over all the same, is taken
// back.
std::optional<SheetError> printOnChosenPrinter(const QTextDocument& sheet, QPrinter& printer,
                                               const PrintProgress& progress)
{
    const bool toQueue =
        printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
    int newestJob = 0;
    if (toQueue) {
        if (auto refusal = queueRefusal(printer.printerName()))
            return refusal;
        newestJob = newestOwnJob(printer.printerName());
    }
    bool stopped = false;
    const PrintProgress watched = [&](int printed, int total) {
        stopped = !progress(printed, total);
        return !stopped;
    };
    if (auto error = printSheet(sheet, printer, watched))
        return error;
    if (!toQueue)
        return std::nullopt;
    return stopped ? withdrawOwnJobsAfter(printer.printerName(), newestJob) : jobRefusal();
}

// Our catalog's words for a text of Qt's own, or none where the catalog has no
// translation: a language that only Qt's catalog knows keeps Qt's words, which in
// English are these.
std::optional<QString> ourWords(const char* english)
{
    QString words = TForm1::tr(english);
    return words == QLatin1String(english) ? std::nullopt : std::optional(std::move(words));
}

QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

// The entry a keyboard user starts from: the first that can be chosen.
QAction* firstEntry(const QMenu& menu)
{
    const QList<QAction*> entries = menu.actions();
    const auto found = std::find_if(entries.begin(), entries.end(), [](const QAction* entry) {
        return !entry->isSeparator() && entry->isVisible() && entry->isEnabled();
    });
    return found == entries.end() ? nullptr : *found;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , commands_(showErrorMessageBox)
    // The editor comes first, as the sheet is bound to its document; createSheet
    // puts it in its place.
    , RichEdit1(new SheetEditor(this))
    , sheet_(*RichEdit1->document())
{
    setObjectName("Form1");
    setWindowTitle(QApplication::applicationName());
    createActions();
    createMenu();
    createToolBar();
    createSheet();
    FormCreate();
    createDialogs();
    placeOnScreen();
}

QAction* TForm1::newAction(const char* name, const QString& caption, const QString& hint,
                           const QString& picture)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    // A tool bar button bound to the entry shows the hint and the picture; the
    // menu shows neither.
    if (!hint.isEmpty())
        action->setToolTip(hint);
    if (!picture.isEmpty()) {
        action->setIcon(pictureIcon(picture));
        action->setIconVisibleInMenu(false);
    }
    return action;
}

void TForm1::createActions()
{
    Generatenames1 =
        newAction("Generatenames1", tr("Generate names"), tr("Generate names"), "generate");
    Configure1 = newAction("Configure1", tr("Configure..."), tr("Configure program"), "configure");
    Clearnames1 = newAction("Clearnames1", tr("Clear names"), tr("Erase names"), "erase");
    Savenames1 = newAction("Savenames1", tr("Save names..."), tr("Save names"), "save");
    Printnames1 = newAction("Printnames1", tr("Print names..."));
    Exit1 = newAction("Exit1", tr("Exit"), tr("Exit the program"), "exit");
    About1 = newAction("About1", tr("About..."));

    const std::pair<QAction*, void (TForm1::*)()> handlers[] = {
        {Generatenames1, &TForm1::Generatenames1Click},
        {Configure1, &TForm1::Configure1Click},
        {Clearnames1, &TForm1::Clearnames1Click},
        {Savenames1, &TForm1::Savenames1Click},
        // The menu entry prints as the tool bar's printer button does.
        {Printnames1, &TForm1::SpeedButton4Click},
        {Exit1, &TForm1::Exit1Click},
        {About1, &TForm1::About1Click},
    };
    for (const auto& [action, handler] : handlers)
        commands_.connect(action, this, handler);
}

void TForm1::createMenu()
{
    //: The File menu; "Fille" is how the English has always spelt it.
    Fille1 = menuBar()->addMenu(tr("Fille"));
    Fille1->setObjectName("Fille1");
    Fille1->addAction(Generatenames1);
    N1 = addSeparator(Fille1, "N1");
    Fille1->addAction(Configure1);
    N2 = addSeparator(Fille1, "N2");
    Fille1->addActions({Clearnames1, Savenames1, Printnames1});
    N3 = addSeparator(Fille1, "N3");
    Fille1->addAction(Exit1);

    Help1 = menuBar()->addMenu(tr("Help"));
    Help1->setObjectName("Help1");
    Help1->addAction(About1);

    // F10 opens the first menu, as in other desktop programs; with Alt, it is how
    // the keyboard reaches every command, since no entry has a shortcut of its own.
    // Opened from the keyboard, a menu highlights its first entry, as Alt and Down
    // would, so that Enter runs it.
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenu, &QShortcut::activated, this, [this] {
        menuBar()->setActiveAction(Fille1->menuAction());
        if (Fille1->isVisible())
            Fille1->setActiveAction(firstEntry(*Fille1));
    });
}

QToolButton* TForm1::addToolButton(const char* name, const QString& hint)
{
    auto* button = new PictureButton(ToolBar1);
    button->setObjectName(name);
    button->setAutoRaise(false);
    button->setFixedSize(ToolButtonSize);
    button->setIconSize({16, 16});
    button->setToolTip(hint);
    ToolBar1->layout()->addWidget(button);
    return button;
}

QToolButton* TForm1::addToolButton(const char* name, QAction* action)
{
    QToolButton* button = addToolButton(name, action->toolTip());
    // The button is the menu entry's action itself, so the two cannot differ.
    button->setDefaultAction(action);
    return button;
}

// A row of buttons of its own rather than a QToolBar, which would lay the buttons
// out by the style's margins and make them flat; here they stand where the
// window's design puts them.
void TForm1::createToolBar()
{
    ToolBar1 = new ToolBarRow(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setFixedHeight(ToolBarHeight);
    auto* layout = new QHBoxLayout(ToolBar1);
    layout->setContentsMargins(0, ToolButtonTop, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    SpeedButton1 = addToolButton("SpeedButton1", Generatenames1);
    SpeedButton2 = addToolButton("SpeedButton2", Configure1);
    SpeedButton3 = addToolButton("SpeedButton3", Clearnames1);
    SpeedButton4 = addToolButton("SpeedButton4", tr("Print names"));
    SpeedButton4->setIcon(pictureIcon(QStringLiteral("print")));
    commands_.connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    SpeedButton5 = addToolButton("SpeedButton5", Savenames1);
    HeaderControl1 = new QWidget(ToolBar1);
    HeaderControl1->setObjectName("HeaderControl1");
    HeaderControl1->setFixedSize(ExitGapWidth, ToolButtonSize.height());
    ToolBar1->layout()->addWidget(HeaderControl1);
    SpeedButton6 = addToolButton("SpeedButton6", Exit1);
}

void TForm1::createSheet()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);

    RichEdit1->setParent(Panel1);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setAccessibleName(tr("Name sheet"));
    // A screen reader reads the runes' line as the Latin name it spells.
    RichEdit1->setAccessibleDescription(
        tr("A line in Dethek runes repeats the secret name above it"));
    // The only control of the window that takes the focus, so typing always goes
    // into the sheet, from the start and after every command.
    RichEdit1->setFocus();
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins({});
    panelLayout->addWidget(RichEdit1);

    // The tool bar keeps its height; the panel takes whatever the window has left.
    auto* client = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins({});
    clientLayout->setSpacing(0);
    clientLayout->addWidget(ToolBar1);
    clientLayout->addWidget(Panel1);
    setCentralWidget(client);
}

void TForm1::FormCreate()
{
    sheet_.clear();
    continueAtInsertionPoint();
    // A fresh sheet has nothing to undo.
    RichEdit1->document()->clearUndoRedoStacks();
    random_.emplace(RandomSource::clockSeed());
}

void TForm1::createDialogs()
{
    frmAbout = new TfrmAbout(this);
    frmConfirm = new TfrmConfirm(this);
    frmConfigure = new TfrmConfigure(this);
}

// The design's size where the screen has room for it, else as much as it has.
void TForm1::placeOnScreen()
{
    korvellin::ui::placeOnScreen(*this, [this] {
        resize(DesignSheetArea.width(),
               menuBar()->sizeHint().height() + ToolBarHeight + DesignSheetArea.height());
        centreOnScreen(*this);
    });
}

void TForm1::continueAtInsertionPoint()
{
    RichEdit1->setTextCursor(sheet_.insertionCursor());
    RichEdit1->setCurrentCharFormat(sheet_.insertionCharFormat());
}

TForm1::~TForm1() = default;

void TForm1::Generatenames1Click()
{
    // One Undo brings back the sheet the run replaced.
    const UndoStep step(*RichEdit1->document());
    GenerationRun::run(sheet_, frmConfigure->options(), *random_);
    continueAtInsertionPoint();
}

void TForm1::Configure1Click()
{
    frmConfigure->exec();
}

void TForm1::Clearnames1Click()
{
    if (!frmConfirm->confirm(TfrmConfirm::clearMessage()))
        return;
    const UndoStep step(*RichEdit1->document());
    sheet_.clear();
    continueAtInsertionPoint();
}

void TForm1::Savenames1Click()
{
    QFileDialog& dialog = saveDialog();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = withRtfExtension(typedFileName(dialog));
    dialog.selectFile(path);
    // The dialog itself does not ask: it would ask about the name as typed, not the
    // one saved, so the question is asked here, once, about the name saved.
    if (QFileInfo::exists(path) && !confirmReplacing(path))
        return;
    runBusyAndReportError([&] { return saveSheetAsRtf(sheet_.content(), path); });
}

void TForm1::SpeedButton4Click()
{
    // Building the dialog and showing it ask the print system for its printers,
    // and Qt waits for its answers without a bound.
    if (runBusyAndReportError([] { return printSystemSilence(); }))
        return;
    if (printerSetupDialog().exec() != QDialog::Accepted)
        return;
    // The progress dialog, with its Cancel, shows that the print is under way.
    PrintProgressDialog progress(this);
    reportError(printOnChosenPrinter(*RichEdit1->document(), *printer_, progress.progress()));
}

QFileDialog& TForm1::saveDialog()
{
    if (!SaveDialog1) {
        SaveDialog1 = new QFileDialog(this);
        SaveDialog1->setObjectName("SaveDialog1");
        SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
        SaveDialog1->setNameFilter(tr("Rich Text Files (*.rtf)"));
        SaveDialog1->setSizeGripEnabled(true);
        SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
        // Qt's catalog may say "save" otherwise than the menu entry does.
        //: The title of the dialog that saves the sheet.
        if (const auto title = ourWords(QT_TR_NOOP("Save As")))
            SaveDialog1->setWindowTitle(*title);
        //: That dialog's button that saves; & marks its access key.
        if (const auto accept = ourWords(QT_TR_NOOP("&Save")))
            SaveDialog1->setLabelText(QFileDialog::Accept, *accept);
    }
    return *SaveDialog1;
}

QPrintDialog& TForm1::printerSetupDialog()
{
    if (!PrinterSetupDialog1) {
        // Both ask the print system for its printers, which can take long.
        const BusyCursor busy;
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PrinterSetupDialog1 = std::make_unique<QPrintDialog>(printer_.get(), this);
        PrinterSetupDialog1->setObjectName("PrinterSetupDialog1");
        refuseOutputFilesThatAreNotFiles(*PrinterSetupDialog1);
    }
    return *PrinterSetupDialog1;
}

bool TForm1::confirmReplacing(const QString& path)
{
    //: %1 is the name of the file.
    const QString question =
        tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    return QMessageBox::question(this, QApplication::applicationName(), question,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// Closing the main window ends the program, as its close box does.
void TForm1::Exit1Click()
{
    if (frmConfirm->confirm(TfrmConfirm::exitMessage()))
        close();
}

void TForm1::About1Click()
{
    frmAbout->exec();
}

} // namespace korvellin::ui
