#include "generator/sets/SetSequence.h"

#include "generator/sets/NameSetFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace korvellin {
namespace {

// Two given names, one of them avoided: half the draws are drawn again, and
// no entry but "Ka" can come.
const std::string HalfAvoided = R"([set]
name = "Half"
avoid-given-names = ["Ko"]
[tables]
names = ["Ka", "Ko"]
[given-name]
tables = ["names"]
)";

const std::string AllAvoided = R"([set]
name = "None"
avoid-given-names = ["Ko"]
[tables]
names = ["Ko"]
[given-name]
tables = ["names"]
)";

const std::string MostlyAvoided = KORVELLIN_SET_FIXTURES "/mostly-avoided.toml";

// "Ka" + "r" and "Kar" + "" are different entries of one everyday name.
const std::string PartsThatRunTogether = R"([set]
name = "Runs"
[tables]
heads = ["Ka", "Kar"]
families = ["r", ""]
[given-name]
tables = ["heads"]
[family-name]
tables = ["families"]
)";

std::shared_ptr<const SetComposer> composerOf(const std::string& text)
{
    auto read = parseNameSet(text, "test.toml");
    if (const auto* fault = std::get_if<SetFault>(&read))
        throw std::runtime_error(fault->message());
    return std::make_shared<const SetComposer>(std::get<NameSet>(std::move(read)));
}

EntryRequest request(std::uint64_t seed, std::uint64_t first, std::uint64_t count,
                     bool unique = false)
{
    return {.seed = seed, .first = first, .count = count, .options = {}, .unique = unique};
}

// Each entry's given and family names, joined by a slash.
std::vector<std::string> namesOf(SetSequence& sequence)
{
    std::vector<std::string> names;
    for (;;) {
        const auto step = sequence.next();
        const SetEntry* entry = std::get<const SetEntry*>(step);
        if (entry == nullptr)
            return names;
        names.push_back(entry->givenName + "/" + entry->familyName);
    }
}

TEST(SetSequence, UniqueGivesOnlyTheDifferentEntriesThereAre)
{
    const auto composer = composerOf(HalfAvoided);
    auto refused = SetSequence::make(composer, request(1, 0, 2, true));
    ASSERT_TRUE(std::holds_alternative<UniqueCountRefusal>(refused));
    EXPECT_EQ(std::get<UniqueCountRefusal>(refused).distinct, 1u);

    auto made = SetSequence::make(composer, request(1, 0, 1, true));
    ASSERT_TRUE(std::holds_alternative<SetSequence>(made));
    EXPECT_EQ(namesOf(std::get<SetSequence>(made)), std::vector<std::string>{"Ka/"});
}

// Texts, not draws, are what repeat, and the parts are told apart: a key that
// ran them together would find only three of the four entries, and go on
// looking for ever.
TEST(SetSequence, UniqueComparesEachPartsText)
{
    const auto composer = composerOf(PartsThatRunTogether);
    auto made = SetSequence::make(composer, request(3, 0, 4, true));
    std::vector<std::string> names = namesOf(std::get<SetSequence>(made));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Ka/", "Ka/r", "Kar/", "Kar/r"}));
}

// A unique batch passes over an entry the set refuses to make, as over a
// repeat, and still gives the whole count.
TEST(SetSequence, UniquePassesOverAnEntryTheSetRefuses)
{
    auto read = readNameSetFile(MostlyAvoided);
    ASSERT_TRUE(std::holds_alternative<NameSet>(read));
    const auto composer = std::make_shared<const SetComposer>(std::get<NameSet>(std::move(read)));
    ASSERT_FALSE(composer->entry(1, 0, {}));
    auto made = SetSequence::make(composer, request(1, 0, 1, true));
    SetSequence& sequence = std::get<SetSequence>(made);
    EXPECT_EQ(namesOf(sequence), std::vector<std::string>{"Ka/"});
    EXPECT_EQ(sequence.remaining(), 0u);
}

TEST(SetSequence, PlainGivesTheComposersEntriesInOrder)
{
    const auto composer = composerOf(HalfAvoided);
    auto made = SetSequence::make(composer, request(5, 10, 20));
    SetSequence& sequence = std::get<SetSequence>(made);
    std::vector<std::string> expected;
    for (std::uint64_t index = 10; index < 30; ++index)
        expected.push_back(composer->entry(5, index, {})->givenName + "/");
    EXPECT_EQ(namesOf(sequence), expected);
    EXPECT_EQ(sequence.remaining(), 0u);
}

// A plain sequence stops at an entry the set cannot make, and tells which.
TEST(SetSequence, PlainTellsAnEntryTheSetRefuses)
{
    auto made = SetSequence::make(composerOf(AllAvoided), request(1, 7, 3));
    SetSequence& sequence = std::get<SetSequence>(made);
    const auto step = sequence.next();
    ASSERT_TRUE(std::holds_alternative<SetDrawsRefusal>(step));
    EXPECT_EQ(std::get<SetDrawsRefusal>(step).index, 7u);
    EXPECT_EQ(std::get<SetDrawsRefusal>(step).message(),
              "entry 7 cannot be made: the set refused 10000 draws in a row (avoided given "
              "names, or offensive words with clean)");
    // The refused index is passed, the count not.
    EXPECT_EQ(sequence.remaining(), 3u);
    const auto after = sequence.next();
    ASSERT_TRUE(std::holds_alternative<SetDrawsRefusal>(after));
    EXPECT_EQ(std::get<SetDrawsRefusal>(after).index, 8u);
}

} // namespace
} // namespace korvellin
