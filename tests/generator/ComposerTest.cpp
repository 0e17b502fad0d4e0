/*
 * Drives the name composer with draws that a test writes down beforehand, so the resulting text
 * and the bounds asked for can both be stated exactly. A test queues its draws in a
 * ScriptedRandom, builds a NameComposer on it, runs an operation on a TNameEntry, then reads the
 * entry's texts and the recorded bounds. The composer has to draw from that very object, since the
 * checks look at it afterwards. The cases climb from one draw out of one table, through the secret
 * name patterns, to whole entries, and end with appends that no longer fit.
 */
#include "NameComposer.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace korvellin {
namespace {

// Hands out the draws a test scripts, and records every bound it was asked for.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<std::uint32_t> draws)
        : draws_(std::move(draws))
    {
    }

    // Gives the next scripted value after checking it against n instead of reducing it to fit:
    // under a bound of 20 a scripted 19 passes and a 20 throws. An operation that draws too often,
    // or from a shorter table than the test expects, therefore stops at that draw rather than
    // carrying on with an invented one.
    std::uint32_t RandomIndex(std::uint32_t n)
    {
        if (draws_.empty())
            throw std::logic_error("more draws than scripted");
        const std::uint32_t draw = draws_.front();
        draws_.pop_front();
        if (draw >= n)
            throw std::logic_error("scripted draw out of range");
        // Comes after both checks, so the list holds the bounds of answered draws only, in the
        // order they were asked for. A draw refused for its range has already left the queue but
        // adds nothing here.
        bounds.push_back(n);
        return draw;
    }

    // Shows draws that were scripted but not asked for. Too many draws throw by themselves; too
    // few leave values behind, which goes unnoticed unless a test asks this.
    bool exhausted() const { return draws_.empty(); }

    // Public because tests compare it as a whole and one of them also clears it between two
    // compositions.
    std::vector<std::uint32_t> bounds;

private:
    std::deque<std::uint32_t> draws_;
};

using Operation = std::function<void(NameComposer<ScriptedRandom>&, TNameEntry&)>;

// One operation with the single draw it receives, the bound it must ask for and the text it must
// write. The pointer to member lets one test body read the first, last or secret name, whichever
// the row's operation fills.
struct TableCase {
    const char* name;
    Operation operation;
    std::uint32_t bound;
    std::uint32_t draw;
    std::string expected;
    NameText TNameEntry::*field;
};

// getLastName2 takes a gender besides the entry, so a pointer to it does not fit Operation as the
// other methods' pointers do. The gender is captured by value because the returned function is
// called long after this one has returned.
Operation lastName2(TGender gender)
{
    return [gender](NameComposer<ScriptedRandom>& c, TNameEntry& e) {
        c.getLastName2(e, gender);
    };
}

// googletest finds this by argument-dependent lookup and prints a failing row by its name; without
// it the struct would appear as raw bytes.
void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComposerTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(ComposerTableTest, DrawSelectsPositionCountingFromZero)
{
    const TableCase& c = GetParam();
    // Only one value is queued, so an operation that draws a second time throws.
    ScriptedRandom random({c.draw});
    NameComposer composer(random);
    TNameEntry entry;
    c.operation(composer, entry);
    EXPECT_EQ((entry.*c.field).view(), c.expected);
    // Compares the whole list, which pins the number of draws as well as the table's length. The
    // text alone would not do: draw 0 gives "B" from a stem table of any length.
    EXPECT_EQ(random.bounds, std::vector<std::uint32_t>{c.bound});
}

