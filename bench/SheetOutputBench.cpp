// Saving a long sheet to a file and printing it to a PDF file, as the window's
// commands do: from the document to bytes synced on the disk.

#include "GeneratedSheet.h"
#include "sheet/qt/RichTextSheet.h"
#include "sheet/qt/SheetPrinting.h"
#include "sheet/qt/SheetSaving.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <chrono>

namespace korvellin {
namespace {

void setCounters(benchmark::State& state, const QString& file)
{
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(file).size());
    state.counters["lines_per_s"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void SaveAsRtfFile(benchmark::State& state)
{
    QTextDocument& document = sheetOfLines(static_cast<int>(state.range(0)));
    const QTemporaryDir folder;
    const QString file = folder.filePath("names.rtf");
    for (auto _ : state) {
        if (saveSheetAsRtf(RichTextSheet(document).content(), file))
            state.SkipWithError("the save failed");
    }
    setCounters(state, file);
}

void PrintToPdfFile(benchmark::State& state)
{
    const QTextDocument& document = sheetOfLines(static_cast<int>(state.range(0)));
    const QTemporaryDir folder;
    const QString file = folder.filePath("names.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    for (auto _ : state) {
        if (printSheet(document, printer))
            state.SkipWithError("printing failed");
    }
    setCounters(state, file);
}

// The pages of a PDF that Qt wrote: each is an object of the type Page.
int pagesOf(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    int pages = 0;
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0;
         at = bytes.indexOf("/Type /Page", at + 1))
        pages += bytes.mid(at + 11, 1) != "s";
    return pages;
}

// The time a page takes, which must not grow with the sheet: sizes that print
// about 10, 100, 1000 and 10 000 pages (and, of mixed sizes, 4 500 and 20 000
// lines, past the height that Qt cannot lay out in one piece).
void printPages(benchmark::State& state, const QTextDocument& document)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("names.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    std::chrono::duration<double, std::milli> spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (printSheet(document, printer))
            state.SkipWithError("printing failed");
        spent += std::chrono::steady_clock::now() - start;
    }
    const int pages = pagesOf(file);
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] =
        pages > 0 ? spent.count() / static_cast<double>(state.iterations()) / pages : 0;
}

void PrintPagesOfNames(benchmark::State& state)
{
    printPages(state, sheetOfLines(static_cast<int>(state.range(0))));
}

void PrintPagesOfMixedSizes(benchmark::State& state)
{
    printPages(state, sheetOfMixedSizes(static_cast<int>(state.range(0))));
}

BENCHMARK(SaveAsRtfFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintToPdfFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PrintPagesOfNames)
    ->Arg(590)
    ->Arg(5'900)
    ->Arg(59'000)
    ->Arg(590'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(PrintPagesOfMixedSizes)
    ->Arg(130)
    ->Arg(1'340)
    ->Arg(13'400)
    ->Arg(134'000)
    ->Arg(4'500)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
} // namespace korvellin
