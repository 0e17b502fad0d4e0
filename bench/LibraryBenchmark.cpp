// Entries per second through the C library, as a game calls it: one entry per
// call, and batches into a caller's array (items_per_second is the figure).

#include "korvellin.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace korvellin {
namespace {

korvellin_options chosen(korvellin_gender gender, bool secret, bool clean)
{
    korvellin_options options = KORVELLIN_OPTIONS_INIT;
    options.gender = gender;
    options.secret_names = secret ? 1 : 0;
    options.clean = clean ? 1 : 0;
    return options;
}

void singleCalls(benchmark::State& state, korvellin_options options)
{
    korvellin_entry entry{};
    // Moves on with every call, so the loop walks through successive entries of seed 1 instead of
    // making one entry again and again.
    std::uint64_t index = 0;
    for (auto _ : state) {
        korvellin_make_entry(1, index++, &options, &entry, sizeof entry);
        benchmark::DoNotOptimize(entry);
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr std::size_t BatchSize = 1024;

void batches(benchmark::State& state, korvellin_options options)
{
    std::vector<korvellin_entry> entries(BatchSize);
    std::uint64_t first = 0;
    // Each pass starts where the last one ended, at 0, 1024, 2048 and so on, so no index is made
    // twice.
    for (auto _ : state) {
        korvellin_make_entries(1, first, &options, entries.data(), BatchSize, sizeof entries[0]);
        first += BatchSize;
        benchmark::DoNotOptimize(entries.data());
    }
    // One iteration makes a whole batch, so the iterations are multiplied by its size to give
    // entries per second, comparable with the single calls.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(BatchSize));
}

// A unique sequence of a million entries, taken a batch at a time.
void uniqueBatches(benchmark::State& state, korvellin_options options)
{
    constexpr std::uint64_t Length = 1'000'000;
    std::vector<korvellin_entry> entries(BatchSize);
    korvellin_unique* sequence = nullptr;
    // Zero makes the first iteration create the sequence.
    std::uint64_t left = 0;
    for (auto _ : state) {
        // Renewed when less than a full batch remains, so every timed call asks for 1024 entries.
        // A million holds 976 batches, and the 576 entries left over are dropped with the old
        // sequence.
        if (left < BatchSize) {
            // Freeing and creating a sequence stay off the clock, so the figure covers only taking
            // entries from it.
            state.PauseTiming();
            korvellin_unique_free(sequence);
            korvellin_unique_create(1, 0, &options, Length, &sequence);
            left = Length;
            state.ResumeTiming();
        }
        korvellin_unique_next(sequence, entries.data(), BatchSize, sizeof entries[0]);
        left -= BatchSize;
        benchmark::DoNotOptimize(entries.data());
    }
    // The loop frees a sequence only when it replaces it, so the last one is still held here.
    korvellin_unique_free(sequence);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(BatchSize));
}

const korvellin_options Everyday = chosen(KORVELLIN_GENDER_MALE, false, false);
const korvellin_options WithSecret = chosen(KORVELLIN_GENDER_ANY, true, false);
const korvellin_options CleanWithSecret = chosen(KORVELLIN_GENDER_ANY, true, true);

BENCHMARK_CAPTURE(singleCalls, Everyday, Everyday);
BENCHMARK_CAPTURE(singleCalls, AnyGenderWithSecret, WithSecret);
BENCHMARK_CAPTURE(singleCalls, CleanAnyGenderWithSecret, CleanWithSecret);
BENCHMARK_CAPTURE(batches, Everyday, Everyday);
BENCHMARK_CAPTURE(batches, AnyGenderWithSecret, WithSecret);
BENCHMARK_CAPTURE(batches, CleanAnyGenderWithSecret, CleanWithSecret);
BENCHMARK_CAPTURE(uniqueBatches, AnyGenderWithSecret, WithSecret);

} // namespace
} // namespace korvellin
