#include "FolderSnapshot.h"
#include "SheetErrorPrinter.h"
#include "SheetOfLines.h"
#include "TempFolder.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/qt/SheetSaving.h"

#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace korvellin {
namespace {

using testing_support::fileContents;
using testing_support::sheetOfLines;
using testing_support::snapshot;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// Large enough to be written in many pieces everywhere but the rewrite.
constexpr int NewLines = 20000;
constexpr int OldLines = 30000;

// A real save in a process of its own (the killed_save helper), met by a signal
// while it rewrites a file with two names in place. A signal that asks the
// program to end waits until the file is whole; a kill leaves the whole old text
// beside the file, as NAME~, readable by the file's owner.
struct KillCase {
    const char* name;
    int signal;
    const char* moment; // see the helper
    bool fromOutside;   // sent by the test while the helper waits at the moment
    // Saved by a member of the file's group, who may write it but not give a
    // copy the owner's name: the copy then has the file's group and permissions.
    bool byAGroupMember = false;
};

// Users of the test's own, with no real account behind them.
constexpr uid_t Saver = 12345;
constexpr uid_t Owner = 23456;
constexpr gid_t SharedGroup = 12345;
constexpr gid_t SaversOwnGroup = 34567;
const char* const SetPriv = "/usr/bin/setpriv";

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs the helper and gives its wait status; -1 if it could not be run or did not
// say it reached the moment it waits at.
int runKilledSave(const fs::path& target, const KillCase& c)
{
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const std::string lines = std::to_string(NewLines);
    const std::string signal = std::to_string(c.fromOutside ? 0 : c.signal);
    const std::string helper = KILLED_SAVE;
    std::vector<std::string> arguments{helper, target.string(), lines, signal, c.moment};
    if (c.byAGroupMember)
        arguments.insert(arguments.begin(), {SetPriv, "--reuid=" + std::to_string(Saver),
                                             "--regid=" + std::to_string(SaversOwnGroup),
                                             "--groups=" + std::to_string(SharedGroup)});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (spawned != 0)
        return -1;
    bool reached = !c.fromOutside;
    if (c.fromOutside) {
        // The helper ends itself after a minute; this waits a little less.
        pollfd said{fromChild[0], POLLIN, 0};
        char word[16] = {};
        reached = ::poll(&said, 1, 50000) == 1 && ::read(fromChild[0], word, sizeof word) > 0 &&
                  std::string(word).starts_with("rewriting");
        ::kill(child, c.signal);
        if (c.signal != SIGKILL)
            (void)!::write(toChild[1], "\n", 1);
    }
    ::close(toChild[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fromChild[0]);
    return reached ? status : -1;
}

class KilledSave : public testing::TestWithParam<KillCase> {};

TEST_P(KilledSave, LeavesTheFileWholeOrItsOldTextBesideIt)
{
    const KillCase& c = GetParam();
    if (c.byAGroupMember && (::geteuid() != 0 || ::access(SetPriv, X_OK) != 0))
        GTEST_SKIP() << "needs root and setpriv, to save as a member of the file's group";
    const TempFolder folder;
    const fs::path target = folder / "names.rtf";
    const fs::path link = folder / "link.rtf";
    const fs::path copy = folder / "names.rtf~";
    const std::string oldText = rtfDocument(sheetOfLines(OldLines));
    const std::string newText = rtfDocument(sheetOfLines(NewLines));
    std::ofstream(target, std::ios::binary) << oldText;
    fs::create_hard_link(target, link);
    // Another user's file in a shared folder.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(target.c_str(), Owner, SharedGroup), 0);
    }
    ASSERT_EQ(::chmod(target.c_str(), c.byAGroupMember ? 0660 : 0640), 0);
    fs::permissions(folder.path(), fs::perms(01777));

    const int status = runKilledSave(target, c);

    ASSERT_TRUE(status != -1 && WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), c.signal);
    struct stat file {};
    struct stat other {};
    ASSERT_EQ(::stat(target.c_str(), &file), 0);
    ASSERT_EQ(::stat(link.c_str(), &other), 0);
    EXPECT_EQ(file.st_ino, other.st_ino);
    EXPECT_EQ(file.st_nlink, 2u);
    const bool rewriting = c.signal == SIGKILL && std::string(c.moment) != "copy";
    // Compared whole, but not printed: a difference would fill the screen.
    if (c.signal != SIGKILL) {
        EXPECT_TRUE(fileContents(target) == newText) << "the file is not the new text";
    } else if (!rewriting) {
        EXPECT_TRUE(fileContents(target) == oldText) << "the file is not the old text";
        EXPECT_FALSE(fs::exists(copy));
    } else {
        EXPECT_TRUE(fileContents(copy) == oldText) << "the copy is not the old text";
        struct stat kept {};
        ASSERT_EQ(::stat(copy.c_str(), &kept), 0);
        EXPECT_EQ(kept.st_uid, c.byAGroupMember ? Saver : file.st_uid);
        EXPECT_EQ(kept.st_gid, file.st_gid);
        EXPECT_EQ(kept.st_mode, file.st_mode);
    }

    // The next save that succeeds leaves the file and its link, and nothing else.
    const SheetContent again = sheetOfLines(3);
    ASSERT_EQ(saveSheetAsRtf(again, QString::fromStdString(target.string())), std::nullopt);
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{target.string(), rtfDocument(again)},
                                                  {link.string(), rtfDocument(again)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Kills, KilledSave,
    testing::Values(KillCase{"TermWhileCopying", SIGTERM, "copy", false},
                    KillCase{"TermAtTheFirstWrite", SIGTERM, "first", false},
                    KillCase{"TermHalfWay", SIGTERM, "half", false},
                    KillCase{"TermAtTheLastWrite", SIGTERM, "last", false},
                    KillCase{"InterruptHalfWay", SIGINT, "half", false},
                    KillCase{"HangUpHalfWay", SIGHUP, "half", false},
                    KillCase{"TermFromOutside", SIGTERM, "wait", true},
                    KillCase{"KillWhileCopying", SIGKILL, "copy", false},
                    KillCase{"KillAtTheFirstWrite", SIGKILL, "first", false},
                    KillCase{"KillHalfWay", SIGKILL, "half", false},
                    KillCase{"KillAtTheLastWrite", SIGKILL, "last", false},
                    KillCase{"KillFromOutside", SIGKILL, "wait", true},
                    KillCase{"KillHalfWayInAGroupFolder", SIGKILL, "half", false, true},
                    KillCase{"TermHalfWayInAGroupFolder", SIGTERM, "half", false, true}),
    [](const testing::TestParamInfo<KillCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace korvellin
