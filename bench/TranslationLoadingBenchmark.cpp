#include "ui/start/Translations.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// What start-up pays for the catalogs, the earlier ones replaced each round.
void installCatalogs(benchmark::State& state, const QStringList& languages)
{
    for (auto _ : state)
        korvellin::ui::installTranslations(languages);
    korvellin::ui::installTranslations(QStringList{});
}

// Both catalogs found at the first language.
BENCHMARK_CAPTURE(installCatalogs, German, QStringList{"de", "de-Latn-DE", "de-DE"})
    ->Unit(benchmark::kMicrosecond);
// The search ends at once.
BENCHMARK_CAPTURE(installCatalogs, English, QStringList{"en", "en-Latn-US", "en-US"})
    ->Unit(benchmark::kMicrosecond);
// Every language tried and none found: the most start-up can pay.
BENCHMARK_CAPTURE(installCatalogs, Unknown, QStringList{"xx", "C", "yy"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
