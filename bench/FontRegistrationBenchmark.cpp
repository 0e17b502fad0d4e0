/*
 * Measures how long Qt's font database takes to register the embedded Dethek font, one
 * registration per iteration.
 */
#include <QFontDatabase>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

// What start-up pays to make the built-in Dethek face available.
void registerDethekFace(benchmark::State& state)
{
    for (auto _ : state) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Dethek.ttf"));
        if (id < 0)
            state.SkipWithError("the Dethek face is not built into the program");
        // Taken out again off the clock, so that the next iteration registers the face anew.
        state.PauseTiming();
        QFontDatabase::removeApplicationFont(id);
        state.ResumeTiming();
    }
}

BENCHMARK(registerDethekFace)->Unit(benchmark::kMicrosecond);

} // namespace
