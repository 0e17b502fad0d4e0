/*
 * Checks that text put into a QTextDocument through cursors, as an editor does it, comes back from
 * the sheet's content() as paragraphs of formatted runs. The fixture's sheet works on the
 * fixture's document, so a test can write through either one and read the result through the
 * sheet.
 */
#include "RichTextSheet.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace korvellin {
namespace {

class RichTextSheetTest : public testing::Test {
protected:
    QTextDocument document;
    RichTextSheet sheet{document};

    // Goes round the sheet and edits the document directly, with the sheet lending only the
    // character format.
    void insertAtEnd(const QString& text, const TTextAttributes& format)
    {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text, RichTextSheet::charFormat(format));
    }
};

// What the user types lands in the same content the sheet is saved and printed from.
TEST_F(RichTextSheetTest, ContentHoldsUserTextWithItsFormatsAndLineBreaks)
{
    sheet.appendLine("Balin Stonefist");
    insertAtEnd(QStringLiteral("big"), {"Comic Sans MS", 20});
    insertAtEnd(QStringLiteral(" {r\u00fcnes}\u2028second\tline"), {"dethek", 16});

    // The two inserts differ in format, so they stay two runs. U+2028 is a line break inside a
    // paragraph and comes back as '\n', which is why there are two paragraphs and not three.
    const SheetContent content = sheet.content();
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[0].text(), "Balin Stonefist");
    const std::vector<SheetRun> expected{
        {"big", {"Comic Sans MS", 20}},
        {" {r\xc3\xbcnes}\nsecond\tline", {"dethek", 16}},
    };
    EXPECT_EQ(content[1].runs, expected);
}

TEST_F(RichTextSheetTest, EditorAdoptingTheInsertionCursorTypesInTheInsertionFormat)
{
    sheet.appendLine("Gimli");
    sheet.setInsertionSize(16);
    sheet.setInsertionFace("dethek");
    QTextCursor cursor = sheet.insertionCursor();
    // characterCount() includes the final paragraph separator, so the last place a cursor can
    // stand is one less.
    EXPECT_EQ(cursor.position(), document.characterCount() - 1);
    cursor.insertText(QStringLiteral("typed"));

    const SheetContent content = sheet.content();
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[1].runs, (std::vector<SheetRun>{{"typed", {"dethek", 16}}}));
}

TEST_F(RichTextSheetTest, TypingIntoAClearedSheetUsesTheBaseFormat)
{
    // A face and size unlike the base format, so that any format surviving clear() would show in
    // the new text.
    insertAtEnd(QStringLiteral("old"), {"Courier", 30});
    sheet.clear();
    QTextCursor(&document).insertText(QStringLiteral("new"));
    EXPECT_EQ(sheet.content(), (SheetContent{{{{"new", baseFormat()}}, baseFormat()}}));
}

} // namespace
} // namespace korvellin
