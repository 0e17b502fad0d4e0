/*
 * Drives the program's window through saving and printing its sheet and checks what reaches the
 * disk, the message boxes and the sheet itself. SpeedButton1 fills the sheet, SpeedButton5 and
 * Savenames1 open the save dialog, and SpeedButton4 and Printnames1 open the print dialog. Those
 * dialogs are modal and hold up the click that opens them, so a case sets up its ModalAnswer
 * first, with one answer per expected dialog in the order they appear, and only then clicks. Files
 * go into a temporary folder that is new for each case, so a listing of that folder shows what the
 * action left behind.
 */
#include "FolderSnapshot.h"
#include "ModalAnswer.h"
#include "RunCommand.h"
#include "ShownMessageBox.h"
#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWheelEvent>

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

using korvellin::testing_support::fileContents;
using korvellin::testing_support::snapshot;

// Return presses whichever button the box made its default, so this answer tests the default as
// well as closing the box.
void pressReturn(QMessageBox& box)
{
    QTest::keyClick(&box, Qt::Key_Return);
}

void clickOk(QMessageBox& box)
{
    // button() gives null when the box has no such button, so this answer fits only boxes that
    // offer Ok.
    box.button(QMessageBox::Ok)->click();
}

void clickYes(QMessageBox& box)
{
    box.button(QMessageBox::Yes)->click();
}

// An answer for a message box that keeps what it showed.
ModalAnswer::Answer recording(ShownMessageBox& shown, void (*answer)(QMessageBox&))
{
    // The box is copied before it is answered, because answering closes it. Since shown is held by
    // reference, it must be declared before the ModalAnswer that uses it and outlive it.
    return answerTo<QMessageBox>([&shown, answer](QMessageBox& box) {
        shown = ShownMessageBox::of(box);
        answer(box);
    });
}

ModalAnswer::Answer chooseFile(const QString& path)
{
    // The path is captured by value: the dialog opens long after this function has returned.
    return answerTo<QFileDialog>([path](QFileDialog& dialog) {
        dialog.selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog.
        static_cast<QDialog&>(dialog).accept();
    });
}

// Points the print dialog's printer at a PDF file, as choosing "Print to File"
// does, and accepts through done(), which keeps the file chosen.
ModalAnswer::Answer printToPdf(const QString& pdf, QDialog::DialogCode result)
{
    // The file is set even when the result is Rejected, so a print that wrongly went ahead after a
    // cancel would leave its PDF in the folder where the case looks.
    return answerTo<QPrintDialog>([pdf, result](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(pdf);
        dialog.done(result);
    });
}

QByteArray contentsOf(const QString& path)
{
    return QByteArray::fromStdString(fileContents(path.toStdString()));
}

// What an independent reader finds in the PDF: every word, and the box it stands
// in.
QString wordsAndBoxesOf(const QString& pdf)
{
    // The final "-" makes pdftotext write to standard output, where runCommand collects it; the
    // tool must be installed for the cases that read a PDF.
    const auto text = korvellin::testing_support::runCommand(
        "pdftotext -bbox -enc UTF-8 " + korvellin::testing_support::shellQuoted(pdf.toStdString()) +
        " -");
    // The head holds the file's creation time, which differs from print to print.
    const QString page = text.status == 0 ? QString::fromStdString(text.out) : QString();
    // When the tool fails, the result is an empty string. Two failures would compare equal, so a
    // caller must also check that an expected word is there.
    return page.mid(page.indexOf(QLatin1String("<body>")));
}

// Ctrl held and the wheel turned by parts of a step (a touchpad) or whole steps.
void turnWheelWithCtrl(QTextEdit& sheet, int steps, int partsPerStep)
{
    // The event goes to the viewport, not to the text edit, so the position is in the viewport's
    // coordinates.
    const QPoint middle = sheet.viewport()->rect().center();
    for (int part = 0; part < std::abs(steps) * partsPerStep; ++part) {
        // One step is 120 units. With 3 parts per step each event carries 40, so 2 steps become 6
        // events of 40; -2 steps in one part become 2 events of -120. The division is in whole
        // numbers, so partsPerStep should divide 120 evenly or the turn falls short.
        const int delta = (steps > 0 ? 1 : -1) * QWheelEvent::DefaultDeltasPerStep / partsPerStep;
        QWheelEvent turn(middle, sheet.viewport()->mapToGlobal(middle), {}, {0, delta},
                         Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet.viewport(), &turn);
    }
}

