/*
 * Holds the composer's built-in tables against the dwarves' set word by word, then checks how the
 * drawn words are joined into names. The walk asks an operation for its table's length, compares
 * it with the set's, and draws each position in turn on a new entry. The later tests script longer
 * runs of draws for secret name patterns and whole entries, and compare the texts together with
 * the bounds recorded by the random source. The last one fills the texts until an append is
 * refused.
 */
#include "DwarvesSet.h"
#include "ScriptedRandom.h"
#include "generator/compose/NameComposer.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvellin {
namespace {

using Operation = std::function<void(NameComposer<ScriptedRandom>&, TNameEntry&)>;

// Binds a gender so that getLastName2 fits the two-argument Operation. The second halves are
// walked once for each gender, against a list of their own in the set.
Operation lastName2(TGender gender)
{
    return [gender](NameComposer<ScriptedRandom>& c, TNameEntry& e) {
        c.getLastName2(e, gender);
    };
}

// Ties a composer operation to the set's list it must reproduce and to the entry's text it writes.
// table doubles as the test's name, where googletest does not allow hyphens, so the hyphenated
// name for the set is kept apart in setTable.
struct TableWalk {
    const char* table;
    Operation operation;
    const char* setTable; // the dwarves' set's table it is written from
    NameText TNameEntry::*field;
    // Stands last with a default, so rows for tables other than the endings can simply leave it
    // out.
    const char* suffix = ""; // the endings carry the space that ends the given name
};

void PrintTo(const TableWalk& c, std::ostream* os)
{
    *os << c.table;
}

class VocabularyWalk : public testing::TestWithParam<TableWalk> {};

// Draw r gives the set's text at position r, counting from zero, for every
// position of every table: a word that moved, changed or was written wrong into
// the built-in tables is named with its table and position.
TEST_P(VocabularyWalk, EveryPositionGivesTheSetsText)
{
    const TableWalk& c = GetParam();
    const std::vector<std::string> words = setTexts(c.setTable, c.suffix);
    {
        // Any table with a word in it can answer draw 0, so this first call serves to learn the
        // bound. It is an assertion that ends the test: the loop below runs only over the set's
        // words, and a surplus word at the end of a built-in table would otherwise go unseen.
        ScriptedRandom random({0});
        NameComposer composer(random);
        TNameEntry entry;
        c.operation(composer, entry);
        ASSERT_EQ(random.bounds,
                  std::vector<std::uint32_t>{static_cast<std::uint32_t>(words.size())})
            << c.table << ": the draw's bound is not the set's table's length";
    }
    // Source, composer and entry are made anew for each position, because the operations append:
    // on a shared entry the second stem would follow the first instead of standing alone.
    for (std::uint32_t position = 0; position < words.size(); ++position) {
        ScriptedRandom random({position});
        NameComposer composer(random);
        TNameEntry entry;
        c.operation(composer, entry);
        EXPECT_EQ((entry.*c.field).view(), words[position]) << c.table << ", position " << position;
    }
}

// Nine rows for eight operations, as getLastName2 appears for both genders. The two ending tables
// pass a space as suffix, which setTexts needs to match what the composer writes, such as "ur "
// rather than "ur".
INSTANTIATE_TEST_SUITE_P(
    Tables, VocabularyWalk,
    testing::Values(TableWalk{"GivenNameStems", &NameComposer<ScriptedRandom>::getFirstName,
                              "given-name-stems", &TNameEntry::FirstName},
                    TableWalk{"MaleEndings", &NameComposer<ScriptedRandom>::getFirstNameMale,
                              "male-endings", &TNameEntry::FirstName, " "},
                    TableWalk{"FemaleEndings", &NameComposer<ScriptedRandom>::getFirstNameFemale,
                              "female-endings", &TNameEntry::FirstName, " "},
                    TableWalk{"FamilyFirstHalves", &NameComposer<ScriptedRandom>::getLastName1,
                              "family-first-halves", &TNameEntry::LastName},
                    TableWalk{"MaleFamilySecondHalves", lastName2(TGender::Male),
                              "male-family-second-halves", &TNameEntry::LastName},
                    TableWalk{"FemaleFamilySecondHalves", lastName2(TGender::Female),
                              "female-family-second-halves", &TNameEntry::LastName},
                    TableWalk{"SecretSyllables1", &NameComposer<ScriptedRandom>::getSecretName1,
                              "secret-syllables-1", &TNameEntry::SecretName},
                    TableWalk{"SecretSyllables2", &NameComposer<ScriptedRandom>::getSecretName2,
                              "secret-syllables-2", &TNameEntry::SecretName},
                    TableWalk{"SecretSyllables3", &NameComposer<ScriptedRandom>::getSecretName3,
                              "secret-syllables-3", &TNameEntry::SecretName}),
    [](const testing::TestParamInfo<TableWalk>& row) { return row.param.table; });

// Pairs a pattern number with the text it must build and the bounds it must ask for, the pattern's
// own 6 coming first.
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
    // The pattern takes the first value and its syllables the next ones in the order they are
    // drawn, whichever table each comes from. A pattern of one or two syllables leaves the rest of
    // the queue unused.
    ScriptedRandom random({c.pattern, 0, 1, 2});
    NameComposer composer(random);
    TNameEntry entry;
    composer.getSecretName(entry);
    EXPECT_EQ(entry.SecretName.view(), c.expected);
    EXPECT_EQ(random.bounds, c.bounds);
    EXPECT_TRUE(entry.FirstName.empty() && entry.LastName.empty());
}

