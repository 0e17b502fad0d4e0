#include "ModalAnswer.h"
#include "WindowDriver.h"
#include "sheet/qt/RichTextSheet.h"
#include "ui/start/ApplicationSetup.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

namespace {

// What the sheet shows and where typing would go: every line with its faces and
// sizes, the insertion point and the format typing would use there.
struct SheetState {
    korvellin::SheetContent content;
    int position = 0;
    korvellin::TTextAttributes typingFormat;

    friend bool operator==(const SheetState&, const SheetState&) = default;
};

SheetState stateOf(QTextEdit& sheet)
{
    korvellin::RichTextSheet read(*sheet.document());
    const QTextCharFormat typing = sheet.currentCharFormat();
    return {read.content(),
            sheet.textCursor().position(),
            {typing.fontFamilies().toStringList().value(0).toStdString(),
             qRound(typing.fontPointSize())}};
}

char* toString(const SheetState& state)
{
    QString shown;
    for (const korvellin::SheetParagraph& paragraph : state.content) {
        for (const korvellin::SheetRun& run : paragraph.runs)
            shown +=
                QStringLiteral("%1 [%2 %3]")
                    .arg(QString::fromStdString(run.text), QString::fromStdString(run.format.Name))
                    .arg(run.format.Size);
        shown += QStringLiteral(" /");
    }
    shown += QStringLiteral(" typing at %1 in %2 %3")
                 .arg(state.position)
                 .arg(QString::fromStdString(state.typingFormat.Name))
                 .arg(state.typingFormat.Size);
    return qstrdup(qPrintable(shown));
}

void chooseOptions(WindowDriver& driver, bool female, bool secretNames, bool dethek)
{
    driver.dialog("frmConfigure").show();
    if (female)
        driver.click("RadioButton2");
    if (secretNames)
        driver.click("CheckBox1");
    if (dethek)
        driver.click("CheckBox2");
    driver.dialog("frmConfigure").hide();
}

// Runs the command by its tool bar button, answering OK where it asks.
void runCommand(WindowDriver& driver, const QString& button)
{
    ModalAnswer ok([](QDialog& dialog) { clickButton(dialog, "BitBtn1"); });
    driver.click(qPrintable(button));
    QCOMPARE(ok.dialogWasShown(), button == QStringLiteral("SpeedButton3"));
}

void press(QTextEdit& sheet, QKeySequence::StandardKey key)
{
    QTest::keySequence(&sheet, QKeySequence(key));
}

} // namespace

class SheetUndoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    void freshSheetHasNothingToUndo()
    {
        WindowDriver driver;
        QVERIFY(!driver.sheet().document()->isUndoAvailable());
        QVERIFY(!driver.sheet().document()->isRedoAvailable());
    }

    void oneUndoBringsBackTheSheetTheCommandReplaced_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("female");
        QTest::addColumn<bool>("secretNames");
        QTest::addColumn<bool>("dethek");
        QTest::newRow("run, default options") << "SpeedButton1" << false << false << false;
        QTest::newRow("run, female names") << "SpeedButton1" << true << false << false;
        QTest::newRow("run, secret names") << "SpeedButton1" << false << true << false;
        QTest::newRow("run, secret names in Dethek") << "SpeedButton1" << false << true << true;
        QTest::newRow("run, female secret names in Dethek")
            << "SpeedButton1" << true << true << true;
        QTest::newRow("clear, default options") << "SpeedButton3" << false << false << false;
        QTest::newRow("clear, secret names in Dethek") << "SpeedButton3" << false << true << true;
    }

    // The sheet before is an earlier run in the same options, with a line typed
    // after it; the command then replaces it. Undo leaves the insertion point at
    // the end of the text it brings back, which is where the typing ended.
    void oneUndoBringsBackTheSheetTheCommandReplaced()
    {
        QFETCH(QString, button);
        QFETCH(bool, female);
        QFETCH(bool, secretNames);
        QFETCH(bool, dethek);
        WindowDriver driver;
        QTextEdit& sheet = driver.sheet();
        chooseOptions(driver, female, secretNames, dethek);
        driver.click("SpeedButton1");
        QTest::keyClicks(&sheet, "hand-edited Thorin");
        const SheetState before = stateOf(sheet);

        runCommand(driver, button);
        const SheetState after = stateOf(sheet);
        QVERIFY(after.content != before.content);

        press(sheet, QKeySequence::Undo);
        QCOMPARE(stateOf(sheet), before);
        press(sheet, QKeySequence::Redo);
        QCOMPARE(stateOf(sheet), after);

        // Typing after an undo goes on where the sheet was, in its format.
        press(sheet, QKeySequence::Undo);
        QTest::keyClicks(&sheet, " son of Thrain");
        QCOMPARE(driver.sheetLines().last(), QStringLiteral("hand-edited Thorin son of Thrain"));
        SheetState typedOn = before;
        typedOn.content.back().runs.back().text += " son of Thrain";
        typedOn.position += 14;
        QCOMPARE(stateOf(sheet), typedOn);
        QVERIFY(!sheet.document()->isRedoAvailable());
    }

    // What is typed before and after a run stays steps of its own.
    void typingKeepsItsOwnUndoSteps()
    {
        WindowDriver driver;
        QTextEdit& sheet = driver.sheet();
        QTest::keyClicks(&sheet, "Thorin");
        const SheetState typed = stateOf(sheet);
        driver.click("SpeedButton1");
        const SheetState run = stateOf(sheet);
        QTest::keyClicks(&sheet, "Oakenshield");
        QCOMPARE(driver.sheetLines().last(), QStringLiteral("Oakenshield"));

        press(sheet, QKeySequence::Undo);
        QCOMPARE(stateOf(sheet), run);
        press(sheet, QKeySequence::Undo);
        QCOMPARE(stateOf(sheet), typed);
        press(sheet, QKeySequence::Undo);
        QVERIFY(sheet.document()->isEmpty());
        QVERIFY(!sheet.document()->isUndoAvailable());
    }

    // Found by what it does rather than by Qt's name or caption for it: the one
    // entry that the run's history turns on, compared with the same sheet
    // without it.
    void contextMenuUndoBringsBackTheTypedText()
    {
        WindowDriver driver;
        WindowDriver withoutHistory;
        for (WindowDriver* window : {&driver, &withoutHistory}) {
            QTest::keyClicks(&window->sheet(), "hand-edited Thorin");
            window->click("SpeedButton1");
        }
        withoutHistory.sheet().document()->clearUndoRedoStacks();
        const std::unique_ptr<QMenu> menu(driver.sheet().createStandardContextMenu());
        const std::unique_ptr<QMenu> plainMenu(withoutHistory.sheet().createStandardContextMenu());
        const QList<QAction*> entries = menu->actions();
        const QList<QAction*> plainEntries = plainMenu->actions();
        QCOMPARE(entries.size(), plainEntries.size());
        QList<int> differing;
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i]->isEnabled() != plainEntries[i]->isEnabled())
                differing << i;
        QCOMPARE(differing.size(), 1);
        QAction* undo = entries[differing.first()];
        QVERIFY(undo->isEnabled());

        undo->trigger();
        QCOMPARE(driver.sheetLines(), QStringList{"hand-edited Thorin"});
    }
};

QTEST_MAIN(SheetUndoTest)
#include "SheetUndoTest.moc"
