// One frame of the battle lists with 200 creatures around the player and three open lists sorting
// by hit points: a frame in which nothing changed, one in which 20 creatures' health changed, and
// for comparison the same rows handed over as a reset of the whole model.

#include "gamewindow/sidebar/TBattleListDataModel.h"
#include "gamewindow/sidebar/TBattleListDataModelSortFilterProxy.h"

#include "config/OptionFileEnumerations.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "support/InterleavedRatio.h"
#include "support/SmokeRun.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace quarn;
using creatures::TBattleListDrawCommand;

// Times how one model passes battle list rows on to the sorting proxies attached to it. Each
// benchmark builds its own fixture, which prepares two row sets, attaches the proxies to the still
// empty model and then hands over the first set. The timed loops push a set through
// updateDrawCommands or resetTo, and the proxies follow by the model's signals. Where frames must
// differ, a flag swaps the two sets. After the timing, the proxies' row counts, and in the steady
// case the signal counter, decide whether the run is reported as an error.
constexpr int creatureCount = 200;
// Must not exceed creatureCount: the spacing of the changed rows is their integer quotient, here
// 10, and a quotient of 0 would lower row 0 again and again.
constexpr int changedCount = 20;
constexpr int listCount = 3;

// The model with what a model without row-by-row updates would do each frame.
class TResettingBattleListModel : public gamewindow::TBattleListDataModel {
public:
    // The assignment has to stay between the begin and end calls, which make attached proxies
    // discard their row mapping and build it anew.
    void resetTo(const std::vector<TBattleListDrawCommand>& rows)
    {
        beginResetModel();
        m_elements = rows;
        endResetModel();
    }
};

class TBattleListBenchSession : public game::IGameSession {
public:
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return storage; }
    std::shared_ptr<creatures::TCreatureStorage> storage = std::make_shared<creatures::TCreatureStorage>();
};

// The creatures and rows of a frame, the shared model and three lists on it; the rows are copied into
// the model each frame, as the render provider's fresh rows are.
struct TBattleListBenchFrame {
    TBattleListBenchFrame()
    {
        config::TBattleListSettings options;
        options.sortOrder = { static_cast<int>(config::EBattleListSortOrder::BY_HITPOINTS_ASCENDING), 0 };
        options.filters = { static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_NPCS) };
        for (int i = 0; i < creatureCount; ++i) {
            const uint32_t id = 0x40000000 + static_cast<uint32_t>(i);
            const auto creature = session->storage->createCreature(id);
            // All creatures are monsters, so the HIDE_NPCS filter set above should hide none, and
            // proxiesShowEverybody can expect the full count.
            creature->setCreatureType(creatures::TCreature::CreatureTypeMonster);
            TBattleListDrawCommand row;
            row.creatureId = id;
            row.name = QStringLiteral("Cinder Moth %1").arg(i % 7);
            // Ten values from 0.05 to 0.95, each shared by 20 rows: row 13 gets 0.35. The sort
            // therefore meets many ties.
            row.healthFraction = static_cast<float>(i % 10) / 10.0F + 0.05F;
            row.healthColour = QColor(0, 192, 0);
            row.stateImages = QStringList { QString(), QString(), QString(), QString() };
            row.sequenceNumber = static_cast<uint32_t>(1000 + i);
            row.distance = i % 9;
            row.isOnMap = true;
            rows.push_back(row);
        }
        changedRows = rows;
        // Picks rows 0, 10, 20 up to 190, exactly those with the lowest fraction. They all drop
        // from 0.05 to 0.04 together, so the order by health fraction stays the same.
        for (int i = 0; i < changedCount; ++i)
            changedRows[static_cast<size_t>(i * (creatureCount / changedCount))].healthFraction -= 0.01F;
        for (auto& proxy : proxies) {
            proxy = std::make_unique<gamewindow::TBattleListDataModelSortFilterProxy>();
            proxy->setOptions(options);
            proxy->setGameSession(session);
            proxy->setSourceModel(&model);
            proxy->setDynamicSortFilter(true);
            // A Qt sort proxy keeps the source order until sort is called with a column; the
            // dynamic setting then keeps it sorted as rows arrive or change.
            proxy->sort(0, Qt::AscendingOrder);
        }
        model.updateDrawCommands(rows);
        // Connected after the first hand-over, so the initial insertions are not counted. Model
        // resets are not counted either.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this] { ++signalsSeen; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this] { ++signalsSeen; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this] { ++signalsSeen; });
    }

    bool proxiesShowEverybody() const
    {
        for (const auto& proxy : proxies)
            if (proxy->rowCount() != creatureCount)
                return false;
        return true;
    }

    std::shared_ptr<TBattleListBenchSession> session = std::make_shared<TBattleListBenchSession>();
    std::vector<TBattleListDrawCommand> rows;
    std::vector<TBattleListDrawCommand> changedRows;
    TResettingBattleListModel model;
    // Declared after the model, so the proxies are destroyed before their source.
    std::unique_ptr<gamewindow::TBattleListDataModelSortFilterProxy> proxies[listCount];
    int signalsSeen = 0;
};

void BM_BattleListSteadyFrame(benchmark::State& state)
{
    TBattleListBenchFrame frame;
    for (auto _ : state)
        frame.model.updateDrawCommands(frame.rows);
    // The constructor already handed over these same rows, so even the first timed frame must find
    // no difference.
    if (frame.signalsSeen != 0)
        state.SkipWithError("a frame in which nothing changed emitted model signals");
    if (!frame.proxiesShowEverybody())
        state.SkipWithError("a list lost rows");
}

// Each frame 20 creatures' health goes one way or back, so every frame has 20 changed rows.
void BM_BattleListTwentyHealthChanges(benchmark::State& state)
{
    TBattleListBenchFrame frame;
    bool changed = false;
    // Flipping before the update matters: the model starts with the unchanged rows, so the first
    // frame already brings 20 differences.
    const auto oneFrame = [&] {
        changed = !changed;
        frame.model.updateDrawCommands(changed ? frame.changedRows : frame.rows);
    };
    for (auto _ : state)
        oneFrame();

    const int runs = bench::smokeOr(100, 2);
    // Both sides flip the same flag, so each hand-over differs from what the model holds, also
    // where the turns change. A ratio above 1 means the reset costs more than the row updates.
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] {
            for (int run = 0; run < runs; ++run) {
                changed = !changed;
                frame.model.resetTo(changed ? frame.changedRows : frame.rows);
            }
        },
        [&] {
            for (int run = 0; run < runs; ++run)
                oneFrame();
        });
    bench::reportRatios(state, { { "reset_over_changes", ratio } });
    if (!frame.proxiesShowEverybody())
        state.SkipWithError("a list lost rows");
}

void BM_BattleListFullReset(benchmark::State& state)
{
    TBattleListBenchFrame frame;
    bool changed = false;
    for (auto _ : state) {
        changed = !changed;
        frame.model.resetTo(changed ? frame.changedRows : frame.rows);
    }
    if (!frame.proxiesShowEverybody())
        state.SkipWithError("a list lost rows");
}

BENCHMARK(BM_BattleListSteadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleListTwentyHealthChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleListFullReset)->Unit(benchmark::kMicrosecond);

} // namespace
