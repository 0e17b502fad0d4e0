#include "sheet/qt/SheetSaving.h"

#include "FolderSnapshot.h"
#include "FullFileSystem.h"
#include "RunCommand.h"
#include "SheetErrorPrinter.h"
#include "SheetOfLines.h"
#include "TempFolder.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/qt/AtomicFileSave.h"

#include <QIODevice>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace korvellin {
namespace {

using testing_support::fileContents;
using testing_support::FullFileSystem;
using testing_support::runCommand;
using testing_support::sheetOfLines;
using testing_support::shellQuoted;
using testing_support::snapshot;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// Passes writes on to another device until it has taken a given number of bytes,
// then fails, as a full disk or a lost share would part-way through a save.
class FailingDevice final : public QIODevice {
public:
    FailingDevice(QIODevice& target, qint64 limit)
        : target_(target)
        , limit_(limit)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 taken = std::min(size, limit_ - written_);
        if (taken <= 0)
            return -1;
        written_ += target_.write(data, taken);
        return taken;
    }

private:
    QIODevice& target_;
    qint64 limit_;
    qint64 written_ = 0;
};

QString qPath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A name of 259 bytes, ".rtf" included: more than the usual file systems allow.
const std::string LongNameText = std::string(255, 'n') + ".rtf";
const char* const LongName = LongNameText.c_str();

const std::string OldContent = "{\\rtf1 the names saved last time, which must survive}";

TEST(SheetSaving, CreatesOrReplacesTheWholeFileWithTheRtf)
{
    const TempFolder folder;
    const fs::path target = folder / "names.rtf";
    std::ofstream(target, std::ios::binary) << std::string(1 << 20, 'x');
    const SheetContent content = sheetOfLines(3);

    EXPECT_EQ(saveSheetAsRtf(content, qPath(target)), std::nullopt);
    EXPECT_EQ(fileContents(target), rtfDocument(content));
    EXPECT_EQ(snapshot(folder.path()).size(), 1u); // no temporary file left beside it
}

enum class AtTarget { Nothing, OldFile, Folder };

struct FailureCase {
    const char* name;
    const char* target; // under the test's folder
    AtTarget existing;
    std::optional<qint64> deviceFailsAfter; // bytes; none: the device never fails
    const char* message;                    // %1 is the target's full path
    const char* reason;                     // the system's, as shown beneath the message
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetSavingFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SheetSavingFailure, ReportsTheProgramsMessageAndLeavesEverythingAsItWas)
{
    const FailureCase& c = GetParam();
    const TempFolder folder;
    const fs::path target = folder / c.target;
    if (c.existing == AtTarget::OldFile)
        std::ofstream(target, std::ios::binary) << OldContent;
    if (c.existing == AtTarget::Folder)
        fs::create_directory(target);
    const auto before = snapshot(folder.path());
    // Long enough to be written in several pieces, so a failure can fall between them.
    const SheetContent content = sheetOfLines(10000);

    const auto write = [&](QIODevice& file) {
        if (!c.deviceFailsAfter)
            return writeSheetAsRtf(content, file);
        FailingDevice failing(file, *c.deviceFailsAfter);
        return writeSheetAsRtf(content, failing);
    };
    const std::optional<SheetError> error =
        saveFileAtomically(qPath(target), write, rtfSaveMessages(qPath(target)));

    EXPECT_EQ(error, (SheetError{QString::fromLatin1(c.message).replace("%1", qPath(target)),
                                 QString::fromLatin1(c.reason)}));
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SheetSavingFailure,
    testing::Values(FailureCase{"FolderMissing",
                                "missing/names.rtf",
                                AtTarget::Nothing,
                                {},
                                "Cannot create file %1",
                                "No such file or directory"},
                    FailureCase{"TargetIsAFolder",
                                "names.rtf",
                                AtTarget::Folder,
                                {},
                                "Cannot create file %1",
                                "Is a directory"},
                    // The temporary file gets a name of its own; only the rename meets the limit.
                    FailureCase{"NameTooLong",
                                LongName,
                                AtTarget::Nothing,
                                {},
                                "Failed to Save Stream",
                                "File name too long"},
                    // A device that fails says nothing of why; the message still stands.
                    FailureCase{"WriteFailsAtOnce", "names.rtf", AtTarget::OldFile, 0,
                                "Failed to Save Stream", ""},
                    FailureCase{"WriteFailsInTheFirstPiece", "names.rtf", AtTarget::OldFile, 100,
                                "Failed to Save Stream", ""},
                    FailureCase{"WriteFailsInALaterPiece", "names.rtf", AtTarget::OldFile, 200000,
                                "Failed to Save Stream", ""}),
    [](const testing::TestParamInfo<FailureCase>& row) { return row.param.name; });

