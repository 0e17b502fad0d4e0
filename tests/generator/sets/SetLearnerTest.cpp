#include "generator/sets/SetLearner.h"

#include "generator/sets/NameSetFile.h"
#include "generator/sets/NameSetWriter.h"
#include "generator/sets/SetComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace korvellin {
namespace {

NameSet learned(std::string_view list)
{
    auto result = learnNameSet(list, "names.txt");
    if (const auto* fault = std::get_if<SetFault>(&result))
        throw std::runtime_error(fault->message());
    return std::get<NameSet>(std::move(result));
}

std::vector<std::pair<std::string, std::uint32_t>> texts(const NameTable& table)
{
    std::vector<std::pair<std::string, std::uint32_t>> out;
    for (const WeightedText& text : table.texts)
        out.emplace_back(text.text, text.weight);
    return out;
}

TEST(SetLearner, CutsNamesIntoSyllablesWhereTheyStood)
{
    // CRLF, a byte-order mark, a blank line, a repeat and a one-syllable name.
    const NameSet set = learned("\xEF\xBB\xBFThorin\r\nBalin\r\n\r\nGimli\r\nDwalin\r\nBalin\r\n"
                                "Oin\r\nNori\r\nGlóinar\r\nThalamir\r\n");
    ASSERT_EQ(set.tables.size(), 3u);
    using Texts = std::vector<std::pair<std::string, std::uint32_t>>;
    EXPECT_EQ(
        texts(set.tables[0]),
        (Texts{{"Ba", 1}, {"Dwa", 1}, {"Gi", 1}, {"Glói", 1}, {"No", 1}, {"Tha", 1}, {"Tho", 1}}));
    EXPECT_EQ(texts(set.tables[1]), (Texts{{"la", 1}}));
    EXPECT_EQ(texts(set.tables[2]),
              (Texts{{"lin", 2}, {"mir", 1}, {"mli", 1}, {"nar", 1}, {"ri", 1}, {"rin", 1}}));
    const auto& patterns = set.givenName->byGender[0].patterns;
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].tables, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(patterns[0].weight, 6u);
    EXPECT_EQ(patterns[1].tables, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(patterns[1].weight, 1u);
    EXPECT_EQ(set.avoidedGivenNames,
              (std::vector<std::string>{"Balin", "Dwalin", "Gimli", "Glóinar", "Nori", "Oin",
                                        "Thalamir", "Thorin"}));
}

struct BadList {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const BadList& c, std::ostream* os)
{
    *os << c.name;
}

class BadNameList : public testing::TestWithParam<BadList> {};

TEST_P(BadNameList, IsToldWithItsLine)
{
    const auto result = learnNameSet(GetParam().text, "names.txt");
    ASSERT_TRUE(std::holds_alternative<SetFault>(result));
    EXPECT_EQ(std::get<SetFault>(result).message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadNameList,
    testing::Values(
        BadList{"Digit", "Thorin\nBalin\nGim2li\n",
                "names.txt:3:4: not a name: a name holds letters, and spaces, hyphens or "
                "apostrophes between them"},
        BadList{"NotUtf8", "Thorin\nB\xE1lin\n", "names.txt:2:2: not UTF-8 text"},
        BadList{"TooLong", "Thorin\n" + std::string(65, 'a') + "\n",
                "names.txt:2:1: not a name: longer than 64 bytes"},
        BadList{"OneSyllableOnly", "Oin\nGrim\n\n",
                "names.txt: the list holds no name of two syllables or more to learn from"}),
    [](const auto& row) { return std::string(row.param.name); });

// A list of 200 names, drawn from the elves' example set.
std::vector<std::string> elvesNames()
{
    auto read = readNameSetFile(std::string(KORVELLIN_EXAMPLE_SETS) + "/elves.toml");
    const SetComposer elves(std::get<NameSet>(std::move(read)));
    std::vector<std::string> names;
    for (std::uint64_t index = 0; names.size() < 200; ++index) {
        const std::string name = elves.entry(8, index, {GenderChoice::Any})->givenName;
        if (std::ranges::find(names, name) == names.end())
            names.push_back(name);
    }
    return names;
}

std::size_t median(std::vector<std::size_t> values)
{
    std::ranges::nth_element(values,
                             values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

// The figures a learned set is held to: none of the list's names, names about
// as long as the list's, and letter pairs the list has.
TEST(SetLearner, LearnedNamesReadLikeTheListButAreNew)
{
    const std::vector<std::string> list = elvesNames();
    std::string text;
    std::set<std::string> pairs;
    std::vector<std::size_t> listLengths;
    for (const std::string& name : list) {
        text += name + '\n';
        listLengths.push_back(name.size());
        for (std::size_t i = 0; i + 1 < name.size(); ++i)
            pairs.insert(name.substr(i, 2));
    }
    const SetComposer composer(learned(text));
    std::vector<std::size_t> lengths;
    std::size_t pairsSeen = 0, pairsKnown = 0;
    for (std::uint64_t index = 0; index < 10'000; ++index) {
        const auto entry = composer.entry(3, index, {});
        ASSERT_TRUE(entry);
        ASSERT_EQ(std::ranges::find(list, entry->givenName), list.end()) << entry->givenName;
        lengths.push_back(entry->givenName.size());
        for (std::size_t i = 0; i + 1 < entry->givenName.size(); ++i, ++pairsSeen)
            pairsKnown += pairs.contains(entry->givenName.substr(i, 2)) ? 1u : 0u;
    }
    const auto difference =
        static_cast<long>(median(lengths)) - static_cast<long>(median(listLengths));
    EXPECT_LE(std::abs(difference), 1);
    EXPECT_GE(double(pairsKnown) / double(pairsSeen), 0.95);
}

// Written out and read back, a set makes the same entries: the learned one, and
// the elves with genders, weights and patterns.
TEST(NameSetWriter, SetReadBackMakesTheSameEntries)
{
    auto elves = readNameSetFile(std::string(KORVELLIN_EXAMPLE_SETS) + "/elves.toml");
    for (const NameSet& set :
         {learned("Thorin\nBalin\nGimli\nDwalin\nNori\nGlóinar\n"), std::get<NameSet>(elves)}) {
        const std::string written = nameSetText(set, "A heading\nof two lines");
        auto read = parseNameSet(written, "written.toml");
        ASSERT_TRUE(std::holds_alternative<NameSet>(read))
            << std::get<SetFault>(read).message() << "\n"
            << written;
        const SetComposer before(set), after(std::get<NameSet>(std::move(read)));
        for (std::uint64_t index = 0; index < 1000; ++index) {
            const EntryOptions options{GenderChoice::Any, true, false};
            const auto a = before.entry(4, index, options), b = after.entry(4, index, options);
            ASSERT_TRUE(a && b);
            ASSERT_EQ(a->everydayName(), b->everydayName()) << written;
            ASSERT_EQ(a->secretName, b->secretName);
        }
    }
}

} // namespace
} // namespace korvellin
