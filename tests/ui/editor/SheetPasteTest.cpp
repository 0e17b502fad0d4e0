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

// Pastes what the clipboard holds and gives the texts of the message boxes it
// shows, each answered at once.
QStringList messagesOfPaste(QTextEdit& sheet)
{
    QStringList messages;
    ModalAnswer answer(answerTo<QMessageBox>([&](QMessageBox& box) {
        messages.append(box.text());
        pressKey(box, Qt::Key_Escape);
    }));
    pasteWithKeyboard(sheet);
    return messages;
}

// Counts the style sheets that Qt's reader of formatted text asks for while it
// lives: a paste that asks for one was read.
class StyleSheetLoads {
public:
    StyleSheetLoads()
    {
        QTextDocument::setDefaultResourceProvider([this](const QUrl& url) {
            if (url.path().endsWith(QLatin1String(".css")))
                ++count_;
            return QVariant();
        });
    }
    ~StyleSheetLoads() { QTextDocument::setDefaultResourceProvider({}); }
    StyleSheetLoads(const StyleSheetLoads&) = delete;
    StyleSheetLoads& operator=(const StyleSheetLoads&) = delete;

    int count() const { return count_; }

private:
    int count_ = 0;
};

// Formatted text of about the given size in characters, most of it formatting,
// as a word processor's is, with a style sheet that reading it asks for.
QString wordProcessorHtml(const QString& paragraphs, qsizetype size)
{
    const QString head = QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                                        "href=\"styles.css\"></head><body>");
    const QString padding = QStringLiteral("<span style=\"color:#123456\"></span>");
    const QString tail = paragraphs + QStringLiteral("</body></html>");
    const qsizetype room = size - head.size() - tail.size();
    return head + padding.repeated(room / padding.size()) + tail;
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

    void largeFormattedTextIsNeverRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("htmlSize");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("readings");
        const QStringList generated{QStringLiteral("(as generated)")};
        QTest::newRow("within the bound, read as formatted")
            << "Thorin\nBalin" << qsizetype(990'000) << QStringList()
            << QStringList{"Thorin", "Balin"} << 1;
        QTest::newRow("past it, its plain text goes in")
            << "Thorin\nBalin" << qsizetype(1'010'000)
            << QStringList{"The text was pasted without its formatting"}
            << QStringList{"Thorin", "Balin"} << 0;
        QTest::newRow("past it, with no plain text, refused")
            << QString() << qsizetype(1'010'000)
            << QStringList{"The formatted text is too large to paste"} << generated << 0;
        QTest::newRow("ten times past it, refused as fast")
            << QString() << qsizetype(10'000'000)
            << QStringList{"The formatted text is too large to paste"} << generated << 0;
    }

    // Formatted text past what Qt reads in good time is judged by its size before
    // a character of it is read: its plain text goes in instead, and the user is
    // told, or it is refused.
    void largeFormattedTextIsNeverRead()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, htmlSize);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, lines);
        QFETCH(int, readings);
        WindowDriver driver;
        driver.trigger("Generatenames1");
        if (lines == QStringList{QStringLiteral("(as generated)")})
            lines = driver.sheetLines();
        else
            driver.sheet().clear();
        putOnClipboard(text,
                       wordProcessorHtml(QStringLiteral("<p>Thorin</p><p>Balin</p>"), htmlSize));
        const StyleSheetLoads loads;

        QCOMPARE(messagesOfPaste(driver.sheet()), messages);
        QCOMPARE(driver.sheetLines(), lines);
        QCOMPARE(loads.count(), readings);
    }

    void pasteJoinsTheParagraphItGoesInto_data()
    {
        QTest::addColumn<int>("from"); // where the paste goes into "x" * 10 000 + "\n"
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the end of a long paragraph") << 10'000 << 10'000 << true;
        QTest::newRow("at its start") << 0 << 0 << true;
        QTest::newRow("over most of it") << 1'000 << 9'000 << false;
        QTest::newRow("into the next paragraph") << 10'001 << 10'001 << false;
    }

    // 10 000 characters fit a paragraph of their own, but not one that already
    // holds 10 000: what the selection leaves of the paragraph counts.
    void pasteJoinsTheParagraphItGoesInto()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, refused);
        WindowDriver driver;
        QTextEdit& sheet = driver.sheet();
        sheet.setPlainText(QStringLiteral("x").repeated(10'000) + QLatin1Char('\n'));
        QTextCursor cursor(sheet.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        sheet.setTextCursor(cursor);
        putOnClipboard(QStringLiteral("y").repeated(10'000));
        const QString before = sheet.toPlainText();

        const QStringList messages = messagesOfPaste(sheet);
        QCOMPARE(messages.isEmpty(), !refused);
        QCOMPARE(sheet.toPlainText() == before, refused);
    }

    // A paste over a selection replaces it: a sheet laid out more than half full,
    // wholly selected, takes as much again in its place.
    void pasteOverASelectionCountsOnlyWhatStays()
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
        const auto lines = static_cast<int>(0.6 * SheetEditor::TallestSheet / lineHeight);
        putOnClipboard(QStringLiteral("x\n").repeated(lines));
        QCOMPARE(messagesOfPaste(sheet), QStringList());
        QVERIFY(QTest::qWaitFor([&] { return document.lastBlock().layout()->lineCount() > 0; }));

        sheet.selectAll();
        putOnClipboard(QStringLiteral("y\n").repeated(lines));
        QCOMPARE(messagesOfPaste(sheet), QStringList());
        QCOMPARE(document.firstBlock().text(), QStringLiteral("y"));
        QCOMPARE(document.blockCount(), lines + 1);
    }

    // Plain text takes the insertion format: in a 2000-pixel font each short line
    // wraps into ten, and 1400 of them are 14 000 lines, far past what Qt lays out.
    void plainTextIsCountedByTheLinesItWrapsInto()
    {
        WindowDriver driver;
        QTextEdit& sheet = driver.sheet();
        QTextCharFormat huge;
        huge.setProperty(QTextFormat::FontPixelSize, 2000);
        sheet.mergeCurrentCharFormat(huge);
        putOnClipboard(QStringLiteral("xxxxxxxxxx\n").repeated(1400));

        QCOMPARE(messagesOfPaste(sheet),
                 QStringList{QStringLiteral("The sheet cannot hold that much text")});
        QCOMPARE(sheet.toPlainText(), QString());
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
