#include "sheet/qt/UndoStep.h"

#include "sheet/qt/RichTextSheet.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace korvellin {
namespace {

class UndoStepTest : public testing::Test {
protected:
    QTextDocument document;
    RichTextSheet sheet{document};

    // A command that replaces the whole sheet, as a generation run does.
    void replaceSheet(std::string_view line)
    {
        const UndoStep step(document);
        sheet.clear();
        sheet.appendLine(line);
        sheet.setInsertionFace("dethek");
        sheet.appendLine(line);
        sheet.setInsertionFace("Comic Sans MS");
    }
};

TEST_F(UndoStepTest, WhatAStepDoesIsUndoneAndRedoneAtOnce)
{
    sheet.setInsertionSize(20);
    sheet.appendLine("typed");
    const SheetContent before = sheet.content();

    replaceSheet("Balin");
    const SheetContent after = sheet.content();
    ASSERT_NE(after, before);

    document.undo();
    EXPECT_EQ(sheet.content(), before);
    document.redo();
    EXPECT_EQ(sheet.content(), after);
}

// The history is kept whole up to its limit; the step that begins at it drops
// the older edits and can still be undone.
TEST_F(UndoStepTest, HistoryIsDroppedOnlyAtItsLimit)
{
    replaceSheet("Balin");
    const int first = document.availableUndoSteps();
    replaceSheet("Balin");
    const int editsPerStep = document.availableUndoSteps() - first;

    // One edit each, as many as it takes to stand just below the limit.
    const auto fillUpTo = [this](int edits) {
        while (document.availableUndoSteps() < edits) {
            QTextBlockFormat format = QTextCursor(&document).blockFormat();
            format.setIndent(1 - format.indent());
            QTextCursor(&document).setBlockFormat(format);
        }
        ASSERT_EQ(document.availableUndoSteps(), edits);
    };
    fillUpTo(UndoStep::MaxUndoEdits - 1);
    replaceSheet("Dwalin");
    EXPECT_EQ(document.availableUndoSteps(), UndoStep::MaxUndoEdits - 1 + editsPerStep);

    document.clearUndoRedoStacks();
    // A sheet of every kind of line, its first empty and in a size of its own.
    sheet.clear();
    sheet.setInsertionSize(20);
    sheet.appendLine("");
    sheet.appendLine("typed large");
    sheet.setInsertionFace("dethek");
    sheet.appendLine("runes");
    sheet.setInsertionFace("Comic Sans MS");
    sheet.setInsertionSize(12);
    sheet.appendLine("Balin");
    fillUpTo(UndoStep::MaxUndoEdits);
    const SheetContent before = sheet.content();
    replaceSheet("Thorin");
    document.undo();
    EXPECT_EQ(sheet.content(), before);
    EXPECT_FALSE(document.isUndoAvailable());
}

} // namespace
} // namespace korvellin
