#include "SheetSaving.h"

#include "AtomicFileSave.h"
#include "FullFileSystem.h"
#include "RtfWriter.h"
#include "SheetErrorPrinter.h"
#include "TempFolder.h"

#include <QIODevice>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace korvellin {
namespace {

using testing_support::FullFileSystem;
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

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every entry under a folder, with the bytes of each file: what a failed save must
// leave exactly as it found it.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries[entry.path().string()] = entry.is_directory() ? "<folder>" : readFile(entry.path());
    return entries;
}

QString qPath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

SheetContent sheetOfLines(int count)
{
    SheetContent content;
    for (int i = 0; i < count; ++i)
        content.push_back(
            {{{"Gimli Axebearer {" + std::to_string(i) + "}", baseFormat()}}, baseFormat()});
    return content;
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
    EXPECT_EQ(readFile(target), rtfDocument(content));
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
                                "Filename refers to a directory"},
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
    disk.fillLeaving(c.freeBytes);
    const SheetContent content = sheetOfLines(c.lines);
    ASSERT_GT(rtfDocument(content).size(), disk.freeBytes()) << "the sheet must not fit";
    const auto before = snapshot(disk.path());

    EXPECT_EQ(saveSheetAsRtf(content, qPath(target)),
              (SheetError{"Failed to Save Stream", "No space left on device"}));
    EXPECT_EQ(snapshot(disk.path()), before);
}

INSTANTIATE_TEST_SUITE_P(FullDisk, SheetSavingOnAFullDisk,
                         testing::Values(FullDiskCase{"NoByteFree", 0, 500},
                                         FullDiskCase{"AFewKilobytesFree", 8192, 500},
                                         FullDiskCase{"LongerThanTheBuffer", 8192, 5000}),
                         [](const testing::TestParamInfo<FullDiskCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace korvellin
