/*
 * Runs the commands that ask before they act, answers the dialog in each way a user can, and
 * checks that only consent has an effect. A ModalAnswer is set up before each command and works on
 * the dialog while it is open; the sheet and the window are examined once the command has
 * returned. Other tests check that the message fits the command and shows whole, and that an empty
 * sheet is no reason to skip the question.
 */
#include "ModalAnswer.h"
#include "WholeTexts.h"
#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"
#include "ui/windows/TfrmConfirm.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

namespace {

// The buttons and the keys that answer the question. Enter has to count as OK and Escape as
// Cancel.
enum class Answer { Ok, Cancel, Escape, Enter };

// Spelled out here and not fetched from the program, so a change of wording there fails the test.
const QString ClearMessage =
    QStringLiteral("Please confirm that you wish to clear the current list of names");
const QString ExitMessage = QStringLiteral("Please confirm that you wish to exit the program");

// Gives one answer to an open dialog. Each case returns the call's void result, so none runs on
// into the next.
void give(QDialog& dialog, Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return clickButton(dialog, "BitBtn1");
    case Answer::Cancel:
        return clickButton(dialog, "BitBtn2");
    case Answer::Escape:
        return pressKey(dialog, Qt::Key_Escape);
    case Answer::Enter:
        return pressKey(dialog, Qt::Key_Return);
    }
}

// Needs a dialog that has a QLabel named "Label2"; the pointer is used without a check.
QString messageOf(QDialog& dialog)
{
    return dialog.findChild<QLabel*>("Label2")->text();
}

} // namespace

// Lets Answer be a column type. The macro specialises a Qt template, so it stands outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class ConfirmationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    void commandActsOnlyOnOk_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("acts");
        QTest::newRow("clear, OK") << "Clearnames1" << Answer::Ok << ClearMessage << true;
        QTest::newRow("clear, Enter") << "Clearnames1" << Answer::Enter << ClearMessage << true;
        QTest::newRow("clear, Cancel") << "Clearnames1" << Answer::Cancel << ClearMessage << false;
        QTest::newRow("clear, Escape") << "Clearnames1" << Answer::Escape << ClearMessage << false;
        QTest::newRow("exit, OK") << "Exit1" << Answer::Ok << ExitMessage << true;
        QTest::newRow("exit, Cancel") << "Exit1" << Answer::Cancel << ExitMessage << false;
        QTest::newRow("exit, Escape") << "Exit1" << Answer::Escape << ExitMessage << false;
    }

    void commandActsOnlyOnOk()
    {
        QFETCH(QString, command);
        QFETCH(Answer, answer);
        QFETCH(QString, message);
        QFETCH(bool, acts);
        WindowDriver driver;
        // Without some text, the sheet would be empty after every command and count as cleared
        // even when Cancel was given.
        QTest::keyClicks(&driver.sheet(), "Thrain Ironfist");

        QString shownMessage;
        QString announced;
        QAccessible::Role role = QAccessible::NoRole;
        // All reading is done before the answer, while the message and the accessible interface
        // still belong to an open dialog.
        ModalAnswer reply([&](QDialog& dialog) {
            shownMessage = messageOf(dialog);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&dialog);
            role = accessible->role();
            announced = accessible->text(QAccessible::Description);
            give(dialog, answer);
        });
        driver.trigger(qPrintable(command));

        QVERIFY(reply.dialogWasShown());
        QCOMPARE(shownMessage, message);
        // A screen reader reads an alert's question out as it opens.
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(announced, message);
        const bool cleared = driver.sheet().document()->isEmpty();
        const bool ended = !driver.window().isVisible();
        // Each effect is expected only for its own command: "exit, OK" has to end the program and
        // leave the text, "clear, OK" the reverse.
        QCOMPARE(cleared, acts && command == "Clearnames1");
        QCOMPARE(ended, acts && command == "Exit1");
    }

    void eachCommandSetsItsOwnMessageEveryTime()
    {
        WindowDriver driver;
        QStringList shown;
        // Cancelling leaves the window open, so that the second command can still be run from it.
        const auto cancel = [&](QDialog& dialog) {
            shown << messageOf(dialog);
            give(dialog, Answer::Cancel);
        };
        {
            // The braces end this answer before the next is set up, so two never wait for a dialog
            // at the same time.
            ModalAnswer reply(cancel);
            driver.trigger("Exit1");
        }
        {
            ModalAnswer reply(cancel);
            driver.trigger("Clearnames1");
        }
        QCOMPARE(shown, (QStringList{ExitMessage, ClearMessage}));
    }

    // The dialog is measured for each message it is given, so a message longer
    // than the one before still shows whole.
    void everyMessageShowsWhole()
    {
        WindowDriver driver;
        auto* confirm = driver.dialog<korvellin::ui::TfrmConfirm>("frmConfirm");
        QVERIFY(confirm);
        // The short message comes first, then the other one four times over, joined by spaces. A
        // size kept from the first would clip the second.
        for (const QString& message : {ExitMessage, QStringList(4, ClearMessage).join(' ')}) {
            QStringList clipped;
            ModalAnswer look([&](QDialog& shown) {
                // Goes through nested widgets too and collects names, so that a failure lists
                // every control that cuts its text off.
                for (const QWidget* control : shown.findChildren<QWidget*>()) {
                    if (!clippedText(*control).isEmpty())
                        clipped << control->objectName();
                }
            });
            confirm->confirm(message);
            QVERIFY(look.dialogWasShown());
            QCOMPARE(clipped, QStringList());
        }
    }

    void clearingAnEmptySheetStillAsks()
    {
        WindowDriver driver;
        QVERIFY(driver.sheet().document()->isEmpty());
        // Answered with OK, so the clearing itself also runs on a sheet with nothing in it.
        ModalAnswer reply([](QDialog& dialog) { give(dialog, Answer::Ok); });
        driver.click("SpeedButton3");
        QVERIFY(reply.dialogWasShown());
        QVERIFY(driver.sheet().document()->isEmpty());
    }
};

QTEST_MAIN(ConfirmationTest)
#include "ConfirmationTest.moc"
