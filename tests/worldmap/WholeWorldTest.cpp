/*
 * Plays a synthetic server against a client model and compares the two as the player walks. The
 * server makes the protocol messages and holds the expected stacks, while the client's handlers
 * turn those messages into fields, creatures and effects. The full map has to be handled before
 * the walks, since they continue from its centre. Two of the tests also attach an explored map to
 * the handlers and compare its costs, obstacles and tiles with the client's storage.
 */
#include "TWorldModel.h"

#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/MapAreaFieldOrder.h"
#include "syntheticworld/SyntheticWorldDelivery.h"
#include "syntheticworld/TSyntheticWorld.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace quarn::worldmap::tests {

namespace {
using syntheticworld::TSyntheticWorld;

// Compares every field of the map window with what the server holds there.
void expectSameWorld(TSyntheticWorld& server, const TWorldModel& client, const char* when)
{
    const auto window = server.getMapWindow();
    const int64_t count = getMapAreaFieldCount(window);
    // Counts the fields that held something, so that a window with nothing in it fails at the end
    // instead of passing unnoticed.
    int64_t compared = 0;
    for (int64_t index = 0; index < count; ++index) {
        const auto coordinate = getMapAreaFieldCoordinate(window, index, true);
        const auto expected = server.getStack(coordinate);
        const auto field = client.storage->getField(coordinate);
        // A field the server holds nothing on must be absent from the client's storage; an empty
        // field object there counts as a difference.
        if (expected.empty()) {
            EXPECT_EQ(field, nullptr) << when << " " << coordinate;
            continue;
        }
        ASSERT_NE(field, nullptr) << when << " " << coordinate;
        const auto& stack = field->getAppearanceInstances();
        // The sizes must match before the loop, which uses one index for both stacks. A failed
        // ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_EQ(stack.size(), expected.size()) << when << " " << coordinate;
        for (size_t position = 0; position < stack.size(); ++position) {
            // A creature id of 0 marks an ordinary object, which is compared by type id. Other
            // entries are compared by creature.
            if (expected[position].creatureId == 0) {
                EXPECT_EQ(stack[position]->getAppearanceType().id, expected[position].typeId)
                    << when << " " << coordinate << " " << position;
                continue;
            }
            // The cast gives null when the client has an ordinary object where the server has a
            // creature.
            const auto* placeholder
                = dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance*>(stack[position].get());
            ASSERT_NE(placeholder, nullptr) << when << " " << coordinate << " " << position;
            const auto creature = placeholder->getCreature();
            ASSERT_NE(creature, nullptr);
            EXPECT_EQ(creature->getId(), expected[position].creatureId) << when << " " << coordinate;
            // A creature's place is held twice, by the stack it stands in and by its own position,
            // and a move has to update both.
            EXPECT_EQ(creature->getPosition(), coordinate) << when;
            EXPECT_TRUE(creature->isListed()) << when;
        }
        ++compared;
    }
    EXPECT_GT(compared, 0) << when;
}

// Ids are unique only within a kind: 1 and 2 each name both an effect and a missile in the list
// below.
struct TTypeOfKind {
    appearances::EAppearanceKind kind;
    uint16_t id;
};

// The count of live instances covers these types and no others, so a type newly used by the
// synthetic world has to be added here to be counted.
const TTypeOfKind usedTypes[] = { { appearances::EAppearanceKind::OBJECT, 100 },
    { appearances::EAppearanceKind::OBJECT, 101 }, { appearances::EAppearanceKind::OBJECT, 103 },
    { appearances::EAppearanceKind::OBJECT, 2921 }, { appearances::EAppearanceKind::OBJECT, 3031 },
    { appearances::EAppearanceKind::OBJECT, 3300 }, { appearances::EAppearanceKind::OBJECT, 2854 },
    { appearances::EAppearanceKind::OBJECT, 3051 }, { appearances::EAppearanceKind::OBJECT, 3052 },
    { appearances::EAppearanceKind::OUTFIT, 21 }, { appearances::EAppearanceKind::OUTFIT, 35 },
    { appearances::EAppearanceKind::OUTFIT, 128 }, { appearances::EAppearanceKind::EFFECT, 1 },
    { appearances::EAppearanceKind::EFFECT, 2 }, { appearances::EAppearanceKind::EFFECT, 3 },
    { appearances::EAppearanceKind::MISSILE, 1 }, { appearances::EAppearanceKind::MISSILE, 2 } };

int32_t liveInstances(appearances::TAppearanceInstanceFactory& factory)
{
    int32_t total = 0;
    for (const auto& type : usedTypes)
        total += factory.getAppearanceInstanceTracker()->getInstanceCount(factory.getAppearanceType(type.kind, type.id));
    return total;
}
} // namespace

