#include "generator/compose/RandomSource.h"
#include "generator/sets/DistinctTexts.h"

#include <benchmark/benchmark.h>

#include <string>

namespace korvellin {
namespace {

// A set far larger than the dwarves': four tables of syllables drawn from a few
// letters, so that many draws spell the same text, and one pattern through all
// four: syllables^4 draws (10^12 at 1000 syllables a table).
NameSet largeSet(std::uint32_t syllables)
{
    static constexpr std::string_view Letters = "aeiklmnorst";
    RandomSource random(12);
    NameSet set;
    Pattern pattern;
    for (std::size_t t = 0; t < 4; ++t) {
        NameTable table{"t" + std::to_string(t), {}};
        for (std::uint32_t i = 0; i < syllables; ++i) {
            std::string text;
            for (std::uint32_t n = 1 + random.RandomIndex(4); n > 0; --n)
                text += Letters[random.RandomIndex(static_cast<std::uint32_t>(Letters.size()))];
            table.texts.push_back({text, 1});
        }
        set.tables.push_back(std::move(table));
        pattern.tables.push_back(t);
    }
    set.secretName = NamePart{{PartRecipe{{pattern}}, PartRecipe{{pattern}}}};
    return set;
}

// The time to count every different text a large set spells, exactly.
void countLargeSet(benchmark::State& state)
{
    const NameSet set = largeSet(static_cast<std::uint32_t>(state.range(0)));
    const SpelledPart part[] = {{&set, &set.secretName->byGender[0]}};
    std::uint64_t texts = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(texts = distinctTexts(part, state.range(1) != 0));
    state.counters["draws"] =
        static_cast<double>(state.range(0)) * static_cast<double>(state.range(0)) *
        static_cast<double>(state.range(0)) * static_cast<double>(state.range(0));
    state.counters["texts"] = static_cast<double>(texts);
}

BENCHMARK(countLargeSet)
    ->ArgNames({"syllables", "clean"})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvellin
