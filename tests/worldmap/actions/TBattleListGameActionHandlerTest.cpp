// Attack next and previous in the primary battle list's order, the shared filter and sort rules
// outside any list model, and the tutorial's markers on battle-list rows.
#include "worldmap/actions/TBattleListGameActionHandler.h"

#include "config/OptionFileEnumerations.h"
#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TLocationBattleListGameActionContext.h"
#include "input/TLocationWorldMapGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/actions/TBattleListRenderProvider.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace quarn;
using namespace quarn::creatures;
using quarn::config::EBattleListSortOrder;
using quarn::config::EBattleListWidgetFilterKey;
using quarn::gamewindow::TBattleListGameActionHandler;

namespace {

// Drives the handler through a real storage, viewport and row provider, so a test lists creatures,
// sets the primary list's options and the current target, and then sends an action. The attack
// tests collect what the handler publishes; the target itself stays as the test set it, so a walk
// through the list has to store each result as the new target. Filtering and sorting are also
// called directly as static functions on rows made by hand. Marker tests go the other way round:
// the handler gets the action and the result is read from the provider's rows.
constexpr uint32_t cyclePlayerId = 0x10000001;
// Creatures A, B and C at distances 1, 2 and 3 from the player.
constexpr uint32_t idA = 0x40000010;
constexpr uint32_t idB = 0x40000020;
constexpr uint32_t idC = 0x40000030;

int order(EBattleListSortOrder value)
{
    return static_cast<int>(value);
}

int filter(EBattleListWidgetFilterKey value)
{
    return static_cast<int>(value);
}

class BattleListCycleTest : public ::testing::Test {
protected:
    // Runs after all members exist, which setPrimaryOptions needs because it writes to
    // sidebarOptions. Tests that set no options of their own walk the list by rising distance
    // without filters.
    BattleListCycleTest()
    {
        storage->setPlayerId(cyclePlayerId);
        storage->createCreature(cyclePlayerId)->setPosition({ 100, 100, 7 });
        // Centred on the player, as the camera keeps it: the volume covers x 91 to 108 and y 93 to 106 of the
        // player's floor.
        viewport->setCenterField({ 100, 100, 7 });
        setPrimaryOptions({ order(EBattleListSortOrder::BY_DISTANCE_ASCENDING) }, {});
    }

    // Places the creature on the player's row and floor, so the x offset is its distance: 3 gives
    // x 103. Offsets up to 8 stay inside the viewport's volume, while 30 lands far outside it. The
    // creature is marked as listed last, when its type and position are set.
    std::shared_ptr<TCreature> listed(uint32_t id, int distance, uint8_t type = TCreature::CreatureTypeMonster)
    {
        auto creature = storage->createCreature(id);
        creature->setName(QStringLiteral("marsh gnawer %1").arg(id, 0, 16));
        creature->setCreatureType(type);
        creature->setPosition({ 100 + distance, 100, 7 });
        storage->setCreatureListed(id);
        return creature;
    }

    // Replaces the whole stored record, so sort order and filters from an earlier call do not
    // survive. The primary mark has to be set each time, since a record without it leaves the
    // handler with no primary list.
    void setPrimaryOptions(const std::vector<int>& sortOrder, const std::vector<int>& filters)
    {
        config::TBattleListSettings primary;
        primary.isPrimary = true;
        primary.sortOrder = sortOrder;
        primary.filters = filters;
        sidebarOptions->setBattleListOptions(config::TSidebarOptions::primaryBattleListInstance, primary);
    }

    // The creature ids of the attacks published by one attack-next or attack-previous.
    std::vector<uint32_t> attack(bool previous)
    {
        // Filled by reference from the lambda while handleGameAction runs, as the connection is
        // direct within one thread. An empty vector means that nothing was attacked.
        std::vector<uint32_t> attacked;
        const auto connection = QObject::connect(&handler, &TBattleListGameActionHandler::publishGameAction,
            [&attacked](const std::shared_ptr<input::IGameAction>& action) {
                const auto creatureAction = std::dynamic_pointer_cast<input::TGameActionCreature>(action);
                // Leaves only the lambda on failure, not attack(), so the null pointer is not used
                // and the caller still gets a vector.
                ASSERT_TRUE(creatureAction);
                EXPECT_EQ(creatureAction->getType(), 33);
                attacked.push_back(creatureAction->getCreatureId());
            });
        // The two branches are shared pointers to different types, so one is cast to the interface
        // pointer to give the conditional expression a common type.
        handler.handleGameAction(previous ? std::shared_ptr<input::IGameAction>(
                                     std::make_shared<input::TGameActionAttackPreviousTarget>())
                                          : std::make_shared<input::TGameActionAttackNextTarget>());
        // The lambda refers to a local of this call. A connection left open would write to a dead
        // vector at the next published action.
        QObject::disconnect(connection);
        return attacked;
    }

