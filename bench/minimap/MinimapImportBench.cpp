// How long the interface stalls while an older client's automap of 256 areas is imported: a 1 ms timer on the GUI
// thread notes the longest gap between its ticks from the start of the import to its end (the goal is below 4 ms),
// beside the import's whole time.

#include "MinimapBenchApplication.h"

#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapImporter.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/SmokeRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void BM_AutomapImportLongestGuiStall(benchmark::State& state)
{
    quarn::minimapbench::ensureMinimapBenchApplication();
    const int areas = quarn::bench::smokeOr(256, 8);
    QTemporaryDir automap;
    QByteArray bytes(2 * quarn::config::TMinimapImporter::areaBytes, char(5));
    for (int i = 0; i < areas; ++i) {
        QFile file(QDir(automap.path())
                       .filePath(QStringLiteral("%1%2%3.map")
                                     .arg(100 + i % 16, 3, 10, QLatin1Char('0'))
                                     .arg(100 + i / 16, 3, 10, QLatin1Char('0'))
                                     .arg(7, 2, 10, QLatin1Char('0'))));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    double longestGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir installation;
        QDir(installation.path()).mkpath(QStringLiteral("minimap"));
        const auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.path()), std::make_shared<::shared::TFileSystemHelper>());
        const auto diskIO = std::make_shared<quarn::minimap::TMinimapDiskIOAsync>(files);
        quarn::config::TMinimapImporter importer(std::make_shared<quarn::minimap::TMinimapTileStorage>(),
            std::make_shared<quarn::minimap::TMinimapMarkerStorage>(), diskIO);
        QEventLoop loop;
        QObject::connect(&importer, &quarn::config::TMinimapImporter::finished, &loop, &QEventLoop::quit);
        QElapsedTimer sinceTick;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        state.ResumeTiming();
        sinceTick.start();
        probe.start();
        importer.importStandaloneAutomapDirectory(automap.path());
        loop.exec();
        probe.stop();
    }
    state.counters["areas"] = areas;
    state.counters["longest_gui_gap_ms"] = longestGap;
}

// The same probe over an idle event loop: the gaps the machine and the timer cause by themselves.
void BM_IdleEventLoopLongestGapReference(benchmark::State& state)
{
    quarn::minimapbench::ensureMinimapBenchApplication();
    double longestGap = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer sinceTick;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        QTimer::singleShot(quarn::bench::smokeOr(500, 20), &loop, &QEventLoop::quit);
        sinceTick.start();
        probe.start();
        loop.exec();
    }
    state.counters["longest_gui_gap_ms"] = longestGap;
}

BENCHMARK(BM_AutomapImportLongestGuiStall)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IdleEventLoopLongestGapReference)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
