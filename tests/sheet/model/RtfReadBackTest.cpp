// What the writer produces, read back by unrtf, an RTF reader that shares no code
// with ours. unrtf is driven by the tag file in unrtf/, which marks faces, sizes,
// breaks, forced spaces and Unicode characters so that its output can be parsed.
//
// What unrtf cannot tell us: it writes \par and \line both as one line break, a
// \tab as forced spaces up to its own tab stop, collapses runs of spaces, hands
// out each \u unit alone (so a surrogate pair comes back as its two units, which
// are checked), and drops escaped characters from face names in the font table.
// The texts below therefore use single spaces, and a paragraph end and a line break
// both read back as '\n'.
//
// LibreOffice Writer, run headless, reads the same files as a word processor
// does: it converts them to flat OpenDocument, whose paragraphs libreoffice/
// paragraphs.py lists with each run's face and size resolved through the styles.

#include "RunCommand.h"
#include "TempFolder.h"
#include "sheet/model/PlainSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/run/GenerationRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvellin {
namespace {

using testing_support::runCommand;
using testing_support::shellQuoted;
using testing_support::TempFolder;

struct ReadRun {
    std::string face;
    int size = 0;
    std::string text;

    friend bool operator==(const ReadRun& a, const ReadRun& b)
    {
        return sameFace(a.face, b.face) && a.size == b.size && a.text == b.text;
    }
    friend std::ostream& operator<<(std::ostream& os, const ReadRun& run)
    {
        return os << "{" << run.face << " " << run.size << " \"" << run.text << "\"}";
    }
};

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Adds text in a format, joining it to the last run when the format is the same.
void appendRead(std::vector<ReadRun>& runs, const std::string& face, int size,
                const std::string& text)
{
    if (text.empty())
        return;
    if (runs.empty() || !sameFace(runs.back().face, face) || runs.back().size != size)
        runs.push_back({face, size, {}});
    runs.back().text += text;
}

// unrtf's tagged output as runs of text in the format in force around them.
std::vector<ReadRun> parseProbeOutput(const std::string& output)
{
    std::vector<ReadRun> runs;
    std::vector<std::string> faces{""};
    std::vector<int> sizes{0};
    int forcedSpaces = 0;
    char32_t highSurrogate = 0;
    const auto add = [&](const std::string& text) {
        appendRead(runs, faces.back(), sizes.back(), text);
    };

    for (std::size_t at = 0; at < output.size();) {
        if (output.compare(at, 2, "[[") != 0) {
            const char c = output[at++];
            // A tab is some forced spaces followed by a new line.
            if (c == '\n' && forcedSpaces > 0) {
                add("\t");
            } else {
                add(std::string(static_cast<std::size_t>(forcedSpaces), ' '));
                add(std::string(1, c));
            }
            forcedSpaces = 0;
            continue;
        }
        const std::size_t end = output.find("]]", at);
        const std::string tag = output.substr(at + 2, end - at - 2);
        at = end + 2;
        if (tag == "sp") {
            ++forcedSpaces;
            continue;
        }
        add(std::string(static_cast<std::size_t>(forcedSpaces), ' '));
        forcedSpaces = 0;
        if (tag.starts_with("font "))
            faces.push_back(tag.substr(5));
        else if (tag == "/font")
            faces.pop_back();
        else if (tag.starts_with("size "))
            sizes.push_back(std::stoi(tag.substr(5)));
        else if (tag == "/size")
            sizes.pop_back();
        else if (tag == "br")
            add("\n");
        else if (tag.starts_with("U ")) {
            const auto unit = static_cast<char32_t>(std::stoul(tag.substr(2)));
            if (unit >= 0xD800 && unit < 0xDC00) {
                highSurrogate = unit;
            } else {
                std::string text;
                appendUtf8(text, highSurrogate
                                     ? 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00)
                                     : unit);
                highSurrogate = 0;
                add(text);
            }
        }
        // doc and comment tags carry no text
    }
    return runs;
}

class RtfReadBack : public testing::Test {
protected:
    TempFolder folder;

    std::vector<ReadRun> readBack(const SheetContent& content)
    {
        const auto file = folder / "sheet.rtf";
        std::ofstream(file, std::ios::binary) << rtfDocument(content);
        const auto read = runCommand("unrtf -P " + shellQuoted(KORVELLIN_UNRTF_PROBE_DIR) +
                                     " -t korvellin-probe " + shellQuoted(file.string()) + " 2>&1");
        EXPECT_EQ(read.status, 0) << read.out;
        return parseProbeOutput(read.out);
    }

    // What a reader should find: each paragraph's runs, then its end in the mark's format.
    static std::vector<ReadRun> expectedRuns(const SheetContent& content)
    {
        std::vector<ReadRun> runs;
        for (const SheetParagraph& paragraph : content) {
            for (const SheetRun& run : paragraph.runs)
                appendRead(runs, run.format.Name, run.format.Size, run.text);
            appendRead(runs, paragraph.markFormat.Name, paragraph.markFormat.Size, "\n");
        }
        return runs;
    }
};

