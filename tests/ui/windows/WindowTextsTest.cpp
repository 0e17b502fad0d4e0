// Every text the windows show, as the design words it, spacing and all: captions,
// menu entries, the tool bar hints, the dialogs' labels and option texts. A dialog's texts
// are read while its own command shows it, as the user sees them.

#include "DialogCommands.h"
#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"

#include <QDialog>
#include <QTest>

// Checks the windows' texts against a table, one test run per row. A row leads from an optional
// command to a window, then to a control and a named property, whose value must equal the expected
// text. Rows without a command read the main window. The others start the command and read its
// dialog through a callback while it is up.
class WindowTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first row, when QTEST_MAIN has already created the
    // application object.
    void initTestCase() { korvellin::ui::setUpApplication(); }

    // Qt Test pairs this with textIsTheDesignsExactly by the _data suffix and runs that function
    // once for each row added here.
    void textIsTheDesignsExactly_data()
    {
        // The command that shows the text's window (none: the main window), the
        // control by object name (none: the window itself), the property that
        // holds the text, and the text.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("text");
        // The values must be streamed in the order of the columns above. Qt Test stores a plain C
        // string as a QString, so the property is wrapped explicitly to match its QByteArray
        // column.
        const auto row = [](const char* name, const char* command, const char* control,
                            const char* property, const char* text) {
            QTest::newRow(name) << command << control << QByteArray(property) << text;
        };

        row("main window caption", "", "", "windowTitle", "Korvellin");
        row("menu Fille", "", "Fille1", "title", "Fille");
        row("menu Help", "", "Help1", "title", "Help");
        row("entry Generate names", "", "Generatenames1", "text", "Generate names");
        row("entry Configure", "", "Configure1", "text", "Configure...");
        row("entry Clear names", "", "Clearnames1", "text", "Clear names");
        row("entry Save names", "", "Savenames1", "text", "Save names...");
        row("entry Print names", "", "Printnames1", "text", "Print names...");
        row("entry Exit", "", "Exit1", "text", "Exit");
        row("entry About", "", "About1", "text", "About...");
        // The tool bar hints are compared through accessibleName, so these rows do not look at the
        // toolTip property.
        row("hint of the gears", "", "SpeedButton1", "accessibleName", "Generate names");
        row("hint of the braces", "", "SpeedButton2", "accessibleName", "Configure program");
        row("hint of the eraser", "", "SpeedButton3", "accessibleName", "Erase names");
        row("hint of the printer", "", "SpeedButton4", "accessibleName", "Print names");
        row("hint of the disk", "", "SpeedButton5", "accessibleName", "Save names");
        row("hint of the door", "", "SpeedButton6", "accessibleName", "Exit the program");

        row("configuration caption", "Configure1", "", "windowTitle", "Configuration");
        // The two leading and three trailing spaces are part of the expected text, as nothing
        // trims either side before the comparison.
        row("configuration group box", "Configure1", "GroupBox1", "title", "  Options   ");
        row("configuration Male", "Configure1", "RadioButton1", "text", "Male");
        row("configuration Female", "Configure1", "RadioButton2", "text", "Female");
        row("configuration secret names", "Configure1", "CheckBox1", "text",
            "Generate secret names");
        row("configuration Dethek", "Configure1", "CheckBox2", "text",
            "Show translation in Dethek");
        row("configuration notice", "Configure1", "Label1", "text",
            "In order to see the secret name in Dethek, you must have the font installed on "
            "your computer.   This font is included with the standard distribution of this "
            "program");

        row("confirmation caption", "Clearnames1", "", "windowTitle", "Confirmation required ...");
        row("confirmation heading", "Clearnames1", "Label1", "text",
            "Confirmation of this action is required");
        // Label2 is worded differently for each command, so it has a row under Clearnames1 and
        // another under Exit1.
        row("confirmation of clearing", "Clearnames1", "Label2", "text",
            "Please confirm that you wish to clear the current list of names");
        row("confirmation of exit", "Exit1", "Label2", "text",
            "Please confirm that you wish to exit the program");
        row("confirmation warning", "Exit1", "Label3", "text", "Any unsaved data will be lost");

        row("save dialog caption", "Savenames1", "", "windowTitle", "Save As");

        row("about caption", "About1", "", "windowTitle", "About the program");
        // Only the string is compared, so this row expects plain letters and says nothing about
        // the font that draws them.
        row("about title in runes", "About1", "Label1", "text", "Korvellin");
        row("about title", "About1", "Label2", "text", "(Korvellin)");
        row("about by", "About1", "Label3", "text", "by");
        // The default names no one, and continues "by" in the middle of a phrase.
        const bool namedAuthor = qstrcmp(KORVELLIN_AUTHOR, KORVELLIN_DEFAULT_AUTHOR) != 0;
        // When both macros hold the same characters, qstrcmp gives 0 and the fixed phrase is
        // expected; otherwise it is the configured author.
        row("about author", "About1", "Label4", "text",
            namedAuthor ? KORVELLIN_AUTHOR : "the Korvellin developers");
        // KORVELLIN_VERSION has to be a string literal, since it is joined to the one before it at
        // compile time.
        row("about version", "About1", "Label7", "text", "Korvellin " KORVELLIN_VERSION);
        row("about secret names", "About1", "Label9", "text",
            "Ostrevane maintained that all dwarves have a secret name that they disclose only "
            "to others of the same race.   It is common for them to call others by this secret "
            "name when people of a different race are out of earshot.");
        row("about the facility", "About1", "Label10", "text",
            "This program, therefore,  includes a facility which allows this secret name to be "
            "generated and displayed in Dethek   After all, who am I to argue with such a man.");
    }

    void textIsTheDesignsExactly()
    {
        QFETCH(QString, command);
        QFETCH(QString, control);
        QFETCH(QByteArray, property);
        QFETCH(QString, text);
        // An empty control means the window itself. A control that is not found, or one lacking
        // the property, gives an invalid QVariant rather than an empty text. Looking up a plain
        // QObject lets menus, entries and labels share this path.
        const auto shown = [&](QObject& window) -> QVariant {
            QObject* holder = control.isEmpty() ? &window : window.findChild<QObject*>(control);
            return holder ? holder->property(property.constData()) : QVariant();
        };

        // The driver is local, so each row starts with a new one.
        WindowDriver driver;
        QVariant actual;
        // The value is copied into actual inside the callback, so it can still be compared after
        // the dialog has gone.
        if (command.isEmpty())
            actual = shown(driver.window());
        else
            lookInsideDialogOf(driver, qPrintable(command),
                               [&](QDialog& dialog) { actual = shown(dialog); });
        // This separates a missing control or property from an empty text, as toString would turn
        // both into an empty string. It also fails if the callback never ran, because actual then
        // stays invalid.
        QVERIFY2(actual.isValid(), qPrintable(control + " has no " + property));
        QCOMPARE(actual.toString(), text);
    }
};

QTEST_MAIN(WindowTextsTest)
#include "WindowTextsTest.moc"
