/*
 * Runs the companion on whole command lines and checks its exit status, output and error text. A
 * table of commands pins exact results for fixed seeds; the wider tests compare runs with each
 * other, so a names run is the yardstick for the other formats, a text run for the rtf sheet, and
 * a plain run with its repeats dropped for --unique. Extract functions bring the formats back to a
 * list of everyday names for that. Tests start from their own argument lists and share no results,
 * though the closed-pipe test leaves SIGPIPE ignored for the whole process.
 */
#include "cli/Companion.h"

#include "CompanionRun.h"
#include "cli/CompanionOptions.h"
#include "generator/seeded/DistinctEntries.h"
#include "generator/seeded/EntrySeeds.h"
#include "sheet/model/PlainSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/model/SheetFaceNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvellin::cli {
namespace {

struct CommandCase {
    // Becomes the end of the test's name, so it has to be unique in the list and made of letters,
    // digits and underscores, or GoogleTest stops at the start.
    const char* name;
    std::vector<std::string_view> arguments;
    int status;
    const char* out; // a regular expression the whole output must match
    // Also a regular expression for the whole text. A long argument quoted in it is cut after 40
    // characters, with "..." added: a to z and then a to n are 26 + 14 = 40. Characters are
    // counted, not bytes, so a two-byte é is one. Control characters and ill-formed bytes show as
    // escapes.
    const char* err;
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompanionCommandLine : public testing::TestWithParam<CommandCase> {};

TEST_P(CompanionCommandLine, GivesTheExpectedOutputAndStatus)
{
    const CommandCase& c = GetParam();
    const Outcome outcome = runWith(c.arguments);
    EXPECT_EQ(outcome.status, c.status);
    // regex_match needs the pattern to cover the whole text, so stray output before or after fails
    // too. A dot does not match a newline in this grammar, which is why the help and version
    // patterns use [^]* to cross lines.
    EXPECT_TRUE(std::regex_match(outcome.out, std::regex(c.out))) << outcome.out;
    EXPECT_TRUE(std::regex_match(outcome.err, std::regex(c.err))) << outcome.err;
}

const char* const NoOutput = "";
// The message is pasted between literals, so it has to be a literal itself, and it is read as a
// regular expression: a mark such as [ needs a backslash, and a printed backslash takes four in
// the source. Faults in the command line end with this --help hint; a refused --unique count does
// not.
#define USAGE_ERROR(message)                                                                       \
    "korvellin-names: " message "\nTry 'korvellin-names --help' for more information.\n"

// A fixed seed pins the exact names, in every format and on every platform.
INSTANTIATE_TEST_SUITE_P(
    Options, CompanionCommandLine,
    testing::Values(
        CommandCase{
            "DefaultIsFiveSheetEntries", {}, 0, "([A-Z][a-z]* [A-Z][a-z]+\n\n){5}", NoOutput},
        CommandCase{"TextWithSecretNames",
                    {"--seed", "7", "-n", "2", "--secret"},
                    0,
                    "Noror Helmhead\nRalny\n\nDwaim Pickback\natholong\n\n",
                    NoOutput},
        CommandCase{"TextWithDethekLines",
                    {"--seed", "7", "-n", "2", "--secret", "--dethek"},
                    0,
                    "Noror Helmhead\nRalny\nRalny\n\nDwaim Pickback\natholong\natholong\n\n",
                    NoOutput},
        CommandCase{"NamesWithSecretNames",
                    {"--seed", "7", "-n", "2", "--secret", "--format", "names"},
                    0,
                    "Noror Helmhead\tRalny\nDwaim Pickback\tatholong\n",
                    NoOutput},
        CommandCase{"TsvFemale",
                    {"--seed=7", "--count=3", "--female", "--format", "tsv"},
                    0,
                    "Norola\tHelmhead\nDwa\tPickback\nGimina\tShieldtearer\n",
                    NoOutput},
        CommandCase{"GenderFemaleIsFemale",
                    {"--seed=7", "--count=3", "--gender=female", "--format", "tsv"},
                    0,
                    "Norola\tHelmhead\nDwa\tPickback\nGimina\tShieldtearer\n",
                    NoOutput},
        CommandCase{"TsvWithSecretNames",
                    {"--seed", "7", "-n2", "--secret", "--format=tsv"},
                    0,
                    "Noror\tHelmhead\tRalny\nDwaim\tPickback\tatholong\n",
                    NoOutput},
        CommandCase{"CsvHasAHeaderAndCrlf",
                    {"--seed", "7", "-n", "2", "--format", "csv"},
                    0,
                    "given_name,family_name\r\nNoror,Helmhead\r\nDwaim,Pickback\r\n",
                    NoOutput},
        CommandCase{
            "Jsonl",
            {"--seed", "7", "-n", "1", "--secret", "--format", "jsonl"},
            0,
            R"(\{"given_name":"Noror","family_name":"Helmhead","full_name":"Noror Helmhead","gender":"male","secret_name":"Ralny"\}
)",
            NoOutput},
        CommandCase{
            "EmptyJsonIsAnEmptyArray", {"-n", "0", "--format", "json"}, 0, "\\[\n\\]\n", NoOutput},
        CommandCase{"FirstSkipsEntries",
                    {"--seed", "7", "--first", "1", "-n", "1", "--format", "names"},
                    0,
                    "Dwaim Pickback\n",
                    NoOutput},
        CommandCase{"ZeroEntries", {"-n", "0"}, 0, "", NoOutput},
        CommandCase{"DoubleDashEndsTheOptions",
                    {"-n", "1", "--"},
                    0,
                    "[A-Z][a-z]* [A-Z][a-z]+\n\n",
                    NoOutput},
        CommandCase{"ShowSeed",
                    {"--seed", "18446744073709551615", "--show-seed", "-n", "1"},
                    0,
                    "[A-Z][a-z]* [A-Z][a-z]+\n\n",
                    "korvellin-names: seed 18446744073709551615\n"},
        CommandCase{"Help",
                    {"--help"},
                    0,
                    "Usage: korvellin-names [^]*--show-seed[^]*\nReport bugs to: [^\n]+\n",
                    NoOutput},
        CommandCase{"Version",
                    {"--version"},
                    0,
                    "korvellin-names \\(Korvellin\\) [0-9]+\\.[0-9]+\\.[0-9]+\nCopyright \\(C\\) "
                    "[0-9]{4} [^\n]+\nLicense GPLv3\\+[^]*NO WARRANTY[^]*",
                    NoOutput},
        CommandCase{"UnknownOption", {"--colour"}, 2, "", USAGE_ERROR("unknown option '--colour'")},
        CommandCase{"UnknownShortOption", {"-x"}, 2, "", USAGE_ERROR("unknown option '-x'")},
        CommandCase{"StrayArgument", {"five"}, 2, "", USAGE_ERROR("unexpected argument 'five'")},
        CommandCase{"LoneDash", {"-"}, 2, "", USAGE_ERROR("unexpected argument '-'")},
        CommandCase{"OptionAfterDoubleDash",
                    {"--", "--secret"},
                    2,
                    "",
                    USAGE_ERROR("unexpected argument '--secret'")},
        CommandCase{
            "LongArgumentIsShortened",
            {"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"},
            2,
            "",
            USAGE_ERROR("unexpected argument 'abcdefghijklmnopqrstuvwxyzabcdefghijklmn...'")},
        CommandCase{"ControlCharactersAreEscaped",
                    {"--format", "a\nb\x1b[2J\tc\x80"},
                    2,
                    "",
                    USAGE_ERROR("option '--format' needs one of text, names, tsv, csv, json, "
                                "jsonl, rtf, not 'a\\\\nb\\\\x1B\\[2J\\\\tc\\\\x80'")},
        CommandCase{"Utf8IsKeptAndCountedByCharacter",
                    {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3"
                     "\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                     "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3"
                     "\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                     "\xc3\xa9\xc3\xa9\xc3\xa9"},
                    2,
                    "",
                    USAGE_ERROR("unexpected argument '(\xc3\xa9){40}\\.\\.\\.'")},
        // Truncated, overlong, a surrogate, past U+10FFFF: each byte escaped; a
        // replacement character and a four-byte one written are kept.
        CommandCase{"IllFormedUtf8IsEscapedByteByByte",
                    {"\xE2\x82,\xC0\xAF,\xED\xA0\x80,\xF4\x90\x80\x80,\xEF\xBF\xBD,"
                     "\xF0\x9F\x98\x80"},
                    2,
                    "",
                    USAGE_ERROR("unexpected argument '\\\\xE2\\\\x82,\\\\xC0\\\\xAF,"
                                "\\\\xED\\\\xA0\\\\x80,"
                                "\\\\xF4\\\\x90\\\\x80\\\\x80,"
                                "\xEF\xBF\xBD,\xF0\x9F\x98\x80'")},
        CommandCase{"MissingCount",
                    {"--count"},
                    2,
                    "",
                    USAGE_ERROR("option '--count' needs a whole number of entries, 0 or more")},
        CommandCase{
            "NegativeCount",
            {"-n", "-4"},
            2,
            "",
            USAGE_ERROR("option '-n' needs a whole number of entries, 0 or more, not '-4'")},
        // A number is the whole value: never its leading digits.
        CommandCase{
            "CountWithTrailingLetters",
            {"-n", "5x"},
            2,
            "",
            USAGE_ERROR("option '-n' needs a whole number of entries, 0 or more, not '5x'")},
        CommandCase{"SeedWithTrailingLetters",
                    {"--seed", "12abc"},
                    2,
                    "",
                    USAGE_ERROR("option '--seed' needs a whole number from 0 to "
                                "18446744073709551615, not '12abc'")},
        CommandCase{"FirstWithAFraction",
                    {"--first=1.5"},
                    2,
                    "",
                    USAGE_ERROR("option '--first' needs a whole number, the index of an entry, "
                                "not '1.5'")},
        CommandCase{"FirstNotANumber",
                    {"--first", "x"},
                    2,
                    "",
                    USAGE_ERROR("option '--first' needs a whole number, the index of an entry, "
                                "not 'x'")},
        CommandCase{"SeedTooLarge",
                    {"--seed", "18446744073709551616"},
                    2,
                    "",
                    USAGE_ERROR("option '--seed' needs a whole number from 0 to "
                                "18446744073709551615, not '18446744073709551616'")},
        CommandCase{"UnknownGender",
                    {"--gender", "dwarf"},
                    2,
                    "",
                    USAGE_ERROR("option '--gender' needs one of male, female, any, not 'dwarf'")},
        CommandCase{"SwitchWithValue",
                    {"--secret=yes"},
                    2,
                    "",
                    USAGE_ERROR("option '--secret' takes no value")},
        CommandCase{
            "ShortSwitchWithValue", {"-hx"}, 2, "", USAGE_ERROR("option '-h' takes no value")},
        CommandCase{
            "DethekWithoutSecret",
            {"--dethek", "--format", "rtf"},
            2,
            "",
            USAGE_ERROR(
                "option '--dethek' needs '--secret': the Dethek line spells the secret name")},
        CommandCase{"DethekInCsv",
                    {"--secret", "--format", "csv", "--dethek"},
                    2,
                    "",
                    USAGE_ERROR("option '--dethek' needs '--format text' or '--format rtf', which "
                                "show the Dethek line")}),
    [](const testing::TestParamInfo<CommandCase>& row) { return row.param.name; });

// Entry i of a seed as every format shows its everyday name.
using Extract = std::function<std::vector<std::string>(const std::string&)>;

std::vector<std::string> everyNth(const std::string& out, std::size_t step)
{
    std::vector<std::string> names;
    const std::vector<std::string> lines = linesOf(out);
    for (std::size_t i = 0; i < lines.size(); i += step)
        names.push_back(lines[i]);
    return names;
}

// Joins the first two fields with a space, which is how the everyday name reads, and drops a
// third. Nothing is unquoted, so it suits only names without quotes or separators in them.
// Noror,Helmhead,Ralny has its separators at 5 and 14, and gives Noror and the 14 - 5 - 1 = 8
// characters of Helmhead.
std::vector<std::string> fieldsJoined(const std::string& out, char separator, bool header)
{
    std::vector<std::string> names;
    for (std::string line : linesOf(out)) {
        if (header) {
            header = false;
            continue;
        }
        // CSV lines end in CRLF and are split at the newline, so the carriage return is still
        // there and would stick to the last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find(separator);
        // Without a secret name there is no second separator; npos as the length then takes the
        // rest of the line.
        const std::size_t second = line.find(separator, first + 1);
        names.push_back(
            line.substr(0, first) + " " +
            line.substr(first + 1, second == std::string::npos ? second : second - first - 1));
    }
    return names;
}

// Searches the text as a whole, so the brackets and commas of a json array and the bare lines of
// jsonl are read alike.
std::vector<std::string> jsonFullNames(const std::string& out)
{
    std::vector<std::string> names;
    // The pattern holds )" itself, so the raw string needs the longer end mark. A name ends at the
    // first quote, so one with an escaped quote would be cut short.
    const std::regex fullName(R"re("full_name":"([^"]*)")re");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), fullName);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

struct StabilityCase {
    const char* name;
    // The test puts --seed 41 before each run and joins the outputs in this order, so together the
    // runs must cover entries 0 to 999 once, in order.
    std::vector<std::vector<std::string_view>> runs; // concatenated
    Extract extract;
};

void PrintTo(const StabilityCase& c, std::ostream* os)
{
    *os << c.name;
}

class SeedStability : public testing::TestWithParam<StabilityCase> {};

// Entries 0..999 of seed 41 have the same everyday names whatever else is asked.
TEST_P(SeedStability, EntriesKeepTheirEverydayNames)
{
    const std::vector<std::string> expected =
        everyNth(runWith({"--seed", "41", "-n", "1000", "--format", "names"}).out, 1);
    // Without this, a companion that gave nothing could match an extract of nothing.
    ASSERT_EQ(expected.size(), 1000u);
    std::string out;
    for (const auto& run : GetParam().runs) {
        std::vector<std::string_view> arguments{"--seed", "41"};
        arguments.insert(arguments.end(), run.begin(), run.end());
        const Outcome outcome = runWith(arguments);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        out += outcome.out;
    }
    EXPECT_EQ(GetParam().extract(out), expected);
}

const Extract Text2 = [](const std::string& out) {
    return everyNth(out, 2);
};
const Extract Text3 = [](const std::string& out) {
    return everyNth(out, 3);
};
const Extract Text4 = [](const std::string& out) {
    return everyNth(out, 4);
};
// Cuts each line at its tab. Where there is none, find gives npos and substr keeps the whole line,
// so the two halves without secret names use it too.
const Extract NamesWithSecret = [](const std::string& out) {
    std::vector<std::string> names = everyNth(out, 1);
    for (std::string& name : names)
        name = name.substr(0, name.find('\t'));
    return names;
};
const Extract Tsv = [](const std::string& out) {
    return fieldsJoined(out, '\t', false);
};
const Extract Csv = [](const std::string& out) {
    return fieldsJoined(out, ',', true);
};

// Secret names are asked for in some rows and not in others, because they must not shift the
// everyday names. The split rows cover the 1000 entries as 500 + 500 and as 1 + 998 + 1, the
// latter with a tsv run between two names runs.
INSTANTIATE_TEST_SUITE_P(
    Formats, SeedStability,
    testing::Values(
        StabilityCase{"Text", {{"-n", "1000"}}, Text2},
        StabilityCase{"TextWithSecretNames", {{"-n", "1000", "--secret"}}, Text3},
        StabilityCase{"TextWithDethek", {{"-n", "1000", "--secret", "--dethek"}}, Text4},
        StabilityCase{"NamesWithSecretNames",
                      {{"-n", "1000", "--secret", "--format", "names"}},
                      NamesWithSecret},
        StabilityCase{"Tsv", {{"-n", "1000", "--format", "tsv"}}, Tsv},
        StabilityCase{"TsvWithSecretNames", {{"-n", "1000", "--format", "tsv", "--secret"}}, Tsv},
        StabilityCase{"CsvWithSecretNames", {{"-n", "1000", "--format", "csv", "--secret"}}, Csv},
        StabilityCase{"Json", {{"-n", "1000", "--format", "json"}}, jsonFullNames},
        StabilityCase{"JsonlWithSecretNames",
                      {{"-n", "1000", "--format", "jsonl", "--secret"}},
                      jsonFullNames},
        StabilityCase{"TwoHalves",
                      {{"--first", "0", "-n", "500", "--format", "names"},
                       {"--first", "500", "-n", "500", "--format", "names"}},
                      NamesWithSecret},
        StabilityCase{"ThreeUnevenPartsWithSecretNames",
                      {{"-n", "1", "--secret", "--format", "names"},
                       {"--first", "1", "-n", "998", "--format", "tsv"},
                       {"--first", "999", "-n", "1", "--secret", "--format", "names"}},
                      [](const std::string& out) {
                          // The middle part is TSV: rejoin its two names.
                          std::vector<std::string> names;
                          for (std::string line : linesOf(out)) {
                              line = line.substr(0, line.find('\t', line.find('\t') + 1));
                              // A space marks a line of the names format: "Noror Helmhead", a tab
                              // and "Ralny" has one and is cut at the tab, while "Noror", a tab
                              // and "Helmhead" has none and gets a space for its tab.
                              if (const auto tab = line.find('\t');
                                  tab != std::string::npos && line.find(' ') == std::string::npos)
                                  line[tab] = ' ';
                              else
                                  line = line.substr(0, line.find('\t'));
                              names.push_back(line);
                          }
                          return names;
                      }}),
    [](const testing::TestParamInfo<StabilityCase>& row) { return row.param.name; });

// Secret names stay with their entries across formats and splits too.
TEST(Companion, SecretNamesAreTheSameInEveryFormatAndPart)
{
    const std::string names =
        runWith({"--seed", "9", "-n", "200", "--secret", "--format", "names"}).out;
    std::string split = runWith({"--seed", "9", "-n", "150", "--secret", "--format", "names"}).out;
    split +=
        runWith({"--seed", "9", "--first", "150", "-n", "50", "--secret", "--format", "names"}).out;
    EXPECT_EQ(split, names);
    std::vector<std::string> secrets;
    for (const std::string& line : linesOf(names))
        secrets.push_back(line.substr(line.find('\t') + 1));
    const std::vector<std::string> text =
        linesOf(runWith({"--seed", "9", "-n", "200", "--secret"}).out);
    // A text entry with a secret name takes three lines, so entry i has its name at 3 * i, its
    // secret name at 3 * i + 1 and an empty line after it; for entry 199 that is index 598.
    for (std::size_t i = 0; i < secrets.size(); ++i)
        ASSERT_EQ(text[3 * i + 1], secrets[i]) << "entry " << i;
}

// --unique is the same seeded sequence with its repeats left out.
TEST(Companion, UniqueLeavesOutOnlyTheRepeats)
{
    const std::vector<std::string> all =
        linesOf(runWith({"--seed", "3", "-n", "3000", "--format", "names"}).out);
    std::vector<std::string> expected;
    std::set<std::string> seen;
    for (const std::string& name : all)
        if (seen.insert(name).second)
            expected.push_back(name);
    // A sample without repeats would pass even if --unique did nothing.
    ASSERT_LT(expected.size(), all.size()) << "the sample should hold some repeats";
    // With --unique, -n counts the entries given and not those drawn: the companion has to pass
    // over the same repeats to reach this number. The number's text is a temporary that lives
    // until the whole statement ends, so the arguments cannot be moved to a vector of their own
    // without a named string.
    const std::vector<std::string> unique =
        linesOf(runWith({"--seed", "3", "-n", std::to_string(expected.size()).c_str(), "--unique",
                         "--format", "names"})
                    .out);
    EXPECT_EQ(unique, expected);
}

// With secret names an entry repeats only when both its names do: a sample whose
// everyday names repeat but whose entries do not comes out whole.
TEST(Companion, UniqueWithSecretNamesComparesWholeEntries)
{
    const std::vector<std::string_view> arguments{"--seed",   "3",        "-n",   "3000",
                                                  "--secret", "--format", "names"};
    const std::vector<std::string> all = linesOf(runWith(arguments).out);
    std::set<std::string> entries(all.begin(), all.end());
    std::set<std::string> everyday;
    for (const std::string& line : all)
        everyday.insert(line.substr(0, line.find('\t')));
    // Both conditions are needed. With a repeated entry the unique run would rightly differ from
    // the plain one; without repeated everyday names, a comparison by everyday name alone would go
    // unnoticed.
    ASSERT_EQ(entries.size(), all.size()) << "the sample should hold no repeated entry";
    ASSERT_LT(everyday.size(), all.size()) << "the sample should repeat everyday names";
    // Same seed and count, with only the switch added. Had entries been compared by everyday name,
    // some would be left out and later ones taken in their place, and the lists would differ.
    std::vector<std::string_view> unique = arguments;
    unique.push_back("--unique");
    EXPECT_EQ(linesOf(runWith(unique).out), all);
}

struct NameSpaceCase {
    const char* name;
    // Has to agree with the two fields below, from which the expected number is worked out. The
    // male rows give no gender option, so they also hold the companion to male as its default.
    std::vector<std::string_view> options;
    std::span<const TGender> genders;
    bool secret;
};

void PrintTo(const NameSpaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class UniqueNameSpace : public testing::TestWithParam<NameSpaceCase> {};

constexpr TGender MaleOnly[] = {TGender::Male};
constexpr TGender FemaleOnly[] = {TGender::Female};
constexpr TGender EitherGender[] = {TGender::Male, TGender::Female};

// One entry more than the options can make is refused, with the count of
// different entries the tables give.
TEST_P(UniqueNameSpace, RefusesOneEntryMoreThanTheOptionsMake)
{
    const NameSpaceCase& c = GetParam();
    // An entry is the pair of its everyday and secret name, so with secret names the two counts
    // multiply: 10 everyday names and 4 secret ones, say, would make 40 entries, and the test
    // would ask for 41. Taken from the generator's own counts, so no number is pinned here.
    const std::uint64_t space =
        distinctEverydayNames(c.genders) * (c.secret ? DistinctSecretNames : 1);
    std::vector<std::string_view> arguments = c.options;
    arguments.insert(arguments.end(), {"--unique", "--format", "names", "-n"});
    const std::string tooMany = std::to_string(space + 1);
    arguments.push_back(tooMany);
    const Outcome outcome = runOnFullDevice(arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "korvellin-names: option '--unique' cannot give " + tooMany +
                               " entries: these options make only " + std::to_string(space) +
                               " different ones\n");
}

INSTANTIATE_TEST_SUITE_P(
    Options, UniqueNameSpace,
    testing::Values(
        NameSpaceCase{"Male", {}, MaleOnly, false},
        NameSpaceCase{"Female", {"--female"}, FemaleOnly, false},
        NameSpaceCase{"AnyGender", {"--gender", "any"}, EitherGender, false},
        NameSpaceCase{"MaleSecret", {"--secret"}, MaleOnly, true},
        NameSpaceCase{"FemaleSecret", {"--gender", "female", "--secret"}, FemaleOnly, true},
        NameSpaceCase{"AnyGenderSecret", {"--gender", "any", "--secret"}, EitherGender, true}),
    [](const testing::TestParamInfo<NameSpaceCase>& row) { return row.param.name; });

// About half the entries of --gender any are of each gender, picked by each
// entry's first draw (0: male), and each one's family name follows its own gender.
TEST(Companion, AnyGenderDrawsEachEntrysGender)
{
    const std::string out =
        runWith({"--seed", "5", "-n", "2000", "--gender", "any", "--format", "jsonl"}).out;
    // The same seed as the run, so source(i) belongs to entry i; the run starts at entry 0, so
    // line i and index i agree.
    const EntrySeeds seeds(5);
    std::size_t female = 0;
    // Finds a family name ending in mistress on a male entry, or one ending in master on a female
    // one. The two raw strings join into one pattern, with | between its halves. It relies on
    // family_name coming before gender in a record, and [^}]* keeps the match inside one object.
    const std::regex mismatch(R"("family_name":"[A-Za-z]*mistress"[^}]*"gender":"male")"
                              R"(|"family_name":"[A-Za-z]*master"[^}]*"gender":"female")");
    const std::vector<std::string> lines = linesOf(out);
    ASSERT_EQ(lines.size(), 2000u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Repeats the entry's first draw, where 1 is female. A companion that drew anything else
        // before the gender would disagree here.
        const bool drewFemale = seeds.source(i).RandomIndex(2) == 1;
        EXPECT_EQ(lines[i].find(R"("gender":"female")") != std::string::npos, drewFemale)
            << "entry " << i << ": " << lines[i];
        female += drewFemale;
        EXPECT_FALSE(std::regex_search(lines[i], mismatch)) << lines[i];
    }
    // An even draw gives about 1000 of 2000, with a standard deviation of about 22, so the bounds
    // lie more than four deviations out. The seed is fixed, so the count does not vary from run to
    // run.
    EXPECT_GT(female, 900u);
    EXPECT_LT(female, 1100u);
}

struct RtfCase {
    const char* name;
    std::vector<std::string_view> arguments; // all but the format
};

void PrintTo(const RtfCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompanionRtf : public testing::TestWithParam<RtfCase> {};

// The same document the window would save with the text format's lines on its
// sheet.
TEST_P(CompanionRtf, IsTheSheetOfTheEntriesAsTheProgramSavesIt)
{
    std::vector<std::string_view> arguments = GetParam().arguments;
    const Outcome text = runWith(arguments);
    ASSERT_EQ(text.status, 0) << text.err;
    arguments.insert(arguments.end(), {"--format", "rtf"});
    const Outcome outcome = runWith(arguments);
    EXPECT_EQ(outcome.status, 0);
    // The text run is turned into the document the rtf run has to equal byte for byte, so the two
    // runs must differ in nothing but the format. The rows with -n 0 ask the same of an empty
    // sheet.
    EXPECT_EQ(outcome.out, savedSheetOf(text.out, std::ranges::count(arguments, "--dethek") > 0));
    EXPECT_EQ(outcome.err, "");
}

// The many entries fill several output blocks, written while entries are still
// being made.
INSTANTIATE_TEST_SUITE_P(
    Options, CompanionRtf,
    testing::Values(
        RtfCase{"Default", {"--seed", "11"}},
        RtfCase{"FemaleSecretOne", {"--seed", "11", "--female", "--secret", "-n", "1"}},
        RtfCase{"SecretDethek", {"--seed", "11", "--secret", "--dethek", "-n", "12"}},
        RtfCase{"NoEntries", {"--seed", "3", "-n", "0"}},
        RtfCase{"NoEntriesWithDethek", {"--seed", "3", "--secret", "--dethek", "-n", "0"}},
        RtfCase{"OneDethekEntry",
                {"--seed", "4", "--gender", "female", "--secret", "--dethek", "-n", "1"}},
        RtfCase{"ManyPlain", {"--seed", "5", "-n", "3000"}},
        RtfCase{"ManySecret", {"--seed", "6", "--female", "--secret", "-n", "3000"}},
        RtfCase{"ManyAnyGenderDethek",
                {"--seed", "7", "--gender", "any", "--secret", "--dethek", "-n", "3000"}},
        RtfCase{"FromALaterEntry",
                {"--seed", "8", "--first", "123456", "--secret", "--dethek", "-n", "40"}},
        RtfCase{"FromALaterEntryAnyGender",
                {"--seed", "9", "--gender", "any", "--first", "9", "-n", "1"}}),
    [](const testing::TestParamInfo<RtfCase>& row) { return row.param.name; });

TEST(Companion, TheClockSeedVaries)
{
    // Neither run is given a seed, so each must take one of its own. Fifty entries make two equal
    // outputs by chance all but impossible, and two empty outputs would fail as well.
    EXPECT_NE(runWith({"-n", "50"}).out, runWith({"-n", "50"}).out);
}

// Far more than one output block: every entry must still arrive whole.
TEST(Companion, LargeOutputArrivesIntactAcrossBlocks)
{
    const std::string out =
        runWith({"--seed", "3", "-n", "30000", "--secret", "--format", "tsv"}).out;
    // One whole line: given name, family name and secret name with tabs between. Bytes lost or
    // doubled where two blocks meet would spoil a line or change the count below.
    const std::regex entry("[A-Z][a-z]*\t[A-Z][a-z]+\t[A-Za-z]+");
    std::size_t lines = 0;
    // Steps from newline to newline. A last piece with no newline is not visited, so the final
    // check on out.back() is what catches a cut end.
    for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        ASSERT_TRUE(std::regex_match(out.substr(start, end - start), entry))
            << "line " << lines + 1;
        ++lines;
    }
    EXPECT_EQ(lines, 30000u);
    EXPECT_EQ(out.back(), '\n');
}

// A reader that stops early is not an error; a device that refuses the data is.
// In every format: the rtf sheet as much as the line formats.
TEST(Companion, ClosedPipeEndsQuietlyAndOtherWriteErrorsAreReported)
{
    // The companion runs inside the test process here, and the default action of SIGPIPE would
    // kill it. Ignored, the signal gives way to a write that fails with EPIPE, which the companion
    // has to take as an ordinary end.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::vector<std::string_view>> runs{
        {"-n", "100000000"},
        {"-n", "100000000", "--format", "jsonl"},
        // Fewer: a sheet held whole before it is written would take 500 MB here.
        {"-n", "1000000", "--format", "rtf", "--secret", "--dethek"},
    };
    for (const std::vector<std::string_view>& many : runs) {
        SCOPED_TRACE(testing::PrintToString(many));
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // The reading end is closed before the run, so the first write already fails.
        close(pipeEnds[0]);
        // The temporary file is deleted when closed, and unique_ptr closes it on each way out of
        // the loop body, a failed ASSERT included.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), &std::fclose);
        EXPECT_EQ(runCompanion(many, pipeEnds[1], err.get()), 0);
        close(pipeEnds[1]);
        std::fflush(err.get());
        EXPECT_EQ(readAll(err.get()), "");

        // On Linux /dev/full can be opened, but each write to it fails with ENOSPC.
        const int full = open("/dev/full", O_WRONLY);
        ASSERT_GE(full, 0);
        // The same error stream is used again: it was just found empty, so what is read after this
        // comes from this run alone.
        EXPECT_EQ(runCompanion(many, full, err.get()), 1);
        close(full);
        std::fflush(err.get());
        EXPECT_EQ(readAll(err.get()),
                  "korvellin-names: cannot write the names: No space left on device\n");
    }
}

TEST(Companion, HelpStaysWithinEightyColumns)
{
    // size() counts bytes, so a character outside ASCII counts for more than its column. An empty
    // help text would pass here; the Help row of the command table is what checks the content.
    for (const std::string& line : linesOf(runWith({"--help"}).out))
        EXPECT_LE(line.size(), 80u) << line;
}

} // namespace
} // namespace korvellin::cli
