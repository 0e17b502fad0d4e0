/*
 * Checks what the user sees when a command throws. In the first test an action triggers a command
 * that throws, the runner hands the message to a real error box, and a prepared answer reads the
 * box and closes it before control returns to the test. The second calls the runner directly with
 * a reporter that collects messages, so no dialog is needed.
 */
#include "ApplicationSetup.h"
#include "CommandRunner.h"
#include "ErrorMessageBox.h"
#include "ModalAnswer.h"
#include "WindowDriver.h"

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
        // Counted before the throw, so the count shows that the command ran even though it never
        // returns normally.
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
        // The runner is a temporary and is gone before the trigger below, so the connection has to
        // work without it.
        CommandRunner(korvellin::ui::showErrorMessageBox)
            .connect(&failingAction, &failing, &FailingCommand::run);

        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Set up before the trigger, which does not return while the box is open. The values are
        // copied out here because the box need not outlive the command.
        ModalAnswer report([&](QDialog& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            box.button(QMessageBox::Ok)->click();
        });
        failingAction.trigger();

        QVERIFY(report.dialogWasShown());
        QCOMPARE(title, QStringLiteral("Korvellin"));
        QCOMPARE(text, QStringLiteral("The anvil cracked"));
        QCOMPARE(icon, QMessageBox::Critical);

        QCOMPARE(failing.attempts, 1);
        driver.click("SpeedButton1");
        QCOMPARE(driver.sheetLines().size(), 10);
    }

    void everyKindOfExceptionIsReported()
    {
        QStringList reports;
        const CommandRunner runner([&](const QString& message) { reports << message; });
        runner.run([] {});
        runner.run([] { throw std::invalid_argument("no such face"); });
        // An int carries no message, so the check below asks just for some text. With the silent
        // first run that makes two reports from three runs.
        runner.run([] { throw 42; });
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports[0], QStringLiteral("no such face"));
        QVERIFY(!reports[1].isEmpty());
    }
};

QTEST_MAIN(ErrorReportTest)
#include "ErrorReportTest.moc"
