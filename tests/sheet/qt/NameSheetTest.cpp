/*
 * Puts two kinds of sheet through the same checks, so that they cannot drift apart in behaviour.
 * gtest builds a new fixture for every test, and with it a holder whose sheet starts empty. A test
 * sets the insertion format, appends lines, and then compares content() and insertionFormat() with
 * what it expects. A setter applies to lines appended after it, so the order of calls within a
 * test matters.
 */
#include "SheetHolders.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace korvellin {
namespace {

using testing_support::PlainHolder;
using testing_support::RichHolder;

template <class Holder> class NameSheetTest : public testing::Test {
protected:
    Holder holder;
    // Because of the added &, this binds to the holder's own sheet whether the holder declares it
    // as an object or as a reference.
    decltype(Holder::sheet)& sheet = holder.sheet;
};

using SheetKinds = testing::Types<PlainHolder, RichHolder>;

// Each kind of sheet by its class's name, rather than the holder's full type.
struct SheetKindName {
    // gtest passes the type's index, not needed here. Any holder but PlainHolder is reported as
    // RichTextSheet, so a third kind needs its own case.
    template <class Holder> static std::string GetName(int)
    {
        return std::is_same_v<Holder, PlainHolder> ? "PlainSheet" : "RichTextSheet";
    }
};
TYPED_TEST_SUITE(NameSheetTest, SheetKinds, SheetKindName);

const TTextAttributes Dethek16{"dethek", 16};

TYPED_TEST(NameSheetTest, StartsAndClearsToAnEmptySheetInTheBaseFormat)
{
    EXPECT_TRUE(this->sheet.content().empty());
    EXPECT_EQ(this->sheet.insertionFormat(), baseFormat());

    this->sheet.setInsertionSize(30);
    this->sheet.setInsertionFace("Courier");
    this->sheet.appendLine("something");
    this->sheet.clear();
    // Clearing a sheet that is already empty must change nothing.
    this->sheet.clear();
    EXPECT_TRUE(this->sheet.content().empty());
    // Compared as a string, since equality of formats ignores the case of the face.
    EXPECT_EQ(this->sheet.insertionFormat().Name, "Comic Sans MS");
    EXPECT_EQ(this->sheet.insertionSize(), 12);
}

TYPED_TEST(NameSheetTest, AppendedLinesKeepTheFormatSetJustBefore)
{
    this->sheet.appendLine("Thorin Oakenshield");
    // From the base size of 12 this gives 16, the size in Dethek16; taking 4 off below returns to
    // 12.
    this->sheet.setInsertionSize(this->sheet.insertionSize() + 4);
    this->sheet.setInsertionFace("dethek");
    this->sheet.appendLine("Karak");
    this->sheet.appendLine("");
    this->sheet.setInsertionSize(this->sheet.insertionSize() - 4);
    this->sheet.setInsertionFace("comic sans ms");
    this->sheet.appendLine("");

    // An empty line has no runs, so the format after them is all that tells the third line from
    // the fourth.
    const SheetContent expected{
        {{{"Thorin Oakenshield", baseFormat()}}, baseFormat()},
        {{{"Karak", Dethek16}}, Dethek16},
        {{}, Dethek16},
        {{}, baseFormat()},
    };
    EXPECT_EQ(this->sheet.content(), expected);
    EXPECT_EQ(this->sheet.insertionFormat(), baseFormat());
}

TYPED_TEST(NameSheetTest, FaceNamesMatchWithoutRegardToCaseAndKeepTheirSpelling)
{
    this->sheet.setInsertionFace("COMIC SANS MS");
    EXPECT_EQ(this->sheet.insertionFormat().Name, "COMIC SANS MS");
    EXPECT_EQ(this->sheet.insertionFormat(), baseFormat());
    this->sheet.setInsertionFace("dethek");
    EXPECT_EQ(this->sheet.insertionFormat().Name, "dethek");
    EXPECT_EQ(this->sheet.insertionFormat(), (TTextAttributes{"Dethek", 12}));

    // Spellings given again, in turns, and one that differs only in case.
    for (const std::string spelling : {"COMIC SANS MS", "dethek", "Dethek", "COMIC SANS MS"}) {
        // "Dethek" comes straight after "dethek", which compares equal to it: a setter that
        // skipped equal formats would keep the old spelling.
        this->sheet.setInsertionFace(spelling);
        EXPECT_EQ(this->sheet.insertionFormat().Name, spelling);
    }
}

TYPED_TEST(NameSheetTest, SizeAndFaceChangeIndependently)
{
    this->sheet.setInsertionSize(20);
    EXPECT_EQ(this->sheet.insertionFormat(), (TTextAttributes{"Comic Sans MS", 20}));
    this->sheet.setInsertionFace("dethek");
    EXPECT_EQ(this->sheet.insertionFormat(), (TTextAttributes{"dethek", 20}));
}

TYPED_TEST(NameSheetTest, ClearResetsTheFormatAfterUserText)
{
    this->holder.typeLine("typed by hand", {"Courier New", 30});
    this->sheet.clear();
    this->sheet.appendLine("Balin");
    EXPECT_EQ(this->sheet.content(), (SheetContent{{{{"Balin", baseFormat()}}, baseFormat()}}));
}

} // namespace
} // namespace korvellin