// A sheet that fits in Qt's write buffer reaches the disk only when the save ends,
// so the disk's refusal comes at the last moment, after every write succeeded.
struct FullDiskCase {
    const char* name;
    std::size_t freeBytes;
    int lines;
    bool hardLinked; // written in place, beside a copy of the old text
};

void PrintTo(const FullDiskCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetSavingOnAFullDisk : public testing::TestWithParam<FullDiskCase> {};

TEST_P(SheetSavingOnAFullDisk, KeepsTheOldFileAndSaysTheDiskIsFull)
{
    const FullDiskCase& c = GetParam();
    const FullFileSystem disk;
    if (!disk.unavailable().empty())
        GTEST_SKIP() << "no full file system to save on: " << disk.unavailable();
    const fs::path target = disk / "names.rtf";
    std::ofstream(target, std::ios::binary) << OldContent;
    if (c.hardLinked)
        fs::create_hard_link(target, disk / "link.rtf");
    disk.fillLeaving(c.freeBytes);
    const SheetContent content = sheetOfLines(c.lines);
    ASSERT_GT(rtfDocument(content).size(), disk.freeBytes()) << "the sheet must not fit";
    const auto before = snapshot(disk.path());

    EXPECT_EQ(saveSheetAsRtf(content, qPath(target)),
              (SheetError{"Failed to Save Stream", "No space left on device"}));
    EXPECT_EQ(snapshot(disk.path()), before);
}

INSTANTIATE_TEST_SUITE_P(FullDisk, SheetSavingOnAFullDisk,
                         testing::Values(FullDiskCase{"NoByteFree", 0, 500, false},
                                         FullDiskCase{"AFewKilobytesFree", 8192, 500, false},
                                         FullDiskCase{"LongerThanTheBuffer", 8192, 5000, false},
                                         FullDiskCase{"InPlaceNoByteFree", 0, 500, true},
                                         FullDiskCase{"InPlaceAFewKilobytesFree", 8192, 500, true}),
                         [](const testing::TestParamInfo<FullDiskCase>& row) {
                             return std::string(row.param.name);
                         });

std::optional<SheetError> saveWith(const fs::path& target, const SheetContent& content,
                                   const SaveSystemCalls& calls = {})
{
    return saveFileAtomically(
        qPath(target), [&content](QIODevice& file) { return writeSheetAsRtf(content, file); },
        rtfSaveMessages(qPath(target)), calls);
}

// Failures that a real disk seldom shows, put in through the save's system calls.
// Each fake counts its calls, so that a row can fail the nth one only.
int callsSoFar = 0;
int failingCall = 1;
int failingErrno = EIO;

bool failsNow()
{
    if (++callsSoFar != failingCall)
        return false;
    errno = failingErrno;
    return true;
}

int failingFsync(int fd)
{
    return failsNow() ? -1 : ::fsync(fd);
}

int failingFromThenOn(int fd)
{
    return ++callsSoFar >= failingCall ? (errno = failingErrno, -1) : ::fsync(fd);
}

int statOneByteShort(int fd, struct stat* status)
{
    const int result = ::fstat(fd, status);
    status->st_size -= 1;
    return result;
}

int statOneByteLong(int fd, struct stat* status)
{
    const int result = ::fstat(fd, status);
    status->st_size += 1;
    return result;
}

// Only root may give a file away; everyone may keep their own.
int chownAsAUser(int fd, uid_t owner, gid_t group)
{
    if (owner != uid_t(-1) && owner != ::geteuid()) {
        errno = EPERM;
        return -1;
    }
    return ::fchown(fd, owner, group);
}

SaveSystemCalls withFileSync(int (*fsyncFile)(int))
{
    SaveSystemCalls calls;
    calls.fsyncFile = fsyncFile;
    return calls;
}

struct InjectedCase {
    const char* name;
    SaveSystemCalls calls;
    int failingCall;
    int failingErrno;
    const char* reason; // nullptr: the save succeeds
    bool replaced;      // whether the file holds the new text afterwards
};

void PrintTo(const InjectedCase& c, std::ostream* os)
{
    *os << c.name;
}

SaveSystemCalls withFolderSync(int (*fsyncFolder)(int))
{
    SaveSystemCalls calls;
    calls.fsyncFolder = fsyncFolder;
    return calls;
}

SaveSystemCalls withStat(int (*fstat)(int, struct stat*))
{
    SaveSystemCalls calls;
    calls.fstat = fstat;
    return calls;
}

class SheetSavingInjected : public testing::TestWithParam<InjectedCase> {};

TEST_P(SheetSavingInjected, SaysWhatTheSystemSaidAndKeepsTheOldFileUntilTheNewIsWhole)
{
    const InjectedCase& c = GetParam();
    callsSoFar = 0;
    failingCall = c.failingCall;
    failingErrno = c.failingErrno;
    const TempFolder folder;
    const fs::path target = folder / "names.rtf";
    std::ofstream(target, std::ios::binary) << OldContent;
    const SheetContent content = sheetOfLines(3);

    const auto error = saveWith(target, content, c.calls);

    if (c.reason)
        EXPECT_EQ(error, (SheetError{"Failed to Save Stream", QString::fromLatin1(c.reason)}));
    else
        EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{
                  {target.string(), c.replaced ? rtfDocument(content) : OldContent}}));
}