TEST_F(RtfReadBack, EmptySheetIsAValidDocumentWithoutText)
{
    EXPECT_EQ(readBack({}), std::vector<ReadRun>{});
}

TEST_F(RtfReadBack, EveryParagraphKeepsItsTextFaceAndSize)
{
    PlainSheet sheet;
    RandomSource random(7);
    GenerationRun::run(sheet, {TGender::Female, true, true}, random);
    SheetContent content = sheet.content();

    // What a user may type or paste, in faces of their own.
    const TTextAttributes courier{"Courier New", 10};
    const TTextAttributes comic14{"comic sans ms", 14};
    content.push_back({{{"Braces {x} }{ and back\\slashes \\par \\f1 \\u65?", courier}}, courier});
    content.push_back(
        {{{"Tab\tthen a line\nbreak", comic14}, {" and a second run", courier}}, comic14});
    content.push_back(
        {{{"Accents: caf\xc3\xa9 na\xc3\xafve \xc3\x86r\xc3\xb8 \xc3\xa5", comic14}}, comic14});
    content.push_back(
        {{{"Greek: \xce\xb1\xce\xb2\xce\xb3 \xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1", courier}},
         courier});
    content.push_back(
        {{{"CJK: \xe4\xb8\xad\xe6\x96\x87 \xe6\x97\xa5\xe6\x9c\xac \xed\x95\x9c", {"dethek", 16}}},
         {"dethek", 16}});
    content.push_back(
        {{{"Emoji: \xf0\x9f\x98\x80 \xf0\x9f\x90\x89 \xe2\x9a\x92", courier}}, courier});
    content.push_back({{}, {"Courier New", 30}});

    const std::vector<ReadRun> read = readBack(content);
    EXPECT_EQ(read, expectedRuns(content));
    // The generated part really holds Dethek lines, so the check above covered them.
    EXPECT_NE(std::find(read.begin(), read.end(),
                        ReadRun{"dethek", 16, sheet.content()[2].text() + "\n"}),
              read.end());
}

// Each paragraph as LibreOffice reads it: its runs, or for an empty one a single
// run without text in the format the paragraph shows.
using ReadParagraphs = std::vector<std::vector<ReadRun>>;

ReadParagraphs readByLibreOffice(const TempFolder& folder, const SheetContent& content)
{
    const auto file = folder / "sheet.rtf";
    std::ofstream(file, std::ios::binary) << rtfDocument(content);
    // A profile of its own, so that no running office or earlier test is involved.
    const auto converted = runCommand(
        "soffice -env:UserInstallation=file://" + (folder / "profile").string() +
        " --headless --convert-to fodt --outdir " + shellQuoted((folder / "out").string()) + " " +
        shellQuoted(file.string()) + " 2>&1");
    EXPECT_EQ(converted.status, 0) << converted.out;
    const auto listed = runCommand("python3 " + shellQuoted(KORVELLIN_LIBREOFFICE_READER) + " " +
                                   shellQuoted((folder / "out" / "sheet.fodt").string()) + " 2>&1");
    EXPECT_EQ(listed.status, 0) << listed.out;

    ReadParagraphs paragraphs;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::size_t number = 0;
        ReadRun run;
        std::string size;
        fields >> number;
        fields.get();
        std::getline(fields, run.face, '\t');
        std::getline(fields, size, '\t');
        std::getline(fields, run.text);
        run.size = size == "None" ? 0 : std::stoi(size);
        paragraphs.resize(std::max(paragraphs.size(), number + 1));
        auto& runs = paragraphs[number];
        if (!runs.empty() && runs.back() == ReadRun{run.face, run.size, runs.back().text})
            runs.back().text += run.text;
        else
            runs.push_back(run);
    }
    return paragraphs;
}

// A sheet with every option on, its last line empty: every line, the empty ones
// included, keeps its face and size in a word processor.
TEST_F(RtfReadBack, LibreOfficeReadsEveryLineWithItsFaceAndSize)
{
    PlainSheet sheet;
    RandomSource random(11);
    GenerationRun::run(sheet, {TGender::Female, true, true}, random);
    const SheetContent content = sheet.content();
    ASSERT_EQ(content.size(), 20u);
    ASSERT_TRUE(content.back().runs.empty());

    ReadParagraphs expected;
    for (const SheetParagraph& paragraph : content) {
        auto& runs = expected.emplace_back();
        for (const SheetRun& run : paragraph.runs)
            appendRead(runs, run.format.Name, run.format.Size, run.text);
        if (runs.empty())
            runs.push_back({paragraph.markFormat.Name, paragraph.markFormat.Size, ""});
    }
    EXPECT_EQ(readByLibreOffice(folder, content), expected);
}

} // namespace
} // namespace korvellin
