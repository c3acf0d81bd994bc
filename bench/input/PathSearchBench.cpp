// The path search against a plain forward A* on the same grid and costs: the worst case (open window, destination
// walled in, every field searched) and a typical ten-step segment. Both must agree on the cost of the way. Beside
// each, the first, plain form of the search (a grid of full cells, the open list run to its end) on the same map: the
// reference that the faster search must beat and agree with.

#include "input/PathSearch.h"
#include "input/ReferencePathSearch.h"
#include "support/GoalReport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <set>
#include <vector>

using namespace quarn::input;
using quarn::creatures::ECreatureMoveDirection;
using quarn::worldmap::TWorldMapCoordinate;

namespace {

constexpr int32_t benchStartX = 5000;
constexpr int32_t benchStartY = 5000;
constexpr int32_t benchFloor = 7;
constexpr int32_t benchRange = 110;
constexpr int32_t benchSide = 2 * benchRange + 1;

// Costs of the window around the start, relative coordinates -110..110; everything else is unexplored.
struct TBenchMap {
    std::vector<uint8_t> costs = std::vector<uint8_t>(size_t(benchSide) * benchSide, 100);

    uint8_t& at(int32_t x, int32_t y) { return costs[size_t(x + benchRange) + size_t(y + benchRange) * benchSide]; }
    uint8_t cost(const TWorldMapCoordinate& field) const
    {
        const int32_t x = field.x - benchStartX;
        const int32_t y = field.y - benchStartY;
        if (std::abs(x) > benchRange || std::abs(y) > benchRange)
            return 254;
        return costs[size_t(x + benchRange) + size_t(y + benchRange) * benchSide];
    }
    TWaypointCostLookup lookup() const
    {
        return [this](const TWorldMapCoordinate& field) { return cost(field); };
    }
};

TBenchMap walledInDestination(int32_t dx, int32_t dy)
{
    TBenchMap map;
    for (int32_t x = dx - 1; x <= dx + 1; ++x)
        for (int32_t y = dy - 1; y <= dy + 1; ++y)
            if (x != dx || y != dy)
                map.at(x, y) = 255;
    return map;
}

// Fields of varying cost and a wall with a gap between the start and the destination.
TBenchMap segmentMap()
{
    TBenchMap map;
    for (int32_t y = -benchRange; y <= benchRange; ++y)
        for (int32_t x = -benchRange; x <= benchRange; ++x)
            map.at(x, y) = uint8_t(90 + (x * 7 + y * 13 + 1000) % 40);
    for (int32_t y = -1; y <= 1; ++y)
        map.at(3, y) = 255;
    return map;
}

// A textbook A* from the start to the destination: stepping onto a field costs its cost, a diagonal step three
// times that, blocked fields (255) are never entered; the estimate is the smallest cost times the Manhattan distance.
// Returns the cost of the cheapest way, or -1.
int64_t plainForwardAStar(const TBenchMap& map, int32_t dx, int32_t dy)
{
    const auto index = [](int32_t x, int32_t y) { return size_t(x + benchRange) + size_t(y + benchRange) * benchSide; };
    std::vector<int64_t> g(size_t(benchSide) * benchSide, std::numeric_limits<int64_t>::max());
    std::vector<bool> closed(g.size(), false);
    int64_t smallest = 255;
    for (uint8_t cost : map.costs)
        smallest = std::min<int64_t>(smallest, cost);
    using TEntry = std::pair<int64_t, size_t>;
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<TEntry>> open;
    const size_t goal = index(dx, dy);
    g[index(0, 0)] = 0;
    open.push({ smallest * (std::abs(dx) + std::abs(dy)), index(0, 0) });
    while (!open.empty()) {
        const size_t current = open.top().second;
        open.pop();
        if (closed[current])
            continue;
        if (current == goal)
            return g[current];
        closed[current] = true;
        const int32_t x = int32_t(current % benchSide) - benchRange;
        const int32_t y = int32_t(current / benchSide) - benchRange;
        for (int32_t i = -1; i <= 1; ++i) {
            for (int32_t j = -1; j <= 1; ++j) {
                const int32_t qx = x + i;
                const int32_t qy = y + j;
                if ((i == 0 && j == 0) || std::abs(qx) > benchRange || std::abs(qy) > benchRange)
                    continue;
                const size_t q = index(qx, qy);
                const int64_t cost = map.costs[q];
                if (cost == 255 || closed[q])
                    continue;
                const int64_t candidate = g[current] + (i != 0 && j != 0 ? 3 * cost : cost);
                if (candidate < g[q]) {
                    g[q] = candidate;
                    open.push({ candidate + smallest * (std::abs(dx - qx) + std::abs(dy - qy)), q });
                }
            }
        }
    }
    return -1;
}

int64_t costOfPath(const TBenchMap& map, const std::vector<ECreatureMoveDirection>& path)
{
    static constexpr int32_t offsets[8][2]
        = { { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 }, { -1, 0 }, { -1, -1 } };
    int32_t x = benchStartX;
    int32_t y = benchStartY;
    int64_t total = 0;
    for (ECreatureMoveDirection direction : path) {
        x += offsets[direction][0];
        y += offsets[direction][1];
        const int64_t cost = map.cost(TWorldMapCoordinate(x, y, benchFloor));
        total += (offsets[direction][0] != 0 && offsets[direction][1] != 0) ? 3 * cost : cost;
    }
    return total;
}

int32_t searchWithFindPath(const TBenchMap& map, int32_t dx, int32_t dy, std::vector<ECreatureMoveDirection>& path)
{
    static const std::set<TWorldMapCoordinate> noTemporarilyBlockedFields;
    path.clear();
    return findPath(benchStartX, benchStartY, benchFloor, benchStartX + dx, benchStartY + dy, benchFloor, false, path,
        false, map.lookup(), noTemporarilyBlockedFields);
}

int32_t searchWithReference(const TBenchMap& map, int32_t dx, int32_t dy, std::vector<ECreatureMoveDirection>& path)
{
    static const std::set<TWorldMapCoordinate> noTemporarilyBlockedFields;
    path.clear();
    return referenceFindPath(benchStartX, benchStartY, benchFloor, benchStartX + dx, benchStartY + dy, benchFloor,
        false, path, false, map.lookup(), noTemporarilyBlockedFields);
}

using TRatios = std::vector<std::pair<std::string, quarn::bench::TRatio>>;

// findPath against the plain A* and against the reference, on the same map and destination; the goal is to beat the
// reference.
TRatios measureRatios(benchmark::State& state, const std::string& name, const TBenchMap& map, int32_t dx, int32_t dy)
{
    std::vector<ECreatureMoveDirection> path;
    std::vector<ECreatureMoveDirection> referencePath;
    const int32_t result = searchWithFindPath(map, dx, dy, path);
    if (searchWithReference(map, dx, dy, referencePath) != result || referencePath != path)
        state.SkipWithError("findPath and the plain form of the search disagree");
    const auto findPath = [&] { searchWithFindPath(map, dx, dy, path); };
    const auto plain = quarn::bench::interleavedThreadCpuRatio(
        findPath, [&] { benchmark::DoNotOptimize(plainForwardAStar(map, dx, dy)); });
    const auto reference
        = quarn::bench::interleavedThreadCpuRatio(findPath, [&] { searchWithReference(map, dx, dy, path); });
    state.counters["findPath_ms"] = plain.figure;
    state.counters["plainAStar_ms"] = plain.reference;
    state.counters["reference_ms"] = reference.reference;
    quarn::bench::reportRatioGoal(
        { "path search / its first form, " + name, quarn::bench::EGoalBound::Below, 1, "x" }, reference, "ms");
    return { { "ratio", plain }, { "ratio_to_reference", reference } };
}

constexpr int32_t worstCaseX = 100;
constexpr int32_t worstCaseY = -100;
constexpr int32_t segmentX = 5;
constexpr int32_t segmentY = 0;

void BM_FindPathWorstCase(benchmark::State& state)
{
    const TBenchMap map = walledInDestination(worstCaseX, worstCaseY);
    std::vector<ECreatureMoveDirection> path;
    if (searchWithFindPath(map, worstCaseX, worstCaseY, path) != PATH_SEARCH_NO_WAY
        || plainForwardAStar(map, worstCaseX, worstCaseY) != -1)
        state.SkipWithError("the two searches disagree on the walled-in destination");
    for (auto _ : state)
        benchmark::DoNotOptimize(searchWithFindPath(map, worstCaseX, worstCaseY, path));
    quarn::bench::reportRatios(state, measureRatios(state, "worst case", map, worstCaseX, worstCaseY));
}
BENCHMARK(BM_FindPathWorstCase)->Unit(benchmark::kMillisecond);

void BM_PlainAStarWorstCase(benchmark::State& state)
{
    const TBenchMap map = walledInDestination(worstCaseX, worstCaseY);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainForwardAStar(map, worstCaseX, worstCaseY));
}
BENCHMARK(BM_PlainAStarWorstCase)->Unit(benchmark::kMillisecond);

