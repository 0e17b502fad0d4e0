#include "generator/seeded/UniqueSequence.h"

#include "generator/compose/Tables.h"
#include "generator/seeded/DistinctEntries.h"
#include "generator/seeded/DrawnWords.h"
#include "generator/seeded/EntrySeeds.h"
#include "generator/seeded/SeededEntry.h"
#include "generator/seeded/UniqueEntries.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace korvellin {
namespace {

std::string everydayOf(const SeededEntry& entry)
{
    return std::string(entry.names.everydayName()) + '\t' + std::string(entry.names.SecretName);
}

struct UniqueCase {
    const char* name;
    std::uint64_t first;
    EntryOptions options;
};

void PrintTo(const UniqueCase& c, std::ostream* os)
{
    *os << c.name;
}

class UniqueSequences : public testing::TestWithParam<UniqueCase> {};

// The seeded sequence from the first index on, with every entry left out whose
// texts an earlier one had.
TEST_P(UniqueSequences, AreTheSeededSequenceWithoutItsRepeats)
{
    const UniqueCase& c = GetParam();
    UniqueSequence sequence(11, c.first, c.options);
    std::set<std::string> seen;
    std::size_t repeats = 0;
    for (std::uint64_t i = c.first; seen.size() < 5000; ++i) {
        const SeededEntry expected = seededEntry(11, i, c.options);
        if (!seen.insert(everydayOf(expected)).second) {
            ++repeats;
            continue;
        }
        const auto entry = sequence.next();
        ASSERT_TRUE(entry);
        ASSERT_EQ(everydayOf(*entry), everydayOf(expected)) << "entry " << i;
        ASSERT_EQ(entry->gender, expected.gender) << "entry " << i;
    }
    EXPECT_EQ(sequence.remaining(), distinctEntries(c.options) - 5000);
    if (!c.options.secretNames) {
        EXPECT_GT(repeats, 0u) << "the sample should hold repeats";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, UniqueSequences,
    testing::Values(UniqueCase{"Male", 0, {}},
                    UniqueCase{
                        "AnyCleanFromALaterEntry", 123'456, {GenderChoice::Any, false, true}},
                    UniqueCase{"FemaleCleanSecret", 9, {GenderChoice::Female, true, true}}),
    [](const testing::TestParamInfo<UniqueCase>& row) { return row.param.name; });

// Every different entry once, in the seeded order to the very last, then no
// more: a caller that asks for one more than the name space is told so rather
// than left waiting. The last ones come after some three million entries
// looked at, most of them repeats, many within a block looked at together.
TEST(UniqueSequence, GivesEveryDifferentEntryInOrderThenEnds)
{
    const EntryOptions options{GenderChoice::Female, false, true};
    const EntrySeeds seeds(3);
    UniqueSequence sequence(3, 0, options);
    std::unordered_set<std::string> names;
    std::uint64_t index = 0;
    SeededEntry expected;
    while (const auto entry = sequence.next()) {
        std::string name;
        do {
            seededEntry(seeds, index++, options, expected);
            name = std::string(expected.names.everydayName());
        } while (!names.insert(name).second);
        ASSERT_EQ(std::string(entry->names.everydayName()), name) << "entry " << index - 1;
    }
    EXPECT_EQ(names.size(), distinctEntries(options));
    EXPECT_EQ(sequence.remaining(), 0u);
    EXPECT_FALSE(sequence.next());
}

template <std::size_t N> const tables::Word* wordsOf(const std::array<tables::Word, N>& table)
{
    return table.data();
}

// An everyday entry's number from its draws is the number of its texts, for
// every draw of either gender: the same texts drawn two ways ("B" + "ala ",
// "Bal" + "a ", as some female names are) share one, and each gender's words
// are read in its own tables.
TEST(UniqueEntries, NumberEveryDrawnEntryAsItsTexts)
{
    const UniqueEntries seen(false, 0);
    for (const TGender gender : {TGender::Male, TGender::Female}) {
        const bool male = gender == TGender::Male;
        const std::size_t endings =
            male ? tables::MaleEndings.size() : tables::FemaleEndings.size();
        const tables::Word* ending =
            male ? wordsOf(tables::MaleEndings) : wordsOf(tables::FemaleEndings);
        const std::size_t seconds =
            male ? tables::MaleFamilySecondHalves.size() : tables::FemaleFamilySecondHalves.size();
        const tables::Word* second = male ? wordsOf(tables::MaleFamilySecondHalves)
                                          : wordsOf(tables::FemaleFamilySecondHalves);
        std::set<std::uint64_t> numbers;
        for (const tables::Word& stem : tables::GivenNameStems)
            for (std::size_t e = 0; e < endings; ++e)
                for (const tables::Word& first : tables::FamilyFirstHalves)
                    for (std::size_t s = 0; s < seconds; ++s) {
                        DrawnWords words;
                        TNameEntry names;
                        words.FirstName.append(stem);
                        words.FirstName.append(ending[e]);
                        words.LastName.append(first);
                        words.LastName.append(second[s]);
                        names.FirstName.append(stem);
                        names.FirstName.append(ending[e]);
                        names.LastName.append(first);
                        names.LastName.append(second[s]);
                        const auto number = seen.numberOf(words, gender);
                        ASSERT_TRUE(number);
                        ASSERT_EQ(number, seen.numberOf(names))
                            << std::string(names.everydayName());
                        numbers.insert(*number);
                    }
        EXPECT_EQ(numbers.size(),
                  distinctEntries({male ? GenderChoice::Male : GenderChoice::Female}));
    }
}

// Names the tables cannot make are kept by their texts, like pairs with
// secret names, and never looked up among the tables' numbers.
TEST(UniqueEntries, KeepNamesOutsideTheTablesByTheirTexts)
{
    UniqueEntries seen(false, 0);
    EXPECT_TRUE(seen.isNew("Zed ", "Quux", {}));
    EXPECT_FALSE(seen.isNew("Zed ", "Quux", {}));
    // Just before a family name of the tables, where a search for it stops.
    EXPECT_TRUE(seen.isNew("Thrain ", "Ironfis", {}));
    EXPECT_TRUE(seen.isNew("Thrain ", "Ironfist", {}));
    EXPECT_FALSE(seen.isNew("Thrain ", "Ironfist", {}));
}

} // namespace
} // namespace korvellin
