// --learn as the companion runs it: the set it writes loads and makes the
// entries of the set learned in memory, and a list it cannot learn from is told
// on standard error with nothing written.

#include "CompanionRun.h"
#include "TempFolder.h"
#include "cli/ShownArgument.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"
#include "generator/sets/SetLearner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace korvellin::cli {
namespace {

const std::string RiverFolk = std::string(KORVELLIN_LEARNING_LISTS) + "/river-folk.txt";

// Binary mode hands back the bytes as they are on disk, which matters because a caller searches
// the text for names together with their line ends. A file that cannot be opened gives an empty
// text and no error here.
std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Learn, WritesASetThatLoadsAndMakesTheLearnedEntries)
{
    const Outcome outcome = runWith({"--learn", RiverFolk});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    // The first line of the set repeats the path just as it was given on the command line, and
    // counts the names learned from.
    EXPECT_TRUE(outcome.out.starts_with("# A name set learned by korvellin-names from " +
                                        RiverFolk + ", 200 names.\n"))
        << outcome.out;

    auto written = parseNameSet(outcome.out, "learned.toml");
    // The message after << is evaluated only when the assertion fails, so std::get<SetFault> is
    // not reached while the variant holds a NameSet.
    ASSERT_TRUE(std::holds_alternative<NameSet>(written)) << std::get<SetFault>(written).message();
    const std::string list = fileText(RiverFolk);
    // The set is moved out of the variant, so `written` must not be read below this line.
    const SetComposer loaded(std::get<NameSet>(std::move(written)));
    // If learning gave anything but a NameSet, std::get would throw and so fail the test.
    const SetComposer inMemory(std::get<NameSet>(learnNameSet(list, RiverFolk)));
    // Both composers get the same arguments at each step, so a name that differs can come only
    // from the set: something was lost or changed between learning, writing and parsing.
    for (std::uint64_t index = 0; index < 2000; ++index) {
        const auto entry = loaded.entry(9, index, {});
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->givenName, inMemory.entry(9, index, {})->givenName) << index;
        // No made name may be one from the list. The newline ties the match to a line's end, so a
        // made name that is merely the beginning of a listed one does not count.
        ASSERT_EQ(list.find(entry->givenName + '\n'), std::string::npos) << entry->givenName;
    }
}

TEST(Learn, ASetThatCannotBeWrittenIsTold)
{
    // The list itself is good, so learning succeeds and the failure comes from the output. That
    // gives status 1, where a refused list or command line gives 2.
    const Outcome outcome = runOnFullDevice({"--learn", RiverFolk});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "korvellin-names: cannot write the names: No space left on device\n");
}

// The messages contain paths inside a folder that exists only while a test runs, so a case builds
// its arguments and its message in a function instead of holding finished strings.
struct RefusedCase {
    const char* name;
    // Makes the list in the folder, and gives the arguments and the message.
    std::function<std::pair<std::vector<std::string>, std::string>(
        const std::filesystem::path& folder)>
        make;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// reports, where it would otherwise dump the object's bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class LearnRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(LearnRefused, IsToldWithNothingWritten)
{
    const testing_support::TempFolder folder;
    const auto [arguments, message] = GetParam().make(folder.path());
    // The views point into the strings of `arguments`, which therefore has to stay alive until the
    // run is over.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const Outcome outcome = runWith(views);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, message);
}

std::string written(const std::filesystem::path& folder, const std::string& text)
{
    const std::string path = (folder / "names.txt").string();
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before anyone gets its path. Binary mode keeps "\r\n" and "\n" as the case wrote
    // them.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Ends the messages about a wrong command line; those about the list or its file come without it.
const std::string Try = "\nTry 'korvellin-names --help' for more information.\n";

INSTANTIATE_TEST_SUITE_P(
    Lists, LearnRefused,
    testing::Values(
        RefusedCase{"LineNotAName",
                    [](const auto& folder) {
                        const std::string path =
                            written(folder, "Thorin\r\n\r\nBa lin\r\nGim2li\r\n");
                        return std::pair{std::vector{std::string("--learn"), path},
                                         path + ":4:4: not a name: a name holds letters, and "
                                                "spaces, hyphens or apostrophes between them\n"};
                    }},
        RefusedCase{"NoListToLearnFrom",
                    [](const auto& folder) {
                        // "Oin" is a well-formed name and the empty line is no fault, so the list
                        // is refused only for having nothing long enough. This case also passes
                        // the path joined by '='.
                        const std::string path = written(folder, "Oin\n\n");
                        return std::pair{std::vector{"--learn=" + path},
                                         path + ": the list holds no name of two syllables or "
                                                "more to learn from\n"};
                    }},
        RefusedCase{"Missing",
                    [](const auto& folder) {
                        const std::string path = (folder / "missing.txt").string();
                        return std::pair{std::vector{std::string("--learn"), path},
                                         "korvellin-names: cannot read " + shownArgument(path) +
                                             ": No such file or directory\n"};
                    }},
        RefusedCase{"AFolder",
                    [](const auto& folder) {
                        return std::pair{std::vector{std::string("--learn"), folder.string()},
                                         "korvellin-names: cannot read " +
                                             shownArgument(folder.string()) + ": Is a directory\n"};
                    }},
        RefusedCase{"TooLarge",
                    [](const auto& folder) {
                        const std::string path = written(folder, "Thorin\n");
                        // One byte over the limit is the smallest size refused. The file grows by
                        // zero bytes, which are not letters, so expecting the size message also
                        // shows that the size is judged before the content.
                        std::filesystem::resize_file(path, MaximumSetFileBytes + 1);
                        return std::pair{std::vector{std::string("--learn"), path},
                                         path + ": a list of names may hold at most 16 MB\n"};
                    }},
        RefusedCase{"WithOptionsForEntries",
                    [](const auto&) {
                        // The message names the option as '-n', without the value attached to it.
                        return std::pair{std::vector<std::string>{"--learn", RiverFolk, "-n5"},
                                         "korvellin-names: option '--learn' takes no other "
                                         "option but '--help' and '--version', not '-n'" +
                                             Try};
                    }},
        RefusedCase{"NoFileName",
                    [](const auto&) {
                        // An '=' with nothing after it counts as a missing file name, not as a
                        // file with an empty name.
                        return std::pair{std::vector<std::string>{"--learn="},
                                         "korvellin-names: option '--learn' needs a file name" +
                                             Try};
                    }}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace korvellin::cli
