// The cyclopedia map's static data on a map of a whole world's size (3,000 areas, 12,000 sub-areas, 6,000 NPCs,
// 20,000 pictures, local minimap tiles on 16 floors): loading the map asset, and the hover (one field) and view
// (256 × 256 fields) queries through the spatial indexes beside a linear scan of the same values. Each query
// benchmark checks first that index and scan give the same answers.

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

using namespace quarn;
using cyclopedia::TCyclopediaMapStaticDataStorage;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;

// Built and serialised on the first call, then handed out by reference, so later callers pay
// nothing for it.
const QByteArray& largeMapAsset()
{
    static const QByteArray asset
        = QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::largeMapData().SerializeAsString());
    return asset;
}

// The storage's area index entries, once in an index and once as a plain list.
struct TIndexAndList {
    TIndexAndList()
    {
        storage.loadMapAsset(largeMapAsset());
        // The box spans 65,536 fields each way and 16 floors. The index is then filled from this
        // very list, so index and scan work on the same values.
        list = storage.getAreaIndexEntries(TWorldMapCuboid({ 0, 0, 0 }, { 65536, 65536, 16 }), 16);
        for (const auto& entry : list)
            index.insert(entry.first, entry.second);
    }

    // Visits every entry and keeps those on the volume's floor whose rectangle overlaps the
    // volume's. The borders are inclusive: a box from 5 to 10 matches a key from 10 to 10, because
    // 10 <= 10 holds on both sides. Only the top floor of each box is compared, which fits the
    // one-floor volumes that queries() makes.
    std::vector<worldmap::TWorldMapAreaIndex::TEntry> scan(const TWorldMapCuboid& volume) const
    {
        const auto key = worldmap::TWorldMapAreaIndex::makeKeyRectangle(volume);
        std::vector<worldmap::TWorldMapAreaIndex::TEntry> found;
        for (const auto& entry : list) {
            const auto box = worldmap::TWorldMapAreaIndex::makeKeyRectangle(entry.first);
            const bool sameFloor = entry.first.highestTopLeftCoordinate.z == volume.highestTopLeftCoordinate.z;
            if (sameFloor && box.left() <= key.right() && key.left() <= box.right() && box.top() <= key.bottom()
                && key.top() <= box.bottom())
                found.push_back(entry);
        }
        return found;
    }

    TCyclopediaMapStaticDataStorage storage { nullptr };
    worldmap::TWorldMapAreaIndex index;
    std::vector<worldmap::TWorldMapAreaIndex::TEntry> list;
};

// Loaded on the first call and shared by the query benchmarks, which call it before their timed
// loops.
TIndexAndList& prepared()
{
    static TIndexAndList prepared;
    return prepared;
}

// The fixed seed gives the index and the scan benchmarks the same 256 volumes, so their figures
// can be compared. Lowering the minimum by `size` also lets a view start outside the range and
// reach into it: for 256, x starts at 31,744 instead of 32,000.
std::vector<TWorldMapCuboid> queries(int size)
{
    std::mt19937 random(17);
    std::uniform_int_distribution<int> x(32000 - size, 34400);
    std::uniform_int_distribution<int> y(31000 - size, 33000);
    std::vector<TWorldMapCuboid> volumes;
    for (int i = 0; i < 256; ++i)
        volumes.emplace_back(TWorldMapCoordinate(x(random), y(random), 7), worldmap::TWorldMapExtent(size, size, 1));
    return volumes;
}

// Sorted, because index and scan may return the same entries in a different order; duplicates
// stay, so a doubled entry shows up as a difference. The pointer form of boost::get yields null
// for a non-area, while the reference form throws if the entry is not a sub-area either.
std::vector<QString> names(const std::vector<worldmap::TWorldMapAreaIndex::TEntry>& entries)
{
    std::vector<QString> result;
    for (const auto& entry : entries) {
        if (const auto* area = boost::get<worldmap::TAreaWorldMapAreaData>(&entry.second.data))
            result.push_back(area->name);
        else
            result.push_back(boost::get<worldmap::TSubAreaWorldMapAreaData>(entry.second.data).name);
    }
    std::sort(result.begin(), result.end());
    return result;
}

