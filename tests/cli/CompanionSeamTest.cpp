// The companion gives the pinned entries, line for line in its jsonl, whatever
// the options.

#include "CompanionRun.h"
#include "PinnedEntries.h"
#include "cli/Companion.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace korvellin::cli {
namespace {

using testing_support::PinnedBatch;

// A failed run is reported with the companion's own message, but the test goes on: gtest's ASSERT
// macros cannot be used in a function that returns a value.
std::string outputOf(const std::vector<std::string>& arguments)
{
    // The views made here point into arguments, which outlives the call.
    const Outcome outcome = runWith({arguments.begin(), arguments.end()});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    return outcome.out;
}

std::vector<std::string> argumentsOf(const PinnedBatch& batch)
{
    std::vector<std::string> arguments{"--format", "jsonl",
                                       "--seed",   std::to_string(batch.seed),
                                       "--first",  std::to_string(batch.first),
                                       "-n",       std::to_string(batch.count()),
                                       "--gender", batch.gender};
    // A switch is passed only when the batch has it on, as these options take no value.
    for (const auto& [on, name] :
         {std::pair{batch.secret, "--secret"}, std::pair{batch.clean, "--clean"},
          std::pair{batch.unique, "--unique"}})
        if (on)
            arguments.emplace_back(name);
    return arguments;
}

class CompanionSeam : public testing::TestWithParam<PinnedBatch> {};

TEST_P(CompanionSeam, GivesThePinnedEntries)
{
    const PinnedBatch& batch = GetParam();
    // A pinned position counts from the batch's first line, not from entry 0 of the seed: with
    // --first 100, position 2 is entry 102. The size is asserted first because the positions index
    // lines unchecked.
    const std::vector<std::string> lines = linesOf(outputOf(argumentsOf(batch)));
    ASSERT_EQ(lines.size(), batch.count());
    for (const auto& pinned : batch.entries)
        ASSERT_EQ(lines[pinned.position], pinned.line) << "entry " << pinned.position;
}

INSTANTIATE_TEST_SUITE_P(Pinned, CompanionSeam, testing::ValuesIn(testing_support::pinnedBatches()),
                         [](const testing::TestParamInfo<PinnedBatch>& row) {
                             // The name becomes part of the test's name, so gtest needs it unique
                             // and made of letters, digits and underscores.
                             return row.param.name;
                         });

// With --clean too entry i is the same in every format and in every part of a
// batch made with --first: here 3,000 entries, a few of them drawn again.
TEST(CompanionClean, EntriesAreTheSameInEveryFormatAndPart)
{
    // Takes its arguments by value to append the options all the runs share; the seed must be the
    // same for the outputs to be comparable.
    const auto run = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--seed", "12", "--secret", "--clean"});
        return outputOf(arguments);
    };
    const std::string names = run({"-n", "3000", "--format", "names"});
    const std::vector<std::string> lines = linesOf(names);
    ASSERT_EQ(lines.size(), 3000u);
    // The same batch without --clean must differ, or no entry was drawn again and the comparisons
    // below would show nothing about redrawing.
    ASSERT_NE(names, outputOf({"--seed", "12", "--secret", "-n", "3000", "--format", "names"}))
        << "the batch should hold entries drawn again";

    // The parts cover entries 0 to 999, 1000 alone, and 1001 to 2999. A redraw that shifted later
    // entries, or depended on earlier ones, would break the joined text.
    EXPECT_EQ(run({"-n", "1000", "--format", "names"}) +
                  run({"--first", "1000", "-n", "1", "--format", "names"}) +
                  run({"--first", "1001", "-n", "1999", "--format", "names"}),
              names);
    std::vector<std::string> fromTsv, fromText;
    for (std::string line : linesOf(run({"-n", "3000", "--format", "tsv"}))) {
        // Only the first tab, between given and family name, becomes a space; the one before the
        // secret name stays, as in the names format.
        line[line.find('\t')] = ' ';
        fromTsv.push_back(line);
    }
    const std::vector<std::string> text = linesOf(run({"-n", "3000"}));
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        fromText.push_back(text[i] + '\t' + text[i + 1]);
    EXPECT_EQ(fromTsv, lines);
    EXPECT_EQ(fromText, lines);
}

// One set of options and the number of different clean entries it allows. The size needs 64 bits,
// as the secret cases run to hundreds of billions.
struct SpaceCase {
    const char* name;
    std::vector<std::string_view> options;
    std::uint64_t size;
};

// gtest calls this to show a parameter; without it a failure would print the struct's raw bytes.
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
    // Writing to a pipe without a reader would otherwise kill the whole test process by signal
    // instead of failing with an error the companion can handle.
    std::signal(SIGPIPE, SIG_IGN);
    for (const std::uint64_t count : {GetParam().size, GetParam().size + 1}) {
        // Named, not a temporary, because arguments keeps a view of it until the run is over.
        const std::string shown = std::to_string(count);
        std::vector<std::string_view> arguments{"--unique", "--clean", "-n", shown};
        arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // Closed before the run, so that the very first write fails.
        close(pipeEnds[0]);
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err(std::tmpfile(), &std::fclose);
        const int status = runCompanion(arguments, pipeEnds[1], err.get());
        close(pipeEnds[1]);
        std::fflush(err.get());
        std::rewind(err.get());
        // Zeroed, and read one byte short of its size, so the message is always terminated.
        char message[200] = {};
        [[maybe_unused]] const std::size_t n =
            std::fread(message, 1, sizeof message - 1, err.get());
        // For Male, 245000 must be taken in silence, and 245001 refused with status 2 and a
        // message naming both numbers.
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

// The sizes check one another: Any is Male plus Female, 245000 + 241325 = 486325, and --secret
// multiplies each by 1989997. A change to the word tables or to what --clean rejects can change
// them.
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
