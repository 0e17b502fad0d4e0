/*
 * Tests how a name set is read from TOML, mostly through one small good text. That text is read as
 * it stands and in other encodings of its line ends, and then broken in one place per case, where
 * the reader must return a fault with the exact message and position. Two tests go through real
 * paths to reach faults that arise before any parsing. The last one compares the patterns of the
 * dwarves' set with the built-in tables.
 */
#include "generator/sets/NameSetFile.h"

#include "DwarvesSet.h"
#include "TempFolder.h"
#include "generator/compose/Tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace korvellin {
namespace {

// A small set that reads well; each bad file below breaks one thing in it.
const std::string GoodSet = R"([set]
name = "Elves"
genders = ["male", "female"]

[tables]
stems = ["Ael", "Cel", { text = "Fin", weight = 3 }]
male = ["ion", "dir"]
female = ["wen", "iel"]

[given-name]
male = ["stems", "male"]
female = { patterns = [["stems", "female"], ["stems"]], weights = [3, 1] }
)";

TEST(NameSetFile, ReadsTablesWeightsAndRecipesByGender)
{
    const auto read = parseNameSet(GoodSet, "elves.toml");
    // The streamed message is evaluated only when the assertion fails. On a set that was read,
    // std::get<SetFault> would throw.
    ASSERT_TRUE(std::holds_alternative<NameSet>(read)) << std::get<SetFault>(read).message();
    const NameSet& set = std::get<NameSet>(read);
    EXPECT_EQ(set.name, "Elves");
    EXPECT_TRUE(set.gendered);
    ASSERT_EQ(set.tables.size(), 3u);
    EXPECT_EQ(set.tables[0].texts[2].text, "Fin");
    EXPECT_EQ(set.tables[0].texts[2].weight, 3u);
    ASSERT_TRUE(set.givenName);
    EXPECT_FALSE(set.familyName);
    const PartRecipe& male = set.givenName->byGender[0];
    const PartRecipe& female = set.givenName->byGender[1];
    ASSERT_EQ(male.patterns.size(), 1u);
    // Patterns name tables by their position in the file: stems is 0, male 1 and female 2. A plain
    // list as the recipe, as here, makes a single pattern, while the female recipe spells out two
    // with weights.
    EXPECT_EQ(male.patterns[0].tables, (std::vector<std::size_t>{0, 1}));
    ASSERT_EQ(female.patterns.size(), 2u);
    EXPECT_EQ(female.patterns[0].tables, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(female.patterns[0].weight, 3u);
    EXPECT_EQ(female.patterns[1].tables, (std::vector<std::size_t>{0}));
}

// Windows line ends and a byte-order mark, as editors write them, read alike.
TEST(NameSetFile, LineEndsAndByteOrderMarkReadAlike)
{
    std::string crlf;
    for (const char c : GoodSet)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& text : {crlf, "\xEF\xBB\xBF" + GoodSet}) {
        const auto read = parseNameSet(text, "elves.toml");
        ASSERT_TRUE(std::holds_alternative<NameSet>(read)) << std::get<SetFault>(read).message();
        // The last text of the last table is compared, so a carriage return left in a text or a
        // table lost on the way would show.
        EXPECT_EQ(std::get<NameSet>(read).tables[2].texts[1].text, "iel");
    }
}

// One broken file: the name becomes part of the test's name, the text is the whole file, and the
// message is the whole fault as a user reads it, with its place.
struct BadSet {
    const char* name;
    std::string text;
    std::string message;
};

// GoogleTest finds this by the argument's type and prints the case's name with it; otherwise it
// would fall back to dumping the struct's bytes.
void PrintTo(const BadSet& c, std::ostream* os)
{
    *os << c.name;
}

// Replaces the first occurrence only. It throws when the good set lacks the passage, because a
// case that changed nothing would otherwise test the good set unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("the good set holds no " + from);
    return text.replace(at, from.size(), to);
}

