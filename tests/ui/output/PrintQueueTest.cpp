#include "FullFileSystem.h"
#include "ModalAnswer.h"
#include "PrivateCups.h"
#include "ShownMessageBox.h"
#include "WindowDriver.h"
#include "ui/output/PrintSystem.h"
#include "ui/start/ApplicationSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using korvellin::testing_support::FullFileSystem;
using korvellin::testing_support::PrivateCups;
using namespace std::chrono_literals;

namespace {

// Every message box that opens during a command, each closed once it is seen.
class MessageBoxes {
public:
    MessageBoxes()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown.push_back(ShownMessageBox::of(*box));
            box->reject();
        });
        timer_.start(10);
    }

    std::vector<ShownMessageBox> shown;

private:
    QTimer timer_;
};

// Chooses the queue in the print dialog and accepts it through done(), as the
// dialog's Print button does once it has set up the printer.
ModalAnswer::Answer printOn(const QString& queue, std::function<void()> beforePrint = {})
{
    return answerTo<QPrintDialog>([queue, beforePrint](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::NativeFormat);
        dialog.printer()->setPrinterName(queue);
        QCOMPARE(dialog.printer()->printerName(), queue);
        if (beforePrint)
            beforePrint();
        dialog.done(QDialog::Accepted);
    });
}

QString printingFailed()
{
    return QCoreApplication::translate("korvellin::SheetError", "Printing failed");
}

// The print dialog's field for the output file, found as a user finds it: the
// one that completes file names.
QLineEdit* outputFileField(QPrintDialog& dialog)
{
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        if (field->completer() && qobject_cast<QFileSystemModel*>(field->completer()->model()))
            return field;
    }
    return nullptr;
}

// Opens a pipe's reading end after a while, which ends any wait to write into
// it, and tells whether a writer was waiting then.
class PipeRescue {
public:
    explicit PipeRescue(const QString& pipe)
        : path_(QFile::encodeName(pipe))
        , rescue_(std::async(std::launch::async, [this] {
            std::unique_lock lock(mutex_);
            if (done_.wait_for(lock, 10s, [this] { return finished_; }))
                return false;
            const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
            std::this_thread::sleep_for(100ms);
            ::close(fd);
            return true;
        }))
    {
    }

    // True when the program was still waiting on the pipe.
    bool neededRescue()
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        return rescue_.get();
    }

private:
    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::future<bool> rescue_;
};

} // namespace