TEST(WholeWorld, AWalkThroughTheSyntheticWorldKeepsEveryFieldAndCreatureAsTheServerHasIt)
{
    // Held by pointer so that the test can destroy the whole client at the end and then count the
    // instances left.
    auto client = std::make_unique<TWorldModel>();
    client->calculator->setParameters(0.0, 1.0, 200.0);
    client->calculator->setTick(50);
    TSyntheticWorld server({ 200, 200, 7 }, { 7, 6, 100 });
    ASSERT_EQ(server.getCreatureIds().size(), 100u);
    protobuf::protocol::GameserverMessageLoginSuccess login;
    // Tells the client which creature is the player before the full map brings that creature in;
    // the isPlayer() check below relies on it.
    login.set_player_creature_id(TSyntheticWorld::PlayerId);
    client->creatureHandler->handleLoginSuccess(login);

    client->mapHandler->handleFullMapMessage(server.makeFullMap());
    expectSameWorld(server, *client, "full map");
    ASSERT_NE(client->creatures->getPlayerCreature(), nullptr);
    EXPECT_TRUE(client->creatures->getPlayerCreature()->isPlayer());
    for (const auto id : server.getCreatureIds()) {
        const auto creature = client->creatures->getCreature(id);
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->getPosition(), server.getCreaturePosition(id));
    }

    // Goes in all four directions on the starting floor, then one floor down for two steps and
    // back up, so that both sideways steps and floor changes are delivered.
    const TSyntheticWorld::EWalk walks[] = { TSyntheticWorld::EWalk::East, TSyntheticWorld::EWalk::East,
        TSyntheticWorld::EWalk::South, TSyntheticWorld::EWalk::West, TSyntheticWorld::EWalk::North,
        TSyntheticWorld::EWalk::Down, TSyntheticWorld::EWalk::East, TSyntheticWorld::EWalk::South,
        TSyntheticWorld::EWalk::Up, TSyntheticWorld::EWalk::North };
    int moves = 0;
    for (const auto walk : walks) {
        client->clock->advanceMilliseconds(100);
        // One step may produce several messages, and they are delivered in the order the server
        // returns them.
        for (const auto& message : server.walk(walk))
            syntheticworld::deliver(message, *client->mapHandler, *client->creatureHandler);
        EXPECT_EQ(client->mapHandler->getCentre(), server.getPlayerPosition());
        for (const auto id : server.getCreatureIds())
            if (const auto move = server.moveCreature(id)) {
                // The server has already moved the creature when it returns a message, so each one
                // must be handled or the two worlds drift apart. A creature that stays put returns
                // none.
                client->creatureHandler->handleMoveCreature(*move);
                ++moves;
            }
        // Effects, a mark and the animations are handled before the comparison, so the stacks must
        // come through them unchanged.
        client->effectHandler->handleGraphicalEffectsMessage(server.makeEffects(10));
        client->creatureHandler->handleCreatureMarksMessage(server.makeMark(server.getCreatureIds().front(), false));
        client->storage->updateAnimations(client->clock->milliseconds());
        client->effects->advance(client->clock->milliseconds());
        expectSameWorld(server, *client, "walk");
    }
    // Ten steps with 100 creatures allow at most 1000 moves. The lower bound shows that creatures
    // really did move during the test.
    EXPECT_GT(moves, 100);
    EXPECT_EQ(client->creatures->getPlayerCreature()->getPosition(), server.getPlayerPosition());

    client->mapHandler->handleAmbientLightMessage(server.makeAmbientLight(120, 180));
    client->mapHandler->handleQuarnTimeMessage(server.makeTime(6, 30));
    EXPECT_EQ(client->light->getAmbientLight().level, 120);

    // Nothing keeps an instance alive once the session's objects are gone.
    const auto factory = client->factory;
    // The copied pointer keeps the factory usable after the client is gone. A count above zero
    // first shows that the zero afterwards comes from the client's destruction.
    EXPECT_GT(liveInstances(*factory), 0);
    client.reset();
    EXPECT_EQ(liveInstances(*factory), 0);
}

} // namespace quarn::worldmap::tests