// The backward search's own worst case: the start is walled in, so the search runs over the whole window before it
// knows there is no way, while the forward search stops at once.
void BM_FindPathStartWalledIn(benchmark::State& state)
{
    const TBenchMap map = walledInDestination(0, 0);
    std::vector<ECreatureMoveDirection> path;
    if (searchWithFindPath(map, worstCaseX, worstCaseY, path) != PATH_SEARCH_NO_WAY
        || plainForwardAStar(map, worstCaseX, worstCaseY) != -1)
        state.SkipWithError("the two searches disagree on the walled-in start");
    for (auto _ : state)
        benchmark::DoNotOptimize(searchWithFindPath(map, worstCaseX, worstCaseY, path));
    TRatios ratios = measureRatios(state, "start walled in", map, worstCaseX, worstCaseY);
    // Against the worst case of an open start, measured here beside it.
    const TBenchMap open = walledInDestination(worstCaseX, worstCaseY);
    const auto openRatio
        = quarn::bench::interleavedThreadCpuRatio([&] { searchWithFindPath(map, worstCaseX, worstCaseY, path); },
            [&] { searchWithFindPath(open, worstCaseX, worstCaseY, path); });
    state.counters["openWorstCase_ms"] = openRatio.reference;
    ratios.emplace_back("ratio_to_open_worst_case", openRatio);
    quarn::bench::reportRatios(state, ratios);
}
BENCHMARK(BM_FindPathStartWalledIn)->Unit(benchmark::kMillisecond);

void BM_FindPathTenStepSegment(benchmark::State& state)
{
    const TBenchMap map = segmentMap();
    std::vector<ECreatureMoveDirection> path;
    if (searchWithFindPath(map, segmentX, segmentY, path) != PATH_SEARCH_REACHED
        || costOfPath(map, path) != plainForwardAStar(map, segmentX, segmentY))
        state.SkipWithError("the two searches disagree on the cost of the segment");
    state.counters["steps"] = double(path.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(searchWithFindPath(map, segmentX, segmentY, path));
    quarn::bench::reportRatios(state, measureRatios(state, "ten-step segment", map, segmentX, segmentY));
}
BENCHMARK(BM_FindPathTenStepSegment)->Unit(benchmark::kMillisecond);

void BM_PlainAStarTenStepSegment(benchmark::State& state)
{
    const TBenchMap map = segmentMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainForwardAStar(map, segmentX, segmentY));
}
BENCHMARK(BM_PlainAStarTenStepSegment)->Unit(benchmark::kMillisecond);

} // namespace
