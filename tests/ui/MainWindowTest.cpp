#include "ApplicationSetup.h"
#include "ModalAnswer.h"
#include "TfrmConfigure.h"
#include "WindowDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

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
        QCOMPARE(toolButton->defaultAction(), action);

        QSignalSpy triggered(action, &QAction::triggered);
        ModalAnswer leave([](QDialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
        driver.click(qPrintable(button));
        QCOMPARE(triggered.count(), 1);
    }

    void toolBarShowsTheButtonsInOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("hint");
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
        QCOMPARE(toolButton->toolTip(), hint);
        QCOMPARE(toolButton->accessibleName(), hint);
    }

    void menusHoldTheEntriesWithoutShortcutsOrAccessKeys_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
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
        QVERIFY(QKeySequence::mnemonic(shown->title()).isEmpty());

        QStringList actual;
        for (QAction* action : shown->actions()) {
            actual << action->objectName() + '=' + action->text();
            QVERIFY(action->isSeparator() == action->text().isEmpty());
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
        if (secretNames)
            driver.click("CheckBox1");
        if (dethek)
            driver.click("CheckBox2");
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
        QCOMPARE(sheet.currentCharFormat().fontFamilies().toStringList().value(0),
                 QStringLiteral("Comic Sans MS"));
        QCOMPARE(sheet.currentCharFormat().fontPointSize(), 12.0);
    }

    void closeBoxEndsTheProgramWithoutAsking()
    {
        WindowDriver driver;
        driver.click("SpeedButton1");
        ModalAnswer question([](QDialog& dialog) { clickButton(dialog, "BitBtn2"); });
        QVERIFY(driver.window().close());
        QCoreApplication::processEvents();
        QVERIFY(!question.dialogWasShown());
        QVERIFY(!driver.window().isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
