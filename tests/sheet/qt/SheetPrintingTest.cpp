// Printing checked on PDF output, read back with poppler-utils: pdfinfo for the
// pages and the job title, pdftotext for the text and where each word lies,
// pdffonts for the embedded faces.

#include "sheet/qt/SheetPrinting.h"

#include "FullFileSystem.h"
#include "RunCommand.h"
#include "SheetErrorPrinter.h"
#include "TempFolder.h"
#include "sheet/qt/RichTextSheet.h"
#include "sheet/qt/SheetFaces.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace korvellin {
namespace {

using testing_support::FullFileSystem;
using testing_support::runCommand;
using testing_support::shellQuoted;
using testing_support::TempFolder;

struct Word {
    int page = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string text;
};

// A page rendered in grey levels, one byte a pixel, from pdftoppm's PGM.
struct GreyPage {
    int width = 0, height = 0;
    double pixelsPerPoint = 1;
    std::string pixels;

    bool dark(int x, int y) const
    {
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]) < 128;
    }

    // The dark pixels inside a box given in points.
    int darkIn(double left, double top, double right, double bottom) const
    {
        int count = 0;
        for (int y = std::max(0, static_cast<int>(top * pixelsPerPoint));
             y < std::min(height, static_cast<int>(bottom * pixelsPerPoint)); ++y)
            for (int x = std::max(0, static_cast<int>(left * pixelsPerPoint));
                 x < std::min(width, static_cast<int>(right * pixelsPerPoint)); ++x)
                count += dark(x, y) ? 1 : 0;
        return count;
    }
};

class SheetPrinting : public testing::Test {
protected:
    TempFolder folder;
    std::string pdf = (folder / "sheet.pdf").string();
    QPrinter printer{QPrinter::HighResolution};
    QTextDocument document;
    RichTextSheet sheet{document};