double microsecondsSince(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
}

// Each query benchmark's row in the goal table (no goal is set: the figure only).
void query(benchmark::State& state, int size, bool throughIndex)
{
    const TIndexAndList& data = prepared();
    const auto volumes = queries(size);
    // Compares all 256 volumes before the clock starts, so the check costs no measured time.
    for (const auto& volume : volumes)
        if (names(data.index.queryEntries(volume, 1)) != names(data.scan(volume))) {
            // SkipWithError does not leave the function by itself, hence the return.
            state.SkipWithError("the index and the scan differ");
            return;
        }
    size_t next = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Goes round the prepared volumes: pass 256 uses volume 0 again.
        const auto& volume = volumes[next++ % volumes.size()];
        benchmark::DoNotOptimize(throughIndex ? data.index.queryEntries(volume, 1) : data.scan(volume));
    }
    // The mean over the whole loop, taken with a clock of its own for the goal table; the lower
    // bound of 1 rules out a division by zero.
    const double perQuery
        = microsecondsSince(begin) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["entries"] = static_cast<double>(data.list.size());
    bench::reportGoal({ std::string("cyclopedia map ") + (size == 1 ? "hover" : "view") + " query through the "
                              + (throughIndex ? "index" : "scan"),
                          bench::EGoalBound::None, 0, "us" },
        perQuery);
}

void BM_CyclopediaMapLoadLargeAsset(benchmark::State& state)
{
    std::vector<double> loads;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        TCyclopediaMapStaticDataStorage storage(nullptr);
        storage.loadMapAsset(largeMapAsset());
        // Reading the area ids is part of the measured span.
        benchmark::DoNotOptimize(storage.getAreaIds());
        // Divided by 1,000 to give milliseconds, the unit of the goal row. The storage is
        // destroyed after this, so its destruction is not in the figure.
        loads.push_back(microsecondsSince(begin) / 1000);
    }
    bench::reportGoal({ "cyclopedia map asset load (world-sized map)", bench::EGoalBound::None, 0, "ms" },
        bench::medianOf(loads), "median of " + std::to_string(loads.size()));
}

void BM_CyclopediaMapHoverQueryIndex(benchmark::State& state)
{
    query(state, 1, true);
}

void BM_CyclopediaMapHoverQueryScan(benchmark::State& state)
{
    query(state, 1, false);
}

void BM_CyclopediaMapViewQueryIndex(benchmark::State& state)
{
    // 256 is the edge length in fields; any size other than 1 is labelled "view" in the goal
    // table.
    query(state, 256, true);
}

void BM_CyclopediaMapViewQueryScan(benchmark::State& state)
{
    query(state, 256, false);
}

// What the map tab asks on a mouse move: the sub-areas and the markers under the pointer.
void BM_CyclopediaMapHoverThroughTheStorage(benchmark::State& state)
{
    const TIndexAndList& data = prepared();
    const auto volumes = queries(1);
    size_t next = 0;
    for (auto _ : state) {
        const auto& volume = volumes[next++ % volumes.size()];
        // Both queries run in each pass, so the time is that of one whole mouse move, not of a
        // single query.
        benchmark::DoNotOptimize(data.storage.getSubAreasInVolume(volume));
        benchmark::DoNotOptimize(data.storage.getMarkersInVolume(volume));
    }
}

// The iteration count is fixed here, and it is also the number of loads the median is taken from;
// the query benchmarks leave their count to the library.
BENCHMARK(BM_CyclopediaMapLoadLargeAsset)->Unit(benchmark::kMillisecond)->Iterations(quarn::bench::smokeOr(5, 1));
BENCHMARK(BM_CyclopediaMapHoverQueryIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CyclopediaMapHoverQueryScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CyclopediaMapViewQueryIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CyclopediaMapViewQueryScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CyclopediaMapHoverThroughTheStorage)->Unit(benchmark::kMicrosecond);

} // namespace
