/*
 * Checks that an exception leaving a command ends as a report and goes no further. The runner
 * hands a message and a reason to the reporter it was built with: the real message box in the
 * first test, a lambda collecting strings in the last. A test that opens the box sets up its
 * ModalAnswer beforehand, since nothing after the opening call runs until the box is closed.
 */
#include "ModalAnswer.h"
#include "ShownMessageBox.h"
#include "WindowDriver.h"
#include "ui/commands/CommandRunner.h"
#include "ui/commands/ErrorMessageBox.h"
#include "ui/start/ApplicationSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTest>

#include <stdexcept>

using korvellin::ui::CommandRunner;

namespace {

// Stands for any command whose work fails part-way.
class FailingCommand : public QObject {
public:
    int attempts = 0;
    void run()
    {
        // Counted before the throw, so a failed run still shows in the count.
        ++attempts;
        throw std::runtime_error("The anvil cracked");
    }
};

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    void failedCommandIsShownAndTheProgramCarriesOn()
    {
        WindowDriver driver;
        FailingCommand failing;
        QAction failingAction;
        // The runner is a temporary, gone before the action is triggered, so the connection has to
        // work without it.
        CommandRunner(korvellin::ui::showErrorMessageBox)
            .connect(&failingAction, &failing, &FailingCommand::run);

        ShownMessageBox shown;
        ModalAnswer report(answerTo<QMessageBox>([&](QMessageBox& box) {
            // Copied before the click, while the box is still open.
            shown = ShownMessageBox::of(box);
            box.button(QMessageBox::Ok)->click();
        }));
        failingAction.trigger();

        QVERIFY(report.dialogWasShown());
        QCOMPARE(shown.title, QStringLiteral("Korvellin"));
        QCOMPARE(shown.text, QStringLiteral("The anvil cracked"));
        QCOMPARE(shown.reason, QString());
        QCOMPARE(shown.icon, QMessageBox::Critical);

        // One attempt means the failed command was not retried; the ten lines from the next click
        // show that the window still takes commands.
        QCOMPARE(failing.attempts, 1);
        driver.click("SpeedButton1");
        QCOMPARE(driver.sheetLines().size(), 10);
    }

    // The program's words stay the message; the system's reason goes beneath.
    void reasonIsShownBeneathTheMessage()
    {
        ShownMessageBox shown;
        ModalAnswer report(answerTo<QMessageBox>([&](QMessageBox& box) {
            shown = ShownMessageBox::of(box);
            QTest::keyClick(&box, Qt::Key_Return);
        }));
        korvellin::ui::showErrorMessageBox(QStringLiteral("Failed to Save Stream"),
                                           QStringLiteral("No space left on device"));

        QVERIFY(report.dialogWasShown());
        QCOMPARE(shown.title, QStringLiteral("Korvellin"));
        QCOMPARE(shown.text, QStringLiteral("Failed to Save Stream"));
        QCOMPARE(shown.reason, QStringLiteral("No space left on device"));
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void everyKindOfExceptionIsReported()
    {
        QStringList reports;
        const CommandRunner runner(
            [&](const QString& message, const QString& reason) { reports << message + reason; });
        // The first run returns normally and reports nothing, hence two entries from three runs.
        // The int is no std::exception, so it has no text of its own and gets the fixed sentence.
        runner.run([] {});
        runner.run([] { throw std::invalid_argument("no such face"); });
        runner.run([] { throw 42; });
        QCOMPARE(reports,
                 (QStringList{QStringLiteral("no such face"),
                              QStringLiteral("The command failed for an unknown reason.")}));
    }
};

QTEST_MAIN(ErrorReportTest)
#include "ErrorReportTest.moc"
