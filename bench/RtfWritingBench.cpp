// Saving a long sheet as RTF against Qt's own serialisation of the same document
// to HTML. The RTF timing starts from the QTextDocument, as saving does: reading
// the document's content is part of it.

#include "GeneratedSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/qt/RichTextSheet.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace korvellin {
namespace {

// Runs once after each timing loop, so bytes is the size of the last iteration's output, not a
// sum.
void setCounters(benchmark::State& state, std::size_t bytes)
{
    // The line count is the N that Complexity(oN) fits the times against.
    state.SetComplexityN(state.range(0));
    state.counters["output_bytes"] = static_cast<double>(bytes);
    // The rate multiplies the lines by the iterations before dividing by the time: 10000 lines at
    // 20 ms an iteration give 500000 a second.
    state.counters["lines_per_s"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void DocumentToRtf(benchmark::State& state)
{
    const QTextDocument& document = sheetOfLines(static_cast<int>(state.range(0)));
    // The cast only undoes the const added one line up: sheetOfLines returns a non-const
    // reference, as ContentToRtf uses it.
    const RichTextSheet sheet(const_cast<QTextDocument&>(document));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string rtf = rtfDocument(sheet.content());
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    setCounters(state, bytes);
}

void ContentToRtf(benchmark::State& state)
{
    QTextDocument& document = sheetOfLines(static_cast<int>(state.range(0)));
    // Read once, outside the loop, so that DocumentToRtf's extra time over this benchmark is the
    // cost of content().
    const SheetContent content = RichTextSheet(document).content();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string rtf = rtfDocument(content);
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    setCounters(state, bytes);
}

void DocumentToHtml(benchmark::State& state)
{
    const QTextDocument& document = sheetOfLines(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QString html = document.toHtml();
        // size() counts UTF-16 units of two bytes, so 1000 units count as 2000 bytes: the size in
        // memory, not that of a UTF-8 file.
        bytes = static_cast<std::size_t>(html.size()) * sizeof(QChar);
        benchmark::DoNotOptimize(html.data());
    }
    setCounters(state, bytes);
}

BENCHMARK(DocumentToRtf)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(ContentToRtf)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(DocumentToHtml)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace korvellin