    // The order of these members matters: the provider is built from the storage and the viewport,
    // and the handler from the sidebar options, the storage and the provider.
    std::shared_ptr<TCreatureStorage> storage = std::make_shared<TCreatureStorage>();
    std::shared_ptr<worldmap::TWorldMapViewport> viewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<TBattleListRenderProvider> provider = std::make_shared<TBattleListRenderProvider>(
        storage, viewport, std::make_shared<game::TPlayerData>(), std::make_shared<config::TClientOptions>());
    std::shared_ptr<config::TSidebarOptions> sidebarOptions = std::make_shared<config::TSidebarOptions>();
    TBattleListGameActionHandler handler { sidebarOptions, storage, provider };
};

TEST_F(BattleListCycleTest, NextAndPreviousWalkThePrimaryOrderAndWrap)
{
    listed(idA, 1);
    listed(idB, 2);
    listed(idC, 3);
    struct TCycleCase {
        uint32_t target;
        uint32_t next;
        uint32_t previous;
    };
    // With A, B, C in order, target C wraps to A on next, and target A wraps to C on previous.
    // Target 0 means no target: next then starts at the first row and previous at the last.
    for (const TCycleCase& c : { TCycleCase { idB, idC, idA }, TCycleCase { idC, idA, idB },
             TCycleCase { idA, idB, idC }, TCycleCase { 0, idA, idC } }) {
        SCOPED_TRACE(c.target);
        storage->setAttackedCreature(c.target);
        EXPECT_EQ(attack(false), std::vector<uint32_t> { c.next });
        // Runs with the same target as the line above. Had the first call moved the target from B
        // to C, previous would give B here instead of A.
        EXPECT_EQ(attack(true), std::vector<uint32_t> { c.previous });
    }
}

TEST_F(BattleListCycleTest, TheSlotsOfTheActionsCycleAsTheActionsDo)
{
    listed(idA, 1);
    listed(idB, 2);
    storage->setAttackedCreature(idA);
    QSignalSpy published(&handler, &TBattleListGameActionHandler::publishGameAction);
    // The slots are called without an action, so they must not read their argument.
    handler.handleAttackNextTargetGameAction(nullptr);
    handler.handleAttackPreviousTargetGameAction(nullptr);
    ASSERT_EQ(published.count(), 2);
    // With two rows, the step forward and the step back from A both reach B, so both signals are
    // expected to carry the same creature.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionCreature>(
                      published.at(i).at(0).value<std::shared_ptr<input::IGameAction>>())
                      ->getCreatureId(),
            idB);
}

TEST_F(BattleListCycleTest, NpcsAndTheTargetItselfAreNeverChosen)
{
    listed(idA, 1, TCreature::CreatureTypeNpc);
    listed(idB, 2);
    EXPECT_EQ(attack(false), std::vector<uint32_t> { idB }) << "the NPC in front is skipped";
    // The NPC is still listed, so there are two rows but only one candidate. When that candidate
    // is the target, no attack is published in either direction.
    storage->setAttackedCreature(idB);
    EXPECT_TRUE(attack(false).empty()) << "the only attackable creature is already the target";
    EXPECT_TRUE(attack(true).empty());
}

TEST_F(BattleListCycleTest, NothingToAttackWithoutRowsOrWithoutAPrimaryList)
{
    EXPECT_TRUE(attack(false).empty());
    // Gives the list a row to attack, so that the empty results below come from the missing
    // primary list and not from missing creatures.
    listed(idA, 1);
    // A stored record that is no longer primary leaves no primary list until the next load.
    sidebarOptions->setBattleListOptions(config::TSidebarOptions::primaryBattleListInstance, {});
    // Proves the precondition: asking for the primary options throws in this state. The two
    // attacks after it have to end quietly all the same.
    ASSERT_THROW(sidebarOptions->primaryBattleListOptions(), std::runtime_error);
    EXPECT_TRUE(attack(false).empty());
    EXPECT_TRUE(attack(true).empty());
}