std::string repeated(const std::string& text, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

class BadSetFile : public testing::TestWithParam<BadSet> {};

TEST_P(BadSetFile, IsToldWithItsPlaceAndGivesNoSet)
{
    const BadSet& c = GetParam();
    const auto read = parseNameSet(c.text, "bad.toml");
    ASSERT_TRUE(std::holds_alternative<SetFault>(read)) << "a set was read";
    // The whole message is compared, so a change to its wording, or to the line or column it
    // names, fails the case.
    EXPECT_EQ(std::get<SetFault>(read).message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadSetFile,
    testing::Values(
        BadSet{"UnknownTable", replaced(GoodSet, R"(["stems", "male"])", R"(["stems", "mail"])"),
               R"(bad.toml:11:18: no table "mail" in [tables])"},
        BadSet{"EmptyTable", replaced(GoodSet, R"(["wen", "iel"])", "[]"),
               R"(bad.toml:8:10: the table "female" is empty)"},
        BadSet{"ZeroWeight", replaced(GoodSet, "weight = 3", "weight = 0"),
               "bad.toml:6:49: a weight must be a whole number from 1 to 1000000"},
        BadSet{"FractionalWeight", replaced(GoodSet, "weight = 3", "weight = 1.5"),
               "bad.toml:6:49: numbers with a fraction or an exponent are not used in name sets"},
        BadSet{"NegativePatternWeight", replaced(GoodSet, "weights = [3, 1]", "weights = [3, -1]"),
               "bad.toml:12:71: a weight must be a whole number from 1 to 1000000"},
        // Each weight is allowed, but they add up to 2^32, where a draw's running
        // total wraps.
        BadSet{"PatternWeightsBeyond32Bits",
               replaced(GoodSet,
                        "female = { patterns = [[\"stems\", \"female\"], [\"stems\"]], weights = "
                        "[3, 1] }\n",
                        "[given-name.female]\npatterns = [" + repeated("[\"stems\"], ", 4295) +
                            "]\nweights = [" + repeated("1000000, ", 4294) + "967296]\n"),
               "bad.toml:14:11: the weights of [given-name] female add up to more than "
               "4294967295"},
        BadSet{"WeightsNotMatchingPatterns", replaced(GoodSet, "weights = [3, 1]", "weights = [3]"),
               "bad.toml:12:67: [given-name] female has 2 patterns but 1 weights"},
        BadSet{"PatternWithNoTables", replaced(GoodSet, R"(["stems"]])", "[]]"),
               "bad.toml:12:45: [given-name] female has a pattern with no tables"},
        BadSet{"PartWithNoRecipe", replaced(GoodSet, R"(male = ["stems", "male"])", ""),
               "bad.toml:10:1: [given-name] has no recipe for male entries"},
        BadSet{
            "GendersInASetWithout", replaced(GoodSet, "genders = [\"male\", \"female\"]\n", ""),
            R"(bad.toml:9:1: [given-name] has recipes by gender, but the set has none: add genders = ["male", "female"] to [set])"},
        BadSet{"MisspeltKey", replaced(GoodSet, "name =", "nmae ="),
               R"(bad.toml:2:1: unknown key "nmae" in [set])"},
        BadSet{"ControlCharacterInText", replaced(GoodSet, "\"dir\"", "\"d\\tir\""),
               "bad.toml:7:16: a text may not hold a line break, a tab or another control "
               "character"},
        BadSet{"InvalidUtf8", replaced(GoodSet, "Ael", "A\xC3\x28l"),
               "bad.toml:6:12: not UTF-8 text"},
        BadSet{"NotTomlAtAll", "\x89PNG\r\n\x1a\n", "bad.toml:1:1: not UTF-8 text"},
        BadSet{"TomlButNotASet", "title = \"a configuration\"\n",
               R"(bad.toml:1:1: unknown key "title" in the file)"},
        BadSet{"NoSetHeading", "[tables]\nstems = [\"a\"]\n",
               "bad.toml:1:1: not a name set: it has no [set] table"},
        BadSet{"MakesNothing", "[set]\nname = \"Empty\"\n",
               "bad.toml:1:1: the set makes nothing: add [given-name], [family-name] or "
               "[secret-name]"}),
    [](const testing::TestParamInfo<BadSet>& row) { return row.param.name; });

// A file far larger than any set is refused by its size, before it is read.
TEST(NameSetFile, HugeFileIsRefusedUnread)
{
    testing_support::TempFolder folder;
    const auto file = folder / "huge.toml";
    // The unnamed stream closes at the end of this statement, so its text is on file before the
    // size is changed. Opening it after truncate would empty the file again.
    std::ofstream(file) << GoodSet;
    // 100 << 20 is 104857600 bytes, which the message gives as 100 MB, so a MB is 2^20 bytes here.
    // truncate fills the added length with zero bytes, and nothing that size has to be written by
    // the test.
    ASSERT_EQ(::truncate(file.c_str(), 100 << 20), 0);
    const auto read = readNameSetFile(file);
    ASSERT_TRUE(std::holds_alternative<SetFault>(read));
    EXPECT_EQ(std::get<SetFault>(read).message(),
              file.string() + ": the file holds 100 MB; a name set may hold at most 16 MB");
}

TEST(NameSetFile, MissingFileIsToldWithTheSystemsReason)
{
    const auto read = readNameSetFile("/nonexistent/set.toml");
    ASSERT_TRUE(std::holds_alternative<SetFault>(read));
    // There is no line or column, since no text was read; the words in brackets are the system's
    // own for a missing file.
    EXPECT_EQ(std::get<SetFault>(read).message(),
              "/nonexistent/set.toml: cannot be read (No such file or directory)");
}

// The composer's secret-name patterns are the set's, pattern by pattern (the
// tables themselves are walked position by position in the composer's tests).
TEST(DwarvesSet, SecretNamePatternsAreTheBuiltInOnes)
{
    const NameSet& set = dwarvesSet();
    ASSERT_TRUE(set.secretName);
    const auto& patterns = set.secretName->byGender[0].patterns;
    ASSERT_EQ(patterns.size(), tables::SecretNamePatterns.size());
    const std::array<const tables::SyllableTable*, 3> syllables{
        &tables::SecretSyllables1, &tables::SecretSyllables2, &tables::SecretSyllables3};
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        // A built-in pattern has three places, and a shorter one leaves the rest null. Past the
        // end of the set's pattern the place must therefore be null, and the loop goes on before
        // it would index the pattern's tables out of range.
        for (std::size_t k = 0; k < 3; ++k) {
            const tables::SyllableTable* builtIn = tables::SecretNamePatterns[p][k];
            if (k >= patterns[p].tables.size()) {
                EXPECT_EQ(builtIn, nullptr) << "pattern " << p;
                continue;
            }
            const std::string& name = set.tables[patterns[p].tables[k]].name;
            // The last character of the table's name picks the syllable table: '2' - '1' is 1,
            // which is SecretSyllables2. Pointers are compared, so this checks which table is used
            // and not what it holds. For another last character at() throws instead of reading
            // beside the array.
            EXPECT_EQ(builtIn, syllables.at(static_cast<std::size_t>(name.back() - '1')))
                << "pattern " << p << ": " << name;
        }
    }
}

} // namespace
} // namespace korvellin