// Both ends of each table catch a shifted or shortened list. Position 11 of the second halves is
// tried for both genders, and 12 shows that the following word has not moved. Positions 75 to 78
// of the third syllable table surround a repeated entry: "mer" stands at 76 and 77, so dropping
// the duplicate would move "min" from 78 to 77 and shorten the bound of 100.
INSTANTIATE_TEST_SUITE_P(
    Tables, ComposerTableTest,
    testing::Values(
        TableCase{"StemFirst", &NameComposer<ScriptedRandom>::getFirstName<>, 20, 0, "B",
                  &TNameEntry::FirstName},
        TableCase{"StemLast", &NameComposer<ScriptedRandom>::getFirstName<>, 20, 19, "Thr",
                  &TNameEntry::FirstName},
        TableCase{"MaleEndingFirst", &NameComposer<ScriptedRandom>::getFirstNameMale<>, 10, 0,
                  "aim ", &TNameEntry::FirstName},
        TableCase{"MaleEndingLast", &NameComposer<ScriptedRandom>::getFirstNameMale<>, 10, 9, "ur ",
                  &TNameEntry::FirstName},
        TableCase{"FemaleEndingFirst", &NameComposer<ScriptedRandom>::getFirstNameFemale<>, 10, 0,
                  "a ", &TNameEntry::FirstName},
        TableCase{"FemaleEndingLast", &NameComposer<ScriptedRandom>::getFirstNameFemale<>, 10, 9,
                  "ona ", &TNameEntry::FirstName},
        TableCase{"FirstHalfFirst", &NameComposer<ScriptedRandom>::getLastName1<>, 35, 0, "Anvil",
                  &TNameEntry::LastName},
        TableCase{"FirstHalfLast", &NameComposer<ScriptedRandom>::getLastName1<>, 35, 34, "Pick",
                  &TNameEntry::LastName},
        TableCase{"SecondHalfFirst", lastName2(TGender::Male), 35, 0, "splitter",
                  &TNameEntry::LastName},
        TableCase{"SecondHalfLast", lastName2(TGender::Female), 35, 34, "spirit",
                  &TNameEntry::LastName},
        TableCase{"SecondHalfElevenMale", lastName2(TGender::Male), 35, 11, "master",
                  &TNameEntry::LastName},
        TableCase{"SecondHalfElevenFemale", lastName2(TGender::Female), 35, 11, "mistress",
                  &TNameEntry::LastName},
        TableCase{"SecondHalfTwelveFemale", lastName2(TGender::Female), 35, 12, "smith",
                  &TNameEntry::LastName},
        TableCase{"Syllable1First", &NameComposer<ScriptedRandom>::getSecretName1<>, 100, 0,
                  "Alabrin", &TNameEntry::SecretName},
        TableCase{"Syllable1Last", &NameComposer<ScriptedRandom>::getSecretName1<>, 100, 99, "Wrek",
                  &TNameEntry::SecretName},
        TableCase{"Syllable2First", &NameComposer<ScriptedRandom>::getSecretName2<>, 100, 0, "adol",
                  &TNameEntry::SecretName},
        TableCase{"Syllable2Last", &NameComposer<ScriptedRandom>::getSecretName2<>, 100, 99, "zek",
                  &TNameEntry::SecretName},
        TableCase{"Syllable3First", &NameComposer<ScriptedRandom>::getSecretName3<>, 100, 0, "ak",
                  &TNameEntry::SecretName},
        TableCase{"Syllable3Last", &NameComposer<ScriptedRandom>::getSecretName3<>, 100, 99, "yon",
                  &TNameEntry::SecretName},
        TableCase{"Syllable3Position75", &NameComposer<ScriptedRandom>::getSecretName3<>, 100, 75,
                  "mas", &TNameEntry::SecretName},
        TableCase{"Syllable3Position76", &NameComposer<ScriptedRandom>::getSecretName3<>, 100, 76,
                  "mer", &TNameEntry::SecretName},
        TableCase{"Syllable3Position77", &NameComposer<ScriptedRandom>::getSecretName3<>, 100, 77,
                  "mer", &TNameEntry::SecretName},
        TableCase{"Syllable3Position78", &NameComposer<ScriptedRandom>::getSecretName3<>, 100, 78,
                  "min", &TNameEntry::SecretName}),
    [](const testing::TestParamInfo<TableCase>& row) { return row.param.name; });

