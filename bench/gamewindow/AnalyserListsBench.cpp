// The analysers' lists as the storages refresh them several times a second: the impact analyser's damage types
// handed an unchanged table beside emptying and refilling it through its proxy, as a reset would (the row merge
// should cost under half of it and say nothing), and the loot analyser's 400 items with one changed count beside
// emptying and refilling the same rows; the imbuement tracker's countdown over 13 worn objects of three running slots
// each behind its filter: 60 frames without a step beside the same frames over an empty list (the frames should cost
// under twice as much), and one stepping frame beside handing the model the same rows anew. The two goals are ratios
// measured in the benchmark of the measured path, beside its reference in turns.

#include "config/TSidebarOptions.h"
#include "gamewindow/analysers/TImbuedObjectsSortFilterProxyModel.h"
#include "gamewindow/analysers/TQmlGainWasteModel.h"
#include "gamewindow/analysers/TSortedTypedDamageModel.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace quarn;
using gamewindow::TTypedDamage;

std::vector<TTypedDamage> elevenTypes()
{
    std::vector<TTypedDamage> rows;
    for (int type = 0; type < 11; ++type)
        rows.push_back({ type, static_cast<uint32_t>(1000 + type * 37), (1000 + type * 37) / 12000.0 });
    return rows;
}

void ImpactTypesUnchanged(benchmark::State& state)
{
    gamewindow::TSortedTypedDamageModel proxy;
    const std::vector<TTypedDamage> rows = elevenTypes();
    proxy.typedDamageModel().setElements(rows);
    for (auto _ : state)
        proxy.typedDamageModel().setElements(rows);
    benchmark::DoNotOptimize(proxy.rowCount());

    gamewindow::TSortedTypedDamageModel resetProxy;
    const int runs = bench::smokeOr(1000, 1);
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] {
            for (int run = 0; run < runs; ++run)
                proxy.typedDamageModel().setElements(rows);
        },
        [&] {
            for (int run = 0; run < runs; ++run) {
                resetProxy.typedDamageModel().setElements({});
                resetProxy.typedDamageModel().setElements(rows);
            }
        });
    bench::reportRatios(state, { { "ratio_to_reset", ratio } });
    bench::reportRatioGoal({ "impact types merge / reset", bench::EGoalBound::Below, 0.5, "x" }, ratio, "ms");
}
BENCHMARK(ImpactTypesUnchanged)->Unit(benchmark::kMicrosecond);

void ImpactTypesReset(benchmark::State& state)
{
    gamewindow::TSortedTypedDamageModel proxy;
    const std::vector<TTypedDamage> rows = elevenTypes();
    for (auto _ : state) {
        proxy.typedDamageModel().setElements({});
        proxy.typedDamageModel().setElements(rows);
    }
    benchmark::DoNotOptimize(proxy.rowCount());
}
BENCHMARK(ImpactTypesReset)->Unit(benchmark::kMicrosecond);

std::vector<cyclopedia::TGainWasteItem> lootItems(int changedCount)
{
    std::vector<cyclopedia::TGainWasteItem> items;
    for (int i = 0; i < 400; ++i)
        items.push_back({ static_cast<uint16_t>(3000 + i), QStringLiteral("trinket %1").arg(i),
            i == 200 ? changedCount : 5, 100, nullptr });
    return items;
}

void LootItemsOneCountChanged(benchmark::State& state)
{
    gamewindow::TQmlGainWasteModel model;
    const auto before = lootItems(5);
    const auto after = lootItems(6);
    model.mergeItems(before);
    bool flip = false;
    for (auto _ : state) {
        model.mergeItems(flip ? before : after);
        flip = !flip;
    }
    benchmark::DoNotOptimize(model.rowCount());
}
BENCHMARK(LootItemsOneCountChanged)->Unit(benchmark::kMicrosecond);

