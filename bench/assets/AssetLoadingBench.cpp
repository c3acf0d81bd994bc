// Asset loading of a large synthetic installation from the start until every sheet is decoded,
// with one loader worker and one pool thread against the defaults; and the GUI thread's longest
// time away from its event loop meanwhile. Each iteration loads once with each, in turns; the speedup is the median
// of the iterations' own (the goal: at least 0.7 per core). Beside it the machine's own ceiling of that ratio: the same
// sheets decoded by the program's decoder on one plain thread and on as many plain threads as the pool has.

#include "TAssetLoadingStack.h"

#include "assets/TAssetFileSystemHelper.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "support/GoalReport.h"
#include "support/PlainThreads.h"
#include "support/SmokeRun.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using quarn::assets::TAsset;
using quarn::assets::tests::TAssetLoadingStack;
using quarn::syntheticassets::TSyntheticInstallation;

const int LargeSetAdditionalSpritesheets = quarn::bench::smokeOr(400, 8);

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "quarn_assets_bench";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)application;
}

struct TLargeInstallation {
    TLargeInstallation()
    {
        TSyntheticInstallation::writeTo(directory.path(), LargeSetAdditionalSpritesheets);
        for (const auto& sheet : TSyntheticInstallation::spritesheets(LargeSetAdditionalSpritesheets))
            spritesheetIds << sheet.fileName;
        files = std::make_shared<quarn::assets::TAssetFileSystemHelper>(std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    }
    QTemporaryDir directory;
    QStringList spritesheetIds;
    std::shared_ptr<quarn::assets::TAssetFileSystemHelper> files;
};

// Measures the gaps between the GUI thread's event deliveries and loop turns: the longest is its
// longest absence from the event loop. The gap that parsed the appearances is kept apart.
class TEventLoopAbsence : public QObject {
public:
    TEventLoopAbsence() { m_clock.start(); }
    bool eventFilter(QObject*, QEvent*) override
    {
        mark();
        return false;
    }
    void mark()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 gap = now - m_last;
        m_last = now;
        if (m_appearancesHandled) {
            appearancesNs = std::max(appearancesNs, gap);
            m_appearancesHandled = false;
        } else {
            longestNs = std::max(longestNs, gap);
        }
    }
    void appearancesHandled() { m_appearancesHandled = true; }

    qint64 longestNs = 0;
    qint64 appearancesNs = 0;

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    bool m_appearancesHandled = false;
};

struct TRunResult {
    double seconds = 0;
    double longestAbsenceMs = 0;
    double appearancesMs = 0;
};

// One load from the start until every sheet is decoded; workers 0 and poolThreads 0 mean the defaults.
TRunResult loadEverything(const TLargeInstallation& installation, unsigned workers, int poolThreads)
{
    const int defaultPoolThreads = QThread::idealThreadCount();
    QThreadPool::globalInstance()->setMaxThreadCount(poolThreads ? poolThreads : defaultPoolThreads);
    TAssetLoadingStack stack(installation.files, workers, static_cast<uint32_t>(installation.spritesheetIds.size()));
    TEventLoopAbsence absence;
    // The manager can outlive this run (its loader threads hold it): the connection ends with `absence`, or a late
    // signal would write into a stack frame that is gone.
    QObject::connect(stack.manager.get(), &quarn::assets::TAssetManager::assetDataAccessible, &absence,
        [&absence](const TAsset& asset) {
            if (asset.type == quarn::assets::ASSET_TYPE_APPEARANCES)
                absence.appearancesHandled();
        });
    qApp->installEventFilter(&absence);

    QElapsedTimer clock;
    clock.start();
    stack.manager->startLoadingAssets();
    size_t decoded = 0;
    std::set<QString> done;
    while (decoded < static_cast<size_t>(installation.spritesheetIds.size())) {
        if (clock.elapsed() > 120000 || stack.failed())
            throw std::runtime_error("the large set did not load");
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        absence.mark();
        if (!stack.complete)
            continue;
        for (const QString& id : installation.spritesheetIds) {
            if (!done.count(id) && stack.spritesheets->getSpritesheet(id)) {
                done.insert(id);
                ++decoded;
            }
        }
        absence.mark();
    }
    TRunResult result { clock.nsecsElapsed() / 1e9, absence.longestNs / 1e6, absence.appearancesNs / 1e6 };
    qApp->removeEventFilter(&absence);
    // Decodings still under way finish here, not during the next run or the next benchmark.
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(defaultPoolThreads);
    return result;
}

// The large set's sheet files, as the loader finds them on disk.
std::vector<std::pair<TSyntheticInstallation::TSpritesheet, QByteArray>> largeSetSheetFiles()
{
    std::vector<std::pair<TSyntheticInstallation::TSpritesheet, QByteArray>> files;
    for (const auto& sheet : TSyntheticInstallation::spritesheets(LargeSetAdditionalSpritesheets))
        files.emplace_back(sheet, TSyntheticInstallation::spritesheetFile(sheet));
    return files;
}

