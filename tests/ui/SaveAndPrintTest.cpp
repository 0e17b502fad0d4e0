/*
 * Runs the save and print commands against real files in a temporary folder that is made anew for
 * each case. A prepared answer fills in the file or print dialog from inside its event loop, and
 * where a message box follows, a second helper waits for that one. The command returns once the
 * dialogs have closed, and the test then checks what is on disk and what the sheet still holds.
 * Both helpers must exist before the command starts, because the command blocks.
 */
#include "ApplicationSetup.h"
#include "ModalAnswer.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace {

// Answers a message box that opens later in the same command, after another modal
// dialog has closed: it keeps looking until one is shown.
class LaterMessageBox {
public:
    // The timer starts here and fires inside whichever event loop is running, so the object must
    // be created before the command and outlive it.
    explicit LaterMessageBox(std::function<void(QMessageBox&)> answer)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, answer = std::move(answer)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Nothing is open yet, or the modal window is of another kind, such as the file
            // dialog; the timer looks again.
            if (!box)
                return;
            // Stopped first, so that events handled while the answer runs cannot answer the box a
            // second time. The text is taken before the answer because the click closes the box.
            timer_.stop();
            text = box->text();
            answer(*box);
        });
        timer_.start(10);
    }

    // Stays empty until a box has been answered, so a check on its contents also fails when no box
    // came up.
    QString text;

private:
    QTimer timer_;
};

// The dialog must be a QFileDialog, since the cast does not check it. accept() is called through
// QDialog because QFileDialog declares its own as protected.
void chooseFile(QDialog& dialog, const QString& path)
{
    static_cast<QFileDialog&>(dialog).selectFile(path);
    dialog.accept();
}

// Points the print dialog's printer at a PDF file, as choosing "Print to File" does.
void printToPdf(QDialog& dialog, const QString& pdf)
{
    // This is the printer the dialog was opened for, so the settings reach the command. The dialog
    // stays open, and the caller decides whether to accept or reject it.
    QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
}

// A missing or unreadable file gives an empty array, which then fails the callers' checks on how
// the contents begin.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under the folder, by its path relative to it.
QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

// A failed check leaves this helper but not the test that called it. The file is closed, and its
// contents written out, when the function returns.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

} // namespace

class SaveAndPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    // Every case starts from an empty folder of its own.
    void init()
    {
        // Replacing the old value destroys it, and QTemporaryDir removes its folder with it.
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }

    void saveWritesTheSheetUnderTheRtfName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // The rows show that ".rtf" is added unless the path already has it in lower case
        // somewhere. So "NAMES.RTF" gets a second extension, while "names.rtf.txt" and
        // "old.rtf.d/names" stay as typed.
        QTest::newRow("no extension") << "names"
                                      << "names.rtf";
        QTest::newRow("rtf extension") << "names.rtf"
                                       << "names.rtf";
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
        // The last row saves into this folder. It does no harm in the other rows, because the
        // listing below counts files and not folders.
        QVERIFY(QDir(folder_->path()).mkpath("old.rtf.d"));
        WindowDriver driver;
        driver.click("SpeedButton1");
        const QString firstName = driver.sheetLines().first();

        ModalAnswer answer([&](QDialog& dialog) { chooseFile(dialog, folder_->filePath(typed)); });
        driver.click("SpeedButton5");

        QVERIFY(answer.dialogWasShown());
        const QByteArray rtf = contentsOf(folder_->filePath(saved));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains(firstName.toUtf8()));
        // The full listing also shows that no second file was left behind, such as one under the
        // name as typed.
        QCOMPARE(filesIn(folder_->path()), QStringList{saved});

        // The next save offers the name just used, ".rtf" and all.
        QString offered;
        // This answer reads the name and leaves the dialog open, so ModalAnswer rejects it and
        // nothing is saved again.
        ModalAnswer again([&](QDialog& dialog) {
            offered = static_cast<QFileDialog&>(dialog).selectedFiles().value(0);
        });
        driver.trigger("Savenames1");
        QCOMPARE(offered, folder_->filePath(saved));
    }

    void cancelWritesNothing()
    {
        WindowDriver driver;
        driver.click("SpeedButton1");
        ModalAnswer answer([](QDialog& dialog) { dialog.reject(); });
        driver.trigger("Savenames1");
        QVERIFY(answer.dialogWasShown());
        QVERIFY(QDir(folder_->path()).isEmpty());
        QCOMPARE(driver.sheetLines().size(), 10);
    }

    // The file dialog asked only about "names"; replacing "names.rtf" is asked here.
    void addedExtensionAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("yes replaces") << true;
        QTest::newRow("no keeps the file") << false;
    }

    void addedExtensionAsksBeforeReplacing()
    {
        QFETCH(bool, replace);
        const QString existing = folder_->filePath("names.rtf");
        writeFile(existing, "precious");
        WindowDriver driver;
        driver.click("SpeedButton1");

        // Both helpers look for dialogs at the same time. This one passes over the file dialog
        // because it is no message box, and the ModalAnswer below stops after its single dialog,
        // which leaves the question to this one.
        LaterMessageBox question([&](QMessageBox& box) {
            box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        ModalAnswer answer(
            [&](QDialog& dialog) { chooseFile(dialog, folder_->filePath("names")); });
        driver.click("SpeedButton5");

        QVERIFY(question.text.contains("names.rtf"));
        // Checks both rows at once: the file must begin as RTF after Yes and must not after No.
        QCOMPARE(contentsOf(existing).startsWith("{\\rtf1"), replace);
        if (!replace)
            QCOMPARE(contentsOf(existing), QByteArray("precious"));
    }

    void failedSaveIsReportedAndChangesNothing()
    {
        WindowDriver driver;
        driver.click("SpeedButton1");
        const QStringList lines = driver.sheetLines();
        // The folder "missing" is never created, so the file cannot be created in it.
        const QString target = folder_->filePath("missing/names.rtf");

        LaterMessageBox report([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
        ModalAnswer answer([&](QDialog& dialog) { chooseFile(dialog, target); });
        driver.click("SpeedButton5");

        QCOMPARE(report.text, QStringLiteral("Cannot create file %1").arg(target));
        QCOMPARE(driver.sheetLines(), lines);
        QVERIFY(!QFile::exists(target));
        // A further run shows that commands still work after the failure.
        driver.click("SpeedButton1");
        QCOMPARE(driver.sheetLines().size(), 10);
    }

    void printButtonAndMenuEntryPrintTheSheet_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("tool bar button") << false;
        QTest::newRow("menu entry") << true;
    }

    void printButtonAndMenuEntryPrintTheSheet()
    {
        QFETCH(bool, fromMenu);
        WindowDriver driver;
        driver.click("SpeedButton1");
        const QString pdf = folder_->filePath("sheet.pdf");

        ModalAnswer answer([&](QDialog& dialog) {
            printToPdf(dialog, pdf);
            // Accepting through done() keeps the file chosen above.
            dialog.done(QDialog::Accepted);
        });
        if (fromMenu)
            driver.trigger("Printnames1");
        else
            driver.click("SpeedButton4");

        QVERIFY(answer.dialogWasShown());
        QVERIFY(contentsOf(pdf).startsWith("%PDF"));
    }

    void cancelledPrintPrintsNothing()
    {
        WindowDriver driver;
        ModalAnswer answer([&](QDialog& dialog) {
            // The file is named even though the dialog is then cancelled, so a print that went
            // ahead anyway would leave it in the folder for the last check to find.
            printToPdf(dialog, folder_->filePath("sheet.pdf"));
            dialog.reject();
        });
        driver.click("SpeedButton4");
        QVERIFY(answer.dialogWasShown());
        QVERIFY(QDir(folder_->path()).isEmpty());
    }

private:
    // Empty until init() runs before the first case.
    std::optional<QTemporaryDir> folder_;
};

QTEST_MAIN(SaveAndPrintTest)
#include "SaveAndPrintTest.moc"