// Both genders draw the same position from one source, which is why each position is queued twice.
// At 11 the texts are "master" and "mistress"; at the other 34 positions they must be equal.
TEST(Composer, GenderChangesOnlyPositionElevenOfTheSecondHalves)
{
    for (std::uint32_t position = 0; position < 35; ++position) {
        ScriptedRandom random({position, position});
        NameComposer composer(random);
        TNameEntry male;
        TNameEntry female;
        composer.getLastName2(male, TGender::Male);
        composer.getLastName2(female, TGender::Female);
        if (position == 11)
            EXPECT_NE(male.LastName.view(), female.LastName.view());
        else
            EXPECT_EQ(male.LastName.view(), female.LastName.view()) << "position " << position;
    }
}

// The first bound is the choice among 6 patterns, followed by one bound of 100 for each syllable
// the pattern takes.
struct PatternCase {
    std::uint32_t pattern;
    std::string expected;
    std::vector<std::uint32_t> bounds;
};

void PrintTo(const PatternCase& c, std::ostream* os)
{
    *os << "pattern " << c.pattern;
}

class SecretPatternTest : public testing::TestWithParam<PatternCase> {};

// Syllable draws 0, 1, 2 pick recognisable entries: table 6 gives Alabrin, Aladan,
// Aman; table 7 adol, adum, afor; table 8 ak, and, arak. So the text shows both
// which tables were used and in which order they were drawn.
TEST_P(SecretPatternTest, AppendsItsSyllablesInOrder)
{
    const PatternCase& c = GetParam();
    // Three syllable draws are queued whatever the pattern needs. Pattern 0 uses only the first
    // and leaves 1 and 2 in the queue, so this test compares bounds and does not ask for an
    // exhausted script.
    ScriptedRandom random({c.pattern, 0, 1, 2});
    NameComposer composer(random);
    TNameEntry entry;
    composer.getSecretName(entry);
    EXPECT_EQ(entry.SecretName.view(), c.expected);
    EXPECT_EQ(random.bounds, c.bounds);
    EXPECT_TRUE(entry.FirstName.empty() && entry.LastName.empty());
}

// Covers all 6 values the pattern draw can take. Patterns 4 and 5 use the same three tables and
// differ in order: 5 gives "adol" from table 7 with draw 0, then "Aladan" from table 6 with draw
// 1, then "arak".
INSTANTIATE_TEST_SUITE_P(Patterns, SecretPatternTest,
                         testing::Values(PatternCase{0, "Alabrin", {6, 100}},
                                         PatternCase{1, "adol", {6, 100}},
                                         PatternCase{2, "Alabrinand", {6, 100, 100}},
                                         PatternCase{3, "adoland", {6, 100, 100}},
                                         PatternCase{4, "Alabrinadumarak", {6, 100, 100, 100}},
                                         PatternCase{5, "adolAladanarak", {6, 100, 100, 100}}),
                         [](const testing::TestParamInfo<PatternCase>& row) {
                             return "Pattern" + std::to_string(row.param.pattern);
                         });

