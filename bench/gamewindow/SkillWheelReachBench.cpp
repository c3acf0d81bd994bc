// The skill wheel's reachability check (every click runs it about forty times) on an empty, a full and a
// long-chain distribution, each beside the tests' flood-fill reference; and one change with the 72 fill and
// reduce checks that follow it on a full wheel, beside the change with only its 36 fill checks. A change and its
// checks should stay well under 1 ms; the check itself allocates nothing.

#include "gamewindow/skillwheel/ReferenceGridReach.h"
#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridState.h"
#include "support/CountedHeapAllocations.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ::skillwheel;

TGridPoints emptyWheel()
{
    return { &gridConfiguration, {} };
}

TGridPoints fullWheel()
{
    TGridPoints points { &gridConfiguration, {} };
    for (int tile : allTiles)
        points.points[tile] = tileTable[tile].maxPoints;
    return points;
}

// A snake through the top-left quarter from the centre to the corner, ending in a partly filled tile: the searches
// from its far end run the deepest paths.
TGridPoints longChainWheel()
{
    TGridPoints points { &gridConfiguration, {} };
    for (int tile : { 14, 13, 12, 6, 7, 8, 2, 1 })
        points.points[tile] = tileTable[tile].maxPoints;
    points.points[0] = 1;
    return points;
}

TGridPoints wheel(int kind)
{
    return kind == 0 ? emptyWheel() : kind == 1 ? fullWheel() : longChainWheel();
}

void BM_SkillWheelIsValid(benchmark::State& state)
{
    const TGridPoints points = wheel(static_cast<int>(state.range(0)));
    if (!points.isValid())
        state.SkipWithError("the distribution should be valid");
    quarn::bench::runFramesCountingAllocations(state, [&] { benchmark::DoNotOptimize(points.isValid()); });
}

void BM_SkillWheelFloodFillReference(benchmark::State& state)
{
    const TGridPoints points = wheel(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(referenceIsValid(points.points));
}

void BM_SkillWheelChangeAndRefresh(benchmark::State& state)
{
    TGridState grid { &gridConfiguration, 0, fullWheel() };
    int32_t delta = -1;
    for (auto _ : state) {
        grid.changePoints(35, delta);
        delta = -delta;
        for (int tile : allTiles) {
            benchmark::DoNotOptimize(grid.canFillTile(tile));
            benchmark::DoNotOptimize(grid.canReduceTile(tile));
        }
    }
}

void BM_SkillWheelChangeAndFillChecks(benchmark::State& state)
{
    TGridState grid { &gridConfiguration, 0, fullWheel() };
    int32_t delta = -1;
    for (auto _ : state) {
        grid.changePoints(35, delta);
        delta = -delta;
        for (int tile : allTiles)
            benchmark::DoNotOptimize(grid.canFillTile(tile));
    }
}

BENCHMARK(BM_SkillWheelIsValid)->ArgName("empty_full_chain")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillWheelFloodFillReference)
    ->ArgName("empty_full_chain")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillWheelChangeAndRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillWheelChangeAndFillChecks)->Unit(benchmark::kMicrosecond);

} // namespace
