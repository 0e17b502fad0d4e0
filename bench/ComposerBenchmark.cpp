/*
 * Times NameComposer filling one TNameEntry over and over, once for each of three option sets
 * given at registration.
 */
#include "generator/compose/NameComposer.h"
#include "generator/compose/RandomSource.h"

#include <benchmark/benchmark.h>

namespace korvellin {
namespace {

void composeEntries(benchmark::State& state, TGenerationOptions options)
{
    // Seeded once, before the loop, so every case starts from the same seed and its draws run on
    // through the iterations.
    RandomSource random(1);
    NameComposer composer(random);
    TNameEntry entry;
    for (auto _ : state) {
        composer.composeEntry(entry, options);
        benchmark::DoNotOptimize(entry);
    }
}

BENCHMARK_CAPTURE(composeEntries, EverydayName, TGenerationOptions{TGender::Male, false, false});
BENCHMARK_CAPTURE(composeEntries, WithSecretName, TGenerationOptions{TGender::Male, true, false});
BENCHMARK_CAPTURE(composeEntries, FemaleWithSecretName,
                  TGenerationOptions{TGender::Female, true, false});

} // namespace
} // namespace korvellin