void LootItemsReset(benchmark::State& state)
{
    gamewindow::TQmlGainWasteModel model;
    const auto items = lootItems(6);
    for (auto _ : state) {
        model.mergeItems({});
        model.mergeItems(items);
    }
    benchmark::DoNotOptimize(model.rowCount());
}
BENCHMARK(LootItemsReset)->Unit(benchmark::kMicrosecond);

// Times far beyond what a benchmark run takes off, so every step changes every row.
std::vector<imbuing::TImbuedObjectInformation> wornObjects(int count)
{
    std::vector<imbuing::TImbuedObjectInformation> objects;
    for (int position = 1; position <= count; ++position) {
        imbuing::TImbuedObjectInformation object;
        object.inventoryPosition = position;
        for (int slot = 0; slot < 3; ++slot)
            object.imbuementSlots.push_back(
                { true, QStringLiteral("ward %1").arg(slot), slot + 1, int64_t { 1 } << 50, true });
        objects.push_back(std::move(object));
    }
    return objects;
}

struct TTracker {
    explicit TTracker(int objects)
    {
        proxy.setSidebarOptions(std::make_shared<config::TSidebarOptions>());
        proxy.imbuedObjectsModel().setElements(wornObjects(objects));
        // The first step only records its time.
        proxy.imbuedObjectsModel().advanceRemainingTimes(nowMs);
    }
    gamewindow::TImbuedObjectsSortFilterProxyModel proxy;
    int64_t nowMs = 1'700'000'000'000;
};

// The frames of one second, none of which reaches the next step.
void framesWithoutStep(TTracker& tracker)
{
    for (int frame = 1; frame <= 60; ++frame)
        tracker.proxy.imbuedObjectsModel().advanceRemainingTimes(tracker.nowMs + frame * 16);
}

void trackerFramesWithoutStep(benchmark::State& state, int objects)
{
    TTracker tracker(objects);
    for (auto _ : state)
        framesWithoutStep(tracker);
    benchmark::DoNotOptimize(tracker.proxy.rowCount());
}

void ImbuementTrackerFramesWithoutStep(benchmark::State& state)
{
    trackerFramesWithoutStep(state, 13);
    TTracker worn(13);
    TTracker empty(0);
    const int runs = bench::smokeOr(10000, 1);
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] {
            for (int run = 0; run < runs; ++run)
                framesWithoutStep(worn);
        },
        [&] {
            for (int run = 0; run < runs; ++run)
                framesWithoutStep(empty);
        });
    bench::reportRatios(state, { { "ratio_to_empty_list", ratio } });
    bench::reportRatioGoal(
        { "imbuement tracker frames / over an empty list", bench::EGoalBound::Below, 2, "x" }, ratio, "ms");
}
BENCHMARK(ImbuementTrackerFramesWithoutStep)->Unit(benchmark::kMicrosecond);

void ImbuementTrackerFramesEmptyList(benchmark::State& state)
{
    trackerFramesWithoutStep(state, 0);
}
BENCHMARK(ImbuementTrackerFramesEmptyList)->Unit(benchmark::kMicrosecond);

void ImbuementTrackerStep(benchmark::State& state)
{
    TTracker tracker(13);
    for (auto _ : state) {
        tracker.nowMs += 1000;
        tracker.proxy.imbuedObjectsModel().advanceRemainingTimes(tracker.nowMs);
    }
    benchmark::DoNotOptimize(tracker.proxy.rowCount());
}
BENCHMARK(ImbuementTrackerStep)->Unit(benchmark::kMicrosecond);

void ImbuementTrackerReplaceRows(benchmark::State& state)
{
    TTracker tracker(13);
    const auto rows = wornObjects(13);
    for (auto _ : state)
        tracker.proxy.imbuedObjectsModel().setElements(rows);
    benchmark::DoNotOptimize(tracker.proxy.rowCount());
}
BENCHMARK(ImbuementTrackerReplaceRows)->Unit(benchmark::kMicrosecond);

} // namespace
