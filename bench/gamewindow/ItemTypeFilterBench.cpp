// The object type lists' filter over 10,000 rows with every criterion set (level, vocation, one-handed weapons,
// classification, tier and a buying NPC), beside a bare loop that reads the same fields of the same rows: the
// filter should cost at most about twice the bare reads and allocate nothing per row.

#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"

#include "appearances/TAppearanceType.h"
#include "game/TPlayerData.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using namespace quarn;

constexpr int rowCount = 10'000;

struct TFilterBenchRow {
    appearances::TAppearanceType type;
    std::optional<uint8_t> tier;
};

// Rows that pass each test in turn, so every row runs several of them and about a tenth passes all.
std::vector<TFilterBenchRow> benchRows()
{
    const QString traders[] = { QStringLiteral("Brannoc"), QStringLiteral("Ysolde"), QStringLiteral("Tamsin Reed") };
    std::vector<TFilterBenchRow> rows(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        auto& type = rows[static_cast<size_t>(i)].type;
        type.id = static_cast<uint16_t>(1000 + i);
        auto market = std::make_shared<appearances::TAppearanceMarketProperties>();
        market->minimumLevel = static_cast<uint16_t>(i % 40);
        if (i % 3 != 0)
            market->restrictedToVocations = { 1, static_cast<uint8_t>(i % 5) };
        type.marketProperties = market;
        type.clothesSlot = static_cast<uint16_t>(i % 4 == 0 ? 0 : 6);
        if (i % 7 != 0)
            type.upgradeClassification = static_cast<uint8_t>(i % 4);
        type.npcTradeData = std::make_shared<std::vector<appearances::TNpcTradeData>>();
        // Three traders each, in turns; every sixth object they only sell.
        for (int trader = 0; trader < 3; ++trader)
            type.npcTradeData->push_back({ traders[(i + trader) % 3], {}, 50, i % 6 == 0 ? 0u : 20u, {} });
        if (i % 5 != 0)
            rows[static_cast<size_t>(i)].tier = static_cast<uint8_t>(i % 3);
    }
    return rows;
}

const gamewindow::TAppearanceTypeListFilter everyCriterion { true, true, true, false, { 3, 2, {} }, { 3, 1, {} },
    { 3, 0, QStringLiteral("Brannoc") } };

int filterAll(const std::vector<TFilterBenchRow>& rows, const game::TPlayerData& player)
{
    int accepted = 0;
    for (const auto& row : rows)
        accepted += everyCriterion.accepts(row.type, row.tier, player) ? 1 : 0;
    return accepted;
}

// The same fields read without the filter's decisions: the floor any filter over these rows pays.
int readAll(const std::vector<TFilterBenchRow>& rows, const game::TPlayerData& player)
{
    int sum = player.getLevel() + player.getVocation();
    for (const auto& row : rows) {
        const auto& type = row.type;
        sum += type.marketProperties->minimumLevel
            + static_cast<int>(type.marketProperties->restrictedToVocations.size());
        sum += type.clothesSlot.value_or(1) + type.upgradeClassification.value_or(0) + row.tier.value_or(0);
        for (const auto& trade : *type.npcTradeData)
            sum += static_cast<int>(trade.buyPrice) + trade.npcName.size();
    }
    return sum;
}

game::TPlayerData& benchPlayer()
{
    static game::TPlayerData player;
    player.setLevel(25);
    player.setVocation(1);
    return player;
}

void BM_ItemTypeFilterEveryCriterion(benchmark::State& state)
{
    const std::vector<TFilterBenchRow> rows = benchRows();
    const game::TPlayerData& player = benchPlayer();
    int accepted = 0;
    const auto figures = bench::runFramesCountingAllocations(
        state, [&] { benchmark::DoNotOptimize(accepted = filterAll(rows, player)); });
    if (accepted == 0 || accepted == rowCount)
        state.SkipWithError("the rows do not exercise the filter");

    const int runs = bench::smokeOr(20, 1);
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] {
            for (int run = 0; run < runs; ++run)
                benchmark::DoNotOptimize(filterAll(rows, player));
        },
        [&] {
            for (int run = 0; run < runs; ++run)
                benchmark::DoNotOptimize(readAll(rows, player));
        });
    state.counters["accepted_rows"] = accepted;
    bench::reportRatios(state, { { "filter_over_reads", ratio } });
    state.counters["filter_ms"] = ratio.figure / runs;
    bench::reportRatioGoal({ "object type filter / bare reads", bench::EGoalBound::AtMost, 2, "x" }, ratio, "ms");
    bench::reportGoal({ "object type filter allocations per row", bench::EGoalBound::AtMost, 0, "allocations" },
        figures.allocations / rowCount);
}

void BM_ItemTypeFilterBareReads(benchmark::State& state)
{
    const std::vector<TFilterBenchRow> rows = benchRows();
    const game::TPlayerData& player = benchPlayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(rows, player));
}

BENCHMARK(BM_ItemTypeFilterEveryCriterion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemTypeFilterBareReads)->Unit(benchmark::kMicrosecond);

} // namespace
