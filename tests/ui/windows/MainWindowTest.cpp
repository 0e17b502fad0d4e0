/*
 * Drives the main window as a user would, with the mouse and from the keyboard, and checks its
 * layout, its focus and what its commands do. Each test makes its own WindowDriver and so starts
 * with a fresh window. Commands that open a dialog get a ModalAnswer first, since the dialog has
 * to be answered before the test can go on. Results are read from the sheet's lines, from the
 * widgets and from their accessible interfaces.
 */
#include "ModalAnswer.h"
#include "WindowDriver.h"
#include "ui/look/Pictures.h"
#include "ui/start/ApplicationSetup.h"
#include "ui/windows/TfrmConfigure.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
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
        QVERIFY(driver.sheet().document()->isEmpty());

        auto* configure = driver.find<TfrmConfigure>("frmConfigure");
        QVERIFY(configure);
        QCOMPARE(configure->options(),
                 (TGenerationOptions{
                     .Gender = TGender::Male, .SecretNames = false, .DethekTranslation = false}));
        // The widgets have to agree with the options: the first radio button stands for Male, and
        // the Dethek box is off limits while secret names are off.
        QVERIFY(driver.find<QRadioButton>("RadioButton1")->isChecked());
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
        QVERIFY(toolButton && action);
        QVERIFY(driver.find<QMenu>("Fille1")->actions().contains(action));
        // Button and menu entry share one action object, so a single trigger serves both.
        QCOMPARE(toolButton->defaultAction(), action);

        QSignalSpy triggered(action, &QAction::triggered);
        // Closes whichever dialog the command opens. Generating opens none, so whether one was
        // shown is not checked here.
        ModalAnswer leave([](QDialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
        driver.click(qPrintable(button));
        QCOMPARE(triggered.count(), 1);
    }

    void toolBarShowsTheButtonsInOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("left");
        // Buttons are 23 pixels wide and touch: the third starts at 2 x 23 = 46. After the fifth,
        // at 92, the next would start at 115; a gap of 12 puts exit at 127.
        QTest::newRow("generate") << "SpeedButton1" << 0;
        QTest::newRow("configure") << "SpeedButton2" << 23;
        QTest::newRow("erase") << "SpeedButton3" << 46;
        QTest::newRow("print") << "SpeedButton4" << 69;
        QTest::newRow("save") << "SpeedButton5" << 92;
        QTest::newRow("exit, after the gap") << "SpeedButton6" << 127;
    }

    // The hints' wording is checked with the other texts (WindowTextsTest): a
    // hint is the button's tool tip and its name for screen readers.
    void toolBarShowsTheButtonsInOrder()
    {
        QFETCH(QString, button);
        QFETCH(int, left);
        WindowDriver driver;
        auto* toolButton = driver.find<QToolButton>(qPrintable(button));
        QVERIFY(toolButton);
        QCOMPARE(toolButton->geometry(), QRect(left, 2, 23, 22));
        QVERIFY(!toolButton->autoRaise());
        QVERIFY(!toolButton->icon().isNull());
        // A button that took the focus on a click would draw typed text away from the sheet.
        QCOMPARE(toolButton->focusPolicy(), Qt::NoFocus);

        // Sent by hand, so that the tip is asked for without a pointer resting on the button. The
        // event needs the same point twice, within the button and on the screen.
        QHelpEvent askForTip(QEvent::ToolTip, toolButton->rect().center(),
                             toolButton->mapToGlobal(toolButton->rect().center()));
        QCoreApplication::sendEvent(toolButton, &askForTip);
        const QString hint = toolButton->accessibleName();
        QVERIFY(!hint.isEmpty());
        // The tip may come up later than the event, so its text is waited for. An empty hint is
        // ruled out above, because it would equal the text of a tip that is not there.
        QVERIFY2(QTest::qWaitFor([&] { return QToolTip::text() == hint; }),
                 qPrintable(QToolTip::text()));
        // A tip left open could be taken for the next button's.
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
        // While none of the program's windows is active, QApplication::focusWidget() is null, so
        // the comparison below would fail too early.
        QVERIFY(QTest::qWaitForWindowActive(&driver.window()));
        QCOMPARE(QApplication::focusWidget(), &driver.sheet());
        // The keys go to the window, not to the sheet, so that the focus decides where they land.
        // A byte array is walked because a bare literal would add its closing null character as
        // one more key.
        for (const char typed : QByteArrayLiteral("Thrain "))
            QTest::keyClick(driver.window().windowHandle(), typed);
        QCOMPARE(driver.sheet().toPlainText(), QStringLiteral("Thrain "));

        driver.click("SpeedButton1");
        QCOMPARE(QApplication::focusWidget(), &driver.sheet());
        for (const char* command : {"SpeedButton2", "SpeedButton3", "SpeedButton6"}) {
            ModalAnswer leave([](QDialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
            driver.click(command);
            QVERIFY(leave.dialogWasShown());
            // Asks the window and not the application: the window remembers its focus widget even
            // if it has not become active again since the dialog closed.
            QCOMPARE(driver.window().focusWidget(), &driver.sheet());
        }
        QCOMPARE(driver.sheet().accessibleName(), QStringLiteral("Name sheet"));
    }

    void keyboardOpensTheFirstMenu_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("F10") << QList<int>{Qt::Key_F10};
        // Alt alone moves to the menu bar and Down then opens the menu, while F10 does it in one
        // step.
        QTest::newRow("Alt, Down") << QList<int>{Qt::Key_Alt, Qt::Key_Down};
    }

    // Without shortcuts or access keys, this is how the keyboard reaches every
    // command: the menu opens on its first entry, and Enter runs it.
    void keyboardOpensTheFirstMenu()
    {
        QFETCH(QList<int>, keys);
        WindowDriver driver;
        QVERIFY(QTest::qWaitForWindowActive(&driver.window()));
        auto* fille = driver.find<QMenu>("Fille1");
        auto* generate = driver.find<QAction>("Generatenames1");
        for (const int key : keys) {
            QTest::keyClick(driver.window().windowHandle(), Qt::Key(key));
            // Checked after each key: the first menu has to be the active one from the first key
            // on.
            QCOMPARE(driver.window().menuBar()->activeAction(), fille->menuAction());
        }
        // The menu may open only after the key has been handled, so its appearance is waited for.
        QVERIFY(QTest::qWaitFor([&] { return fille->isVisible(); }));
        QCOMPARE(fille->activeAction(), generate);

        // The spy has to exist before Enter is pressed, or it would miss the signal.
        QSignalSpy triggered(generate, &QAction::triggered);
        QTest::keyClick(fille, Qt::Key_Return);
        QCOMPARE(triggered.count(), 1);
        QVERIFY(QTest::qWaitFor([&] { return !fille->isVisible(); }));
        // Shows that the names were really made: the default options give ten lines.
        QCOMPARE(driver.sheetLines().size(), 10);
    }

    void menusHoldTheEntriesWithoutShortcutsOrAccessKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("entries");
        // N1, N2 and N3 are the separators between the groups of entries.
        QTest::newRow("Fille") << "Fille1"
                               << QStringList{"Generatenames1", "N1",         "Configure1",  "N2",
                                              "Clearnames1",    "Savenames1", "Printnames1", "N3",
                                              "Exit1"};
        QTest::newRow("Help") << "Help1" << QStringList{"About1"};
    }

    // The captions' wording is checked with the other texts (WindowTextsTest).
    void menusHoldTheEntriesWithoutShortcutsOrAccessKeys()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, entries);
        WindowDriver driver;
        auto* shown = driver.find<QMenu>(qPrintable(menu));
        QVERIFY(shown);
        // QKeySequence::mnemonic() gives an empty sequence for a text with no "&" before a letter.
        QVERIFY(QKeySequence::mnemonic(shown->title()).isEmpty());

        QStringList actual;
        for (QAction* action : shown->actions()) {
            actual << action->objectName();
            // Holds both ways: a separator has no caption, and an entry without a caption has to
            // be a separator.
            QCOMPARE(action->isSeparator(), action->text().isEmpty());
            QVERIFY(action->shortcuts().isEmpty());
            QVERIFY2(QKeySequence::mnemonic(action->text()).isEmpty(), qPrintable(action->text()));
        }
        QCOMPARE(actual, entries);
    }

    void generationRunReadsTheOptionsAndFillsTheSheet_data()
    {
        QTest::addColumn<bool>("secretNames");
        QTest::addColumn<bool>("dethek");
        QTest::addColumn<int>("lines");
        // A run makes five entries. Each takes 2 lines by default, 3 with secret names and 4 with
        // Dethek as well, the last of them blank: 5 x 2 = 10, 5 x 3 = 15, 5 x 4 = 20.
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
        QTest::keyClicks(&driver.sheet(), "notes the run replaces");
        driver.dialog("frmConfigure").show();
        // Secret names come first, since the Dethek box cannot be clicked without them. No row
        // asks for Dethek alone for the same reason.
        if (secretNames)
            driver.click("CheckBox1");
        if (dethek)
            driver.click("CheckBox2");
        // The dialog is hidden without an OK, and the run still has to follow the boxes as they
        // stand.
        driver.dialog("frmConfigure").hide();

        driver.click("SpeedButton1");

        const QStringList sheetLines = driver.sheetLines();
        QCOMPARE(sheetLines.size(), lines);
        QVERIFY(!sheetLines.contains("notes the run replaces"));
        const int linesPerEntry = lines / 5;
        for (int i = 0; i < lines; ++i)
            QCOMPARE(sheetLines[i].isEmpty(), i % linesPerEntry == linesPerEntry - 1);

        // Typing goes on after the names, in the sheet's base face.
        const QTextEdit& sheet = driver.sheet();
        QVERIFY(sheet.textCursor().atEnd());
        // value(0) gives an empty string when no family is set, so the comparison fails cleanly
        // where an index would run past the end.
        QCOMPARE(sheet.currentCharFormat().fontFamilies().toStringList().value(0),
                 QStringLiteral("Comic Sans MS"));
        QCOMPARE(sheet.currentCharFormat().fontPointSize(), 12.0);
    }

    // The design's outer size (671 x 640) includes a frame that the window manager
    // draws; what the window itself sets is the client area inside it: the sheet's
    // panel 663 x 565 under the 29 pixels of the tool bar.
    void firstShowHasTheDesignSizeInTheMiddleOfTheScreen()
    {
        WindowDriver driver;
        QWidget& window = driver.window();
        auto* panel = driver.find<QWidget>("Panel1");
        auto* toolBar = driver.find<QWidget>("ToolBar1");
        QVERIFY(panel && toolBar);
        QCOMPARE(panel->size(), QSize(663, 565));
        QCOMPARE(toolBar->size(), QSize(663, 29));
        // Only the width is compared: the window's height also takes in the menu bar.
        QCOMPARE(window.width(), 663);

        const QPoint middle = window.screen()->availableGeometry().center();
        // Centres are whole pixels, so a window of odd width on a screen of even width cannot sit
        // exactly in the middle. One pixel off, across or down, is accepted.
        QVERIFY2((window.frameGeometry().center() - middle).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("window at %1,%2, screen's middle at %3,%4")
                                .arg(window.frameGeometry().center().x())
                                .arg(window.frameGeometry().center().y())
                                .arg(middle.x())
                                .arg(middle.y())));

        // The panel follows the window; the tool bar keeps its height.
        window.resize(window.size() + QSize(100, 50));
        // The panel takes all of the growth: 663 + 100 = 763 across and 565 + 50 = 615 down.
        QCOMPARE(panel->size(), QSize(763, 615));
        QCOMPARE(toolBar->size(), QSize(763, 29));
    }

    // The icon comes once the event loop runs, to the window shown before it.
    void windowShowsTheProgramsIcon()
    {
        WindowDriver driver;
        // Icons cannot be compared directly, so both are drawn at 32 pixels and compared as
        // images.
        const QImage expected =
            korvellin::ui::pictureIcon(QStringLiteral("korvellin")).pixmap(32).toImage();
        // Waited for by hand: QTRY_COMPARE's own timeout arithmetic narrows a
        // chrono count to int, which newer Qt headers make a conversion warning.
        QElapsedTimer waited;
        waited.start();
        // qWait runs the event loop, without which the icon would not come. The loop ends at the
        // first match or after five seconds, and the comparison after it decides the result.
        while (driver.window().windowIcon().pixmap(32).toImage() != expected &&
               waited.elapsed() < 5000)
            QTest::qWait(10);
        QCOMPARE(driver.window().windowIcon().pixmap(32).toImage(), expected);
    }

    // Each start seeds its random source from the clock, so two windows opened one
    // after the other give different names.
    void twoStartsGiveDifferentNames()
    {
        // Both windows are open before either makes names, so neither can take over what the other
        // left behind.
        WindowDriver first;
        WindowDriver second;
        first.click("SpeedButton1");
        second.click("SpeedButton1");
        QCOMPARE(first.sheetLines().size(), 10);
        QVERIFY2(first.sheetLines() != second.sheetLines(),
                 qPrintable(first.sheetLines().join('|')));
    }

    void closeBoxEndsTheProgramWithoutAsking()
    {
        WindowDriver driver;
        // Gives the sheet contents, so that closing discards something and still must not ask.
        driver.click("SpeedButton1");
        // Set up for a question that must not come: if one did, it would be cancelled and the test
        // would fail, not wait for an answer.
        ModalAnswer question([](QDialog& dialog) { clickButton(dialog, "BitBtn2"); });
        QVERIFY(driver.window().close());
        // Gives a question that was only queued by the closing a chance to open before the check.
        QCoreApplication::processEvents();
        QVERIFY(!question.dialogWasShown());
        QVERIFY(!driver.window().isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
