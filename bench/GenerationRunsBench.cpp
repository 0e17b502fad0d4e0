// Times generation runs on the real main window, as clicks on "Generate names"
// with every option on, each followed by the layout and repaint it causes. Prints
// the time per run over the first and the last runs, so that a run that slows as
// runs pile up shows, and the process's peak resident memory before and after.
//
//   korvellin-generation-runs-bench RUNS

#include "ui/start/ApplicationSetup.h"
#include "ui/windows/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Microseconds per run over the given number of runs.
double timeRuns(QAction& generate, int runs)
{
    QElapsedTimer timer;
    timer.start();
    for (int run = 0; run < runs; ++run) {
        generate.trigger();
        QApplication::processEvents();
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e3 / std::max(runs, 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bool runsOk = false;
    const int runs = QApplication::arguments().value(1).toInt(&runsOk);
    if (!runsOk || runs < 2) {
        std::fputs("usage: korvellin-generation-runs-bench RUNS (at least 2)\n", stderr);
        return 2;
    }

    korvellin::ui::setUpApplication();
    korvellin::ui::TForm1 window;
    window.show();
    QApplication::processEvents();
    // The check box for the Dethek line is enabled by the one for secret names.
    for (const char* option : {"CheckBox1", "CheckBox2"})
        window.findChild<QCheckBox*>(option)->setChecked(true);
    auto& generate = *window.findChild<QAction*>(QStringLiteral("Generatenames1"));
    std::printf("window   %10.1f MB peak resident\n", peakMegabytes());

    const int sample = std::min(1000, runs / 2);
    const double first = timeRuns(generate, sample);
    timeRuns(generate, runs - 2 * sample);
    const double last = timeRuns(generate, sample);
    std::printf("first    %10.1f us per run, over %d runs\n", first, sample);
    std::printf("last     %10.1f us per run, over %d runs\n", last, sample);
    std::printf("peak     %10.1f MB resident after %d runs\n", peakMegabytes(), runs);
    return 0;
}
