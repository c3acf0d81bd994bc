// How long the interface stalls while an older client's automap of 256 areas is imported: a 1 ms timer on the GUI
// thread notes the longest gap between its ticks from the start of the import to its end (the goal is below 4 ms),
// beside the import's whole time; and, in turns with each import, the same probe over an idle event loop, the gaps
// the machine and the timer cause by themselves.

#include "MinimapBenchApplication.h"

#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapImporter.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

// The longest gap between the ticks of a 1 ms timer on this thread while `start` runs and `loop` runs until the work
// that `start` began quits it.
double longestGuiGap(QEventLoop& loop, const std::function<void()>& start)
{
    double longestGap = 0;
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    sinceTick.start();
    probe.start();
    start();
    loop.exec();
    probe.stop();
    return longestGap;
}

double idleLongestGuiGap()
{
    QEventLoop loop;
    return longestGuiGap(loop, [&] { QTimer::singleShot(quarn::bench::smokeOr(500, 20), &loop, &QEventLoop::quit); });
}

void BM_AutomapImportLongestGuiStall(benchmark::State& state)
{
    quarn::minimapbench::ensureMinimapBenchApplication();
    const int areas = quarn::bench::smokeOr(256, 8);
    QTemporaryDir automap;
    QByteArray bytes(2 * quarn::minimap::TMinimapImporter::areaBytes, char(5));
    for (int i = 0; i < areas; ++i) {
        QFile file(QDir(automap.path())
                       .filePath(QStringLiteral("%1%2%3.map")
                                     .arg(100 + i % 16, 3, 10, QLatin1Char('0'))
                                     .arg(100 + i / 16, 3, 10, QLatin1Char('0'))
                                     .arg(7, 2, 10, QLatin1Char('0'))));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    std::vector<double> stalls;
    std::vector<double> idleGaps;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir installation;
        QDir(installation.path()).mkpath(QStringLiteral("minimap"));
        const auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.path()), std::make_shared<::shared::TFileSystemHelper>());
        const auto diskIO = std::make_shared<quarn::minimap::TMinimapDiskIOAsync>(files);
        quarn::minimap::TMinimapImporter importer(std::make_shared<quarn::minimap::TMinimapTileStorage>(),
            std::make_shared<quarn::minimap::TMinimapMarkerStorage>(), diskIO);
        QEventLoop loop;
        QObject::connect(&importer, &quarn::minimap::TMinimapImporter::finished, &loop, &QEventLoop::quit);
        state.ResumeTiming();
        stalls.push_back(longestGuiGap(loop, [&] { importer.importStandaloneAutomapDirectory(automap.path()); }));
        state.PauseTiming();
        idleGaps.push_back(idleLongestGuiGap());
        state.ResumeTiming();
    }
    const auto stall = quarn::bench::ratioOfPairs(stalls, idleGaps);
    state.counters["areas"] = areas;
    state.counters["longest_gui_gap_ms"] = stall.figure;
    state.counters["idle_longest_gap_ms"] = stall.reference;
    quarn::bench::reportRatios(state, { { "gap_to_idle", stall } });
    quarn::bench::reportGoal({ "map import: longest GUI stall", quarn::bench::EGoalBound::Below, 4, "ms" },
        stall.figure, quarn::bench::figureText(stall.reference, "ms") + " idle");
}

// The probe over an idle event loop alone.
void BM_IdleEventLoopLongestGapReference(benchmark::State& state)
{
    quarn::minimapbench::ensureMinimapBenchApplication();
    double longestGap = 0;
    for (auto _ : state)
        longestGap = std::max(longestGap, idleLongestGuiGap());
    state.counters["longest_gui_gap_ms"] = longestGap;
}

BENCHMARK(BM_AutomapImportLongestGuiStall)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quarn::bench::smokeOr(quarn::bench::ratioRepetitions, 1));
BENCHMARK(BM_IdleEventLoopLongestGapReference)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
