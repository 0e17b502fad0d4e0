// Saving a long sheet to a file and printing it to a PDF file, as the window's
// commands do: from the document to bytes synced on the disk.

#include "GeneratedSheet.h"
#include "sheet/qt/RichTextSheet.h"
#include "sheet/qt/SheetPrinting.h"
#include "sheet/qt/SheetSaving.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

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

BENCHMARK(SaveAsRtfFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintToPdfFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace korvellin