INSTANTIATE_TEST_SUITE_P(
    Injected, SheetSavingInjected,
    testing::Values(InjectedCase{"NewFileNotSynced", withFileSync(failingFsync), 1, EIO,
                                 "Input/output error", false},
                    InjectedCase{"NewFileShorterOnDisk", withStat(statOneByteShort), 0, 0, "",
                                 false},
                    InjectedCase{"NewFileLongerOnDisk", withStat(statOneByteLong), 0, 0, "", false},
                    // Some file systems cannot sync a folder at all; the file itself is synced.
                    InjectedCase{"FolderSyncUnsupported", withFolderSync(failingFsync), 1, EINVAL,
                                 nullptr, true},
                    InjectedCase{"FolderSyncNotSupported", withFolderSync(failingFsync), 1, ENOTSUP,
                                 nullptr, true},
                    InjectedCase{"FolderSyncFails", withFolderSync(failingFsync), 1, EIO,
                                 "Input/output error", true}),
    [](const testing::TestParamInfo<InjectedCase>& row) { return std::string(row.param.name); });

// Up to the usual limit of 255 bytes, which leaves no room for a helper name made
// by adding to the target's.
class SheetSavingLongName : public testing::TestWithParam<int> {};

TEST_P(SheetSavingLongName, ReplacesAFileWhoseNameIsAsLongAsTheFolderAllows)
{
    const TempFolder folder;
    const fs::path target = folder / (std::string(std::size_t(GetParam()) - 4, 'n') + ".rtf");
    ASSERT_EQ(saveWith(target, sheetOfLines(1)), std::nullopt);
    const SheetContent content = sheetOfLines(2);

    EXPECT_EQ(saveWith(target, content), std::nullopt);
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{target.string(), rtfDocument(content)}}));
}

INSTANTIATE_TEST_SUITE_P(LongNames, SheetSavingLongName, testing::Values(200, 248, 251, 254, 255),
                         [](const testing::TestParamInfo<int>& row) {
                             return "Bytes" + std::to_string(row.param);
                         });