TEST_F(BattleListCycleTest, ThePrimaryListsFiltersDecideEvenWhenAnotherListShowsMore)
{
    listed(idA, 1);
    listed(idB, 2, TCreature::CreatureTypePlayer);
    listed(idC, 3);
    // Hides A and C and leaves the player B as the only candidate.
    setPrimaryOptions({ order(EBattleListSortOrder::BY_DISTANCE_ASCENDING) },
        { filter(EBattleListWidgetFilterKey::HIDE_MONSTERS) });
    config::TBattleListSettings secondary;
    // This list has no filters and would show all three creatures. If the handler took its rows
    // from here, A or C could be attacked.
    secondary.sortOrder = { order(EBattleListSortOrder::BY_DISTANCE_ASCENDING) };
    sidebarOptions->setBattleListOptions(3, secondary);
    for (const uint32_t target : { uint32_t { 0 }, idA, idB, idC }) {
        storage->setAttackedCreature(target);
        for (const bool previous : { false, true }) {
            const std::vector<uint32_t> attacked = attack(previous);
            // Empty is right for target B, which has no one else to go to. The loop only rules out
            // A and C; the strict check for a hidden target follows below.
            EXPECT_TRUE(attacked.empty() || attacked == std::vector<uint32_t> { idB }) << target;
        }
    }
    storage->setAttackedCreature(idA);
    EXPECT_EQ(attack(false), std::vector<uint32_t> { idB }) << "a target the list hides starts the cycle at the top";
}

TEST_F(BattleListCycleTest, APartyMemberOutOfViewIsACandidate)
{
    listed(idA, 1);
    // Created without being marked as listed, and two floors away from the player. The party flag
    // is what makes it a candidate.
    const auto partner = storage->createCreature(idB);
    partner->setCreatureType(TCreature::CreatureTypePlayer);
    partner->setPosition({ 100, 100, 9 });
    partner->setPartyFlag(3);
    storage->setAttackedCreature(idA);
    // The partner is on another floor at distance 0: first in the order, and not shown by the primary list.
    EXPECT_EQ(attack(false), std::vector<uint32_t> { idB });
    // Only A and the partner are candidates, so going back from A wraps round to the partner too.
    EXPECT_EQ(attack(true), std::vector<uint32_t> { idB });
}

TEST_F(BattleListCycleTest, TheAttackOrderFollowsTheMainSortOrder)
{
    // Became visible in the order C, A, B; distances A 1, B 2, C 3.
    listed(idC, 3);
    listed(idA, 1);
    listed(idB, 2);
    std::vector<uint32_t> byDistance;
    std::vector<uint32_t> byAge;
    for (int i = 0; i < 3; ++i) {
        // Each result becomes the next target, so three calls spell out the whole order. The
        // access with at() throws if nothing was attacked, instead of reading an empty vector.
        byDistance.push_back(attack(false).at(0));
        storage->setAttackedCreature(byDistance.back());
    }
    setPrimaryOptions({ order(EBattleListSortOrder::BY_AGE_ASCENDING), order(EBattleListSortOrder::BY_DISTANCE_ASCENDING) }, {});
    // The first walk ended on C. Starting the second one from there would give A, B, C instead of
    // C, A, B.
    storage->setAttackedCreature(0);
    for (int i = 0; i < 3; ++i) {
        byAge.push_back(attack(false).at(0));
        storage->setAttackedCreature(byAge.back());
    }
    EXPECT_EQ(byDistance, (std::vector<uint32_t> { idA, idB, idC }));
    EXPECT_EQ(byAge, (std::vector<uint32_t> { idC, idA, idB }));
}

