// The market's object type list: 5,000 tiered rows handed to the list again unchanged, with one row changed, and
// a category change that filters and sorts them again, beside sorting the same names with the same collator in a
// plain vector. Each should stay well under a frame (16 ms).

#include "gamewindow/itemlists/TAppearanceTypeListModelSortFilterProxy.h"

#include "config/TClientOptions.h"
#include "game/TPlayerData.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include <benchmark/benchmark.h>

#include <QCollator>

#include <algorithm>
#include <vector>

namespace {

using namespace quarn;

void reportFrameGoal(const std::string& step, const bench::TFrameFigures& figures)
{
    bench::reportGoal({ "market type list: " + step, bench::EGoalBound::Below, 16, "ms" }, figures.microseconds / 1000);
}

constexpr int typeCount = 1'000;
constexpr int tiersPerType = 5;

// Five tiers of each type, names with numbers in them, categories 1 to 25 in turns.
std::vector<appearances::TUpgradeableAppearanceType> tieredRows()
{
    std::vector<appearances::TUpgradeableAppearanceType> rows;
    for (int i = 0; i < typeCount; ++i) {
        appearances::TAppearanceType type;
        type.id = static_cast<uint16_t>(2000 + i);
        type.name = QStringLiteral("Carved token %1").arg((i * 7919) % typeCount);
        type.marketCategory = static_cast<appearances::EObjectCategory>(1 + i % 25);
        type.upgradeClassification = static_cast<uint8_t>(1 + i % 4);
        for (uint8_t tier = 0; tier < tiersPerType; ++tier)
            rows.push_back({ type, tier });
    }
    return rows;
}

struct TListFixture {
    TListFixture()
    {
        proxy.setDataSources(std::make_shared<game::TPlayerData>(), nullptr, nullptr, nullptr);
        proxy.setAcceptsAllWithoutFilter(true);
        proxy.typeListModel().setElements(rows);
    }

    std::vector<appearances::TUpgradeableAppearanceType> rows = tieredRows();
    gamewindow::TAppearanceTypeListModelSortFilterProxy proxy { true, false, true,
        std::make_shared<config::TClientOptions>() };
};

void ItemTypeListUnchanged(benchmark::State& state)
{
    TListFixture list;
    reportFrameGoal("unchanged rows",
        bench::runFramesCountingAllocations(state, [&] { list.proxy.typeListModel().setElements(list.rows); }));
    benchmark::DoNotOptimize(list.proxy.rowCount());
}
BENCHMARK(ItemTypeListUnchanged)->Unit(benchmark::kMillisecond);

void ItemTypeListOneChange(benchmark::State& state)
{
    TListFixture list;
    auto changed = list.rows;
    changed[2'500].appearanceType.id = 9'999;
    bool flip = false;
    reportFrameGoal("one row changed", bench::runFramesCountingAllocations(state, [&] {
        list.proxy.typeListModel().setElements(flip ? list.rows : changed);
        benchmark::DoNotOptimize(list.proxy.rowCount());
        flip = !flip;
    }));
    benchmark::DoNotOptimize(list.proxy.rowCount());
}
BENCHMARK(ItemTypeListOneChange)->Unit(benchmark::kMillisecond);

void ItemTypeListCategoryChange(benchmark::State& state)
{
    TListFixture list;
    int category = 1;
    reportFrameGoal("category change", bench::runFramesCountingAllocations(state, [&] {
        list.proxy.setCategoryFilter(category);
        // The proxy filters and sorts when it is next read.
        benchmark::DoNotOptimize(list.proxy.rowCount());
        category = category == 1 ? 255 : 1;
    }));
    benchmark::DoNotOptimize(list.proxy.rowCount());
}
BENCHMARK(ItemTypeListCategoryChange)->Unit(benchmark::kMillisecond);

// The floor of the category change: the same names sorted with the same collator in a vector.
void ItemTypeNamesCollatorSort(benchmark::State& state)
{
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList names;
    for (const auto& row : tieredRows())
        names << row.appearanceType.name;
    for (auto _ : state) {
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(),
            [&collator](const QString& left, const QString& right) { return collator.compare(left, right) < 0; });
        benchmark::DoNotOptimize(sorted.first());
    }
}
BENCHMARK(ItemTypeNamesCollatorSort)->Unit(benchmark::kMillisecond);

} // namespace
