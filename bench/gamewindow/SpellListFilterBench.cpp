// One re-filter and re-sort of the spell list over the program's whole spell table (the model walks the
// table to every row it reads), beside sorting the same lowered names in a vector: the list should take
// well under 5 ms.

#include "game/TSpellInfoStorage.h"
#include "gamewindow/records/TSpellListDataModelSortFilterProxy.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <vector>

namespace {

using namespace quarn;
using Proxy = gamewindow::TSpellListDataModelSortFilterProxy;

void BM_SpellListRefilterAndSort(benchmark::State& state)
{
    game::TSpellInfoStorage spells;
    Proxy proxy(&spells);
    proxy.setShowUnknownSpells(true);
    bool premiumShown = true;
    const auto figures = quarn::bench::runFramesCountingAllocations(state, [&] {
        // Every switch re-filters and re-sorts the whole list.
        premiumShown = !premiumShown;
        proxy.setFlag(Proxy::ShowPremiumSpells, premiumShown);
        benchmark::DoNotOptimize(proxy.rowCount());
    });
    quarn::bench::reportGoal(
        { "spell list re-filter and sort", quarn::bench::EGoalBound::Below, 5, "ms" }, figures.microseconds / 1000);
    if (proxy.rowCount() == 0)
        state.SkipWithError("the list shows no spell");
    state.counters["spells"] = spells.getSpellCount();
}

void BM_SpellNamesSortedInAVector(benchmark::State& state)
{
    game::TSpellInfoStorage spells;
    std::vector<QString> names;
    for (auto spell = spells.begin(); spell != spells.end(); ++spell)
        names.push_back(spell->name);
    for (auto _ : state) {
        std::vector<QString> sorted = names;
        std::sort(sorted.begin(), sorted.end(),
            [](const QString& left, const QString& right) { return left.toLower() < right.toLower(); });
        benchmark::DoNotOptimize(sorted.data());
    }
}

BENCHMARK(BM_SpellListRefilterAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellNamesSortedInAVector)->Unit(benchmark::kMillisecond);

} // namespace