TEST_F(BattleListCycleTest, FilteringKeepsOutOfViewRowsDropsUnknownCreaturesAndKeepsTheOrder)
{
    listed(idA, 1);
    listed(idB, 2, TCreature::CreatureTypeNpc);
    // At x 130 this creature is far outside the viewport, and it has no party flag. The filter
    // must not judge by either, even in the party view set below.
    listed(idC, 30);
    std::vector<TBattleListDrawCommand> rows(4);
    // Only the ids are filled in, so the filter has to find type and presence in the storage. The
    // id 0x40000099 was never created and its row is dropped, while B goes because it is an NPC.
    rows[0].creatureId = idC;
    rows[1].creatureId = 0x40000099;
    rows[2].creatureId = idB;
    rows[3].creatureId = idA;
    config::TBattleListSettings options;
    options.isPartyView = true;
    // The numbers around the real key must neither stop the filter nor hide a row: A and C are
    // still there afterwards.
    options.filters = { 99, filter(EBattleListWidgetFilterKey::HIDE_NPCS), -1 };
    TBattleListGameActionHandler::filterDrawCommands(rows, options, *storage);
    std::vector<uint32_t> ids;
    for (const TBattleListDrawCommand& row : rows)
        ids.push_back(row.creatureId);
    EXPECT_EQ(ids, (std::vector<uint32_t> { idC, idA })) << "out of view and no party member, but kept";
}

// Rows that tie in every sort order must still come out in one order: the one the list widgets show,
// with the smaller creature id first. Many ties make a plain sort's partitioning reorder them.
TEST_F(BattleListCycleTest, SortingBreaksTiesByTheLaterOrdersThenByCreatureId)
{
    std::vector<TBattleListDrawCommand> rows;
    for (uint32_t i = 0; i < 60; ++i) {
        TBattleListDrawCommand row;
        // 37 and 60 have no common factor, so the 60 steps give each id exactly once in a
        // scattered order: offsets 0, 37, 14 and so on. The input is therefore not already sorted
        // by id.
        row.creatureId = 0x40000000 + (i * 37) % 60;
        row.healthFraction = 0.5F;
        // Two creatures per age, the younger ones first in the input.
        row.sequenceNumber = 1000 - (row.creatureId % 30);
        row.name = "bog lurker";
        rows.push_back(row);
    }
    // Reused for the three sort orders; only sortOrder changes between them.
    config::TBattleListSettings options;
    for (const std::vector<int>& sortOrder :
        { std::vector<int> { order(EBattleListSortOrder::BY_HITPOINTS_ASCENDING), order(EBattleListSortOrder::BY_AGE_ASCENDING) },
            std::vector<int> { order(EBattleListSortOrder::BY_NAME_DESCENDING) }, std::vector<int> {} }) {
        SCOPED_TRACE(sortOrder.size());
        options.sortOrder = sortOrder;
        std::vector<TBattleListDrawCommand> sorted = rows;
        TBattleListGameActionHandler::sortDrawCommands(sorted, options);
        // A result that had lost rows could still be in order, and an empty one would skip the
        // loop below altogether.
        ASSERT_EQ(sorted.size(), rows.size());
        for (size_t i = 1; i < sorted.size(); ++i) {
            const TBattleListDrawCommand& before = sorted[i - 1];
            const TBattleListDrawCommand& after = sorted[i];
            // With two orders the equal hitpoints pass the decision to the age, where the lower
            // sequence number comes first. Rows of equal age, whose ids are 30 apart, fall to the
            // id. In the other two rounds everything ties, and the ids must rise even under the
            // descending name order.
            if (sortOrder.size() == 2 && before.sequenceNumber != after.sequenceNumber)
                EXPECT_GT(after.sequenceNumber, before.sequenceNumber) << i;
            else
                EXPECT_LT(before.creatureId, after.creatureId) << i;
        }
    }
}