    SheetPrinting()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
    }

    // A poppler tool's output on the PDF; its messages go to the test's own stderr.
    std::string tool(const std::string& command, const std::string& afterFile = "") const
    {
        const auto result = runCommand(command + " " + shellQuoted(pdf) + " " + afterFile);
        EXPECT_EQ(result.status, 0) << command << ": " << result.out;
        return result.out;
    }

    std::string info(const std::string& field) const
    {
        std::smatch match;
        const std::string out = tool("pdfinfo");
        const std::regex line(field + ": *([^\n]*)");
        return std::regex_search(out, match, line) ? match[1].str() : "<missing>";
    }

    int pages() const { return std::stoi(info("Pages")); }

    // The text of each page, one entry per line, as pdftotext finds it.
    std::vector<std::vector<std::string>> pageLines() const
    {
        std::vector<std::vector<std::string>> pages(1);
        std::string line;
        for (char c : tool("pdftotext -enc UTF-8", "-")) {
            if (c == '\f') {
                pages.emplace_back();
            } else if (c == '\n') {
                if (!line.empty())
                    pages.back().push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        pages.pop_back(); // pdftotext ends every page with a form feed
        return pages;
    }

    // Every word of the PDF's text, in the order pdftotext reads them.
    std::vector<std::string> textWords() const
    {
        std::vector<std::string> all;
        for (const auto& page : pageLines()) {
            for (const std::string& line : page) {
                std::istringstream words(line);
                all.insert(all.end(), std::istream_iterator<std::string>(words), {});
            }
        }
        return all;
    }

    // Lines of sizes from 6 to 60 points in two faces, every seventh long enough
    // to wrap; their words, in order.
    std::vector<std::string> appendMixedSizes(int count)
    {
        static constexpr int sizes[] = {6, 60, 9, 36, 12, 48, 18, 24, 14};
        std::vector<std::string> expected;
        for (int i = 0; i < count; ++i) {
            std::string text = "Line " + std::to_string(i);
            for (int word = 0; word < (i % 7 == 3 ? 24 : 2); ++word)
                text += " w" + std::to_string(i) + "x" + std::to_string(word);
            std::istringstream words(text);
            expected.insert(expected.end(), std::istream_iterator<std::string>(words), {});
            appendLine(text, {i % 2 == 0 ? "Comic Sans MS" : "DejaVu Serif", sizes[i % 9]});
        }
        return expected;
    }

    std::vector<Word> words() const
    {
        std::vector<Word> found;
        const std::string out = tool("pdftotext -bbox -enc UTF-8", "-");
        const std::regex pattern(
            R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
        int page = -1;
        for (auto it = std::sregex_iterator(out.begin(), out.end(), pattern);
             it != std::sregex_iterator(); ++it) {
            if (!(*it)[1].matched) {
                ++page;
                continue;
            }
            found.push_back({page, std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                             std::stod((*it)[4]), (*it)[5]});
        }
        return found;
    }

    // The first page as pdftoppm draws it, at 72 pixels per inch: a pixel a point.
    GreyPage firstPage() const
    {
        GreyPage page;
        const std::string pgm = tool("pdftoppm -gray -r 72 -f 1 -l 1");
        std::istringstream in(pgm);
        std::string magic;
        int maxGrey = 0;
        in >> magic >> page.width >> page.height >> maxGrey;
        in.get();
        EXPECT_EQ(magic, "P5");
        page.pixels.assign(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(page.pixels.size(), static_cast<std::size_t>(page.width * page.height));
        return page;
    }

    void appendLine(const std::string& text, const TTextAttributes& format)
    {
        sheet.setInsertionFace(format.Name);
        sheet.setInsertionSize(format.Size);
        sheet.appendLine(text);
    }

    // The embedded faces, without the tag that marks a subset.
    std::vector<std::string> faces() const
    {
        std::vector<std::string> found;
        std::istringstream out(tool("pdffonts"));
        std::string line;
        for (int header = 0; header < 2 && std::getline(out, line); ++header) {
        }
        while (std::getline(out, line)) {
            std::string name = line.substr(0, line.find(' '));
            name.erase(0, name.find('+') + 1);
            found.push_back(name);
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }
};

TEST_F(SheetPrinting, LongSheetFillsPageAfterPageWithItsLinesAndNothingElse)
{
    std::vector<std::string> lines;
    // Lines of two sizes, so that page ends fall at uneven places; a few hundred
    // lines of one size happen to end every page cleanly.
    for (int i = 0; i < 1000; ++i) {
        lines.push_back("Line " + std::to_string(i) + " of the sheet");
        appendLine(lines.back(), {"Comic Sans MS", i % 3 == 0 ? 16 : 12});
    }
    ASSERT_EQ(printSheet(document, printer), std::nullopt);

    // Exactly the lines, in order: no page numbers, no headers.
    const auto printed = pageLines();
    ASSERT_GE(printed.size(), 2u);
    EXPECT_EQ(static_cast<int>(printed.size()), pages());
    std::vector<std::string> all;
    for (const auto& page : printed) {
        EXPECT_FALSE(page.empty());
        all.insert(all.end(), page.begin(), page.end());
    }
    EXPECT_EQ(all, lines);

    // Text starts at the printable area's corner and a page is only left when full.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    const std::vector<Word> placed = words();
    ASSERT_FALSE(placed.empty());
    EXPECT_NEAR(placed.front().left, area.left(), 1.0);
    EXPECT_NEAR(placed.front().top, area.top(), 1.0);
    for (std::size_t i = 1; i < placed.size(); ++i) {
        if (placed[i].page != placed[i - 1].page) {
            const double nextHeight = placed[i].bottom - placed[i].top;
            EXPECT_GT(placed[i - 1].bottom + nextHeight, area.bottom())
                << "page " << placed[i - 1].page;
            EXPECT_NEAR(placed[i].top, area.top(), 1.0);
        }
    }
}

// A long sheet is laid out for the printer in parts; where the parts end must not
// show. Lines of two faces and three sizes, and tall empty lines between them
// (and at the end), so that parts end in the middle of pages and batches of lines
// turn out taller than those before them.
TEST_F(SheetPrinting, PrintingInPartsGivesTheSamePagesAsAtOnce)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 300; ++i) {
        lines.push_back("Line " + std::to_string(i) + " of the sheet");
        const int size = i % 17 == 0 ? 40 : i % 3 == 0 ? 16 : 12;
        appendLine(lines.back(), {i % 2 == 0 ? "Comic Sans MS" : "DejaVu Serif", size});
        if (i % 23 == 0)
            appendLine("", {"Comic Sans MS", 60});
        if (i % 41 == 20)
            appendLine("", {"Comic Sans MS", 200});
    }
    appendLine("", {"Comic Sans MS", 72});

    ASSERT_EQ(printSheet(document, printer), std::nullopt);
    const auto whole = pageLines();
    const std::vector<Word> wholeWords = words();
    const std::vector<std::string> wholeFaces = faces();
    ASSERT_GE(whole.size(), 4u);
    EXPECT_EQ(wholeFaces.size(), 2u);
    std::vector<std::string> all;
    for (const auto& page : whole)
        all.insert(all.end(), page.begin(), page.end());
    EXPECT_EQ(all, lines);

    // Device pixels at most in a part (by the most its paragraphs can take): a
    // paragraph each, a few, a few dozen.
    for (const qreal chunkHeight : {1.0, 40'000.0, 400'000.0}) {
        SCOPED_TRACE(chunkHeight);
        ASSERT_EQ(printSheet(document, printer, {}, chunkHeight), std::nullopt);
        EXPECT_EQ(pages(), static_cast<int>(whole.size()));
        EXPECT_EQ(pageLines(), whole);
        EXPECT_EQ(faces(), wholeFaces);
        const std::vector<Word> placed = words();
        ASSERT_EQ(placed.size(), wholeWords.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].page, wholeWords[i].page) << placed[i].text;
            EXPECT_NEAR(placed[i].top, wholeWords[i].top, 0.01) << placed[i].text;
            EXPECT_NEAR(placed[i].bottom, wholeWords[i].bottom, 0.01) << placed[i].text;
            EXPECT_NEAR(placed[i].left, wholeWords[i].left, 0.01) << placed[i].text;
        }
    }
}