namespace quarn::worldmap::tests {

namespace {
// Every field of the current floor that the client stores is known to the explored map as the world map describes
// it, and no field is blocked there that the world map does not block.
void expectExploredMapFollowsTheWorld(
    const TWorldModel& client, const minimap::TMinimapTileStorage& explored, const char* when)
{
    // Fields are compared on this floor alone, so both sides must first agree on which floor it
    // is.
    ASSERT_EQ(explored.getCurrentFloor(), client.mapHandler->getCentre().z) << when;
    int64_t compared = 0;
    for (const auto& [coordinate, field] : client.storage->getFields()) {
        if (coordinate.z != explored.getCurrentFloor())
            continue;
        const auto data = client.storage->getMinimapDataOfField(coordinate);
        // An unpassable object overrides the ground's cost: ground with 120 waypoints costs 120,
        // and the same ground under such an object costs 255.
        const int expectedCost = data->hasUnpassableObject ? 255 : data->waypoints;
        EXPECT_EQ(explored.getWaypointCostMap().getWaypointCost(coordinate), expectedCost) << when << " " << coordinate;
        // Being blocked is compared separately from the cost, because it comes from its own flag
        // and not from the value 255.
        EXPECT_EQ(explored.getObstacleFields().count(coordinate) != 0, data->isBlocked) << when << " " << coordinate;
        ++compared;
    }
    // The loop above goes from the storage to the explored map; this one goes back and finds
    // obstacles that should have been removed. Fields the client does not store are skipped, as
    // there is nothing to compare them with.
    for (const auto& blocked : explored.getObstacleFields()) {
        if (blocked.z == explored.getCurrentFloor() && client.storage->hasField(blocked)) {
            EXPECT_TRUE(client.storage->getMinimapDataOfField(blocked)->isBlocked) << when << " " << blocked;
        }
    }
    EXPECT_GT(compared, 0) << when;
}
} // namespace

TEST(WholeWorld, TheExploredMapLearnsEveryFieldAndEveryCreatureMoveOfTheWalk)
{
    TWorldModel client;
    client.calculator->setParameters(0.0, 1.0, 200.0);
    auto explored = std::make_shared<minimap::TMinimapTileStorage>();
    // The explored map is given the storage and attached to both handlers before the first
    // message, so the full map reaches it as well.
    explored->setWorldMapStorage(client.storage);
    client.mapHandler->setMinimapTileStorage(explored);
    client.creatureHandler->setMinimapTileStorage(explored);
    TSyntheticWorld server({ 200, 200, 7 }, { 7, 6, 100 });
    protobuf::protocol::GameserverMessageLoginSuccess login;
    login.set_player_creature_id(TSyntheticWorld::PlayerId);
    client.creatureHandler->handleLoginSuccess(login);

    client.mapHandler->handleFullMapMessage(server.makeFullMap());
    expectExploredMapFollowsTheWorld(client, *explored, "full map");

    const TSyntheticWorld::EWalk walks[]
        = { TSyntheticWorld::EWalk::East, TSyntheticWorld::EWalk::South, TSyntheticWorld::EWalk::Down,
              TSyntheticWorld::EWalk::West, TSyntheticWorld::EWalk::Up, TSyntheticWorld::EWalk::North };
    int moves = 0;
    for (const auto walk : walks) {
        client.clock->advanceMilliseconds(100);
        for (const auto& message : server.walk(walk))
            syntheticworld::deliver(message, *client.mapHandler, *client.creatureHandler);
        // Comparing here and again after the creature moves tells a fault in the walk messages
        // from one in the moves.
        expectExploredMapFollowsTheWorld(client, *explored, "walk");
        for (const auto id : server.getCreatureIds())
            if (const auto move = server.moveCreature(id)) {
                client.creatureHandler->handleMoveCreature(*move);
                ++moves;
            }
        expectExploredMapFollowsTheWorld(client, *explored, "creatures moved");
    }
    EXPECT_GT(moves, 20);
}

TEST(WholeWorld, TheExploredMapHoldsFewTilesHoweverLongTheWalk)
{
    TWorldModel client;
    auto explored = std::make_shared<minimap::TMinimapTileStorage>();
    explored->setWorldMapStorage(client.storage);
    client.mapHandler->setMinimapTileStorage(explored);
    client.creatureHandler->setMinimapTileStorage(explored);
    // The disk answers as for a player who never walked here: no tile is saved yet.
    QObject::connect(explored.get(), &minimap::TMinimapTileStorage::startLoadingMinimapTileFromDisk, explored.get(),
        &minimap::TMinimapTileStorage::loadingMinimapTileFailed, Qt::QueuedConnection);
    // Collects the origin of each tile handed over for saving; a tile saved more than once still
    // appears once.
    std::set<minimap::TMinimapTileID> saved;
    QObject::connect(explored.get(), &minimap::TMinimapTileStorage::startSavingMinimapTileToDisk,
        [&saved](const std::shared_ptr<minimap::TMinimapTile>& tile) { saved.insert(tile->origin()); });
    TSyntheticWorld server({ 200, 200, 7 }, { 3, 2, 0 });
    client.mapHandler->handleFullMapMessage(server.makeFullMap());

    // Over 1200 fields east the walk crosses six tile columns; the map keeps those within 128 fields of the view.
    size_t mostHeld = 0;
    for (int step = 0; step < 1200; ++step) {
        for (const auto& message : server.walk(TSyntheticWorld::EWalk::East))
            syntheticworld::deliver(message, *client.mapHandler, *client.creatureHandler);
        // The failed-load answers are queued, so they arrive only when events are processed.
        // Without this call they would stay pending for the whole walk.
        QCoreApplication::processEvents();
        // Takes the peak over all steps, since the final number alone would miss tiles piling up
        // on the way.
        mostHeld = std::max(mostHeld, explored->getTiles().size());
    }
    // 200 + 1200 steps east = 1400.
    EXPECT_EQ(server.getPlayerPosition(), TWorldMapCoordinate(1400, 200, 7));
    // Tiles are 256 fields wide, so x = 1400 lies in the column starting at 1280. The column at
    // 1024 ends at 1279, within 128 fields of the view, and is kept; the one at 768 ends at 1023
    // and has been let go.
    EXPECT_LE(mostHeld, 2u);
    // Left behind: every column more than 128 fields west of the view.
    EXPECT_EQ(saved, (std::set<minimap::TMinimapTileID> { { 0, 0, 7 }, { 256, 0, 7 }, { 512, 0, 7 }, { 768, 0, 7 } }));
    // The tiles around the player still describe the world.
    expectExploredMapFollowsTheWorld(client, *explored, "after the walk");
}

} // namespace quarn::worldmap::tests
