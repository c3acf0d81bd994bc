// The analysers' lists as the storages refresh them several times a second: the impact analyser's damage types
// handed an unchanged table beside emptying and refilling it through its proxy, as a reset would (the row merge
// should cost under half of it and say nothing), and the loot analyser's 400 items with one changed count beside
// emptying and refilling the same rows.

#include "gamewindow/analysers/TQmlGainWasteModel.h"
#include "gamewindow/analysers/TSortedTypedDamageModel.h"

#include <benchmark/benchmark.h>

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

} // namespace