void pressZoomKeys(QTextEdit& sheet, int steps, const QKeySequence& zoomIn)
{
    // One key press is one zoom step. The zoomIn sequence matters only for positive steps;
    // negative ones use the platform's first binding for zooming out.
    for (int step = 0; step < std::abs(steps); ++step) {
        if (steps > 0)
            QTest::keySequence(&sheet, zoomIn);
        else
            QTest::keySequence(&sheet, QKeySequence::keyBindings(QKeySequence::ZoomOut).first());
    }
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    // A failing QVERIFY returns from this helper only: the case is marked as failed but its next
    // lines still run. The file is closed, and so written out, when the function ends.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The cursor shown while the print dialog is being built, taken when its first
// part is added to it.
class CursorWhileBuildingPrintDialog : public QObject {
public:
    // A filter on the application sees the events of its objects before they do, so the dialog can
    // be watched without a pointer to it. It must be installed before the click that builds the
    // dialog; QObject's destructor takes it out again.
    CursorWhileBuildingPrintDialog() { QApplication::instance()->installEventFilter(this); }

    // Stays empty when no override cursor was set at that moment; seen tells that apart from a
    // dialog that was never built.
    std::optional<Qt::CursorShape> shape;
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ChildAdded is delivered at once, in the middle of construction. The cast succeeds only
        // when QPrintDialog's own constructor has been reached, because until then the object
        // still reports the class of its base. Only the first match counts, so later children
        // cannot overwrite the cursor recorded.
        if (!seen && event->type() == QEvent::ChildAdded && qobject_cast<QPrintDialog*>(watched)) {
            seen = true;
            if (const QCursor* cursor = QGuiApplication::overrideCursor())
                shape = cursor->shape();
        }
        // False lets the event go on to its receiver, so watching changes nothing.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot named before the suffix, which then runs once for each row, with init()
// before every run.
class SaveAndPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    // Every case starts from an empty folder of its own.
    void init()
    {
        // Replacing the QTemporaryDir destroys the one before it, which removes that folder and
        // its files.
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }

    void saveWritesTheSheetUnderTheRtfName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "names"
                                      << "names.rtf";
        QTest::newRow("rtf extension") << "names.rtf"
                                       << "names.rtf";
        // The extension is matched by exact case, so NAMES.RTF counts as having none and gains
        // ".rtf". In the two rows below, ".rtf" somewhere in the path, even in a folder's name, is
        // enough for nothing to be added.
        QTest::newRow("upper case extension") << "NAMES.RTF"
                                              << "NAMES.RTF.rtf";
        QTest::newRow(".rtf inside the name") << "names.rtf.txt"
                                              << "names.rtf.txt";
        QTest::newRow(".rtf in a folder") << "old.rtf.d/names"
                                          << "old.rtf.d/names";
    }

    void saveWritesTheSheetUnderTheRtfName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        // The folder is made for every row, though only the last one saves into it, so that the
        // listing expected further down has the same shape for all rows.
        QVERIFY(QDir(folder_->path()).mkpath("old.rtf.d"));
        WindowDriver driver;
        driver.click("SpeedButton1");
        const QString firstName = driver.sheetLines().first();

        QStringList filters;
        ModalAnswer answer(answerTo<QFileDialog>([&](QFileDialog& dialog) {
            filters = dialog.nameFilters();
            dialog.selectFile(folder_->filePath(typed));
            static_cast<QDialog&>(dialog).accept();
        }));
        driver.click("SpeedButton5");

        QVERIFY(answer.dialogWasShown());
        QCOMPARE(filters, QStringList{"Rich Text Files (*.rtf)"});
        const QByteArray rtf = contentsOf(folder_->filePath(saved));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains(firstName.toUtf8()));
        QStringList entries{saved, "old.rtf.d"};
        // entriesOfFolder() lists names in the order of their paths, so the expected list is
        // sorted to match: "NAMES.RTF.rtf" comes before "old.rtf.d", and that before
        // "old.rtf.d/names".
        entries.sort();
        QCOMPARE(entriesOfFolder(), entries);

        // The next save offers the name just used, ".rtf" and all.
        QString offered;
        ModalAnswer again(answerTo<QFileDialog>(
            [&](QFileDialog& dialog) { offered = dialog.selectedFiles().value(0); }));
        // The first save came from the tool bar and this one comes from the menu, so the case also
        // shows that both share the name last used.
        driver.trigger("Savenames1");
        QCOMPARE(offered, folder_->filePath(saved));
    }

    // Qt's own dialog would read a name holding a double quote as a list of names.
    void nameIsTakenAsTyped()
    {
        WindowDriver driver;
        driver.click("SpeedButton1");
        const QString typed = QStringLiteral("quote'single\"double");
        ModalAnswer answer(answerTo<QFileDialog>([&](QFileDialog& dialog) {
            // The typed text has no folder of its own and is resolved against the dialog's
            // directory, which therefore has to be the case's folder.
            dialog.setDirectory(folder_->path());
            auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(field);
            // The text goes straight into the name field, as a user's typing would, because what
            // is tested is how the field is read when the dialog is accepted.
            field->setText(typed);
            static_cast<QDialog&>(dialog).accept();
        }));
        driver.click("SpeedButton5");
        QCOMPARE(entriesOfFolder(), QStringList{typed + ".rtf"});
    }

    void cancelWritesNothing()
    {
        WindowDriver driver;
        driver.click("SpeedButton1");
        // This answer takes any QDialog, not one class of dialog, and closes it without a choice.
        ModalAnswer answer([](QDialog& dialog) { dialog.reject(); });
        driver.trigger("Savenames1");
        QVERIFY(answer.dialogWasShown());
        QVERIFY(QDir(folder_->path()).isEmpty());
        QCOMPARE(driver.sheetLines().size(), 10);
    }

    // One question, always the same, about the name that is saved, whichever of
    // the names exists; and Return keeps the file.
    void replacingAsksOnceAboutTheSavedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("asked");
        // The file that exists is "names" but the one written is "names.rtf", so nothing would be
        // replaced and no question is due. The question depends on the saved name, not on the
        // typed one.
        QTest::newRow("typed name exists, .rtf added") << "names"
                                                       << "names"
                                                       << "names.rtf" << false;
        QTest::newRow("name with .rtf added exists") << "names"
                                                     << "names.rtf"
                                                     << "names.rtf" << true;
        QTest::newRow("typed name with .rtf exists") << "names.rtf"
                                                     << "names.rtf"
                                                     << "names.rtf" << true;
        QTest::newRow("upper case name exists, .rtf added") << "NAMES.RTF"
                                                            << "NAMES.RTF"
                                                            << "NAMES.RTF.rtf" << false;
        QTest::newRow("upper case name with .rtf added exists") << "NAMES.RTF"
                                                                << "NAMES.RTF.rtf"
                                                                << "NAMES.RTF.rtf" << true;
    }

    void replacingAsksOnceAboutTheSavedName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(QString, saved);
        QFETCH(bool, asked);
        writeFile(folder_->filePath(existing), "precious");
        WindowDriver driver;
        driver.click("SpeedButton1");

        ShownMessageBox question;
        // The second answer is there in every row. Where no question is due it goes unused, and
        // the count of dialogs answered is 1 instead of 2.
        ModalAnswer answers(
            {chooseFile(folder_->filePath(typed)), recording(question, pressReturn)});
        driver.click("SpeedButton5");

        // Holds for both kinds of row: either another name was written, or Return answered No.
        QCOMPARE(contentsOf(folder_->filePath(existing)), QByteArray("precious"));
        if (!asked) {
            QCOMPARE(answers.dialogsAnswered(), 1u);
            QVERIFY(contentsOf(folder_->filePath(saved)).startsWith("{\\rtf1"));
            return;
        }
        QCOMPARE(answers.dialogsAnswered(), 2u);
        QCOMPARE(question.title, QStringLiteral("Korvellin"));
        QCOMPARE(question.text, saved + " already exists.\nDo you want to replace it?");
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::No);
        // The whole folder is compared, not just the one file, so a half-written or temporary file
        // left beside it would fail the case too.
        const std::map<std::string, std::string> untouched{
            {(folderPath() / existing.toStdString()).string(), "precious"}};
        QCOMPARE(snapshot(folderPath()), untouched);
    }

    void yesReplacesTheFile()
    {
        const QString existing = folder_->filePath("names.rtf");
        writeFile(existing, "precious");
        WindowDriver driver;
        driver.click("SpeedButton1");
        ModalAnswer answers({chooseFile(existing), answerTo<QMessageBox>(clickYes)});
        driver.click("SpeedButton5");
        QCOMPARE(answers.dialogsAnswered(), 2u);
        QVERIFY(contentsOf(existing).startsWith("{\\rtf1"));
    }

    void failedSaveIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        // 255 bytes is the longest file name common Linux file systems allow, so the typed name
        // alone would fit; the added ".rtf" makes it 259 and the save fails.
        const QString tooLong(255, QLatin1Char('n'));
        QTest::newRow("missing folder") << "missing/names.rtf"
                                        << "Cannot create file %1"
                                        << "No such file or directory";
        QTest::newRow("259-byte name") << tooLong << "Failed to Save Stream"
                                       << "File name too long";
    }

    void failedSaveIsReportedAndChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        WindowDriver driver;
        driver.click("SpeedButton1");
        const QStringList lines = driver.sheetLines();
        const QString target = folder_->filePath(typed);

        ShownMessageBox shown;
        ModalAnswer answers({chooseFile(target), recording(shown, clickOk)});
        driver.click("SpeedButton5");

        QCOMPARE(answers.dialogsAnswered(), 2u);
        QCOMPARE(shown.title, QStringLiteral("Korvellin"));
        // Only a message with a %1 names the file, and it gives the full path as it would be
        // saved, extension included. The other message is compared as it stands.
        QCOMPARE(shown.text, message.contains("%1")
                                 ? message.arg(target.endsWith(".rtf") ? target : target + ".rtf")
                                 : message);
        QCOMPARE(shown.reason, reason);
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(driver.sheetLines(), lines);
        QVERIFY(QDir(folder_->path()).isEmpty());
        // The window must still work after the failure: another run gives ten lines again,
        // replacing the earlier ones instead of adding to them.
        driver.click("SpeedButton1");
        QCOMPARE(driver.sheetLines().size(), 10);
    }

    void printButtonAndMenuEntryPrintTheSheet_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("tool bar button") << false;
        QTest::newRow("menu entry") << true;
    }

    // What the sheet holds, including what the user typed, is what comes out.
    void printButtonAndMenuEntryPrintTheSheet()
    {
        QFETCH(bool, fromMenu);
        WindowDriver driver;
        driver.click("SpeedButton1");
        // textCursor() returns a copy, but inserting through it edits the document itself. At the
        // end of the document the text joins the last line.
        QTextCursor cursor = driver.sheet().textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("Typed by hand"));
        const QString pdf = folder_->filePath("sheet.pdf");

        // Read after the dialog has closed, so this must point to a printer that the window keeps
        // and not to one that goes away with the dialog.
        const QPrinter* printer = nullptr;
        ModalAnswer answer(answerTo<QPrintDialog>([&](QPrintDialog& dialog) {
            printer = dialog.printer();
            printToPdf(pdf, QDialog::Accepted)(dialog);
        }));
        if (fromMenu)
            driver.trigger("Printnames1");
        else
            driver.click("SpeedButton4");

        QVERIFY(answer.dialogWasShown());
        // The job is untitled, as the print system shows it; a PDF file takes no
        // job name, so it is read from the printer the window printed with.
        QCOMPARE(printer->docName(), QString());
        const auto text = korvellin::testing_support::runCommand(
            "pdftotext -enc UTF-8 " + korvellin::testing_support::shellQuoted(pdf.toStdString()) +
            " -");
        QCOMPARE(text.status, 0);
        QStringList printed = QString::fromStdString(text.out).split('\n', Qt::SkipEmptyParts);
        // pdftotext ends each page with a form feed, which remains as a piece of its own after the
        // split. Blank lines are dropped on both sides, since the PDF's text does not keep them
        // reliably.
        printed.removeAll(QStringLiteral("\f"));
        QStringList expected = driver.sheetLines();
        expected.removeAll(QString());
        QCOMPARE(printed, expected);
    }

    void failedPrintIsReported_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder")
            << "missing/sheet.pdf" << false << "Cannot start printing on the chosen printer"
            << "No such file or directory";
        // The pipe is never opened: with no reader, that would wait for ever.
        QTest::newRow("pipe") << "sheet.pdf" << true << "Printing failed"
                              << "Operation not supported";
    }

    void failedPrintIsReported()
    {
        QFETCH(QString, target);
        QFETCH(bool, pipe);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        const QString path = folder_->filePath(target);
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // QDir::System is needed for the pipe to be listed at all; without it QDir leaves out such
        // special files and the comparison would not notice the pipe vanishing.
        const QStringList before =
            QDir(folder_->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        WindowDriver driver;
        ShownMessageBox shown;
        ModalAnswer answers({printToPdf(path, QDialog::Accepted), recording(shown, clickOk)});
        driver.click("SpeedButton4");
        QCOMPARE(answers.dialogsAnswered(), 2u);
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.reason, reason);
        QCOMPARE(
            QDir(folder_->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            before);
        // The names alone would look the same if the pipe had been replaced by a regular file;
        // this tells the two apart. It is false as well for the path in the missing folder.
        QCOMPARE(QFileInfo(path).isFile(), false);
    }

    // Asking the print system for its printers can take long: the wait cursor is
    // shown while the dialog is built, and gone when it opens.
    void printDialogIsBuiltUnderTheWaitCursor()
    {
        WindowDriver driver;
        CursorWhileBuildingPrintDialog building;
        // Three states: empty if the dialog never opened, null if it opened with no override
        // cursor, which is what is expected, or the cursor still in force.
        std::optional<const QCursor*> whenShown;
        ModalAnswer answer(answerTo<QPrintDialog>([&](QPrintDialog& dialog) {
            whenShown = QGuiApplication::overrideCursor();
            dialog.done(QDialog::Rejected);
        }));
        driver.click("SpeedButton4");
        QVERIFY(building.seen);
        QCOMPARE(building.shape, std::optional(Qt::WaitCursor));
        QCOMPARE(whenShown, std::optional<const QCursor*>(nullptr));
    }

    void cancelledPrintPrintsNothing()
    {
        WindowDriver driver;
        ModalAnswer answer(printToPdf(folder_->filePath("sheet.pdf"), QDialog::Rejected));
        driver.click("SpeedButton4");
        QVERIFY(answer.dialogWasShown());
        QVERIFY(QDir(folder_->path()).isEmpty());
    }

    void cancelInTheProgressStopsALongPrintAndWritesNothing_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("file printed before") << true;
    }

    // A long print shows its progress over the window; its Cancel ends the print
    // at once, with no message, and leaves the file as it was, or not there.
    void cancelInTheProgressStopsALongPrintAndWritesNothing()
    {
        QFETCH(bool, existing);
        WindowDriver driver;
        QStringList lines;
        // 20,000 lines keep the print going long enough for the progress dialog to appear and be
        // cancelled well before the end.
        for (int i = 0; i < 20'000; ++i)
            lines << QStringLiteral("Line %1 of a long sheet").arg(i);
        QTextCursor(driver.sheet().document()).insertText(lines.join('\n'));
        const QString pdf = folder_->filePath("sheet.pdf");
        const QByteArray old = "%PDF-1.4 the sheet printed last time";
        if (existing)
            writeFile(pdf, old);

        int printedAtCancel = -1;
        int total = 0;
        QString unexpected;
        {
            // The third answer takes any further dialog and records its class, so an unwanted
            // message after the cancel is named in the failure. The block ends the life of these
            // answers before the later print sets up its own.
            ModalAnswer answers({printToPdf(pdf, QDialog::Accepted),
                                 answerTo<QProgressDialog>([&](QProgressDialog& progress) {
                                     QCOMPARE(progress.objectName(), "PrintProgressDialog");
                                     QCOMPARE(progress.windowModality(), Qt::WindowModal);
                                     // Value and maximum are read before the click, since
                                     // cancelling resets a QProgressDialog.
                                     printedAtCancel = progress.value();
                                     total = progress.maximum();
                                     auto* cancel = progress.findChild<QPushButton*>();
                                     QVERIFY(cancel);
                                     QTest::mouseClick(cancel, Qt::LeftButton);
                                 }),
                                 [&](QDialog& dialog) {
                                     unexpected = dialog.metaObject()->className();
                                 }});
            driver.click("SpeedButton4");

            QCOMPARE(answers.dialogsAnswered(), 2u);
            QCOMPARE(unexpected, QString());
            // Above zero shows that printing had begun; below half of the total shows that the
            // cancel came while much was still to do. Progress is counted in the document's
            // characters.
            QVERIFY(printedAtCancel > 0);
            QCOMPARE(total, driver.sheet().document()->characterCount());
            QVERIFY(printedAtCancel < total / 2);
        }
        QCOMPARE(entriesOfFolder(), existing ? QStringList{"sheet.pdf"} : QStringList{});
        if (existing)
            QCOMPARE(contentsOf(pdf), old);
        // The window carries on: the next print prints.
        driver.sheet().clear();
        driver.click("SpeedButton1");
        ModalAnswer again(printToPdf(pdf, QDialog::Accepted));
        driver.click("SpeedButton4");
        QVERIFY(contentsOf(pdf).startsWith("%PDF"));
        // The old contents begin with "%PDF" too, so the check above cannot tell on its own that
        // the file was printed anew.
        QVERIFY(contentsOf(pdf) != old);
    }

    // Neither is an edit: one Undo afterwards still takes back the run.
    void saveAndPrintLeaveTheUndoHistory()
    {
        WindowDriver driver;
        QTest::keyClicks(&driver.sheet(), "hand-edited Thorin");
        driver.click("SpeedButton1");
        // Counted after the typing and the run, so that a save or print that touched the document
        // would show up as a different number.
        const int edits = driver.sheet().document()->availableUndoSteps();
        {
            ModalAnswer answer(chooseFile(folder_->filePath("names.rtf")));
            driver.click("SpeedButton5");
            QVERIFY(answer.dialogWasShown());
        }
        {
            ModalAnswer answer(printToPdf(folder_->filePath("names.pdf"), QDialog::Accepted));
            driver.click("SpeedButton4");
            QVERIFY(answer.dialogWasShown());
        }
        QCOMPARE(entriesOfFolder().size(), 2);
        QCOMPARE(driver.sheet().document()->availableUndoSteps(), edits);
        QVERIFY(!driver.sheet().document()->isRedoAvailable());
        // Undo reaches the text edit as a key press. Going back to exactly the typed line proves
        // that the run is one step and that nothing was put on top of it.
        QTest::keySequence(&driver.sheet(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(driver.sheetLines(), QStringList{"hand-edited Thorin"});
    }

    void zoomChangesOnlyTheView_data()
    {
        const QKeySequence zoomIn = QKeySequence::keyBindings(QKeySequence::ZoomIn).first();
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("wheelParts"); // per step; 0 for the keys
        QTest::addColumn<QKeySequence>("zoomIn");
        QTest::newRow("zoom keys, in") << 3 << 0 << zoomIn;
        QTest::newRow("zoom keys, out") << -3 << 0 << zoomIn;
        QTest::newRow("Ctrl, Shift and plus") << 2 << 0 << QKeySequence("Ctrl+Shift++");
        QTest::newRow("Ctrl and the wheel, in") << 4 << 1 << zoomIn;
        QTest::newRow("Ctrl and the wheel, out") << -2 << 1 << zoomIn;
        QTest::newRow("Ctrl and a touchpad") << 2 << 3 << zoomIn;
        // 30 steps would give 1 + 3.0 = 4.0 times the size and are held at 3.0; -30 would give
        // -2.0 and are held at 0.5.
        QTest::newRow("beyond the largest") << 30 << 0 << zoomIn;
        QTest::newRow("beyond the smallest") << -30 << 1 << zoomIn;
    }

    // The view is zoomed by a tenth a step, from half to three times the size;
    // the sheet saved and printed stays what it was, text, sizes and all, with
    // text pasted from elsewhere that names no size of its own.
    void zoomChangesOnlyTheView()
    {
        QFETCH(int, steps);
        QFETCH(int, wheelParts);
        QFETCH(QKeySequence, zoomIn);
        WindowDriver driver;
        driver.click("SpeedButton1");
        QTextEdit& sheet = driver.sheet();
        QTextCursor cursor = sheet.textCursor();
        cursor.insertFragment(QTextDocumentFragment::fromHtml("<p>Pasted <b>from afar</b></p>"));
        // Each call needs a new name, because saving over an existing file would raise a question
        // that no answer here expects. The RTF is returned byte for byte, the PDF only as words
        // and boxes, because its creation time differs between prints.
        const auto saveAndPrint = [&](const QString& name) {
            ModalAnswer save(chooseFile(folder_->filePath(name + ".rtf")));
            driver.click("SpeedButton5");
            ModalAnswer print(printToPdf(folder_->filePath(name + ".pdf"), QDialog::Accepted));
            driver.click("SpeedButton4");
            return std::pair{contentsOf(folder_->filePath(name + ".rtf")),
                             wordsAndBoxesOf(folder_->filePath(name + ".pdf"))};
        };
        const auto before = saveAndPrint("before");
        QVERIFY(before.first.startsWith("{\\rtf1"));
        // Guards the comparison at the end: if the PDF could not be read, both results would be
        // empty and would match.
        QVERIFY(before.second.contains("afar"));
        // A cursor made from the document stands at its start, so the same first line is measured
        // before and after the zoom.
        const QTextCursor firstLine(sheet.document());
        const int lineHeight = sheet.cursorRect(firstLine).height();

        if (wheelParts > 0)
            turnWheelWithCtrl(sheet, steps, wheelParts);
        else
            pressZoomKeys(sheet, steps, zoomIn);

        // 3 steps give 1.3, -3 give 0.7 and 2 steps by touchpad give 1.2, the same as 2 whole
        // steps.
        const double zoom = std::clamp(1 + 0.1 * steps, 0.5, 3.0);
        const double zoomed = sheet.cursorRect(firstLine).height();
        // Line heights are whole pixels, so the ratio can only come near the zoom; a tolerance of
        // 0.1 takes up the rounding.
        QVERIFY2(
            std::abs(zoomed / lineHeight - zoom) < 0.1,
            qPrintable(QStringLiteral("%1 px high, %2 px unzoomed").arg(zoomed).arg(lineHeight)));
        const auto after = saveAndPrint("after");
        QCOMPARE(after.first, before.first);
        QCOMPARE(after.second, before.second);
    }

private:
    std::filesystem::path folderPath() const { return folder_->path().toStdString(); }

    // What the case's folder holds, folders too, by names relative to it.
    QStringList entriesOfFolder() const
    {
        QStringList names;
        // The snapshot is a map keyed by full path, so the names come out sorted by path. Callers
        // with more than one expected entry rely on that order.
        for (const auto& [path, bytes] : snapshot(folderPath()))
            names << QDir(folder_->path()).relativeFilePath(QString::fromStdString(path));
        return names;
    }

    // Optional so that init() can build a new folder for every run; it is empty until the first
    // init().
    std::optional<QTemporaryDir> folder_;
};

// QTEST_MAIN creates the QApplication before any slot runs, which the windows and the event filter
// need. The .moc file is included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(SaveAndPrintTest)
#include "SaveAndPrintTest.moc"