TEST_F(BattleListCycleTest, SortOrdersCompareTheirKeysInTheirDirection)
{
    struct TSortCase {
        EBattleListSortOrder order;
        std::vector<uint32_t> expected;
    };
    std::vector<TBattleListDrawCommand> rows(3);
    // A: oldest, nearest, healthiest, named "b"; B: "a"; C: "B", youngest, farthest, weakest.
    const std::vector<QString> names { "b", "a", "B" };
    for (uint32_t i = 0; i < 3; ++i) {
        // Gives 0x40000010, 0x40000020 and 0x40000030, which are idA, idB and idC.
        rows[i].creatureId = idA + 0x10 * i;
        rows[i].sequenceNumber = 10 + i;
        rows[i].distance = static_cast<int32_t>(i + 1);
        // Gives 1.0, 0.75 and 0.5, so ascending hitpoints start with C.
        rows[i].healthFraction = 1.0F - 0.25F * static_cast<float>(i);
        rows[i].name = names[i];
    }
    for (const TSortCase& c : {
             // Ascending age puts the lowest sequence number first, which is A with 10.
             TSortCase { EBattleListSortOrder::BY_AGE_ASCENDING, { idA, idB, idC } },
             TSortCase { EBattleListSortOrder::BY_AGE_DESCENDING, { idC, idB, idA } },
             TSortCase { EBattleListSortOrder::BY_DISTANCE_ASCENDING, { idA, idB, idC } },
             TSortCase { EBattleListSortOrder::BY_DISTANCE_DESCENDING, { idC, idB, idA } },
             TSortCase { EBattleListSortOrder::BY_HITPOINTS_ASCENDING, { idC, idB, idA } },
             TSortCase { EBattleListSortOrder::BY_HITPOINTS_DESCENDING, { idA, idB, idC } },
             TSortCase { EBattleListSortOrder::BY_NAME_ASCENDING, { idC, idB, idA } },
             TSortCase { EBattleListSortOrder::BY_NAME_DESCENDING, { idA, idB, idC } },
         }) {
        SCOPED_TRACE(static_cast<int>(c.order));
        config::TBattleListSettings options;
        // The leading 42 must be passed over, so that the order after it decides.
        options.sortOrder = { 42, order(c.order) };
        std::vector<TBattleListDrawCommand> sorted = rows;
        // The input becomes C, B, A, so a list left untouched fails the cases that expect A first.
        // A fallback to the creature id fails those that expect C first.
        std::reverse(sorted.begin(), sorted.end());
        TBattleListGameActionHandler::sortDrawCommands(sorted, options);
        std::vector<uint32_t> ids;
        for (const TBattleListDrawCommand& row : sorted)
            ids.push_back(row.creatureId);
        EXPECT_EQ(ids, c.expected);
    }
}

TEST_F(BattleListCycleTest, MarkersOnBattleListCreaturesReachTheRows)
{
    listed(idA, 1);
    listed(idB, 2);
    const auto battleList = std::make_shared<input::TLocationBattleListGameActionContext>();
    // Sends one marker action and returns its id, so a test can tell which marker a row shows.
    // Either context may be null.
    const auto markerOn = [&](const std::shared_ptr<input::IGameActionContext>& location,
                              const std::shared_ptr<input::IGameActionContext>& object) {
        const auto action = std::make_shared<input::TGameActionAddGUITutorialMarker>(location, object);
        handler.handleGameAction(action);
        return action->getMarkerId();
    };
    // Builds the rows anew at each call and takes the marker of each, with 0 for none. A comes
    // before B.
    const auto markers = [&] {
        std::vector<int32_t> result;
        for (const TBattleListDrawCommand& row : provider->getBattleListRows())
            result.push_back(row.extra);
        return result;
    };

    markerOn(battleList, std::make_shared<input::TObjectCreatureGameActionContext>(idA));
    const int32_t second = markerOn(battleList, std::make_shared<input::TObjectCreatureGameActionContext>(idA));
    EXPECT_EQ(markers(), (std::vector<int32_t> { second, 0 })) << "the second marker replaces the first";

    // Other places and other objects are not the battle list's.
    markerOn(std::make_shared<input::TLocationWorldMapGameActionContext>(),
        std::make_shared<input::TObjectCreatureGameActionContext>(idB));
    markerOn(battleList, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031));
    markerOn(battleList, nullptr);
    markerOn(nullptr, std::make_shared<input::TObjectCreatureGameActionContext>(idB));
    // None of the four actions above may mark B or disturb the marker on A.
    EXPECT_EQ(markers(), (std::vector<int32_t> { second, 0 }));

    const int32_t onB = markerOn(battleList, std::make_shared<input::TObjectCreatureGameActionContext>(idB));
    EXPECT_EQ(markers(), (std::vector<int32_t> { second, onB }));
    // One action clears the markers of both creatures.
    handler.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(markers(), (std::vector<int32_t> { 0, 0 }));
}

TEST_F(BattleListCycleTest, OtherActionsAndNoActionDoNothing)
{
    listed(idA, 1);
    QSignalSpy published(&handler, &TBattleListGameActionHandler::publishGameAction);
    handler.handleGameAction(nullptr);
    // This has the type of the attacks that the handler itself publishes. Answering it would make
    // the handler react to its own output. A listed creature is there, so a wrongly started cycle
    // would have something to publish.
    handler.handleGameAction(std::make_shared<input::TGameActionCreature>(33, idA));
    EXPECT_EQ(published.count(), 0);
}

} // namespace
