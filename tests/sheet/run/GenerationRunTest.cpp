/*
 * Runs the generation on both kinds of sheet and checks the content line by line: how many lines
 * there are, what they hold and which format each carries. The tests go through runWith, which
 * seeds a new RandomSource per call, so runs with equal seeds and options can be compared. The
 * holder lasts for one test, so later calls in a test meet the sheet as the earlier ones, or typed
 * text, left it.
 */
#include "sheet/run/GenerationRun.h"

#include "SheetHolders.h"

#include <gtest/gtest.h>

#include <regex>

namespace korvellin {
namespace {

using testing_support::PlainHolder;
using testing_support::RichHolder;

template <class Holder> class GenerationRunTest : public testing::Test {
protected:
    SheetContent runWith(const TGenerationOptions& options, std::uint64_t seed = 1)
    {
        RandomSource random(seed);
        GenerationRun::run(holder.sheet, options, random);
        return holder.sheet.content();
    }

    Holder holder;
};

using SheetKinds = testing::Types<PlainHolder, RichHolder>;
TYPED_TEST_SUITE(GenerationRunTest, SheetKinds);

const TTextAttributes Dethek16{"dethek", 16};

TYPED_TEST(GenerationRunTest, WritesTwoToFourLinesPerEntry)
{
    struct Case {
        TGenerationOptions options;
        std::size_t lines;
    };
    // Each total is five entries times the lines of one: 2 with both flags off and one more for
    // each flag on, so 5 x 4 = 20 with both.
    const Case cases[] = {
        {{TGender::Male, false, false}, 10},
        {{TGender::Female, true, false}, 15},
        {{TGender::Male, true, true}, 20},
        // Tested independently: the Dethek line stays, empty, without secret names.
        {{TGender::Male, false, true}, 15},
    };
    // The cases share one sheet, so an exact count also fails if a run keeps lines of the one
    // before.
    for (const Case& c : cases)
        EXPECT_EQ(this->runWith(c.options).size(), c.lines);
}

TYPED_TEST(GenerationRunTest, DefaultEntriesAreANameLineThenAnEmptyLine)
{
    const SheetContent content = this->runWith({});
    // The whole line must match: a first name may be a single capital, a second needs two letters
    // or more, and a trailing space fails.
    const std::regex everydayName("[A-Z][a-z]* [A-Z][a-z]+");
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (i % 2 == 0)
            EXPECT_TRUE(std::regex_match(content[i].text(), everydayName)) << content[i].text();
        else
            EXPECT_TRUE(content[i].runs.empty()) << "line " << i + 1;
    }
}

TYPED_TEST(GenerationRunTest, OnlyTheDethekLinesAreInDethekAtSixteenPoints)
{
    const SheetContent content = this->runWith({TGender::Male, true, true});
    ASSERT_EQ(content.size(), 20u);
    for (std::size_t i = 0; i < content.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        const bool dethekLine = lineNumber % 4 == 3;
        const TTextAttributes& expected = dethekLine ? Dethek16 : baseFormat();
        EXPECT_EQ(content[i].markFormat, expected) << "line " << lineNumber;
        for (const SheetRun& run : content[i].runs) {
            EXPECT_EQ(run.format, expected) << "line " << lineNumber;
            EXPECT_EQ(run.format.Name, dethekLine ? "dethek" : "Comic Sans MS");
        }
        // The first such line has index 2, so i - 1 stays in range.
        if (dethekLine) {
            EXPECT_EQ(content[i].text(), content[i - 1].text());
        }
    }
    EXPECT_EQ(this->holder.sheet.insertionFormat(), baseFormat());
}

TYPED_TEST(GenerationRunTest, ASecondRunLeavesOnlyItsOwnEntries)
{
    this->runWith({TGender::Male, true, true}, 1);
    const SheetContent second = this->runWith({TGender::Female, false, false}, 2);

    // The yardstick is a sheet never used before, given the second run's seed and options.
    TypeParam fresh;
    RandomSource random(2);
    GenerationRun::run(fresh.sheet, {TGender::Female, false, false}, random);
    EXPECT_EQ(second, fresh.sheet.content());
}

TYPED_TEST(GenerationRunTest, StartsFromTheBaseFormatAfterTextTypedInAnother)
{
    this->holder.typeLine("my own notes", {"Courier New", 30});
    const SheetContent content = this->runWith({TGender::Male, true, false});
    ASSERT_EQ(content.size(), 15u);
    for (const SheetParagraph& line : content) {
        EXPECT_EQ(line.markFormat, baseFormat());
        for (const SheetRun& run : line.runs)
            EXPECT_EQ(run.format, baseFormat());
    }
}

} // namespace
} // namespace korvellin