// Printing on real queues of a CUPS scheduler the test starts for itself: every
// refusal is told, with the print system's reason, and nothing is printed; a print
// system that does not answer never freezes the window.
class PrintQueueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        cups_ = std::make_unique<PrivateCups>();
        if (!cups_->unavailable().empty())
            QSKIP(cups_->unavailable().c_str());
        // Read when the print system is first asked, which is after this.
        qputenv("CUPS_SERVER", QByteArray::fromStdString(cups_->server()));
        korvellin::ui::setUpApplication();
    }

    void cleanupTestCase() { cups_.reset(); }

    void aQueueThatTakesTheJobPrintsIt()
    {
        QVERIFY(cups_->addQueue("taking"));
        WindowDriver driver;
        driver.click("SpeedButton1");
        MessageBoxes boxes;
        ModalAnswer answer(printOn("taking"));
        driver.click("SpeedButton4");
        QVERIFY(answer.dialogWasShown());
        QCOMPARE(boxes.shown.size(), std::size_t(0));
        QCOMPARE(cups_->jobs("taking", true), 1);
    }

    void aRefusedJobIsToldAndNothingPrinted_data()
    {
        QTest::addColumn<std::function<void(PrivateCups&)>>("refuse");
        QTest::addColumn<QString>("reason");
        QTest::newRow("queue rejecting jobs") << std::function([](PrivateCups& cups) {
            QVERIFY(cups.rejectJobs("refusing"));
        }) << QCoreApplication::translate("korvellin::SheetError", "The printer takes no jobs now");
        // The print system says in its own words that the queue is not there.
        QTest::newRow("queue removed after the dialog opened")
            << std::function([](PrivateCups& cups) { QVERIFY(cups.removeQueue("refusing")); })
            << QStringLiteral("The printer or class does not exist.");
    }

    void aRefusedJobIsToldAndNothingPrinted()
    {
        QFETCH(std::function<void(PrivateCups&)>, refuse);
        QFETCH(QString, reason);
        QVERIFY(cups_->addQueue("refusing"));
        WindowDriver driver;
        driver.click("SpeedButton1");
        MessageBoxes boxes;
        ModalAnswer answer(printOn("refusing", [&] { refuse(*cups_); }));
        driver.click("SpeedButton4");
        QVERIFY(answer.dialogWasShown());
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(boxes.shown.front().icon, QMessageBox::Critical);
        QCOMPARE(boxes.shown.front().text, printingFailed());
        QCOMPARE(boxes.shown.front().reason, reason);
        QCOMPARE(cups_->jobs("refusing", true), 0);
        cups_->removeQueue("refusing");
    }

    // Qt's print engine hands over what was drawn even of a stopped print: the
    // job is taken back, on a queue that keeps it pending so that none prints
    // before. A job of the user's own from before is left alone.
    void cancelInTheProgressWithdrawsTheJob()
    {
        QVERIFY(cups_->addQueue("stopped"));
        QVERIFY(cups_->stopPrinting("stopped"));
        WindowDriver driver;
        driver.click("SpeedButton1");
        {
            ModalAnswer answer(printOn("stopped"));
            driver.click("SpeedButton4");
        }
        QCOMPARE(cups_->jobs("stopped", false), 1);

        QStringList lines;
        for (int i = 0; i < 20'000; ++i)
            lines << QStringLiteral("Line %1 of a long sheet").arg(i);
        driver.sheet().clear();
        QTextCursor(driver.sheet().document()).insertText(lines.join('\n'));
        MessageBoxes boxes;
        bool cancelled = false;
        {
            ModalAnswer answers(
                {printOn("stopped"), answerTo<QProgressDialog>([&](QProgressDialog& progress) {
                     QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
                     cancelled = true;
                 })});
            driver.click("SpeedButton4");
        }
        QVERIFY(cancelled);
        QCOMPARE(boxes.shown.size(), std::size_t(0));
        QCOMPARE(cups_->jobs("stopped", false), 1);
        QCOMPARE(cups_->jobs("stopped", true), 2);
    }

    // The print data is written in the temporary folder before the job is
    // handed over; a full disk there leaves the print empty.
    void aFullTemporaryFolderIsToldAndNoJobQueued()
    {
        const FullFileSystem full;
        if (!full.unavailable().empty())
            QSKIP(full.unavailable().c_str());
        full.fillLeaving(0);
        QVERIFY(cups_->addQueue("full"));
        WindowDriver driver;
        driver.click("SpeedButton1");
        MessageBoxes boxes;
        const std::optional<QByteArray> temporary =
            qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
        ModalAnswer answer(printOn("full", [&] {
            qputenv("TMPDIR", QFile::encodeName(QString::fromStdString(full.path().string())));
        }));
        driver.click("SpeedButton4");
        if (temporary)
            qputenv("TMPDIR", *temporary);
        else
            qunsetenv("TMPDIR");
        QVERIFY(answer.dialogWasShown());
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(boxes.shown.front().text, printingFailed());
        QCOMPARE(cups_->jobs("full", false), 0);
    }

    // Qt's dialog opens the file it is given before it closes: on a pipe with no
    // reader that open would never return.
    void printToFileOntoAPipeIsRefusedInTheDialog()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pipe = folder.filePath("pipe");
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        WindowDriver driver;
        // Printing to a file is what the dialog shows chosen the next time.
        ModalAnswer choose(answerTo<QPrintDialog>([](QPrintDialog& dialog) {
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.reject();
        }));
        driver.click("SpeedButton4");
        QVERIFY(choose.dialogWasShown());

        MessageBoxes boxes;
        PipeRescue rescue(pipe);
        bool stillOpen = false;
        ModalAnswer answer(answerTo<QPrintDialog>([&](QPrintDialog& dialog) {
            QLineEdit* field = outputFileField(dialog);
            QVERIFY(field);
            QVERIFY(field->isEnabled());
            field->setText(pipe);
            auto* buttons =
                dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(buttons);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return boxes.shown.size() == 1; }));
            stillOpen = dialog.isVisible();
        }));
        driver.click("SpeedButton4");
        QVERIFY(!rescue.neededRescue());
        QVERIFY(answer.dialogWasShown());
        QVERIFY(stillOpen);
        QCOMPARE(boxes.shown.front().text,
                 QCoreApplication::translate("korvellin::SheetError",
                                             "Cannot save over %1, which is not an ordinary file")
                     .arg(pipe));
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }

    // Last: a scheduler stopped in its tracks takes connections and answers none.
    void aPrintSystemThatDoesNotAnswerIsToldWithinTheBound()
    {
        QVERIFY(cups_->addQueue("silent"));
        WindowDriver driver;
        bool dialogShown = false;
        std::optional<ShownMessageBox> report;
        ModalAnswer answer([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                report = ShownMessageBox::of(*box);
            else
                dialogShown = true;
        });
        cups_->silence();
        // Looked at from another thread while the window waits for the answer.
        auto cursorWhileWaiting = std::async(std::launch::async, [] {
            std::this_thread::sleep_for(1s);
            const QCursor* cursor = QGuiApplication::overrideCursor();
            return cursor ? std::optional(cursor->shape()) : std::nullopt;
        });
        QElapsedTimer clock;
        clock.start();
        driver.click("SpeedButton4");
        const auto waited = std::chrono::milliseconds(clock.elapsed());
        cups_->answering();
        QCOMPARE(cursorWhileWaiting.get(), std::optional(Qt::WaitCursor));
        QVERIFY2(waited < korvellin::ui::printSystemAnswerBound + 3s,
                 qPrintable(QString::number(waited.count())));
        QVERIFY(!dialogShown);
        QVERIFY(report);
        QCOMPARE(report->text, QCoreApplication::translate("korvellin::SheetError",
                                                           "The print system does not answer"));
    }

private:
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_MAIN(PrintQueueTest)
#include "PrintQueueTest.moc"