// draws holds the script of two compositions: the first six values feed the one that dirties the
// entry, the rest the one under test. bounds describes the second alone.
struct EntryCase {
    const char* name;
    TGenerationOptions options;
    std::deque<std::uint32_t> draws;
    struct Texts {
        std::string first, last, secret;
    } expected;
    std::vector<std::uint32_t> bounds;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComposeEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(ComposeEntryTest, DrawsStemEndingHalvesThenSecretName)
{
    const EntryCase& c = GetParam();
    ScriptedRandom random(c.draws);
    NameComposer composer(random);
    TNameEntry entry;
    // Uses up exactly six draws: stem, ending, two halves, pattern 0 and its one syllable. The
    // entry then has all three texts filled, so a composition that appended without emptying them
    // first, or left an old secret name standing when none is wanted, would fail below.
    composer.composeEntry(entry, {TGender::Male, true, false}); // left over from before
    // Forgets the six bounds of the first composition; the draws still queued are untouched.
    random.bounds.clear();
    composer.composeEntry(entry, c.options);
    EXPECT_EQ(entry.FirstName.view(), c.expected.first);
    EXPECT_EQ(entry.LastName.view(), c.expected.last);
    EXPECT_EQ(entry.SecretName.view(), c.expected.secret);
    EXPECT_EQ(random.bounds, c.bounds);
    EXPECT_TRUE(random.exhausted());
}

// After the six leading draws, FemaleWithoutSecret has 0, 4, 0, 11: stem "B", ending "ia ", then
// "Anvil" and "mistress". Without a secret name not even the pattern is drawn, so four bounds
// suffice. MaleWithThreeSyllables goes on with pattern 5 and the syllable draws 31, 54 and 44,
// giving "forKarakgron".
INSTANTIATE_TEST_SUITE_P(Entries, ComposeEntryTest,
                         testing::Values(EntryCase{"MaleWithoutSecret",
                                                   {TGender::Male, false, false},
                                                   {1, 1, 1, 1, 0, 0, 18, 1, 7, 10},
                                                   {"Thorain ", "Ironfist", ""},
                                                   {20, 10, 35, 35}},
                                         EntryCase{"FemaleWithoutSecret",
                                                   {TGender::Female, false, false},
                                                   {1, 1, 1, 1, 0, 0, 0, 4, 0, 11},
                                                   {"Bia ", "Anvilmistress", ""},
                                                   {20, 10, 35, 35}},
                                         EntryCase{"ShortestGivenName",
                                                   {TGender::Male, false, true},
                                                   {1, 1, 1, 1, 0, 0, 0, 4, 34, 34},
                                                   {"Bi ", "Pickspirit", ""},
                                                   {20, 10, 35, 35}},
                                         EntryCase{"MaleWithThreeSyllables",
                                                   {TGender::Male, true, true},
                                                   {1, 1, 1, 1, 0, 0, 5, 6, 2, 11, 5, 31, 54, 44},
                                                   {"Din ", "Hammermaster", "forKarakgron"},
                                                   {20, 10, 35, 35, 6, 100, 100, 100}}),
                         [](const testing::TestParamInfo<EntryCase>& row) {
                             return row.param.name;
                         });

// The composer's own sequences fit by construction; an operation called far more
// often than any pattern calls it must fail cleanly, not write past the text.
TEST(Composer, AnAppendBeyondTheTextsCapacityIsRefused)
{
    // Parentheses make this eight draws of 14, not the two draws 8 and 14. Five calls are made, so
    // the script cannot run out before the capacity does.
    ScriptedRandom random(std::deque<std::uint32_t>(8, 14)); // "Briskul", 7 letters
    NameComposer composer(random);
    TNameEntry entry;
    for (int i = 0; i < 4; ++i)
        composer.getSecretName1(entry);
    EXPECT_EQ(entry.SecretName.size(), 28u);
    // A fifth "Briskul" would make 35 letters. The text must still hold its 28 afterwards, so a
    // refused append leaves no partial word.
    EXPECT_THROW(composer.getSecretName1(entry), std::length_error);
    EXPECT_EQ(entry.SecretName.view(), "BriskulBriskulBriskulBriskul");
    EXPECT_TRUE(entry.FirstName.empty());

    // A whole pattern is checked once, before its first syllable.
    ScriptedRandom patterns({4, 14, 9, 46});
    NameComposer patternComposer(patterns);
    TNameEntry repeated;
    patternComposer.getSecretName(repeated);
    EXPECT_EQ(repeated.SecretName.view(), "Briskulakarakhammer");
    // The first call used all four scripted draws, so asking for even a pattern here would throw a
    // plain std::logic_error, which this check does not accept. Getting std::length_error shows
    // that the room is checked before anything is drawn.
    EXPECT_THROW(patternComposer.getSecretName(repeated), std::length_error);
    EXPECT_EQ(repeated.SecretName.view(), "Briskulakarakhammer");
}

} // namespace
} // namespace korvellin
