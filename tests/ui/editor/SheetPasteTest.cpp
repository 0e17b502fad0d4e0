#include "ModalAnswer.h"
#include "WindowDriver.h"
#include "sheet/qt/RichTextSheet.h"
#include "ui/editor/SheetEditor.h"
#include "ui/start/ApplicationSetup.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using korvellin::RichTextSheet;
using korvellin::SheetContent;
using korvellin::TTextAttributes;
using korvellin::ui::SheetEditor;

namespace {

void putOnClipboard(const QString& text, const QString& html = {})
{
    auto* data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
}

void pasteWithKeyboard(QTextEdit& sheet)
{
    QTest::keyClick(&sheet, Qt::Key_V, Qt::ControlModifier);
}

// Every run and paragraph mark of the sheet, with its format.
QList<QPair<QString, TTextAttributes>> runsOf(const QTextEdit& sheet)
{
    QList<QPair<QString, TTextAttributes>> runs;
    for (const auto& paragraph : RichTextSheet(*sheet.document()).content()) {
        runs.append({QStringLiteral("(mark)"), paragraph.markFormat});
        for (const auto& run : paragraph.runs)
            runs.append({QString::fromStdString(run.text), run.format});
    }
    return runs;
}

} // namespace

class SheetPasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    void plainTextTakesTheInsertionFormat_data()
    {
        QTest::addColumn<bool>("generateFirst");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("into the empty sheet") << false << false << "Thorin\nBalin\n"
                                              << QStringList{"Thorin", "Balin"};
        QTest::newRow("Windows line ends") << false << false << "Thorin\r\nBalin\r\n"
                                           << QStringList{"Thorin", "Balin"};
        QTest::newRow("no line end") << false << false << "Thorin" << QStringList{"Thorin"};
        QTest::newRow("over every name selected") << true << true << "Thorin\nBalin\n"
                                                  << QStringList{"Thorin", "Balin"};
    }

    void plainTextTakesTheInsertionFormat()
    {
        QFETCH(bool, generateFirst);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QStringList, lines);
        WindowDriver driver;
        if (generateFirst)
            driver.trigger("Generatenames1");
        if (selectAll)
            driver.sheet().selectAll();
        putOnClipboard(pasted);
        pasteWithKeyboard(driver.sheet());

        QCOMPARE(driver.sheetLines(), lines);
        for (const auto& [text, format] : runsOf(driver.sheet()))
            QVERIFY2(format == korvellin::baseFormat(), qPrintable(text));
    }

    void plainTextTakesADethekInsertionFormat()
    {
        WindowDriver driver;
        const TTextAttributes dethek{"dethek", 16};
        driver.sheet().setCurrentCharFormat(RichTextSheet::charFormat(dethek));
        putOnClipboard(QStringLiteral("thorin"));
        pasteWithKeyboard(driver.sheet());

        const auto runs = runsOf(driver.sheet());
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.last().first, QStringLiteral("thorin"));
        QVERIFY(runs.last().second == dethek);
    }

    // Rich text, as the sheet's own lines are copied, keeps its faces.
    void richTextKeepsItsFaces()
    {
        WindowDriver driver;
        putOnClipboard(QStringLiteral("thorin"),
                       QStringLiteral("<span style=\"font-family:'dethek'; font-size:16pt\">"
                                      "thorin</span>"));
        pasteWithKeyboard(driver.sheet());

        const auto runs = runsOf(driver.sheet());
        QCOMPARE(runs.last().first, QStringLiteral("thorin"));
        QVERIFY(runs.last().second == (TTextAttributes{"dethek", 16}));
    }

    void typingGoesOnAfterThePaste()
    {
        WindowDriver driver;
        driver.trigger("Generatenames1");
        const QStringList generated = driver.sheetLines();
        driver.sheet().moveCursor(QTextCursor::Start);
        putOnClipboard(QStringLiteral("Thorin\nBal"));
        pasteWithKeyboard(driver.sheet());
        QTest::keyClicks(&driver.sheet(), QStringLiteral("in "));

        QCOMPARE(driver.sheetLines().mid(0, 2),
                 (QStringList{QStringLiteral("Thorin"), QStringLiteral("Balin ") + generated[0]}));
    }

    void pasteIsUndoneInOneStep()
    {
        WindowDriver driver;
        driver.trigger("Generatenames1");
        const QStringList generated = driver.sheetLines();
        putOnClipboard(QStringLiteral("Thorin\nBalin\nDwalin\n"));
        pasteWithKeyboard(driver.sheet());
        QCOMPARE(driver.sheetLines().size(), generated.size() + 3);

        QTest::keyClick(&driver.sheet(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(driver.sheetLines(), generated);
    }

    // Past what Qt's text layout can reach, laying the sheet out would never end:
    // the paste is refused with a message, and the sheet keeps what it had.
    void pasteTooLongForTheSheetIsRefused()
    {
        WindowDriver driver;
        driver.trigger("Generatenames1");
        const QStringList generated = driver.sheetLines();
        putOnClipboard(QStringLiteral("x\n").repeated(2'500'000));
        QString message;
        ModalAnswer report(answerTo<QMessageBox>([&](QMessageBox& box) {
            message = box.text();
            pressKey(box, Qt::Key_Escape);
        }));
        pasteWithKeyboard(driver.sheet());

        QVERIFY(report.dialogWasShown());
        QVERIFY2(message.startsWith(QStringLiteral("The sheet cannot hold that much text")),
                 qPrintable(message));
        QCOMPARE(driver.sheetLines(), generated);
    }

    // A paste is judged as it would go in: with its own fonts and margins, on top
    // of what the sheet holds. At 2000 pixels, 15 000 short lines are far past
    // what Qt lays out.
    void costlyPasteIsRefused_data()
    {
        const QString half =
            QStringLiteral("<p style=\"font-size:2000px; margin:0\">x</p>").repeated(7500);
        const QString halfText = QStringLiteral("x\n").repeated(7500);
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("times");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a line within a paragraph's length")
            << QStringLiteral("x").repeated(16'000) << QString() << 1 << false;
        QTest::newRow("a line longer than a paragraph holds")
            << QStringLiteral("x").repeated(20'000) << QString() << 1 << true;
        QTest::newRow("all of it at once") << halfText + halfText << half + half << 1 << true;
        QTest::newRow("all of it, formatted only") << QString() << half + half << 1 << true;
        QTest::newRow("formatted text too large to read")
            << "x" << QStringLiteral("<b>x</b>").repeated(200'000) << 1 << true;
        // A 2000-pixel character is wider than the page, so each of these short
        // paragraphs wraps into ten lines: 14 000 lines in all.
        QTest::newRow("short paragraphs that wrap into many lines")
            << QStringLiteral("xxxxxxxxxx\n").repeated(1400)
            << QStringLiteral("<p style=\"font-size:2000px; margin:0\">xxxxxxxxxx</p>")
                   .repeated(1400)
            << 1 << true;
    }

    // What the sheet already holds counts: a paste within the limit on its own
    // (2000 lines of 2000 pixels) is refused on top of 1800 more.
    void pasteIsJudgedWithWhatTheSheetHolds()
    {
        const auto tallLines = [](int count) {
            return QStringLiteral("<p style=\"font-size:2000px; margin:0\">x</p>").repeated(count);
        };
        WindowDriver driver;
        QStringList messages;
        ModalAnswer held(answerTo<QMessageBox>([&](QMessageBox& box) {
            messages.append(box.text());
            pressKey(box, Qt::Key_Escape);
        }));
        putOnClipboard(QStringLiteral("x\n").repeated(1800), tallLines(1800));
        pasteWithKeyboard(driver.sheet());
        QCOMPARE(messages, QStringList());
        const QString before = driver.sheet().toPlainText();

        ModalAnswer report(answerTo<QMessageBox>([&](QMessageBox& box) {
            messages.append(box.text());
            pressKey(box, Qt::Key_Escape);
        }));
        putOnClipboard(QStringLiteral("x\n").repeated(2000), tallLines(2000));
        pasteWithKeyboard(driver.sheet());
        QCOMPARE(messages, QStringList{QStringLiteral("The sheet cannot hold that much text")});
        QCOMPARE(driver.sheet().toPlainText(), before);
    }

    // The most the sheet takes is laid out to its last line, in a large font
    // too: past Qt's bound for a whole document, Qt 6.8 places no line and Qt
    // 6.4 lays tall lines out for ever.
    void largestPasteIsLaidOutToItsLastLine()
    {
        WindowDriver driver;
        QTextEdit& sheet = driver.sheet();
        QTextCharFormat large;
        large.setFontPointSize(72);
        sheet.mergeCurrentCharFormat(large);
        QTextDocument& document = *sheet.document();
        const double lineHeight = QFontMetricsF(sheet.currentCharFormat().font(),
                                                document.documentLayout()->paintDevice())
                                      .lineSpacing();
        const auto lines = static_cast<int>(0.97 * SheetEditor::TallestSheet / lineHeight);
        putOnClipboard(QStringLiteral("x\n").repeated(lines - 1) + QStringLiteral("last"));
        bool refused = false;
        ModalAnswer report(answerTo<QMessageBox>([&](QMessageBox& box) {
            refused = true;
            pressKey(box, Qt::Key_Escape);
        }));
        pasteWithKeyboard(sheet);
        QVERIFY(!refused);
        QCOMPARE(document.lastBlock().text(), QStringLiteral("last"));
        const QRectF last = document.documentLayout()->blockBoundingRect(document.lastBlock());
        QVERIFY2(last.top() > 0.9 * SheetEditor::TallestSheet,
                 qPrintable(QString::number(last.top())));
    }

    void costlyPasteIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(int, times);
        QFETCH(bool, refused);
        WindowDriver driver;
        auto* data = new QMimeData;
        if (!text.isEmpty())
            data->setText(text);
        if (!html.isEmpty())
            data->setHtml(html);
        QApplication::clipboard()->setMimeData(data);
        for (int i = 1; i < times; ++i)
            pasteWithKeyboard(driver.sheet());
        const QString before = driver.sheet().toPlainText();
        QStringList messages;
        ModalAnswer report(answerTo<QMessageBox>([&](QMessageBox& box) {
            messages.append(box.text());
            pressKey(box, Qt::Key_Escape);
        }));
        pasteWithKeyboard(driver.sheet());

        if (refused) {
            QCOMPARE(messages, QStringList{QStringLiteral("The sheet cannot hold that much text")});
            QCOMPARE(driver.sheet().toPlainText(), before);
        } else {
            QCOMPARE(messages, QStringList());
            QVERIFY(driver.sheet().toPlainText().size() > before.size());
        }
    }

    // A long paste is laid out in steps after it went in: the sheet must get its
    // page width back and end up laid out to its last line.
    void longPasteEndsLaidOut()
    {
        WindowDriver driver;
        QTextEdit& sheet = driver.sheet();
        QString text;
        for (int i = 0; i < 5000; ++i)
            text += QStringLiteral("Thrain Ironfist %1\n").arg(i);
        putOnClipboard(text);
        pasteWithKeyboard(sheet);

        // The width shrinks by the scroll bar that the long sheet needs.
        QVERIFY(sheet.document()->pageSize().width() > 0);
        const QTextBlock last = sheet.document()->lastBlock().previous();
        QCOMPARE(last.text(), QStringLiteral("Thrain Ironfist 4999"));
        QVERIFY(QTest::qWaitFor([&] { return last.layout()->lineCount() == 1; }));
        const QRectF lastLine = sheet.document()->documentLayout()->blockBoundingRect(last);
        QVERIFY(lastLine.top() > 4000 * lastLine.height());
        // The view followed the insertion point to the end.
        QVERIFY(sheet.cursorRect().bottom() <= sheet.viewport()->height());
        QVERIFY(sheet.cursorRect().top() >= 0);
    }
};

QTEST_MAIN(SheetPasteTest)
#include "SheetPasteTest.moc"