// Patterns 2 and 3 show that the last syllable comes from table 8 while the first may come from
// table 6 or 7: draws 0 and 1 give "Alabrin" + "and" for 2 and "adol" + "and" for 3.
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

// Scripts a preliminary composition and the one being checked in a single queue. The first six
// values of each row, 1, 1, 1, 1, 0, 0, belong to the preliminary one; expected and bounds speak
// of the second.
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
    // Fills the first, last and secret names, so the next composition has something to clear away.
    // With a secret name wanted and pattern 0 drawn it takes six values, and a row's own draws
    // start at the seventh.
    composer.composeEntry(entry, {TGender::Male, true, false}); // left over from before
    random.bounds.clear();
    composer.composeEntry(entry, c.options);
    EXPECT_EQ(entry.FirstName.view(), c.expected.first);
    EXPECT_EQ(entry.LastName.view(), c.expected.last);
    EXPECT_EQ(entry.SecretName.view(), c.expected.secret);
    EXPECT_EQ(random.bounds, c.bounds);
    // Proves that no scripted draw was left over, which the texts alone could not show.
    EXPECT_TRUE(random.exhausted());
}

// ShortestGivenName follows the six leading values with 0, 4, 34, 34: "B" and "i " make "Bi ",
// while the last words of both family tables make "Pickspirit". Its secret name must be empty
// although the composition before it wrote one.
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

// The composer's entries fit; an operation called far more often than any
// entry calls it must fail cleanly, not write past the text, and the everyday
// name joins the longest texts there can be.
TEST(Composer, AnAppendBeyondTheTextsCapacityIsRefused)
{
    // Twelve draws of 14 cover the ten appends that fit and one for each of the two that are
    // refused, so the script lasts whether or not a refused call draws first.
    ScriptedRandom random(std::deque<std::uint32_t>(12, 14)); // "Nal", "Briskul", "Ground"
    NameComposer composer(random);
    TNameEntry entry;
    composer.getFirstName(entry);
    for (int i = 0; i < 5; ++i)
        composer.getLastName1(entry);
    for (int i = 0; i < 4; ++i)
        composer.getSecretName1(entry);
    EXPECT_EQ(entry.SecretName.view(), "BriskulBriskulBriskulBriskul");
    // Four times 7 letters fit and a fifth "Briskul" would make 35. std::length_error is asked for
    // by name, so another kind of failure does not count as a refusal.
    EXPECT_THROW(composer.getSecretName1(entry), std::length_error);
    EXPECT_EQ(entry.SecretName.view(), "BriskulBriskulBriskulBriskul");
    EXPECT_THROW(composer.getLastName1(entry), std::length_error);
    // The stem 3 letters long and five halves of 6 give 33 characters, with nothing left behind by
    // the refused sixth half. No space separates the names because it belongs to the endings, and
    // no ending was drawn here.
    EXPECT_EQ(entry.everydayName().view(), "NalGroundGroundGroundGroundGround");
}

} // namespace
} // namespace korvellin