// Every sheet decoded by the program's decoder on `threadCount` plain threads: what the machine allows for that work,
// without the loader, the pool and the reports to the GUI thread. Seconds.
double decodeOnPlainThreads(
    const std::vector<std::pair<TSyntheticInstallation::TSpritesheet, QByteArray>>& files, int threadCount)
{
    QElapsedTimer clock;
    clock.start();
    const bool decoded = quarn::bench::runOnPlainThreads(files.size(), threadCount, [&](std::size_t file) {
        const auto& [sheet, bytes] = files[file];
        const std::shared_ptr<shared::TReadOnlyMemoryBlob> blob = sheet.packedCodec
            ? std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(bytes)
            : std::make_shared<shared::TReadOnlyMemoryBlob>(bytes);
        quarn::sprites::TSpritesheetDecompressorSynchronous decompressor;
        bool sheetDecoded = false;
        QObject::connect(&decompressor, &quarn::sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished,
            [&](const quarn::sprites::TSpritesheetID&, const quarn::sprites::TSpritesheetPointer& image) {
                sheetDecoded = image && !image->isNull();
            });
        decompressor.decompressSpritesheet(
            sheet.fileName, blob, quarn::sprites::TSpritesheetDecompressor::acceptedSheetImage(sheet.fileName));
        return sheetDecoded;
    });
    if (!decoded)
        throw std::runtime_error("a sheet did not decode on the plain threads");
    return clock.nsecsElapsed() / 1e9;
}

void BM_LargeSetUntilEverySheetIsDecoded(benchmark::State& state)
{
    ensureApplication();
    static const TLargeInstallation installation;
    std::vector<double> singleSeconds;
    std::vector<double> parallelSeconds;
    std::vector<double> plainOneSeconds;
    std::vector<double> plainAllSeconds;
    static const auto sheetFiles = largeSetSheetFiles();
    const int cores = QThread::idealThreadCount();
    double longestAbsenceMs = 0;
    double appearancesMs = 0;
    for (auto _ : state) {
        const TRunResult single = loadEverything(installation, 1, 1);
        const TRunResult parallel = loadEverything(installation, 0, 0);
        singleSeconds.push_back(single.seconds);
        parallelSeconds.push_back(parallel.seconds);
        plainOneSeconds.push_back(decodeOnPlainThreads(sheetFiles, 1));
        plainAllSeconds.push_back(decodeOnPlainThreads(sheetFiles, cores));
        longestAbsenceMs = std::max({ longestAbsenceMs, single.longestAbsenceMs, parallel.longestAbsenceMs });
        appearancesMs = std::max({ appearancesMs, single.appearancesMs, parallel.appearancesMs });
    }
    const auto speedup = quarn::bench::ratioOfPairs(singleSeconds, parallelSeconds);
    const auto plainSpeedup = quarn::bench::ratioOfPairs(plainOneSeconds, plainAllSeconds);
    auto perCore = speedup;
    perCore.ratio /= cores;
    state.counters["sheets"] = installation.spritesheetIds.size();
    state.counters["seconds_one_thread"] = speedup.figure;
    state.counters["seconds_defaults"] = speedup.reference;
    state.counters["cores"] = cores;
    state.counters["speedup_goal"] = 0.7 * cores;
    state.counters["longest_gui_absence_ms"] = longestAbsenceMs;
    state.counters["appearances_parse_ms"] = appearancesMs;
    state.counters["plain_threads_speedup_per_core"] = plainSpeedup.ratio / cores;
    quarn::bench::reportRatios(state, { { "speedup", speedup }, { "plain_threads_speedup", plainSpeedup } });
    perCore.figure *= 1000;
    perCore.reference *= 1000;
    quarn::bench::reportRatioGoal(
        { "asset loading: one thread / defaults, per core (" + std::to_string(cores) + " cores)",
            quarn::bench::EGoalBound::AtLeast, 0.7, "x" },
        perCore, "ms");
    auto plainPerCore = plainSpeedup;
    plainPerCore.ratio /= cores;
    plainPerCore.figure *= 1000;
    plainPerCore.reference *= 1000;
    quarn::bench::reportRatioGoal(
        { "sheet decoding, the machine's ceiling: one plain thread / " + std::to_string(cores) + ", per core",
            quarn::bench::EGoalBound::None, 0, "x" },
        plainPerCore, "ms");
}
BENCHMARK(BM_LargeSetUntilEverySheetIsDecoded)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(quarn::bench::smokeOr(quarn::bench::ratioRepetitions, 1))
    ->UseRealTime();

} // namespace