// A paragraph that wraps may be cut by a page break; its lines on either page are
// in the PDF's text only there, so that search, copying and screen readers find
// each word once.
TEST_F(SheetPrinting, WrappedParagraphsCutByPageBreaksHaveEachLineOnce)
{
    std::vector<std::string> expected;
    for (int i = 0; i < 600; ++i) {
        std::string paragraph;
        // Two or three lines each, of two sizes, so that breaks fall inside them.
        for (int word = 0; word < 12 + i % 3 * 6; ++word) {
            expected.push_back("p" + std::to_string(i) + "w" + std::to_string(word) + "lorem");
            paragraph += (word == 0 ? "" : " ") + expected.back();
        }
        appendLine(paragraph, {"Comic Sans MS", i % 4 == 0 ? 16 : 12});
    }
    ASSERT_EQ(printSheet(document, printer), std::nullopt);

    const auto printed = pageLines();
    std::size_t lines = 0;
    std::vector<std::string> all;
    for (const auto& page : printed) {
        lines += page.size();
        for (const std::string& line : page) {
            std::istringstream words(line);
            all.insert(all.end(), std::istream_iterator<std::string>(words), {});
        }
    }
    EXPECT_GE(lines, 1500u);
    EXPECT_GE(printed.size(), 20u);
    EXPECT_EQ(all, expected);
}

// Qt lays a document out wrong, and never to its end, past 2^25 device pixels:
// however tall a part the caller allows, none is laid out past that. At 9600 dpi
// the sheet's 22 000 lines are about 39 million pixels tall.
TEST_F(SheetPrinting, NoPartIsLaidOutPastQtsLayoutLimit)
{
    printer.setResolution(9600);
    std::vector<std::string> lines;
    for (int i = 0; i < 22'000; ++i) {
        lines.push_back("Line " + std::to_string(i));
        appendLine(lines.back(), {"Comic Sans MS", 12});
    }
    {
        // Such a part is laid out for ever (it takes 2 s here): the alarm ends
        // the test in good time instead.
        struct Alarm {
            Alarm() { ::alarm(90); }
            ~Alarm() { ::alarm(0); }
        } alarm;
        ASSERT_EQ(printSheet(document, printer, {}, 4 * textLayoutLimit), std::nullopt);
    }

    std::vector<std::string> all;
    for (const auto& page : pageLines())
        all.insert(all.end(), page.begin(), page.end());
    EXPECT_EQ(all, lines);
}

