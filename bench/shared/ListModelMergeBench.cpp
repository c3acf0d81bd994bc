// Taking a new list of 10,000 rows into the partial-update list model (unchanged, one row changed,
// one row inserted and another removed, the same rows in reverse order) beside the plain vector
// comparison, the release of a handed-in list of that size and the index sort the merge is built from.

#include "shared/TPartialUpdateVectorAbstractListModel.h"

#include "support/CountedHeapAllocations.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace listmodelbench {

struct TRow {
    int id = 0;
    QString name;
    int amount = 0;

    bool operator==(const TRow& other) const { return id == other.id && name == other.name && amount == other.amount; }
};

// Inline, as row types declare it beside themselves in their header.
inline int rowIdentifier(const TRow& row) { return row.id; }

class TRowModel : public shared::TPartialUpdateVectorAbstractListModel<TRow> {
protected:
    QVariant dataForElement(const TRow& row, int) const override { return row.amount; }
};

constexpr int RowCount = 10000;

// Every other identifier, so that a row can be inserted between two others.
std::vector<TRow> rows()
{
    std::vector<TRow> result;
    for (int i = 0; i < RowCount; ++i)
        result.push_back({ 2 * i, QStringLiteral("row %1").arg(i), i });
    return result;
}

// Sets `before` and then `after` once per iteration; only the second step is timed and counted.
void runMerge(benchmark::State& state, const std::vector<TRow>& before, const std::vector<TRow>& after)
{
    TRowModel model;
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        model.setElements(before);
        std::vector<TRow> next = after;
        state.ResumeTiming();
        const int64_t allocationsBefore = quarn::bench::countedHeapAllocations();
        model.setElements(std::move(next));
        allocations += quarn::bench::countedHeapAllocations() - allocationsBefore;
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void BM_ListModelMergeUnchanged(benchmark::State& state)
{
    const auto list = rows();
    runMerge(state, list, list);
}

void BM_ListModelMergeOneChange(benchmark::State& state)
{
    const auto list = rows();
    auto changed = list;
    changed[RowCount / 2].amount += 1;
    runMerge(state, list, changed);
}

void BM_ListModelMergeOneInsertOneRemoval(benchmark::State& state)
{
    const auto list = rows();
    auto changed = list;
    changed.erase(changed.begin() + RowCount / 4);
    changed.insert(changed.begin() + 3 * RowCount / 4, TRow { 3 * RowCount / 2 + 1, QStringLiteral("new"), 0 });
    runMerge(state, list, changed);
}

void BM_ListModelMergeReversed(benchmark::State& state)
{
    const auto list = rows();
    runMerge(state, list, std::vector<TRow>(list.rbegin(), list.rend()));
}

void BM_PlainVectorComparison(benchmark::State& state)
{
    const auto list = rows();
    const auto copy = list;
    for (auto _ : state)
        benchmark::DoNotOptimize(list == copy);
}

// What every timed merge above pays besides its own work: the handed-in list of 10,000 records goes when the call
// returns (the model keeps its rows, or the list's records moved into them).
void BM_ReleaseOfTheHandedInList(benchmark::State& state)
{
    const auto list = rows();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TRow> next = list;
        state.ResumeTiming();
        std::vector<TRow>().swap(next);
    }
}

void BM_IndexSort(benchmark::State& state)
{
    const auto list = rows();
    const std::vector<TRow> reversed(list.rbegin(), list.rend());
    for (auto _ : state) {
        std::vector<size_t> order(reversed.size());
        std::iota(order.begin(), order.end(), size_t { 0 });
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return reversed[a].id < reversed[b].id; });
        benchmark::DoNotOptimize(order.data());
    }
}

BENCHMARK(BM_ListModelMergeUnchanged);
BENCHMARK(BM_ListModelMergeOneChange);
BENCHMARK(BM_ListModelMergeOneInsertOneRemoval);
BENCHMARK(BM_ListModelMergeReversed);
BENCHMARK(BM_PlainVectorComparison);
BENCHMARK(BM_ReleaseOfTheHandedInList);
BENCHMARK(BM_IndexSort);

} // namespace listmodelbench