// What is under the name is not a file that a save may replace: it is left alone,
// and never opened (a FIFO without a reader would block).
struct NodeCase {
    const char* name;
    mode_t type;
};

void PrintTo(const NodeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetSavingOverANode : public testing::TestWithParam<NodeCase> {};

TEST_P(SheetSavingOverANode, RefusesAndLeavesTheNodeAsItWas)
{
    const NodeCase& c = GetParam();
    const TempFolder folder;
    const fs::path target = folder / "names.rtf";
    // The numbers of the null device, as someone typing /dev/null would meet it.
    if (::mknod(target.c_str(), c.type | 0666, c.type == S_IFIFO ? 0 : makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make the node: " << std::strerror(errno);
    struct stat before {};
    ::lstat(target.c_str(), &before);

    EXPECT_EQ(
        saveWith(target, sheetOfLines(3)),
        (SheetError{"Cannot save over " + qPath(target) + ", which is not an ordinary file", {}}));
    struct stat after {};
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & S_IFMT, c.type);
    // Counted, not read: reading the FIFO would block.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Nodes, SheetSavingOverANode,
                         testing::Values(NodeCase{"Fifo", S_IFIFO},
                                         NodeCase{"CharacterDevice", S_IFCHR}),
                         [](const testing::TestParamInfo<NodeCase>& row) {
                             return std::string(row.param.name);
                         });

// A user of the test's own, with no real account behind it.
constexpr uid_t OtherUser = 12345;
constexpr gid_t OtherGroup = 12345;

// Runs a save as OtherUser in a child process and gives back what it reported.
std::string saveAsOtherUser(const fs::path& target, const SheetContent& content,
                            const SaveSystemCalls& calls = {})
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(OtherGroup) != 0 || ::setuid(OtherUser) != 0)
            ::_exit(2);
        const auto error = saveWith(target, content, calls);
        const std::string said =
            error ? (error->message + " / " + error->reason).toStdString() : "saved";
        const bool sent = ::write(channel[1], said.data(), said.size()) == ssize_t(said.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, std::size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

// In a folder the user may not write, a file they may write is rewritten where it
// is; otherwise the folder is named as what refused.
struct LockedFolderCase {
    const char* name;
    std::optional<uid_t> fileOwner; // none: no file yet
    mode_t mode;
    bool saved;
};

void PrintTo(const LockedFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetSavingInALockedFolder : public testing::TestWithParam<LockedFolderCase> {};

TEST_P(SheetSavingInALockedFolder, RewritesAWritableFileOrNamesTheFolder)
{
    const LockedFolderCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to save as another user";
    const TempFolder folder;
    fs::permissions(folder.path(), fs::perms(0755));
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms(0755));
    const fs::path target = shared / "names.rtf";
    if (c.fileOwner) {
        std::ofstream(target, std::ios::binary) << OldContent;
        ASSERT_EQ(::chown(target.c_str(), *c.fileOwner, *c.fileOwner), 0);
        fs::permissions(target, fs::perms(c.mode));
    }
    auto expected = snapshot(folder.path());
    const SheetContent content = sheetOfLines(3);

    if (c.saved) {
        EXPECT_EQ(saveAsOtherUser(target, content), "saved");
        expected[target.string()] = rtfDocument(content);
    } else {
        EXPECT_EQ(saveAsOtherUser(target, content),
                  "Cannot write to the folder " + shared.string() + " / Permission denied");
    }
    EXPECT_EQ(snapshot(folder.path()), expected);
    if (c.fileOwner) {
        struct stat after {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, *c.fileOwner);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
}

INSTANTIATE_TEST_SUITE_P(LockedFolders, SheetSavingInALockedFolder,
                         testing::Values(LockedFolderCase{"NewFile", std::nullopt, 0, false},
                                         LockedFolderCase{"OwnFile", OtherUser, 0644, true},
                                         LockedFolderCase{"AnothersFileOpenToAll", 0, 0666, true},
                                         LockedFolderCase{"AnothersFile", 0, 0644, false},
                                         LockedFolderCase{"OwnFileReadOnly", OtherUser, 0444,
                                                          false}),
                         [](const testing::TestParamInfo<LockedFolderCase>& row) {
                             return std::string(row.param.name);
                         });

// A file system that takes no extended attribute on a new file.
int refusingAttributes(int, const char*, const void*, std::size_t, int)
{
    errno = ENOTSUP;
    return -1;
}

// The file's access control list and its users' attributes stay with the new
// text; where the new file cannot take them, the file is rewritten in place,
// which keeps them.
struct AttributeCase {
    const char* name;
    int (*fsetxattr)(int, const char*, const void*, std::size_t, int);
    bool inPlace;
};

void PrintTo(const AttributeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetSavingAttributes : public testing::TestWithParam<AttributeCase> {};

std::string accessList(const fs::path& file)
{
    return runCommand("timeout 20 getfacl --omit-header --numeric " + shellQuoted(file.string()) +
                      " 2>&1")
        .out;
}

TEST_P(SheetSavingAttributes, KeepsTheAccessListAndTheUsersAttributes)
{
    const AttributeCase& c = GetParam();
    const TempFolder folder;
    const fs::path target = folder / "names.rtf";
    std::ofstream(target, std::ios::binary) << OldContent;
    const std::string comment = "names for the third hall";
    if (::setxattr(target.c_str(), "user.comment", comment.data(), comment.size(), 0) != 0)
        GTEST_SKIP() << "the file system takes no user attribute: " << std::strerror(errno);
    if (runCommand("timeout 20 setfacl -m u:" + std::to_string(OtherUser) + ":rw " +
                   shellQuoted(target.string()) + " 2>&1")
            .status != 0)
        GTEST_SKIP() << "no access control list to set (is setfacl there?)";
    const std::string before = accessList(target);
    ASSERT_NE(before.find("user:" + std::to_string(OtherUser) + ":rw-"), std::string::npos)
        << before;
    struct stat old {};
    ::stat(target.c_str(), &old);
    SaveSystemCalls calls;
    calls.fsetxattr = c.fsetxattr;
    const SheetContent content = sheetOfLines(3);

    EXPECT_EQ(saveWith(target, content, calls), std::nullopt);
    EXPECT_EQ(accessList(target), before);
    char kept[64] = {};
    EXPECT_EQ(::getxattr(target.c_str(), "user.comment", kept, sizeof kept),
              ssize_t(comment.size()));
    EXPECT_EQ(kept, comment);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino == old.st_ino, c.inPlace);
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{target.string(), rtfDocument(content)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, SheetSavingAttributes,
    testing::Values(AttributeCase{"CarriedToTheNewFile", ::fsetxattr, false},
                    AttributeCase{"RefusedByTheNewFile", refusingAttributes, true}),
    [](const testing::TestParamInfo<AttributeCase>& row) { return std::string(row.param.name); });

// A locked folder takes no copy of the old text: a failed rewrite puts it back
// from memory, and says the file is incomplete when even that fails.
struct LockedFolderFailureCase {
    const char* name;
    int (*fsync)(int fd); // its calls: the rewrite's sync, the put back's
    const char* reason;
};

void PrintTo(const LockedFolderFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetSavingInALockedFolderFails : public testing::TestWithParam<LockedFolderFailureCase> {};

TEST_P(SheetSavingInALockedFolderFails, PutsTheOldTextBackOrSaysTheFileIsIncomplete)
{
    const LockedFolderFailureCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to save as another user";
    callsSoFar = 0;
    failingCall = 1;
    failingErrno = EIO;
    const TempFolder folder;
    fs::permissions(folder.path(), fs::perms(0755));
    const fs::path target = folder / "names.rtf";
    std::ofstream(target, std::ios::binary) << OldContent;
    ASSERT_EQ(::chown(target.c_str(), OtherUser, OtherGroup), 0);

    EXPECT_EQ(saveAsOtherUser(target, sheetOfLines(3), withFileSync(c.fsync)),
              std::string("Failed to Save Stream / ") + c.reason);
    // Written back in both; only its sync failed in the second.
    EXPECT_EQ(fileContents(target), OldContent);
    EXPECT_EQ(snapshot(folder.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    LockedFolderFailures, SheetSavingInALockedFolderFails,
    testing::Values(LockedFolderFailureCase{"RewriteNotSynced", failingFsync, "Input/output error"},
                    LockedFolderFailureCase{"NothingCanBeSynced", failingFromThenOn,
                                            "The file is incomplete: Input/output error"}),
    [](const testing::TestParamInfo<LockedFolderFailureCase>& row) {
        return std::string(row.param.name);
    });

// The old file's owner, group, permissions and other names stay with the new text.
struct OwnerCase {
    const char* name;
    mode_t mode;
    bool hardLink;
    int (*fchown)(int, uid_t, gid_t);
    bool inPlace;
};

void PrintTo(const OwnerCase& c, std::ostream* os)
{
    *os << c.name;
}

class SheetSavingOwner : public testing::TestWithParam<OwnerCase> {};

TEST_P(SheetSavingOwner, KeepsOwnerGroupModeAndLinks)
{
    const OwnerCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give a file to another user";
    const TempFolder folder;
    const fs::path target = folder / "names.rtf";
    const fs::path link = folder / "link.rtf";
    std::ofstream(target, std::ios::binary) << OldContent;
    ASSERT_EQ(::chown(target.c_str(), OtherUser, OtherGroup), 0);
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    if (c.hardLink)
        fs::create_hard_link(target, link);
    struct stat before {};
    ::stat(target.c_str(), &before);
    SaveSystemCalls calls;
    calls.fchown = c.fchown;
    const SheetContent content = sheetOfLines(3);

    EXPECT_EQ(saveWith(target, content, calls), std::nullopt);
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, OtherUser);
    EXPECT_EQ(after.st_gid, OtherGroup);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
    std::map<std::string, std::string> expected{{target.string(), rtfDocument(content)}};
    if (c.hardLink)
        expected[link.string()] = rtfDocument(content);
    EXPECT_EQ(snapshot(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, SheetSavingOwner,
    testing::Values(OwnerCase{"AnotherUsersFile", 0640, false, ::fchown, false},
                    OwnerCase{"SetGroupId", 02664, false, ::fchown, false},
                    OwnerCase{"HardLinked", 0644, true, ::fchown, true},
                    OwnerCase{"OwnerCannotBeGiven", 0640, false, chownAsAUser, true}),
    [](const testing::TestParamInfo<OwnerCase>& row) { return std::string(row.param.name); });

// Written in place, a failure part-way puts the old text back from memory and
// removes its copy; only when that fails too is the copy left, and named.
struct InPlaceFailureCase {
    const char* name;
    SaveSystemCalls calls;
    int failingCall; // of the copy and of the file: the copy's, the rewrite's, the put back's
    int failingErrno;
    const char* reason; // nullptr: the copy is kept and named
};

void PrintTo(const InPlaceFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

ssize_t failingPwrite(int fd, const void* bytes, std::size_t size, off_t offset)
{
    return failsNow() ? -1 : ::pwrite(fd, bytes, size, offset);
}

SaveSystemCalls failingWrites()
{
    SaveSystemCalls calls;
    calls.pwrite = failingPwrite;
    return calls;
}

class SheetSavingInPlace : public testing::TestWithParam<InPlaceFailureCase> {};

TEST_P(SheetSavingInPlace, NeverLosesTheOldText)
{
    const InPlaceFailureCase& c = GetParam();
    callsSoFar = 0;
    failingCall = c.failingCall;
    failingErrno = c.failingErrno;
    const TempFolder folder;
    const fs::path target = folder / "names.rtf";
    std::ofstream(target, std::ios::binary) << OldContent;
    fs::create_hard_link(target, folder / "link.rtf");
    const auto before = snapshot(folder.path());

    const auto error = saveWith(target, sheetOfLines(3), c.calls);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Failed to Save Stream");
    if (c.reason) {
        EXPECT_EQ(error->reason, c.reason);
        EXPECT_EQ(snapshot(folder.path()), before);
    } else {
        const fs::path copy = folder / "names.rtf~";
        EXPECT_EQ(error->reason,
                  "The file is incomplete; what it held before is kept in " + qPath(copy));
        EXPECT_EQ(fileContents(copy), OldContent);
        EXPECT_EQ(snapshot(folder.path()).size(), before.size() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    InPlace, SheetSavingInPlace,
    testing::Values(InPlaceFailureCase{"CopyNotSynced", withFileSync(failingFsync), 1, EIO,
                                       "Input/output error"},
                    InPlaceFailureCase{"CopyFindsTheDiskFull", failingWrites(), 1, ENOSPC,
                                       "No space left on device"},
                    InPlaceFailureCase{"CopyFolderNotSynced", withFolderSync(failingFsync), 1, EIO,
                                       "Input/output error"},
                    InPlaceFailureCase{"RewriteFindsTheDiskFull", failingWrites(), 2, ENOSPC,
                                       "No space left on device"},
                    InPlaceFailureCase{"RewriteNotSynced", withFileSync(failingFsync), 2, EIO,
                                       "Input/output error"},
                    InPlaceFailureCase{"NothingCanBeSynced", withFileSync(failingFromThenOn), 2,
                                       EIO, nullptr}),
    [](const testing::TestParamInfo<InPlaceFailureCase>& row) {
        return std::string(row.param.name);
    });

// The copy's name is cut to fit the folder's limit, as the temporary files' are.
TEST(SheetSaving, KeepsTheCopyOfAFileWhoseNameIsAsLongAsTheFolderAllows)
{
    callsSoFar = 0;
    failingCall = 2; // the rewrite's sync, and the put back's
    failingErrno = EIO;
    const TempFolder folder;
    const std::string name = std::string(251, 'n') + ".rtf";
    const fs::path target = folder / name;
    std::ofstream(target, std::ios::binary) << OldContent;
    fs::create_hard_link(target, folder / "link.rtf");

    const auto error = saveWith(target, sheetOfLines(3), withFileSync(failingFromThenOn));

    const fs::path copy = folder / (name.substr(0, 254) + "~");
    EXPECT_EQ(error, (SheetError{"Failed to Save Stream",
                                 "The file is incomplete; what it held before is kept in " +
                                     qPath(copy)}));
    EXPECT_EQ(fileContents(copy), OldContent);
}

// A save killed part-way leaves its temporary file, and an in-place save its copy
// of the old text; the next save of the same name removes them, and nothing else.
TEST(SheetSaving, RemovesTheLeftoversOfItsOwnKilledSaves)
{
    const TempFolder folder;
    const fs::path target = folder / "names.rtf";
    std::ofstream(target, std::ios::binary) << OldContent;
    for (const char* leftover :
         {".korvellin-new-names.rtf-k1lled", ".korvellin-old-names.rtf-k1lled", "names.rtf~"})
        std::ofstream(folder / leftover, std::ios::binary) << "half";
    const std::map<std::string, std::string> kept{
        {(folder / ".korvellin-new-other.rtf-k1lled").string(), "another name's"},
        {(folder / ".korvellin-new-names.rtf-saving").string(), "a save going on"},
        {(folder / ".korvellin-new-names.rtf-toolong").string(), "not one of ours"},
        {(folder / "names.rtf-k1lled").string(), "the user's"}};
    for (const auto& [path, text] : kept)
        std::ofstream(path, std::ios::binary) << text;
    const int saving = ::open((folder / ".korvellin-new-names.rtf-saving").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(saving, LOCK_EX), 0);
    const SheetContent content = sheetOfLines(3);

    EXPECT_EQ(saveWith(target, content), std::nullopt);
    ::close(saving);
    auto expected = kept;
    expected[target.string()] = rtfDocument(content);
    EXPECT_EQ(snapshot(folder.path()), expected);
}

} // namespace
} // namespace korvellin
