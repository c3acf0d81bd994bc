// The skill wheel's reachability check (every click runs it about forty times) on an empty, a full and a
// long-chain distribution, each beside the tests' flood-fill reference; and one click of the dialog on a full wheel
// (the change and the refresh of every record, summary and selection that follows it), beside the change with only
// its 36 fill checks. A click should stay well under 1 ms; the check itself allocates nothing.

#include "gamewindow/skillwheel/ReferenceGridReach.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "input/TGameActionOpenOrUpdateSkillWheelDialog.h"
#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridState.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include "QuarnBuildPaths.h"

#include <numeric>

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

const char* const wheelNames[] = { "empty", "full", "chain" };

TGridPoints wheel(int kind)
{
    return kind == 0 ? emptyWheel() : kind == 1 ? fullWheel() : longChainWheel();
}

void BM_SkillWheelIsValid(benchmark::State& state)
{
    const TGridPoints points = wheel(static_cast<int>(state.range(0)));
    if (!points.isValid())
        state.SkipWithError("the distribution should be valid");
    const auto figures
        = quarn::bench::runFramesCountingAllocations(state, [&] { benchmark::DoNotOptimize(points.isValid()); });
    quarn::bench::reportGoal({ "skill wheel check allocations (" + std::string(wheelNames[state.range(0)]) + ")",
                                 quarn::bench::EGoalBound::AtMost, 0, "allocations" },
        figures.allocations);
}

void BM_SkillWheelFloodFillReference(benchmark::State& state)
{
    const TGridPoints points = wheel(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(referenceIsValid(points.points));

    // The solver's time as a share of the reference's, on the same distribution.
    const int runs = quarn::bench::smokeOr(2000, 2);
    const auto ratio = quarn::bench::interleavedThreadCpuRatio(
        [&] {
            for (int run = 0; run < runs; ++run)
                benchmark::DoNotOptimize(points.isValid());
        },
        [&] {
            for (int run = 0; run < runs; ++run)
                benchmark::DoNotOptimize(referenceIsValid(points.points));
        });
    quarn::bench::reportRatios(state, { { "solver_ratio_to_reference", ratio } });
}

// The change with only the fill checks of the 36 tiles: the part of a click that runs the path solver.
void changeWithFillChecks(TGridState& grid, int32_t& delta)
{
    grid.changePoints(35, delta);
    delta = -delta;
    for (int tile : allTiles)
        benchmark::DoNotOptimize(grid.canFillTile(tile));
}

// The dialog's click on a full wheel: a point off the outer corner tile and back. Each is refused or kept by the
// distribution's change, and a kept one rebuilds the tile and quarter records, the perk summaries and the selection
// panels. The ratio is to the change with only its fill checks.
void BM_SkillWheelChangeAndRefresh(benchmark::State& state)
{
    // The perk texts are made from the English formats, as the program shows them; the translator leaves the
    // application when it goes, after the dialog.
    QTranslator english;
    if (!english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin"))) {
        state.SkipWithError("the English texts are not built");
        return;
    }
    QCoreApplication::installTranslator(&english);
    QQmlEngine engine;
    QQuickItem root;
    quarn::gamewindow::TSkillWheelDialogController dialog(&engine, &root);
    std::array<uint32_t, 36> points {};
    const TGridPoints full = fullWheel();
    std::copy(full.points.begin(), full.points.end(), points.begin());
    const auto total = static_cast<uint32_t>(std::accumulate(points.begin(), points.end(), 0u));
    dialog.handleGameAction(std::make_shared<quarn::input::TGameActionOpenOrUpdateSkillWheelDialog>(
        quarn::gamewindow::TSkillWheelDialogController::OpenModeEdit, uint8_t { 1 }, 1u, total, points));
    // Only the dialog's own work is measured: without its QML, no binding follows a change.
    dialog.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog.onGridTileSelected(35);
    bool removed = false;
    const auto click = [&] {
        if (removed)
            dialog.addOneToSkill(35);
        else
            dialog.removeOneFromSkill(35);
        removed = !removed;
    };
    for (auto _ : state)
        click();
    if (dialog.getSpentSkillPoints() != static_cast<int>(total) - (removed ? 1 : 0))
        state.SkipWithError("the dialog refused a click");

    const int runs = quarn::bench::smokeOr(200, 2);
    TGridState grid { &gridConfiguration, 0, fullWheel() };
    int32_t delta = -1;
    const auto ratio = quarn::bench::interleavedThreadCpuRatio(
        [&] {
            for (int run = 0; run < runs; ++run)
                click();
        },
        [&] {
            for (int run = 0; run < runs; ++run)
                changeWithFillChecks(grid, delta);
        });
    quarn::bench::reportRatios(state, { { "ratio_to_fill_checks", ratio } });
    quarn::bench::reportGoal({ "skill wheel click", quarn::bench::EGoalBound::Below, 1, "ms" }, ratio.figure / runs,
        quarn::bench::figureText(ratio.reference / runs, "ms") + " fill checks");
}

void BM_SkillWheelChangeAndFillChecks(benchmark::State& state)
{
    TGridState grid { &gridConfiguration, 0, fullWheel() };
    int32_t delta = -1;
    for (auto _ : state)
        changeWithFillChecks(grid, delta);
}

BENCHMARK(BM_SkillWheelIsValid)->ArgName("empty_full_chain")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillWheelFloodFillReference)
    ->ArgName("empty_full_chain")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillWheelChangeAndRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillWheelChangeAndFillChecks)->Unit(benchmark::kMicrosecond);

} // namespace
