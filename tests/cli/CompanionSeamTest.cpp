// The companion's entries are those of the generator's seeded entries and unique
// sequence, which other callers use without it: whatever the options, entry for
// entry and field for field.

#include "CompanionRun.h"
#include "cli/Companion.h"
#include "generator/seeded/SeededEntry.h"
#include "generator/seeded/UniqueSequence.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace korvellin::cli {
namespace {

std::string outputOf(const std::vector<std::string>& arguments)
{
    const Outcome outcome = runWith({arguments.begin(), arguments.end()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return outcome.out;
}

// The line --format jsonl gives for the entry.
std::string jsonLineOf(const SeededEntry& entry, bool secret)
{
    std::string given(entry.names.FirstName);
    given.pop_back(); // the space the given name ends in
    const std::string family(entry.names.LastName);
    std::string line = R"({"given_name":")" + given + R"(","family_name":")" + family +
                       R"(","full_name":")" + given + " " + family + R"(","gender":")" +
                       (entry.gender == TGender::Male ? "male" : "female") + R"(","secret_name":)";
    line += secret ? "\"" + std::string(entry.names.SecretName) + "\"}" : "null}";
    return line;
}

struct SeamCase {
    const char* name;
    std::uint64_t seed;
    std::uint64_t first;
    std::uint64_t count;
    EntryOptions options;
    bool unique;
};

void PrintTo(const SeamCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<std::string> argumentsOf(const SeamCase& c)
{
    constexpr const char* genders[] = {"male", "female", "any"};
    std::vector<std::string> arguments{"--format", "jsonl",
                                       "--seed",   std::to_string(c.seed),
                                       "--first",  std::to_string(c.first),
                                       "-n",       std::to_string(c.count),
                                       "--gender", genders[static_cast<int>(c.options.gender)]};
    for (const auto& [on, name] :
         {std::pair{c.options.secretNames, "--secret"}, std::pair{c.options.clean, "--clean"},
          std::pair{c.unique, "--unique"}})
        if (on)
            arguments.emplace_back(name);
    return arguments;
}

class CompanionSeam : public testing::TestWithParam<SeamCase> {};

TEST_P(CompanionSeam, GivesTheSeededEntries)
{
    const SeamCase& c = GetParam();
    std::vector<std::string> expected;
    std::optional<UniqueSequence> unique;
    if (c.unique)
        unique.emplace(c.seed, c.first, c.options);
    for (std::uint64_t i = 0; i < c.count; ++i) {
        const SeededEntry entry =
            unique ? unique->next().value() : seededEntry(c.seed, c.first + i, c.options);
        expected.push_back(jsonLineOf(entry, c.options.secretNames));
    }
    EXPECT_EQ(linesOf(outputOf(argumentsOf(c))), expected);
}

using enum GenderChoice;

INSTANTIATE_TEST_SUITE_P(
    Options, CompanionSeam,
    testing::Values(
        SeamCase{"Default", 1, 0, 5, {}, false},
        SeamCase{"FemaleSecretLater", 2, 1'000'000, 300, {Female, true, false}, false},
        SeamCase{"AnyAtTheLastIndices", 3, ~std::uint64_t{0} - 9, 10, {Any, true, false}, false},
        SeamCase{"CleanAnySecret", 4, 0, 5000, {Any, true, true}, false},
        SeamCase{"UniqueMale", 5, 17, 3000, {}, true},
        SeamCase{"UniqueCleanAnySecret", 6, 0, 5000, {Any, true, true}, true}),
    [](const testing::TestParamInfo<SeamCase>& row) { return row.param.name; });

// With --clean too entry i is the same in every format and in every part of a
// batch made with --first: here 3,000 entries, a few of them drawn again.
TEST(CompanionClean, EntriesAreTheSameInEveryFormatAndPart)
{
    const auto run = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--seed", "12", "--secret", "--clean"});
        return outputOf(arguments);
    };
    const std::string names = run({"-n", "3000", "--format", "names"});
    const std::vector<std::string> lines = linesOf(names);
    ASSERT_EQ(lines.size(), 3000u);
    ASSERT_NE(names, outputOf({"--seed", "12", "--secret", "-n", "3000", "--format", "names"}))
        << "the batch should hold entries drawn again";

    EXPECT_EQ(run({"-n", "1000", "--format", "names"}) +
                  run({"--first", "1000", "-n", "1", "--format", "names"}) +
                  run({"--first", "1001", "-n", "1999", "--format", "names"}),
              names);
    std::vector<std::string> fromTsv, fromText;
    for (std::string line : linesOf(run({"-n", "3000", "--format", "tsv"}))) {
        line[line.find('\t')] = ' ';
        fromTsv.push_back(line);
    }
    const std::vector<std::string> text = linesOf(run({"-n", "3000"}));
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        fromText.push_back(text[i] + '\t' + text[i + 1]);
    EXPECT_EQ(fromTsv, lines);
    EXPECT_EQ(fromText, lines);
}

struct SpaceCase {
    const char* name;
    std::vector<std::string_view> options;
    std::uint64_t size;
};

void PrintTo(const SpaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompanionCleanSpace : public testing::TestWithParam<SpaceCase> {};

// --unique --clean takes a count as large as the clean name space, and refuses
// one more before it writes anything. Into a pipe nobody reads, so that a batch
// that is taken ends at its first write however large it is.
TEST_P(CompanionCleanSpace, UniqueRefusesExactlyBeyondIt)
{
    std::signal(SIGPIPE, SIG_IGN);
    for (const std::uint64_t count : {GetParam().size, GetParam().size + 1}) {
        const std::string shown = std::to_string(count);
        std::vector<std::string_view> arguments{"--unique", "--clean", "-n", shown};
        arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        close(pipeEnds[0]);
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), &std::fclose);
        const int status = runCompanion(arguments, pipeEnds[1], err.get());
        close(pipeEnds[1]);
        std::fflush(err.get());
        std::rewind(err.get());
        char message[200] = {};
        [[maybe_unused]] const std::size_t n =
            std::fread(message, 1, sizeof message - 1, err.get());
        if (count == GetParam().size) {
            EXPECT_EQ(status, 0) << message;
            EXPECT_STREQ(message, "");
        } else {
            EXPECT_EQ(status, 2);
            EXPECT_EQ(std::string(message), "korvellin-names: option '--unique' cannot give " +
                                                shown + " entries: these options make only " +
                                                std::to_string(GetParam().size) +
                                                " different ones\n");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, CompanionCleanSpace,
    testing::Values(SpaceCase{"Male", {}, 245'000}, SpaceCase{"Female", {"--female"}, 241'325},
                    SpaceCase{"Any", {"--gender", "any"}, 486'325},
                    SpaceCase{"MaleSecret", {"--secret"}, 487'549'265'000},
                    SpaceCase{"FemaleSecret", {"--female", "--secret"}, 480'236'026'025},
                    SpaceCase{"AnySecret", {"--gender", "any", "--secret"}, 967'785'291'025}),
    [](const testing::TestParamInfo<SpaceCase>& row) { return row.param.name; });

} // namespace
} // namespace korvellin::cli
