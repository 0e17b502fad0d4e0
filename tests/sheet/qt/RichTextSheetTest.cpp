/*
 * Checks a RichTextSheet against a QTextDocument that is also edited behind its back. The fixture
 * owns both, and text inserted through a separate QTextCursor plays the part of the user's typing.
 * Results are read back through the sheet's content(), or from the document's own blocks where
 * formats outlive the text.
 */
#include "sheet/qt/RichTextSheet.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace korvellin {
namespace {

class RichTextSheetTest : public testing::Test {
protected:
    QTextDocument document;
    // Declared after the document it refers to, so that it is built later and destroyed first.
    RichTextSheet sheet{document};

    void insertAtEnd(const QString& text, const TTextAttributes& format)
    {
        QTextCursor cursor(&document);
        // A new cursor stands at position 0, where the text would land before the lines already
        // appended.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text, RichTextSheet::charFormat(format));
    }
};

// What the user types lands in the same content the sheet is saved and printed from.
TEST_F(RichTextSheetTest, ContentHoldsUserTextWithItsFormatsAndLineBreaks)
{
    sheet.appendLine("Balin Stonefist");
    insertAtEnd(QStringLiteral("big"), {"Comic Sans MS", 20});
    // U+2028 breaks the line without starting a new paragraph: it comes back as \n inside the run,
    // and the content stays at two lines.
    insertAtEnd(QStringLiteral(" {r\u00fcnes}\u2028second\tline"), {"dethek", 16});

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
    // characterCount() includes the final paragraph separator. "Gimli", its separator and the
    // final one make 7, so the end is position 6.
    EXPECT_EQ(cursor.position(), document.characterCount() - 1);
    cursor.insertText(QStringLiteral("typed"));

    const SheetContent content = sheet.content();
    ASSERT_EQ(content.size(), 2u);
    EXPECT_EQ(content[1].runs, (std::vector<SheetRun>{{"typed", {"dethek", 16}}}));
}

TEST_F(RichTextSheetTest, TypingIntoAClearedSheetUsesTheBaseFormat)
{
    insertAtEnd(QStringLiteral("old"), {"Courier", 30});
    sheet.clear();
    // No format is given, so the text takes what the document holds there; resetting only the
    // sheet's insertion format would not be enough.
    QTextCursor(&document).insertText(QStringLiteral("new"));
    EXPECT_EQ(sheet.content(), (SheetContent{{{{"new", baseFormat()}}, baseFormat()}}));
}

// The line a clear leaves is the one the first line was; it keeps none of that
// line's formats, as a fresh sheet has none.
TEST_F(RichTextSheetTest, ClearLeavesTheFormatsOfAFreshSheet)
{
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    // Like the alignment, this belongs to the block and not to its characters, so deleting the
    // text alone would leave it behind.
    cursor.setBlockCharFormat(RichTextSheet::charFormat({"dethek", 16}));
    insertAtEnd(QStringLiteral("old"), {"dethek", 16});
    sheet.clear();
    EXPECT_TRUE(document.isEmpty());
    EXPECT_EQ(document.begin().blockFormat(), QTextBlockFormat());
    EXPECT_EQ(document.begin().charFormat(), RichTextSheet::charFormat(baseFormat()));
    EXPECT_EQ(sheet.insertionFormat(), baseFormat());
}

} // namespace
} // namespace korvellin