// Lines of mixed sizes, whose coming heights the lines before do not tell, past
// the height at which Qt lays a whole document out for ever (2^23 pixels, about
// 80 pages at 9600 dpi).
TEST_F(SheetPrinting, MixedSizesPastTheDocumentBoundPrintEveryLineOnce)
{
    printer.setResolution(9600);
    const std::vector<std::string> expected = appendMixedSizes(1500);
    {
        struct Alarm {
            Alarm() { ::alarm(120); }
            ~Alarm() { ::alarm(0); }
        } alarm;
        ASSERT_EQ(printSheet(document, printer), std::nullopt);
    }
    EXPECT_GT(pages(), 100);
    EXPECT_EQ(textWords(), expected);
}

// The progress is told after every page, in order, up to the whole sheet; when
// it says stop, the print ends there and leaves no file, nor any change to one
// that was there.
TEST_F(SheetPrinting, ProgressIsToldPageByPageAndCanStopThePrint)
{
    appendMixedSizes(300);
    std::vector<int> told;
    int total = 0;
    const PrintProgress record = [&](int printed, int all) {
        told.push_back(printed);
        total = all;
        return true;
    };
    ASSERT_EQ(printSheet(document, printer, record), std::nullopt);
    // A page that two laid-out parts of the sheet fill is told of for each.
    EXPECT_GE(static_cast<int>(told.size()), pages());
    EXPECT_EQ(total, document.characterCount());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_GT(told.front(), 0);
    EXPECT_EQ(told.back(), total);

    // Stopped on the first page, in the middle, and at the last.
    const std::string old = "%PDF-1.4 the sheet printed last time";
    for (const bool existing : {false, true}) {
        for (const std::size_t stopAt : {std::size_t(1), told.size() / 2, told.size()}) {
            SCOPED_TRACE(testing::Message() << "existing " << existing << ", page " << stopAt);
            std::filesystem::remove(pdf);
            if (existing)
                std::ofstream(pdf, std::ios::binary) << old;
            std::size_t pagesTold = 0;
            const PrintProgress stop = [&](int, int) {
                return ++pagesTold < stopAt;
            };
            EXPECT_EQ(printSheet(document, printer, stop), std::nullopt);
            EXPECT_EQ(pagesTold, stopAt);
            if (existing) {
                std::ifstream in(pdf, std::ios::binary);
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
            }
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                                    std::filesystem::directory_iterator()),
                      existing ? 1 : 0);
        }
    }
}

TEST_F(SheetPrinting, EmptySheetPrintsOneBlankPage)
{
    for (const qreal chunkHeight : {safePrintChunkHeight, 1.0}) {
        ASSERT_EQ(printSheet(document, printer, {}, chunkHeight), std::nullopt);
        EXPECT_EQ(pages(), 1);
        EXPECT_TRUE(words().empty());
    }
}

TEST_F(SheetPrinting, KeepsEachLinesSize)
{
    appendLine("Small", {"Comic Sans MS", 12});
    appendLine("Large", {"Comic Sans MS", 24});
    ASSERT_EQ(printSheet(document, printer), std::nullopt);

    const std::vector<Word> placed = words();
    ASSERT_EQ(placed.size(), 2u);
    const double small = placed[0].bottom - placed[0].top;
    const double large = placed[1].bottom - placed[1].top;
    // A line's height is its size in points times the face's line spacing.
    EXPECT_GT(small, 12.0);
    EXPECT_LT(small, 12.0 * 1.5);
    EXPECT_NEAR(large / small, 2.0, 0.1);
}

TEST_F(SheetPrinting, PrintsWithAnEmptyJobTitleAndLeavesTheDocumentAsItWas)
{
    sheet.appendLine("Thorin Oakenshield");
    printer.setDocName(QStringLiteral("an earlier job"));
    const QString before = document.toHtml();
    const qreal margin = document.documentMargin();

    ASSERT_EQ(printSheet(document, printer), std::nullopt);
    EXPECT_EQ(info("Title"), "");
    EXPECT_EQ(document.toHtml(), before);
    EXPECT_EQ(document.documentMargin(), margin);
    EXPECT_EQ(document.pageSize(), QSizeF());
    EXPECT_NE(document.documentLayout()->paintDevice(), &printer);
}

