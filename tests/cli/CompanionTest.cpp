#include "Companion.h"

#include "GenerationRun.h"
#include "PlainSheet.h"
#include "RtfWriter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvellin::cli {
namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    return text;
}

Outcome runWith(const std::vector<std::string_view>& arguments)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), &std::fclose);
    Outcome outcome;
    outcome.status = runCompanion(arguments, fileno(out.get()), err.get());
    std::fflush(err.get());
    outcome.out = readAll(out.get());
    outcome.err = readAll(err.get());
    return outcome;
}

struct CommandCase {
    const char* name;
    std::vector<std::string_view> arguments;
    int status;
    const char* out; // a regular expression the whole output must match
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
    EXPECT_TRUE(std::regex_match(outcome.out, std::regex(c.out))) << outcome.out;
    EXPECT_TRUE(std::regex_match(outcome.err, std::regex(c.err))) << outcome.err;
}

const char* const NoOutput = "";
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
                    "Dur Groundcarver\nKarak\n\nDi Picksmelter\nakarakbelly\n\n",
                    NoOutput},
        CommandCase{"TsvFemale",
                    {"--seed=7", "--count=3", "--female", "--format", "tsv"},
                    0,
                    "Dona\tGroundcarver\nBelila\tGrudgetwister\nThrona\tBearddelver\n",
                    NoOutput},
        CommandCase{"TsvWithSecretNames",
                    {"--seed", "7", "-n2", "--secret", "--format=tsv"},
                    0,
                    "Dur\tGroundcarver\tKarak\nDi\tPicksmelter\takarakbelly\n",
                    NoOutput},
        CommandCase{"Json",
                    {"--seed", "7", "-n", "1", "--secret", "--format", "json"},
                    0,
                    R"(\{"given_name":"Dur","family_name":"Groundcarver","secret_name":"Karak"\}
)",
                    NoOutput},
        CommandCase{"ZeroEntries", {"-n", "0"}, 0, "", NoOutput},
        CommandCase{"ShowSeed",
                    {"--seed", "18446744073709551615", "--show-seed", "-n", "1"},
                    0,
                    "[A-Z][a-z]* [A-Z][a-z]+\n\n",
                    "korvellin-names: seed 18446744073709551615\n"},
        CommandCase{"Help", {"--help"}, 0, "Usage: korvellin-names [^]*--show-seed[^]*", NoOutput},
        CommandCase{
            "Version", {"--version"}, 0, "korvellin-names [0-9]+\\.[0-9]+\\.[0-9]+\n", NoOutput},
        CommandCase{"UnknownOption", {"--colour"}, 2, "", USAGE_ERROR("unknown option '--colour'")},
        CommandCase{"StrayArgument", {"five"}, 2, "", USAGE_ERROR("unknown option 'five'")},
        CommandCase{"MissingCount",
                    {"--count"},
                    2,
                    "",
                    USAGE_ERROR("option '--count' needs a number of entries")},
        CommandCase{
            "NonNumericCount",
            {"-n", "many"},
            2,
            "",
            USAGE_ERROR("option '-n' needs a whole number of entries, 0 or more, not 'many'")},
        CommandCase{
            "NegativeCount",
            {"-n", "-4"},
            2,
            "",
            USAGE_ERROR("option '-n' needs a whole number of entries, 0 or more, not '-4'")},
        CommandCase{
            "SeedNotANumber",
            {"--seed", "12ab"},
            2,
            "",
            USAGE_ERROR(
                "option '--seed' needs a whole number from 0 to 18446744073709551615, not '12ab'")},
        CommandCase{"SeedTooLarge",
                    {"--seed", "18446744073709551616"},
                    2,
                    "",
                    USAGE_ERROR("option '--seed' needs a whole number from 0 to "
                                "18446744073709551615, not '18446744073709551616'")},
        CommandCase{"UnknownFormat",
                    {"--format", "xml"},
                    2,
                    "",
                    USAGE_ERROR("option '--format' needs one of text, tsv, json, rtf, not 'xml'")},
        CommandCase{"SwitchWithValue",
                    {"--secret=yes"},
                    2,
                    "",
                    USAGE_ERROR("option '--secret' takes no value")},
        CommandCase{
            "TextWithDethekLines",
            {"--seed", "7", "-n", "2", "--secret", "--dethek"},
            0,
            "Dur Groundcarver\nKarak\nKarak\n\nDi Picksmelter\nakarakbelly\nakarakbelly\n\n",
            NoOutput},
        CommandCase{
            "DethekWithoutSecret",
            {"--dethek", "--format", "rtf"},
            2,
            "",
            USAGE_ERROR(
                "option '--dethek' needs '--secret': the Dethek line spells the secret name")},
        CommandCase{"DethekInTsv",
                    {"--secret", "--format", "tsv", "--dethek"},
                    2,
                    "",
                    USAGE_ERROR("option '--dethek' needs '--format text' or '--format rtf', which "
                                "show the Dethek line")},
        CommandCase{"DethekInJson",
                    {"--dethek", "--secret", "--format=json"},
                    2,
                    "",
                    USAGE_ERROR("option '--dethek' needs '--format text' or '--format rtf', which "
                                "show the Dethek line")},
        CommandCase{"CountWithRtf",
                    {"--format", "rtf", "-n", "3"},
                    2,
                    "",
                    USAGE_ERROR("option '-n' does not go with '--format rtf', which writes one "
                                "name sheet of 5 entries")}),
    [](const testing::TestParamInfo<CommandCase>& row) { return row.param.name; });

