// The companion on a name set loaded with --set: its entries are the set
// composer's in every format, a set's faults are told as the reader tells
// them, and --unique gives exactly the set's different entries.

#include "CompanionRun.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace korvellin::cli {
namespace {

// The macro must expand to a string literal, since the path is made by joining adjacent literals.
const std::string ElvesSet = KORVELLIN_EXAMPLE_SETS "/elves.toml";

// No genders, no secret names, and texts the formats must quote or escape:
// "Kar" is drawn both as "Ka" + "r" and as "Kar" + "", so the set spells 5
// given names and 15 different entries from 18 draws.
constexpr std::string_view SmallSet = R"([set]
name = "Small"
[tables]
heads = ["Ka", "Kar"]
tails = ["r", "", "é"]
families = ["O\"Neil", "Smith, Jr.", "Back\\slash"]
[given-name]
tables = ["heads", "tails"]
[family-name]
tables = ["families"]
)";
// Heads and tails pair up in 2 * 3 = 6 ways that spell Ka, Kar, Kaé, Karr and Karé, with Kar
// twice; 5 given names times 3 family names make 15. A change to the tables changes this number,
// and the --unique test asks for exactly that many.
constexpr std::uint64_t SmallSetEntries = 15;

// A file of the test's own, removed at the end.
class TemporaryFile {
public:
    // The process id keeps test processes that run side by side apart. Within one process the name
    // must be free: two living objects of one name would share a path, and the first destroyed
    // would take the other's file. The unnamed stream closes at the end of its statement, so the
    // file is complete once the constructor returns.
    TemporaryFile(std::string_view name, std::string_view text)
        : path_((std::filesystem::temp_directory_path() /
                 ("korvellin-cli-" + std::to_string(::getpid()) + "-" + std::string(name)))
                    .string())
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const TemporaryFile& smallSetFile()
{
    // Written on the first call and kept until the process ends, so the path handed out stays
    // valid for each test that uses the set.
    static const TemporaryFile file("small.toml", SmallSet);
    return file;
}

SetComposer composerOf(const std::string& file)
{
    // When the variant holds no NameSet, the expectation records that, then std::get throws and
    // the test ends. ASSERT_TRUE is not possible here, as it returns without a value.
    auto read = readNameSetFile(file);
    EXPECT_TRUE(std::holds_alternative<NameSet>(read));
    return SetComposer(std::get<NameSet>(std::move(read)));
}

std::string csvField(const std::string& text)
{
    // Fields are quoted only when they need it: O"Neil becomes "O""Neil", Smith, Jr. becomes
    // "Smith, Jr.", and Back\slash stays bare because a backslash means nothing in CSV.
    if (text.find_first_of("\",") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string jsonText(const std::string& text)
{
    std::string escaped = "\"";
    // Only the quote and the backslash get a backslash before them; the bytes of é pass through as
    // UTF-8. The braces around '\\' and c make a string of those two characters, where parentheses
    // would read the first as a count.
    for (const char c : text)
        escaped += c == '"' || c == '\\' ? std::string{'\\', c} : std::string(1, c);
    return escaped + '"';
}

// The record of one entry in a line format, as a reader of the format reads it.
std::string record(std::string_view format, const SetEntry& entry, bool secret, bool dethek)
{
    const std::string gender = !entry.gender                    ? "null"
                               : *entry.gender == TGender::Male ? "\"male\""
                                                                : "\"female\"";
    if (format == "names")
        return entry.everydayName() + (secret ? '\t' + entry.secretName : "") + '\n';
    if (format == "tsv")
        return entry.givenName + '\t' + entry.familyName + (secret ? '\t' + entry.secretName : "") +
               '\n';
    if (format == "csv")
        return csvField(entry.givenName) + ',' + csvField(entry.familyName) +
               (secret ? ',' + csvField(entry.secretName) : "") + "\r\n";
    // Two to four lines: the name, the secret name if asked for, the same letters again as the
    // Dethek line, and an empty line that closes the entry.
    if (format == "text")
        return entry.everydayName() + '\n' + (secret ? entry.secretName + '\n' : "") +
               (dethek ? entry.secretName + '\n' : "") + '\n';
    // jsonl
    return R"({"given_name":)" + jsonText(entry.givenName) + R"(,"family_name":)" +
           jsonText(entry.familyName) + R"(,"full_name":)" + jsonText(entry.everydayName()) +
           R"(,"gender":)" + gender + R"(,"secret_name":)" +
           (secret ? jsonText(entry.secretName) : "null") + "}\n";
}

struct SetEntriesCase {
    const char* name;
    bool elves; // else the small set
    std::uint64_t seed;
    std::uint64_t first;
    // Handed straight to the composer, while the arguments go to the companion, so both must ask
    // for the same thing or the case compares different entries. The Dethek line has no part here:
    // the test finds it in the arguments.
    EntryOptions options;
    std::vector<std::string_view> arguments; // the same options, as the companion takes them
};

void PrintTo(const SetEntriesCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompanionOnASet : public testing::TestWithParam<SetEntriesCase> {};

constexpr std::uint64_t Count = 40;

TEST_P(CompanionOnASet, GivesTheSetComposersEntriesInEveryFormat)
{
    const SetEntriesCase& c = GetParam();
    const std::string& file = c.elves ? ElvesSet : smallSetFile().path();
    const SetComposer composer = composerOf(file);
    // The argument list holds views only, so the numbers' texts need names that live as long as
    // the loop.
    const std::string seed = std::to_string(c.seed);
    const std::string first = std::to_string(c.first);
    const std::string count = std::to_string(Count);
    const bool dethek = std::ranges::count(c.arguments, "--dethek") > 0;
    for (const std::string_view format : {"text", "names", "tsv", "csv", "jsonl", "json", "rtf"}) {
        // Dethek lines are the sheet's, in text and rtf only.
        if (dethek && format != "text" && format != "rtf")
            continue;
        std::vector<std::string_view> arguments{"--set", file, "--seed", seed,       "--first",
                                                first,   "-n", count,    "--format", format};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Outcome outcome = runWith(arguments);
        ASSERT_EQ(outcome.status, 0) << format << ": " << outcome.err;
        EXPECT_EQ(outcome.err, "");
        std::string expected =
            format == "csv" ? (c.options.secretNames ? "given_name,family_name,secret_name\r\n"
                                                     : "given_name,family_name\r\n")
                            : "";
        std::vector<std::string> records;
        for (std::uint64_t i = 0; i < Count; ++i) {
            // The index is unsigned and wraps: from 18446744073709551600, i = 15 gives the last
            // index and i = 16 gives 0, and the companion has to wrap the same way. An entry the
            // set refuses comes back empty and ends the test before it is read.
            const auto entry = composer.entry(c.seed, c.first + i, c.options);
            ASSERT_TRUE(entry);
            // The rtf sheet holds the text format's lines.
            const std::string_view as = format == "json"  ? "jsonl"
                                        : format == "rtf" ? "text"
                                                          : format;
            records.push_back(record(as, *entry, c.options.secretNames, dethek));
        }
        // Each jsonl record loses its newline and gets a comma and a newline, the last one a
        // newline alone: records A and B give "[", "A,", "B" and "]" on four lines.
        if (format == "json") {
            expected = "[\n";
            for (std::size_t i = 0; i < records.size(); ++i)
                expected += records[i].substr(0, records[i].size() - 1) +
                            (i + 1 < records.size() ? ",\n" : "\n");
            expected += "]\n";
        } else {
            for (const std::string& line : records)
                expected += line;
        }
        if (format == "rtf")
            expected = savedSheetOf(expected, dethek);
        EXPECT_EQ(outcome.out, expected) << format;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sets, CompanionOnASet,
    testing::Values(
        SetEntriesCase{"ElvesMale", true, 7, 0, {}, {}},
        SetEntriesCase{
            "ElvesWithDethekLines", true, 11, 3, {.secretNames = true}, {"--secret", "--dethek"}},
        SetEntriesCase{"ElvesFemaleWithSecretNamesFromEntry1000",
                       true,
                       7,
                       1000,
                       {.gender = GenderChoice::Female, .secretNames = true},
                       {"--female", "--secret"}},
        SetEntriesCase{"ElvesAnyGenderCleanPastTheLastIndex",
                       true,
                       18446744073709551615u,
                       18446744073709551600u,
                       {.gender = GenderChoice::Any, .secretNames = true, .clean = true},
                       {"--gender", "any", "--secret", "--clean"}},
        SetEntriesCase{"SmallSetEscapedTexts", false, 3, 5, {}, {}},
        SetEntriesCase{"SmallSetAnyGenderIsNone",
                       false,
                       0,
                       0,
                       {.gender = GenderChoice::Any},
                       {"--gender", "any"}}));

// A plain TEST may share the fixture's name, as the parameterised tests run under
// Sets/CompanionOnASet. Asking for all 15 makes the companion go on past repeats until the last
// different entry is found; the line count shows that none is lacking, and the std::set that none
// comes twice.
TEST(CompanionOnASet, UniqueGivesEveryDifferentEntryAndRefusesOneMore)
{
    const std::string& file = smallSetFile().path();
    const std::string all = std::to_string(SmallSetEntries);
    const Outcome outcome =
        runWith({"--set", file, "--seed", "9", "--unique", "-n", all, "--format", "tsv"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<std::string> lines = linesOf(outcome.out);
    EXPECT_EQ(lines.size(), SmallSetEntries);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), SmallSetEntries);

    const std::string oneMore = std::to_string(SmallSetEntries + 1);
    const Outcome refused = runWith({"--set", file, "--unique", "-n", oneMore});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "korvellin-names: option '--unique' cannot give " + oneMore +
                               " entries: these options make only " + all + " different ones\n");
}

// A plain batch writes the entries before one the set refuses to make, then
// tells it and fails; a unique batch passes over it and gives its count.
TEST(CompanionOnASet, PlainStopsAtARefusedEntryWhereUniquePassesOver)
{
    const std::string file = KORVELLIN_SET_FIXTURES "/mostly-avoided.toml";
    const SetComposer composer = composerOf(file);
    std::uint64_t refused = 0;
    // Finds the first index at seed 2 that the composer refuses, counted from 0, so it is also the
    // number of entries made before it. The loop relies on the fixture having such an index.
    while (composer.entry(2, refused, {}))
        ++refused;
    ASSERT_GT(refused, 0u) << "no entry before the refused one shows that it is written";
    // One entry past the refused one is asked for: with refused = 3, -n 5 covers indexes 0 to 4,
    // and only 0 to 2 may be written.
    const std::string count = std::to_string(refused + 2);
    const Outcome plain = runWith({"--set", file, "--seed", "2", "-n", count, "--format", "names"});
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(linesOf(plain.out), std::vector<std::string>(refused, "Ka"));
    EXPECT_EQ(plain.err, "korvellin-names: seed 2: entry " + std::to_string(refused) +
                             " cannot be made: the set refused 10000 draws in a row (avoided "
                             "given names, or offensive words with clean)\n");

    // Starts on the refused entry itself, so the one name can only come from a later index.
    const std::string first = std::to_string(refused);
    const Outcome unique = runWith({"--set", file, "--seed", "2", "--first", first, "--unique",
                                    "-n", "1", "--format", "names"});
    EXPECT_EQ(unique.status, 0) << unique.err;
    EXPECT_EQ(unique.out, "Ka\n");
}

// What a set cannot give is refused before anything is written.
struct RefusalCase {
    const char* name;
    std::string_view setText;
    std::vector<std::string_view> arguments;
    const char* problem; // after "korvellin-names: "; FILE stands for the set's file
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompanionOnASetRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(CompanionOnASetRefuses, WithItsReasonAndNoOutput)
{
    const RefusalCase& c = GetParam();
    const TemporaryFile file("refused.toml", c.setText);
    std::vector<std::string_view> arguments{"--set", file.path()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const Outcome outcome = runWith(arguments);
    std::string problem = c.problem;
    // Only the first FILE is replaced, which is enough as no problem holds two; the Dethek message
    // names a table instead and stays as it is.
    if (const auto at = problem.find("FILE"); at != std::string::npos)
        problem.replace(at, 4, file.path());
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "korvellin-names: " + problem + "\n");
}

// Secret names alone are enough to make a set that can be read: there is no given-name or
// family-name table. The first letter of "Þor" is what the Dethek case below is refused for.
constexpr std::string_view NonRuneSecrets = R"([set]
name = "Old north"
[tables]
syllables = ["ka", "Þor"]
[secret-name]
tables = ["syllables"]
)";

// A gender is refused only when one is named: the small set runs above without the option and with
// --gender any, yet even male is refused here once written out.
INSTANTIATE_TEST_SUITE_P(
    Sets, CompanionOnASetRefuses,
    testing::Values(
        RefusalCase{"SecretNamesOfASetWithout",
                    SmallSet,
                    {"--secret"},
                    "option '--secret' needs a name set with secret names: FILE makes none"},
        RefusalCase{"AGenderOfASetWithout",
                    SmallSet,
                    {"--gender", "female"},
                    "a gender needs a name set with genders: FILE has none (leave out "
                    "'--gender' and '--female')"},
        RefusalCase{"MaleOfASetWithout",
                    SmallSet,
                    {"--gender=male"},
                    "a gender needs a name set with genders: FILE has none (leave out "
                    "'--gender' and '--female')"},
        RefusalCase{"DethekLinesOfLettersWithoutRunes",
                    NonRuneSecrets,
                    {"--secret", "--dethek", "--format", "rtf"},
                    "option '--dethek' needs secret names the Dethek runes can spell: the table "
                    "\"syllables\" holds \"Þ\", which has no rune"}));

// A set with a fault is told as the reader tells it, with nothing made.
struct BadSetCase {
    const char* name;
    std::string_view text;
    const char* fault; // after "FILE:"
};

void PrintTo(const BadSetCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompanionOnABadSet : public testing::TestWithParam<BadSetCase> {};

TEST_P(CompanionOnABadSet, TellsTheReadersFaultAndWritesNothing)
{
    const TemporaryFile file("bad.toml", GetParam().text);
    // json and rtf have an opening of their own to write, so they show that the set is read before
    // any output starts.
    for (const std::string_view format : {"text", "names", "json", "rtf"}) {
        const Outcome outcome = runWith({"--set", file.path(), "--format", format});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "") << format;
        EXPECT_EQ(outcome.err, file.path() + ":" + GetParam().fault + "\n") << format;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CompanionOnABadSet,
    testing::Values(
        BadSetCase{"UnknownTableName",
                   "[set]\nname = \"T\"\n[tables]\na = [\"x\"]\n[given-name]\ntables = [\"a\", "
                   "\"b\"]\n",
                   "6:16: no table \"b\" in [tables]"},
        BadSetCase{"EmptyTable",
                   "[set]\nname = \"T\"\n[tables]\na = []\n[given-name]\ntables = [\"a\"]\n",
                   "4:5: the table \"a\" is empty"},
        BadSetCase{"BadWeight",
                   "[set]\nname = \"T\"\n[tables]\na = [{ text = \"x\", weight = 0 }]\n"
                   "[given-name]\ntables = [\"a\"]\n",
                   "4:29: a weight must be a whole number from 1 to 1000000"},
        BadSetCase{"NotASet", "[server]\nport = 80\n", "1:2: unknown key \"server\" in the file"},
        BadSetCase{"NotUtf8",
                   "[set]\nname = \"T\"\n[tables]\na = [\"x\xff\"]\n[given-name]\ntables = "
                   "[\"a\"]\n",
                   "4:8: not UTF-8 text"},
        BadSetCase{"EmptyFile", "", "1:1: not a name set: it has no [set] table"}));

} // namespace
} // namespace korvellin::cli
