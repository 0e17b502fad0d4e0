/*
 * Drives the main window as a user would, with clicks and keys, and checks the window, its menus,
 * tool bar and name sheet. Each test builds its own window, so nothing set in one reaches the
 * next. The functions ending in _data fill a table, and Qt runs the test of the same name once for
 * each row. Commands that open a modal dialog block until it closes, so their answers are created
 * before the click.
 */
#include "ApplicationSetup.h"
#include "ModalAnswer.h"
#include "TfrmConfigure.h"
#include "WindowDriver.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

using korvellin::TGender;
using korvellin::TGenerationOptions;
using korvellin::ui::TfrmConfigure;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    void freshStartShowsAnEmptySheetAndTheDefaultOptions()
    {
        WindowDriver driver;
        QCOMPARE(driver.window().windowTitle(), QStringLiteral("Korvellin"));
        QVERIFY(driver.sheet().document()->isEmpty());

        auto* configure = driver.find<TfrmConfigure>("frmConfigure");
        QVERIFY(configure);
        QCOMPARE(configure->options(),
                 (TGenerationOptions{
                     .Gender = TGender::Male, .SecretNames = false, .DethekTranslation = false}));
        QVERIFY(driver.find<QRadioButton>("RadioButton1")->isChecked());
        // CheckBox2 starts disabled, which is why the generation test further down clicks
        // CheckBox1 before it.
        QVERIFY(!driver.find<QCheckBox>("CheckBox2")->isEnabled());
    }

    void toolBarButtonRunsItsMenuEntry_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");
        QTest::newRow("gears: Generate names") << "SpeedButton1"
                                               << "Generatenames1";
        QTest::newRow("braces: Configure...") << "SpeedButton2"
                                              << "Configure1";
        QTest::newRow("eraser: Clear names") << "SpeedButton3"
                                             << "Clearnames1";
        QTest::newRow("disk: Save names...") << "SpeedButton5"
                                             << "Savenames1";
        QTest::newRow("door: Exit") << "SpeedButton6"
                                    << "Exit1";
    }

    void toolBarButtonRunsItsMenuEntry()
    {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        WindowDriver driver;
        auto* toolButton = driver.find<QToolButton>(qPrintable(button));
        auto* action = driver.find<QAction>(qPrintable(entry));
        // A failed check returns from the test function here, before either pointer is used.
        QVERIFY(toolButton && action);
        QVERIFY(driver.find<QMenu>("Fille1")->actions().contains(action));
        QCOMPARE(toolButton->defaultAction(), action);

        // The spy watches the action, not the button, so the count shows that the click went
        // through the menu entry, and did so once.
        QSignalSpy triggered(action, &QAction::triggered);
        // Some of these commands open a dialog and would wait in it forever; Escape ends it. For
        // one that opens none, such as SpeedButton1, the answer finds nothing to do and goes away
        // with the test.
        ModalAnswer leave([](QDialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
        driver.click(qPrintable(button));
        QCOMPARE(triggered.count(), 1);
    }

    void toolBarShowsTheButtonsInOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("hint");
        // The buttons are 23 wide and stand side by side: 0, 23, 46, 69, 92. The fifth ends at 92
        // + 23 = 115, so the last, at 127, leaves a gap of 12.
        QTest::newRow("generate") << "SpeedButton1" << 0 << "Generate names";
        QTest::newRow("configure") << "SpeedButton2" << 23 << "Configure program";
        QTest::newRow("erase") << "SpeedButton3" << 46 << "Erase names";
        QTest::newRow("print") << "SpeedButton4" << 69 << "Print names";
        QTest::newRow("save") << "SpeedButton5" << 92 << "Save names";
        QTest::newRow("exit, after the gap") << "SpeedButton6" << 127 << "Exit the program";
    }

    void toolBarShowsTheButtonsInOrder()
    {
        QFETCH(QString, button);
        QFETCH(int, left);
        QFETCH(QString, hint);
        WindowDriver driver;
        auto* toolButton = driver.find<QToolButton>(qPrintable(button));
        QVERIFY(toolButton);
        QCOMPARE(toolButton->geometry(), QRect(left, 2, 23, 22));
        QVERIFY(!toolButton->autoRaise());
        QVERIFY(!toolButton->icon().isNull());
        QCOMPARE(toolButton->focusPolicy(), Qt::NoFocus);

        // The help event is sent straight to the button, so the test need not hover with the mouse
        // and wait for the tip delay.
        QHelpEvent askForTip(QEvent::ToolTip, toolButton->rect().center(),
                             toolButton->mapToGlobal(toolButton->rect().center()));
        QCoreApplication::sendEvent(toolButton, &askForTip);
        QTRY_COMPARE(QToolTip::text(), hint);
        QToolTip::hideText();

        // A screen reader reads the name once: no description that repeats it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toolButton);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), hint);
        QCOMPARE(accessible->text(QAccessible::Description), QString());
    }

    // Typed text goes into the sheet from the start and after every command,
    // whether the command was chosen with the mouse or from the keyboard.
    void sheetKeepsTheKeyboard()
    {
        WindowDriver driver;
        // Qt reports no application focus widget until one of its windows is active, so the focus
        // checks have to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&driver.window()));
        QCOMPARE(QApplication::focusWidget(), &driver.sheet());
        // The keys go to the window, and Qt passes them on to whichever widget has the focus. Sent
        // to the sheet itself they would arrive even if it had lost the focus.
        for (const char typed : QByteArrayLiteral("Thrain "))
            QTest::keyClick(driver.window().windowHandle(), typed);
        QCOMPARE(driver.sheet().toPlainText(), QStringLiteral("Thrain "));

        driver.click("SpeedButton1");
        QCOMPARE(QApplication::focusWidget(), &driver.sheet());
        // These three commands each open a dialog, so the focus has to come back to the sheet when
        // it closes.
        for (const char* command : {"SpeedButton2", "SpeedButton3", "SpeedButton6"}) {
            // An answer made from one function serves one dialog, so each command gets a new one.
            ModalAnswer leave([](QDialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
            driver.click(command);
            QVERIFY(leave.dialogWasShown());
            // This asks for the window's own focus widget, which it remembers even while it is not
            // active. The result does not hang on how soon the system makes the window active
            // again after the dialog.
            QCOMPARE(driver.window().focusWidget(), &driver.sheet());
        }
        QCOMPARE(driver.sheet().accessibleName(), QStringLiteral("Name sheet"));
    }

    void keyboardOpensTheFirstMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F10") << int(Qt::Key_F10);
        QTest::newRow("Alt") << int(Qt::Key_Alt);
    }

    // Without shortcuts or access keys, this is how the keyboard reaches every command.
    void keyboardOpensTheFirstMenu()
    {
        QFETCH(int, key);
        WindowDriver driver;
        QVERIFY(QTest::qWaitForWindowActive(&driver.window()));
        QTest::keyClick(driver.window().windowHandle(), Qt::Key(key));
        auto* fille = driver.find<QMenu>("Fille1");
        QCOMPARE(driver.window().menuBar()->activeAction(), fille->menuAction());
        // The key may do no more than highlight the first menu in the bar; Down then opens it. If
        // the menu is already open, an extra Down would just move within it.
        if (!fille->isVisible())
            QTest::keyClick(driver.window().menuBar(), Qt::Key_Down);
        QTRY_VERIFY(fille->isVisible());
        // Closes the menu, so that no open popup is left to take the input of the next row.
        QTest::keyClick(fille, Qt::Key_Escape);
    }

    void menusHoldTheEntriesWithoutShortcutsOrAccessKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        // Each entry is written as object name, equals sign, text. A separator has a name but no
        // text, so the first one reads "N1=".
        QTest::newRow("Fille") << "Fille1"
                               << "Fille"
                               << QStringList{"Generatenames1=Generate names",
                                              "N1=",
                                              "Configure1=Configure...",
                                              "N2=",
                                              "Clearnames1=Clear names",
                                              "Savenames1=Save names...",
                                              "Printnames1=Print names...",
                                              "N3=",
                                              "Exit1=Exit"};
        QTest::newRow("Help") << "Help1"
                              << "Help" << QStringList{"About1=About..."};
    }

    void menusHoldTheEntriesWithoutShortcutsOrAccessKeys()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        WindowDriver driver;
        auto* shown = driver.find<QMenu>(qPrintable(menu));
        QVERIFY(shown);
        QCOMPARE(shown->title(), title);
        // The mnemonic is the key sequence an ampersand in the text would give, and it is empty
        // when there is none.
        QVERIFY(QKeySequence::mnemonic(shown->title()).isEmpty());

        QStringList actual;
        for (QAction* action : shown->actions()) {
            actual << action->objectName() + '=' + action->text();
            // Holds both ways: a separator has no text, and an entry without text is a separator.
            QVERIFY(action->isSeparator() == action->text().isEmpty());
            QVERIFY(action->shortcuts().isEmpty());
            QVERIFY2(QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
        }
        // Comparing the whole list also catches an entry that was added, dropped or moved.
        QCOMPARE(actual, entries);
    }

    void generationRunReadsTheOptionsAndFillsTheSheet_data()
    {
        QTest::addColumn<bool>("secretNames");
        QTest::addColumn<bool>("dethek");
        QTest::addColumn<int>("lines");
        // A run gives five entries, each closed by an empty line. The entries take 2, 3 or 4 lines
        // with it, which makes 10, 15 or 20.
        QTest::newRow("default options") << false << false << 10;
        QTest::newRow("secret names") << true << false << 15;
        QTest::newRow("secret names in Dethek too") << true << true << 20;
    }

    void generationRunReadsTheOptionsAndFillsTheSheet()
    {
        QFETCH(bool, secretNames);
        QFETCH(bool, dethek);
        QFETCH(int, lines);
        WindowDriver driver;
        // Text typed beforehand shows that a run replaces the sheet instead of adding to it.
        QTest::keyClicks(&driver.sheet(), "notes the run replaces");
        // Opened with show(), which returns at once, so the clicks can follow from here without an
        // answer running inside a modal dialog.
        driver.dialog("frmConfigure").show();
        if (secretNames)
            driver.click("CheckBox1");
        // The second box depends on the first being ticked, so the order of the two clicks
        // matters, and no row asks for Dethek without secret names.
        if (dethek)
            driver.click("CheckBox2");
        driver.dialog("frmConfigure").hide();

        driver.click("SpeedButton1");

        const QStringList sheetLines = driver.sheetLines();
        QCOMPARE(sheetLines.size(), lines);
        QVERIFY(!sheetLines.contains("notes the run replaces"));
        // With 15 lines this is 3, so the lines at 2, 5, 8, 11 and 14 must be empty and the others
        // must not be.
        const int linesPerEntry = lines / 5;
        for (int i = 0; i < lines; ++i)
            QCOMPARE(sheetLines[i].isEmpty(), i % linesPerEntry == linesPerEntry - 1);

        // Typing goes on after the names, in the sheet's base face.
        const QTextEdit& sheet = driver.sheet();
        QVERIFY(sheet.textCursor().atEnd());
        // The current character format is the one the next typed character gets, so this checks
        // the typing to come and not the names already there.
        QCOMPARE(sheet.currentCharFormat().fontFamilies().toStringList().value(0),
                 QStringLiteral("Comic Sans MS"));
        QCOMPARE(sheet.currentCharFormat().fontPointSize(), 12.0);
    }

    void closeBoxEndsTheProgramWithoutAsking()
    {
        WindowDriver driver;
        driver.click("SpeedButton1");
        // No question is expected. The answer is there so that, if one did open, it would be
        // closed and noted instead of holding up the test forever.
        ModalAnswer question([](QDialog& dialog) { clickButton(dialog, "BitBtn2"); });
        // close() returns false when the window refuses to close.
        QVERIFY(driver.window().close());
        // Lets the answer's timer run, so that a dialog opened without blocking would be noticed
        // too.
        QCoreApplication::processEvents();
        QVERIFY(!question.dialogWasShown());
        QVERIFY(!driver.window().isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