TEST_F(SheetPrinting, DethekLinesAreSetInTheDethekFace)
{
    provideSheetFaces();
    appendLine("Balin", {"dethek", 16});
    ASSERT_EQ(printSheet(document, printer), std::nullopt);
    EXPECT_NE(tool("pdffonts").find("Dethek"), std::string::npos);
}

// Text that is in the PDF is not yet ink on paper: the page must be dark where the
// lines are and white everywhere else.
TEST_F(SheetPrinting, LinesAreInkWhereTheyStand)
{
    for (const char* line : {"Thorin Oakenshield", "Dwalin Ironfist", "Balin Stonehelm"})
        sheet.appendLine(line);
    ASSERT_EQ(printSheet(document, printer), std::nullopt);

    const GreyPage page = firstPage();
    ASSERT_GT(page.width, 0);
    const std::vector<Word> placed = words();
    ASSERT_EQ(placed.size(), 6u);
    int inked = 0;
    for (const Word& word : placed) {
        const int dark =
            word.page == 0 ? page.darkIn(word.left, word.top, word.right, word.bottom) : 0;
        EXPECT_GT(dark, (word.right - word.left) * (word.bottom - word.top) / 20) << word.text;
        inked += dark;
    }
    int everywhere = 0;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            everywhere += page.dark(x, y) ? 1 : 0;
    // A glyph's ink may spill a little outside the box pdftotext gives for it.
    EXPECT_LE(everywhere - inked, inked / 10);
}

TEST_F(SheetPrinting, PrinterThatCannotStartIsReported)
{
    printer.setOutputFileName(QString::fromStdString((folder / "missing" / "sheet.pdf").string()));
    EXPECT_EQ(
        printSheet(document, printer),
        (SheetError{"Cannot start printing on the chosen printer", "No such file or directory"}));
}

// A target that is not a file (a pipe, a device, a link to one) is refused before
// it is opened:
// opening a pipe with no reader would wait for ever, and saving would put a
// file in its place. The test keeps a reader on the pipe, so that a fault that
// opens it fails here instead of waiting.
TEST_F(SheetPrinting, TargetThatIsNotAFileIsRefusedUntouched)
{
    const std::string fifo = (folder / "sheet.pdf").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    sheet.appendLine("Thorin Oakenshield");
    const std::string link = (folder / "link.pdf").string();
    std::filesystem::create_symlink(fifo, link);
    // Never a device of the system's own: a fault would replace it.
    for (const std::string& target : {fifo, link}) {
        SCOPED_TRACE(target);
        printer.setOutputFileName(QString::fromStdString(target));
        EXPECT_EQ(printSheet(document, printer),
                  (SheetError{"Printing failed", "Operation not supported"}));
    }
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    struct stat after {};
    ASSERT_EQ(::lstat(fifo.c_str(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
}

// Printing to a PDF file is saving a file: a full disk leaves the PDF that was
// there as it was, and no other file beside it, and says why, however much room
// was left: none, or some of what the PDF needs.
TEST_F(SheetPrinting, PdfOnAFullDiskKeepsTheOldFileAndSaysWhy)
{
    for (const std::size_t room : {std::size_t(0), std::size_t(8192), std::size_t(40960)}) {
        SCOPED_TRACE(room);
        const FullFileSystem disk;
        if (!disk.unavailable().empty())
            GTEST_SKIP() << "no full file system to print on: " << disk.unavailable();
        const std::string target = (disk / "sheet.pdf").string();
        const std::string old = "%PDF-1.4 the sheet printed last time";
        std::ofstream(target, std::ios::binary) << old;
        disk.fillLeaving(room);
        if (document.isEmpty())
            appendMixedSizes(2000);
        printer.setOutputFileName(QString::fromStdString(target));

        EXPECT_EQ(printSheet(document, printer),
                  (SheetError{"Printing failed", "No space left on device"}));
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"filler", "sheet.pdf"}));
    }
}

} // namespace
} // namespace korvellin