// The same document the window saves after one generation run from the same seed.
TEST(Companion, RtfIsTheSheetOfOneRunAsTheProgramSavesIt)
{
    const std::vector<std::pair<std::vector<std::string_view>, TGenerationOptions>> cases{
        {{}, {}},
        {{"--female", "--secret"}, {TGender::Female, true, false}},
        {{"--secret", "--dethek"}, {TGender::Male, true, true}},
    };
    for (const auto& [options, generation] : cases) {
        std::vector<std::string_view> arguments{"--seed", "11", "--format", "rtf"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        PlainSheet sheet;
        RandomSource random(11);
        GenerationRun::run(sheet, generation, random);

        const Outcome outcome = runWith(arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, rtfDocument(sheet.content())) << testing::PrintToString(options);
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(Companion, SameSeedGivesSameOutputAndTheClockSeedVaries)
{
    EXPECT_EQ(runWith({"--seed", "5", "-n", "50"}).out, runWith({"--seed", "5", "-n", "50"}).out);
    EXPECT_NE(runWith({"-n", "50"}).out, runWith({"-n", "50"}).out);
}

// Far more than one output block: every entry must still arrive whole.
TEST(Companion, LargeOutputArrivesIntactAcrossBlocks)
{
    const std::string out =
        runWith({"--seed", "3", "-n", "30000", "--secret", "--format", "tsv"}).out;
    const std::regex entry("[A-Z][a-z]*\t[A-Z][a-z]+\t[A-Za-z]+");
    std::size_t lines = 0;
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
TEST(Companion, ClosedPipeEndsQuietlyAndOtherWriteErrorsAreReported)
{
    std::signal(SIGPIPE, SIG_IGN);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), &std::fclose);
    const std::vector<std::string_view> many{"-n", "100000000"};
    EXPECT_EQ(runCompanion(many, pipeEnds[1], err.get()), 0);
    close(pipeEnds[1]);
    std::fflush(err.get());
    EXPECT_EQ(readAll(err.get()), "");

    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(runCompanion(many, full, err.get()), 1);
    close(full);
    std::fflush(err.get());
    EXPECT_EQ(readAll(err.get()),
              "korvellin-names: cannot write the names: No space left on device\n");
}

} // namespace
} // namespace korvellin::cli
