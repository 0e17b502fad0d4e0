/*
 * Tests sets learned from a list of names, from the cutting into syllables to the finished
 * entries. A short list is checked table by table, and bad lists must give a fault with its place.
 * Four lists of different shape are then learned, and 10 000 entries from each are measured
 * against their list by length, by letter pairs and by names in common. Finally sets are written
 * to a file, read back and drawn from side by side with the original, which ties the learner, the
 * writer, the reader and the composer together.
 */
#include "generator/sets/SetLearner.h"

#include "TempFolder.h"
#include "generator/seeded/SeededEntry.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/NameSetWriter.h"
#include "generator/sets/SetComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace korvellin {
namespace {

// For lists that must be learnable: a fault becomes an exception that fails the calling test with
// its message.
NameSet learned(std::string_view list)
{
    auto result = learnNameSet(list, "names.txt");
    if (const auto* fault = std::get_if<SetFault>(&result))
        throw std::runtime_error(fault->message());
    return std::get<NameSet>(std::move(result));
}

// Turns a table into pairs, which compare with == and which GoogleTest prints readably when they
// differ.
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
    // A syllable follows only those that end in the letter it followed.
    using Texts = std::vector<std::pair<std::string, std::uint32_t>>;
    // Balin and Dwalin both end in "lin", which weighs 2; the repeated Balin adds nothing, or "Ba"
    // would weigh 2 as well. Thalamir is cut into Tha, la and mir and gives the only middle
    // syllable. Oin has one syllable and appears in no table.
    const std::vector<std::pair<std::string, Texts>> tables{
        {"first-ending-a", {{"Ba", 1}, {"Dwa", 1}, {"Tha", 1}}},
        {"first-ending-i", {{"Gi", 1}, {"Glói", 1}}},
        {"first-ending-o", {{"No", 1}, {"Tho", 1}}},
        {"middle-after-a-ending-a", {{"la", 1}}},
        {"last-after-a", {{"lin", 2}, {"mir", 1}}},
        {"last-after-i", {{"mli", 1}, {"nar", 1}}},
        {"last-after-o", {{"ri", 1}, {"rin", 1}}}};
    // An assertion and not an expectation, since the loop indexes both lists by the same number.
    ASSERT_EQ(set.tables.size(), tables.size());
    for (std::size_t k = 0; k < tables.size(); ++k) {
        EXPECT_EQ(set.tables[k].name, tables[k].first);
        EXPECT_EQ(texts(set.tables[k]), tables[k].second) << tables[k].first;
    }
    // Each way of making a name the list has, shorter ones first, weighted by
    // how many names have it.
    std::vector<std::pair<std::vector<std::size_t>, std::uint32_t>> patterns;
    for (const Pattern& pattern : set.givenName->byGender[0].patterns)
        patterns.emplace_back(pattern.tables, pattern.weight);
    // The numbers are positions in the list of tables above. {0, 4} is a first syllable ending in
    // a with a last one after a, as in Balin and Dwalin, hence weight 2. {1, 5} stands for Gimli
    // and Glóinar, {2, 6} for Thorin and Nori, and {0, 3, 4} for Thalamir alone.
    EXPECT_EQ(patterns, (std::vector<std::pair<std::vector<std::size_t>, std::uint32_t>>{
                            {{0, 4}, 2}, {{1, 5}, 2}, {{2, 6}, 2}, {{0, 3, 4}, 1}}));
    // Every name of the list is avoided once and in sorted order, even Oin, from which no syllable
    // was taken.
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

// The column points at the first byte that is wrong: in "Gim2li" that is the digit, the 4th. The
// long name has 65 letters, one more than allowed. The last case names no line, because the fault
// lies in the list as a whole.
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

// Lists of 200 different names, each of another shape: the dwarves' built-in
// names (short, two syllables), the elves' example set (long, flowing), the
// orcs' war-names (lower case, hard syllables) and a list written by hand
// (letters outside ASCII, hyphens, apostrophes and spaces).
using NameList = std::vector<std::string>;

// Keeps the names in the order they were first drawn and skips repeats. The draw must be able to
// give 200 different names, as nothing else ends the loop.
template <class Draw> NameList firstDifferent(Draw draw)
{
    NameList names;
    for (std::uint64_t index = 0; names.size() < 200; ++index)
        if (std::string name = draw(index); std::ranges::find(names, name) == names.end())
            names.push_back(std::move(name));
    return names;
}

NameList dwarvesNames()
{
    return firstDifferent([](std::uint64_t index) {
        return std::string(seededEntry(8, index, {GenderChoice::Any}).names.givenName());
    });
}

// If the file does not read as a set, std::get throws, and the test fails here instead of going on
// without a set.
SetComposer exampleSet(const std::string& file)
{
    return SetComposer(
        std::get<NameSet>(readNameSetFile(std::string(KORVELLIN_EXAMPLE_SETS) + "/" + file)));
}

NameList elvesNames()
{
    const SetComposer elves = exampleSet("elves.toml");
    return firstDifferent([&elves](std::uint64_t index) {
        return elves.entry(8, index, {GenderChoice::Any})->givenName;
    });
}

NameList orcWarNames()
{
    const SetComposer orcs = exampleSet("orcs.toml");
    return firstDifferent([&orcs](std::uint64_t index) {
        // Secret names have to be asked for. Without the option each one is empty, and
        // firstDifferent would wait for ever for a second name.
        return orcs.entry(8, index, {.secretNames = true})->secretName;
    });
}

NameList riverFolkNames()
{
    // This list is read and not drawn, so the file itself must hold 200 lines. If it cannot be
    // opened the list stays empty, which the check of the size in LearnedFigures reports.
    std::ifstream in(std::string(KORVELLIN_LEARNING_LISTS) + "/river-folk.txt");
    NameList names;
    for (std::string line; std::getline(in, line);)
        names.push_back(line);
    return names;
}

std::string listText(const NameList& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + '\n';
    return text;
}

// A name's letters: its code points, each as its UTF-8 bytes.
std::vector<std::string> lettersOf(std::string_view name)
{
    // In UTF-8 each byte after the first of a letter has the form 10xxxxxx, and those are added to
    // the letter before. "Gló" has four bytes but three letters, as ó is C3 B3: C3 starts a letter
    // and B3 joins it. The test for an empty list keeps back() from being called when there is no
    // letter yet.
    std::vector<std::string> letters;
    for (const char c : name)
        if (letters.empty() || (static_cast<unsigned char>(c) & 0xC0) != 0x80)
            letters.emplace_back(1, c);
        else
            letters.back() += c;
    return letters;
}

std::set<std::string> letterPairs(std::string_view name)
{
    const std::vector<std::string> letters = lettersOf(name);
    std::set<std::string> pairs;
    // Written as i + 1 < size, because size - 1 would wrap to a huge number for an empty name.
    // "Nori" gives "No", "or" and "ri", and a name of one letter gives none.
    for (std::size_t i = 0; i + 1 < letters.size(); ++i)
        pairs.insert(letters[i] + letters[i + 1]);
    return pairs;
}

// Takes a copy, since nth_element reorders the values, and needs at least one value. For an even
// number it gives the upper of the two middle ones: of 200 lengths, the 101st in order.
std::size_t median(std::vector<std::size_t> values)
{
    std::ranges::nth_element(values,
                             values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

// Holds the function and not its names, so a list is drawn or read only when its test runs.
struct LearnedList {
    const char* name;
    NameList (*names)();
};

void PrintTo(const LearnedList& c, std::ostream* os)
{
    *os << c.name;
}

class LearnedFigures : public testing::TestWithParam<LearnedList> {};

// The figures a learned set is held to, on 10 000 entries: none of the list's
// names, names about as long as the list's (in letters), and letter pairs the
// list has.
TEST_P(LearnedFigures, NamesReadLikeTheListButAreNew)
{
    const NameList list = GetParam().names();
    ASSERT_EQ(list.size(), 200u);
    std::set<std::string> listPairs;
    std::vector<std::size_t> listLengths;
    for (const std::string& name : list) {
        listLengths.push_back(lettersOf(name).size());
        listPairs.merge(letterPairs(name));
    }
    const SetComposer composer(learned(listText(list)));
    std::vector<std::size_t> lengths;
    std::size_t pairsSeen = 0, pairsKnown = 0, listNamesFound = 0;
    for (std::uint64_t index = 0; index < 10'000; ++index) {
        const auto entry = composer.entry(3, index, {});
        ASSERT_TRUE(entry);
        const std::vector<std::string> letters = lettersOf(entry->givenName);
        listNamesFound += static_cast<std::size_t>(std::ranges::count(list, entry->givenName));
        lengths.push_back(letters.size());
        // Pairs are counted each time they occur, not once per kind, so a frequent unknown pair
        // weighs more in the share than a rare one.
        for (std::size_t i = 0; i + 1 < letters.size(); ++i, ++pairsSeen)
            pairsKnown += listPairs.contains(letters[i] + letters[i + 1]) ? 1u : 0u;
    }
    const double pairShare = double(pairsKnown) / double(pairsSeen);
    // The figures go into GoogleTest's report before they are judged, so they can be read there
    // for passing runs too.
    RecordProperty("list_median_letters", std::to_string(median(listLengths)));
    RecordProperty("learned_median_letters", std::to_string(median(lengths)));
    RecordProperty("known_pair_share", std::to_string(pairShare));
    RecordProperty("list_names_found", std::to_string(listNamesFound));
    EXPECT_EQ(listNamesFound, 0u);
    // The medians are unsigned, and a learned median of 6 against 7 in the list would wrap around
    // if subtracted as they are; as signed numbers they give -1.
    const auto difference =
        static_cast<long>(median(lengths)) - static_cast<long>(median(listLengths));
    EXPECT_LE(std::abs(difference), 1);
    // At least 95 of 100 pairs must occur in the list; the rest leaves room for pairs that arise
    // where syllables of different names meet.
    EXPECT_GE(pairShare, 0.95);
}

INSTANTIATE_TEST_SUITE_P(Lists, LearnedFigures,
                         testing::Values(LearnedList{"Dwarves", dwarvesNames},
                                         LearnedList{"Elves", elvesNames},
                                         LearnedList{"OrcWarNames", orcWarNames},
                                         LearnedList{"RiverFolk", riverFolkNames}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ReadBackCase {
    const char* name;
    std::uint64_t seed;
    EntryOptions options;
};

void PrintTo(const ReadBackCase& c, std::ostream* os)
{
    *os << c.name;
}

class WrittenSet : public testing::TestWithParam<ReadBackCase> {};

// Written to a file and read back, a set makes the same entries: the learned
// ones, and the elves with genders, weights and patterns.
TEST_P(WrittenSet, ReadBackMakesTheSameEntries)
{
    const ReadBackCase& c = GetParam();
    testing_support::TempFolder folder;
    auto elves = readNameSetFile(std::string(KORVELLIN_EXAMPLE_SETS) + "/elves.toml");
    // Three learned sets without written weights or genders of their own stand beside the elves'
    // set. std::get throws here if the elves' file did not read.
    for (const NameSet& set : {learned("Thorin\nBalin\nGimli\nDwalin\nNori\nGlóinar\n"),
                               learned(listText(riverFolkNames())), learned(listText(elvesNames())),
                               std::get<NameSet>(elves)}) {
        // The heading has a line break on purpose: its second line left bare would not be TOML,
        // and reading the file back would fail.
        const std::string written = nameSetText(set, "A heading\nof two lines");
        // The unnamed stream closes at the end of the statement, so the whole text is in the file
        // before it is read. Each set overwrites the file of the one before.
        std::ofstream(folder / "written.toml", std::ios::binary) << written;
        auto read = readNameSetFile(folder / "written.toml");
        ASSERT_TRUE(std::holds_alternative<NameSet>(read))
            << std::get<SetFault>(read).message() << "\n"
            << written;
        // One composer draws from the set in memory and the other from its read-back copy. Given
        // the same seed, index and options, a table, weight or pattern changed by the writing can
        // show as a different entry.
        const SetComposer before(set), after(std::get<NameSet>(std::move(read)));
        for (std::uint64_t index = 0; index < 1000; ++index) {
            const auto a = before.entry(c.seed, index, c.options);
            const auto b = after.entry(c.seed, index, c.options);
            // Both results must be there before either is dereferenced, which matters for the
            // clean cases, where a draw can end without an entry.
            ASSERT_TRUE(a && b);
            ASSERT_EQ(a->everydayName(), b->everydayName()) << set.name << " " << index;
            ASSERT_EQ(a->secretName, b->secretName);
            ASSERT_EQ(a->gender, b->gender);
        }
    }
}

// The cases mix genders, secret names and clean draws, and the last uses the largest 64-bit seed,
// 2^64 - 1.
INSTANTIATE_TEST_SUITE_P(
    SeedsAndOptions, WrittenSet,
    testing::Values(ReadBackCase{"Male", 4, {}},
                    ReadBackCase{"AnySecret", 4, {GenderChoice::Any, true, false}},
                    ReadBackCase{"FemaleSecret", 77, {GenderChoice::Female, true, false}},
                    ReadBackCase{"AnyClean", 1, {GenderChoice::Any, false, true}},
                    ReadBackCase{"AnySecretCleanLargeSeed",
                                 18'446'744'073'709'551'615u,
                                 {GenderChoice::Any, true, true}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace korvellin
