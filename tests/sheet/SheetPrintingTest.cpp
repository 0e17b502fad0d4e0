// Printing checked on PDF output, read back with poppler-utils: pdfinfo for the
// pages and the job title, pdftotext for the text and where each word lies,
// pdffonts for the embedded faces.

#include "SheetPrinting.h"

#include "RichTextSheet.h"
#include "RunCommand.h"
#include "SheetErrorPrinter.h"
#include "SheetFaces.h"
#include "TempFolder.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace korvellin {
namespace {

using testing_support::runCommand;
using testing_support::shellQuoted;
using testing_support::TempFolder;

// Edges are in points, measured from the top left of the page, and pages count from 0.
struct Word {
    int page = 0;
    double left = 0, top = 0, bottom = 0;
    std::string text;
};

class SheetPrinting : public testing::Test {
protected:
    // Must stay ahead of pdf, whose initializer uses it. Being declared first, it is also
    // destroyed last, after the printer that writes into it.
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

    // The first match wins, and field goes into the pattern unescaped, so it must hold no regex
    // characters. A field present but empty gives "", which stays distinct from "<missing>".
    std::string info(const std::string& field) const
    {
        std::smatch match;
        const std::string out = tool("pdfinfo");
        const std::regex line(field + ": *([^\n]*)");
        return std::regex_search(out, match, line) ? match[1].str() : "<missing>";
    }

    // Throws when pdfinfo gives no page count, since "<missing>" is not a number.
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
                // Blank lines are dropped, so a page's entries are its printed lines without the
                // gaps pdftotext may put between them.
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

    // The pattern matches either a page tag or a word, so one pass over the output meets them in
    // document order and each word gets the page last opened.
    std::vector<Word> words() const
    {
        std::vector<Word> found;
        const std::string out = tool("pdftotext -bbox -enc UTF-8", "-");
        const std::regex pattern(
            R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)</word>)re");
        // Starts at -1 so that the first page tag makes it 0.
        int page = -1;
        for (auto it = std::sregex_iterator(out.begin(), out.end(), pattern);
             it != std::sregex_iterator(); ++it) {
            // Only the word alternative fills group 1, so an unset group means a page tag.
            if (!(*it)[1].matched) {
                ++page;
                continue;
            }
            found.push_back(
                {page, std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
        }
        return found;
    }

    // The insertion face and size are set on the sheet itself, so they stay in force for later
    // lines until set again.
    void appendLine(const std::string& text, const TTextAttributes& format)
    {
        sheet.setInsertionFace(format.Name);
        sheet.setInsertionSize(format.Size);
        sheet.appendLine(text);
    }
};

TEST_F(SheetPrinting, LongSheetFillsPageAfterPageWithItsLinesAndNothingElse)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 150; ++i) {
        lines.push_back("Line " + std::to_string(i) + " of the sheet");
        sheet.appendLine(lines.back());
    }
    ASSERT_EQ(printSheet(document, printer), std::nullopt);

    // Exactly the lines, in order: no page numbers, no headers.
    const auto printed = pageLines();
    ASSERT_GE(printed.size(), 2u);
    // Two tools count the pages independently: pdftotext by its form feeds, pdfinfo from the
    // document.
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
    // The first word's height stands for every line, which holds because all 150 lines share one
    // format.
    const double lineHeight = placed.front().bottom - placed.front().top;
    for (std::size_t i = 1; i < placed.size(); ++i) {
        if (placed[i].page != placed[i - 1].page) {
            EXPECT_GT(placed[i - 1].bottom + lineHeight, area.bottom())
                << "page " << placed[i - 1].page;
            EXPECT_NEAR(placed[i].top, area.top(), 1.0);
        }
    }
}

TEST_F(SheetPrinting, EmptySheetPrintsOneBlankPage)
{
    ASSERT_EQ(printSheet(document, printer), std::nullopt);
    EXPECT_EQ(pages(), 1);
    // The blank page still yields a page tag, but no word.
    EXPECT_TRUE(words().empty());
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
    // The face's line spacing is the same factor in both heights and cancels out, leaving 24 / 12
    // = 2.
    EXPECT_NEAR(large / small, 2.0, 0.1);
}

TEST_F(SheetPrinting, PrintsWithAnEmptyJobTitleAndLeavesTheDocumentAsItWas)
{
    sheet.appendLine("Thorin Oakenshield");
    // Without a name set beforehand, an empty title would not show that printing clears it.
    printer.setDocName(QStringLiteral("an earlier job"));
    const QString before = document.toHtml();
    const qreal margin = document.documentMargin();

    ASSERT_EQ(printSheet(document, printer), std::nullopt);
    EXPECT_EQ(info("Title"), "");
    EXPECT_EQ(document.toHtml(), before);
    EXPECT_EQ(document.documentMargin(), margin);
    // A default QSizeF is -1 by -1, the size of a document never given a page size. One left over
    // from printing would keep the document split into pages.
    EXPECT_EQ(document.pageSize(), QSizeF());
    // A layout still tied to the printer would go on measuring text by the printer's resolution.
    EXPECT_NE(document.documentLayout()->paintDevice(), &printer);
}

TEST_F(SheetPrinting, DethekLinesAreSetInTheDethekFace)
{
    provideSheetFaces();
    appendLine("Balin", {"dethek", 16});
    ASSERT_EQ(printSheet(document, printer), std::nullopt);
    // The search is case-sensitive: the sheet's format says "dethek", while the embedded font's
    // name has a capital D.
    EXPECT_NE(tool("pdffonts").find("Dethek"), std::string::npos);
}

TEST_F(SheetPrinting, PrinterThatCannotStartIsReported)
{
    // The folder "missing" is never created, so the output file cannot be opened.
    printer.setOutputFileName(QString::fromStdString((folder / "missing" / "sheet.pdf").string()));
    const auto error = printSheet(document, printer);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->message.isEmpty());
}

} // namespace
} // namespace korvellin
