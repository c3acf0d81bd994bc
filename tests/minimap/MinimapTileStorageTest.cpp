// The tile storage fed by a real world map: what each field becomes in its tile, the waypoint costs and the blocked
// fields path finding reads, one announcement per tile and pass, which tiles are held, saved and dropped, and how
// saved state from the disk IO merges with what was seen live.

#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapTileStorage.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TTemporaryInstallation.h"
#include "worldmap/TWorldMapStorage.h"

#include <QCoreApplication>

#include <optional>

#include <gtest/gtest.h>

namespace quarn::minimap {
namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

// Wraps a type in an instance with default animation info; the tests here vary only the type's
// flags, ground cost and colour.
std::shared_ptr<appearances::TObjectAppearanceInstance> tileStorageTestInstance(
    const appearances::TAppearanceType& type)
{
    return std::make_shared<appearances::TObjectAppearanceInstance>(type, appearances::TAnimationInfo {});
}

// Joins a storage to a small world map and records its signals in plain lists. No disk stands
// behind it, so a load request stays open until a test calls one of the loading slots itself, and
// this decides whether a tile may be saved and dropped.
class MinimapTileStorage : public ::testing::Test {
protected:
    MinimapTileStorage()
    {
        grass.isGround = true;
        grass.groundWaypoints = 150;
        grass.automapColor = QColor(0, 204, 0);
        mud.isGround = true;
        // Chosen above the limit of 250, so that the capping shows in the results.
        mud.groundWaypoints = 400;
        mud.automapColor = QColor(102, 51, 0);
        wall.unpassable = true;
        wall.automapColor = QColor(153, 153, 153);
        // The thorns get neither ground nor a map colour, so a field with them keeps the cost and
        // colour of what lies below and differs only in being blocked.
        thorns.avoid = true;
        // Covers x 100 to 139 and y 200 to 229 on floor 7, which all lies in the one tile (0, 0,
        // 7). Tests that need other floors or edges set their own volume.
        worldMap->setStoredVolume(worldmap::TWorldMapCuboid({ 100, 200, 7 }, { 40, 30, 1 }));
        QObject::connect(storage.get(), &TMinimapTileStorage::minimapTileChanged,
            [this](const std::shared_ptr<TMinimapTile>& tile) { announced.push_back(tile->origin()); });
        QObject::connect(storage.get(), &TMinimapTileStorage::startLoadingMinimapTileFromDisk,
            [this](const TMinimapTileID& tileId) { loadRequests.push_back(tileId); });
        QObject::connect(storage.get(), &TMinimapTileStorage::startSavingMinimapTileToDisk,
            [this](const std::shared_ptr<TMinimapTile>& tile) { saved.push_back(tile->origin()); });
    }

    // Replaces the whole content of a field, ground first. This changes the world map alone; a
    // test must then call an update method or change the floor before the storage takes the field
    // over.
    void put(const TWorldMapCoordinate& field, const std::vector<const appearances::TAppearanceType*>& types)
    {
        worldmap::TWorldMapField::TInstances instances;
        for (const auto* type : types)
            instances.push_back(tileStorageTestInstance(*type));
        worldMap->getOrCreateField(field)->setAppearanceInstances(instances);
    }

    // Looks the tile up without creating it, so a check cannot itself add a tile or cause a load
    // request. Returns null when the tile is not held.
    std::shared_ptr<TMinimapTile> tileOf(const TWorldMapCoordinate& field) const
    {
        const auto found = storage->getTiles().find(TMinimapTile::tileIdOf(field));
        return found == storage->getTiles().end() ? nullptr : found->second;
    }

    // Holds a tile whose saved state has been looked for (found missing).
    void holdLoaded(const TMinimapTileID& tileId)
    {
        // The tile must be held before the answer comes, because an answer for a tile the storage
        // does not hold is ignored.
        storage->ensureTile(tileId);
        storage->loadingMinimapTileFailed(tileId);
    }

    // Lists the tiles in the order of the storage's container, with x compared before y; expected
    // lists must be written in that order, not in the order the tiles were added.
    std::vector<TMinimapTileID> heldTiles() const
    {
        std::vector<TMinimapTileID> held;
        for (const auto& entry : storage->getTiles())
            held.push_back(entry.first);
        return held;
    }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    // Takes the clock, so the clock has to be declared, and thereby initialised, before it.
    std::shared_ptr<worldmap::TWorldMapStorage> worldMap = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), clock);
    std::shared_ptr<TMinimapTileStorage> storage = std::make_shared<TMinimapTileStorage>();
    appearances::TAppearanceType grass = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 1);
    appearances::TAppearanceType mud = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 2);
    appearances::TAppearanceType wall = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 3);
    appearances::TAppearanceType thorns = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 4);
    std::vector<TMinimapTileID> announced;
    std::vector<TMinimapTileID> loadRequests;
    std::vector<TMinimapTileID> saved;
};

TEST_F(MinimapTileStorage, EachFieldOfTheWorldMapBecomesColourCostAndBlockedFlag)
{
    put({ 110, 210, 7 }, { &grass });
    put({ 111, 210, 7 }, { &mud });
    put({ 112, 210, 7 }, { &grass, &wall });
    put({ 113, 210, 7 }, { &grass, &thorns });
    put({ 114, 210, 7 }, { &wall });
    storage->setWorldMapStorage(worldMap);
    // Entering a floor reads all its fields from the world map, so the map must be set and filled
    // before this call for the fields above to arrive without single updates.
    storage->setCurrentFloor(7);
    // A field the world map holds nothing for.
    storage->updateField({ 115, 210, 7 });

    // Expected values for one field at y 210. The cost is checked twice, in the tile and in the
    // map path finding reads, as the two are kept separately and must agree.
    struct TRow {
        int32_t x;
        QColor color;
        int tileCost;
        int pathCost;
        bool blocked;
    };
    // 254 means unknown and 255 impassable. Keeping walking costs at 250 or below holds them apart
    // from both: mud with 400 becomes 250, still walkable. Fields 115 and 116 are both black, so
    // only the cost tells an empty field from one never described.
    const TRow rows[] = {
        { 110, QColor(0, 204, 0), 150, 150, false },
        // Ground costs above 250 are kept at 250.
        { 111, QColor(102, 51, 0), 250, 250, false },
        { 112, QColor(153, 153, 153), 255, 255, true },
        { 113, QColor(0, 204, 0), 150, 150, true },
        // No ground costs 250; the wall makes the field impassable.
        { 114, QColor(153, 153, 153), 255, 255, true },
        { 115, QColor(0, 0, 0), 255, 255, true },
        // Never described: the tile does not know it.
        { 116, QColor(0, 0, 0), 254, 254, false },
    };
    const auto tile = tileOf({ 110, 210, 7 });
    ASSERT_TRUE(tile);
    for (const TRow& row : rows) {
        const TWorldMapCoordinate field(row.x, 210, 7);
        EXPECT_EQ(tile->getColor(field), row.color) << row.x;
        EXPECT_EQ(tile->getWaypointCost(field), row.tileCost) << row.x;
        EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost(field), row.pathCost) << row.x;
        EXPECT_EQ(storage->getObstacleFields().count(field), row.blocked ? 1u : 0u) << row.x;
    }
    // Several fields were written, but all lie in one tile, and a tile is requested once, when it
    // is first held.
    EXPECT_EQ(loadRequests, std::vector<TMinimapTileID> { TMinimapTileID(0, 0, 7) });
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 5000, 5000, 7 }), 254) << "a tile never held";

    // The thorns go: the field is no longer blocked.
    put({ 113, 210, 7 }, { &grass });
    // An update recomputes the blocked flag in both directions, so it also takes a field out of
    // the set again.
    storage->updateFieldIfOnCurrentFloor({ 113, 210, 7 });
    EXPECT_EQ(storage->getObstacleFields().count({ 113, 210, 7 }), 0u);
}

TEST_F(MinimapTileStorage, OnlyFieldsOfTheCurrentFloorAreTakenAndANewFloorIsReadWhole)
{
    // The volume now has floors 6 and 7, so the field on floor 6 is ignored because of the current
    // floor and not because it lies outside the map.
    worldMap->setStoredVolume(worldmap::TWorldMapCuboid({ 100, 200, 6 }, { 40, 30, 2 }));
    put({ 110, 210, 6 }, { &grass });
    storage->setWorldMapStorage(worldMap);
    storage->setCurrentFloor(7);
    storage->updateFieldIfOnCurrentFloor({ 110, 210, 6 });
    EXPECT_TRUE(storage->getTiles().empty());
    // No update is called for the field this time: the change of floor alone must pick it up.
    storage->setCurrentFloor(6);
    ASSERT_TRUE(tileOf({ 110, 210, 6 }));
    EXPECT_EQ(tileOf({ 110, 210, 6 })->getWaypointCost({ 110, 210, 6 }), 150);

    // Without a world map nothing is learned.
    storage->setWorldMapStorage(nullptr);
    put({ 111, 210, 6 }, { &grass });
    storage->updateField({ 111, 210, 6 });
    // The tile is held by now, so 254 comes from the field itself having stayed unknown, not from
    // a missing tile.
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 111, 210, 6 }), 254);
}

TEST_F(MinimapTileStorage, ChangesAreAnnouncedOncePerTileAndPass)
{
    storage->setFieldData({ 10, 10, 7 }, QColor(255, 0, 0), 100, false, false);
    storage->setFieldData({ 11, 10, 7 }, QColor(255, 0, 0), 100, false, false);
    // x 10 and 11 fall into tile 0 and x 300 into tile 256, so three changes make two
    // announcements.
    storage->setFieldData({ 300, 10, 7 }, QColor(255, 0, 0), 100, false, false);
    EXPECT_TRUE(announced.empty()) << "nothing before the event loop runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, (std::vector<TMinimapTileID> { { 0, 0, 7 }, { 256, 0, 7 } }));

    announced.clear();
    // A change after a finished pass must start a new one; if the tile stayed marked as announced,
    // this change would be lost to listeners.
    storage->setFieldData({ 12, 10, 7 }, QColor(255, 0, 0), 100, false, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, (std::vector<TMinimapTileID> { { 0, 0, 7 } }));
}

TEST_F(MinimapTileStorage, ATileDroppedBeforeTheAnnouncementIsNotAnnounced)
{
    storage->setFieldData({ 10, 10, 7 }, QColor(255, 0, 0), 100, false, false);
    // Without this answer the tile would still be waiting for its saved state, and
    // saveAllTilesToDisk would keep it instead of dropping it.
    storage->loadingMinimapTileFailed({ 0, 0, 7 });
    // Saves and drops the tile while its announcement is still queued. The pass must look the tile
    // up again and skip what is gone.
    storage->saveAllTilesToDisk();
    QCoreApplication::processEvents();
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(saved, (std::vector<TMinimapTileID> { { 0, 0, 7 } }));
}

TEST_F(MinimapTileStorage, TheAreaKeepsTheTilesItTouchesAndDropsTheRestSaved)
{
    storage->setCurrentFloor(7);
    const std::vector<TMinimapTileID> kept { { 768, 768, 7 }, { 1280, 1024, 7 } };
    // Loaded tiles on floor 7 but beyond the margin, and one over the area on another floor.
    const std::vector<TMinimapTileID> dropped { { 512, 768, 7 }, { 1536, 1024, 7 }, { 1024, 1536, 7 },
        { 1024, 1024, 6 }, { 9984, 9984, 7 } };
    for (const auto& tileId : kept)
        holdLoaded(tileId);
    for (const auto& tileId : dropped)
        holdLoaded(tileId);
    // Still waiting for its saved state: stays whatever its place.
    storage->ensureTile({ 9984, 0, 3 });
    // Gives one of the tiles to be dropped a cost that can be looked for afterwards. The other
    // four are unchanged, yet they are saved as well when dropped.
    storage->setFieldData({ 512, 768, 7 }, QColor(255, 0, 0), 9, false, false);
    // The setup has made requests of its own; only those of the area call are to be compared.
    loadRequests.clear();

    // The area spans x 1000 to 1299 and y 1000 to 1199. Rounded down to multiples of 256 this
    // gives x 768, 1024 and 1280 and y 768 and 1024, six tiles in all. Two are held already, so
    // four are requested.
    storage->ensureTilesForArea({ 1000, 1000, 7 }, { 300, 200, 1 });

    EXPECT_EQ(saved,
        (std::vector<TMinimapTileID> {
            { 512, 768, 7 }, { 1024, 1024, 6 }, { 1024, 1536, 7 }, { 1536, 1024, 7 }, { 9984, 9984, 7 } }));
    EXPECT_EQ(heldTiles(),
        (std::vector<TMinimapTileID> { { 768, 768, 7 }, { 768, 1024, 7 }, { 1024, 768, 7 }, { 1024, 1024, 7 },
            { 1280, 768, 7 }, { 1280, 1024, 7 }, { 9984, 0, 3 } }));
    // The requests go row by row, y outside and x inside, unlike the x-first order of the held
    // tiles.
    EXPECT_EQ(loadRequests,
        (std::vector<TMinimapTileID> { { 1024, 768, 7 }, { 1280, 768, 7 }, { 768, 1024, 7 }, { 1024, 1024, 7 } }));
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 512, 768, 7 }), 254) << "its costs went with it";
}

TEST_F(MinimapTileStorage, SavingAllKeepsOnlyTilesStillWaitingForTheirSavedState)
{
    holdLoaded({ 0, 0, 7 });
    // This tile never gets an answer. Saving it as it is could overwrite explored fields on disk
    // that have not been read yet, so it must stay held and unsaved.
    storage->ensureTile({ 256, 0, 7 });
    storage->setFieldData({ 300, 10, 7 }, QColor(255, 0, 0), 9, false, false);
    storage->setFieldData({ 10, 10, 7 }, QColor(255, 0, 0), 9, false, false);
    storage->saveAllTilesToDisk();
    EXPECT_EQ(saved, std::vector<TMinimapTileID> { TMinimapTileID(0, 0, 7) });
    EXPECT_EQ(heldTiles(), std::vector<TMinimapTileID> { TMinimapTileID(256, 0, 7) });
    // The costs leave path finding together with the dropped tile, while those of the waiting tile
    // stay usable.
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 10, 10, 7 }), 254);
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 300, 10, 7 }), 9);
}

TEST_F(MinimapTileStorage, SavingAllHandsACopyOfEachChangedTileStillWaitingToBeMergedOnDisk)
{
    std::vector<std::shared_ptr<TMinimapTile>> merged;
    // Keeps the pointers and not just the origins, because the test is about which object is
    // handed over and whether it changes later.
    QObject::connect(storage.get(), &TMinimapTileStorage::startMergingMinimapTileIntoDisk,
        [&merged](const std::shared_ptr<TMinimapTile>& tile) { merged.push_back(tile); });
    storage->ensureTile({ 512, 0, 7 });
    storage->setFieldData({ 300, 10, 7 }, QColor(255, 0, 0), 9, false, false);
    storage->saveAllTilesToDisk();

    ASSERT_EQ(merged.size(), 1u) << "the unchanged waiting tile has nothing to add";
    EXPECT_EQ(merged.front()->origin(), TMinimapTileID(256, 0, 7));
    const auto held = storage->getTiles().at({ 256, 0, 7 });
    EXPECT_NE(merged.front(), held) << "the disk thread gets a copy of its own";
    // Changes the held tile after the hand-over. If both shared one object, field 301 would turn
    // red in the merged tile too, while another thread might be reading it.
    storage->setFieldData({ 301, 10, 7 }, QColor(255, 0, 0), 9, false, false);
    EXPECT_EQ(merged.front()->getColor({ 301, 10, 7 }), QColor(0, 0, 0));
    EXPECT_EQ(merged.front()->getColor({ 300, 10, 7 }), QColor(255, 0, 0));
}

TEST_F(MinimapTileStorage, ReloadingDropsEverythingUnsavedAndAsksForEachTileOfTheArea)
{
    holdLoaded({ 0, 0, 7 });
    storage->setFieldData({ 10, 10, 7 }, QColor(255, 0, 0), 9, false, false);
    loadRequests.clear();
    // The corner (256, 100) lies in tile (256, 0), but the requests reach one tile further, to x
    // 512 and y 256. No tile with a negative origin is asked for.
    storage->reloadTilesInArea({ 0, 0, 7 }, { 256, 100, 7 });
    // Lets the pass queued by the change above run. Tile (0, 0, 7) is held again by then, but as a
    // fresh one without changes, so it must not be announced.
    QCoreApplication::processEvents();
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(loadRequests,
        (std::vector<TMinimapTileID> {
            { 0, 0, 7 }, { 0, 256, 7 }, { 256, 0, 7 }, { 256, 256, 7 }, { 512, 0, 7 }, { 512, 256, 7 } }));
    EXPECT_FALSE(tileOf({ 10, 10, 7 })->isDirty());
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 10, 10, 7 }), 254);
}

TEST_F(MinimapTileStorage, SavedStateFillsWhatWasNotSeenLiveAndAnswersForOtherTilesAreIgnored)
{
    // Field 10 is known both live and on disk with different costs, 30 and 70, so the result shows
    // which side wins. Field 11 is known on disk only.
    storage->setFieldData({ 10, 10, 7 }, QColor(255, 0, 0), 30, false, false);
    TMinimapTile fromDisk(TMinimapTileID(0, 0, 7));
    fromDisk.setColorAndWaypointCost({ 10, 10, 7 }, QColor(0, 0, 255), 70, false);
    fromDisk.setColorAndWaypointCost({ 11, 10, 7 }, QColor(0, 0, 255), 80, false);
    QCoreApplication::processEvents();
    // Removes the announcement of the live change, so that the one expected at the end can only
    // come from the merge.
    announced.clear();

    storage->loadingMinimapTileSucceeded(fromDisk);
    // Neither this tile nor the next is held. A late answer must not bring a tile back, or dropped
    // tiles would return without anyone asking for them.
    storage->loadingMinimapTileSucceeded(TMinimapTile(TMinimapTileID(256, 0, 7)));
    storage->loadingMinimapTileFailed({ 512, 0, 7 });
    EXPECT_EQ(heldTiles(), std::vector<TMinimapTileID> { TMinimapTileID(0, 0, 7) });
    const auto tile = tileOf({ 10, 10, 7 });
    EXPECT_TRUE(tile->isLoaded());
    EXPECT_EQ(tile->getColor({ 10, 10, 7 }), QColor(255, 0, 0));
    EXPECT_EQ(tile->getColor({ 11, 10, 7 }), QColor(0, 0, 255));
    // Path finding now knows the saved field too.
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 10, 10, 7 }), 30);
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 11, 10, 7 }), 80);
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, std::vector<TMinimapTileID> { TMinimapTileID(0, 0, 7) });
}

TEST_F(MinimapTileStorage, FieldsWithoutDataOfTheCurrentFloorBecomeBlackAndImpassable)
{
    // Eighteen columns, fourteen rows and floors 0 to 7. Floor 9 lies outside, so the last row
    // expects nothing to be recorded.
    worldMap->setStoredVolume(worldmap::TWorldMapCuboid({ 100, 200, 0 }, { 18, 14, 8 }));
    struct TRow {
        int32_t floor;
        bool walked;
        int32_t firstX;
        int32_t firstY;
    };
    // A lower floor is drawn shifted; its walked rectangle starts one field further up and left per floor.
    const TRow rows[] = { { 7, true, 93, 193 }, { 0, true, 100, 200 }, { 3, true, 97, 197 }, { 9, false, 0, 0 } };
    for (const TRow& row : rows) {
        // A new storage per row keeps costs of an earlier floor out of the checks. The signal
        // recorders of the fixture stay with the old one, so this test looks at held tiles and
        // costs only.
        storage = std::make_shared<TMinimapTileStorage>();
        storage->setWorldMapStorage(worldMap);
        // One field with data inside the walked rectangle stays as the world map says.
        storage->setCurrentFloor(row.floor);
        if (row.walked) {
            put({ row.firstX + 1, row.firstY + 1, row.floor }, { &grass });
            // The floor was entered before the field was filled, so the field has to be taken over
            // by hand before the empty ones are marked.
            storage->updateField({ row.firstX + 1, row.firstY + 1, row.floor });
        }
        storage->updateFieldsWithoutData();
        const auto cost = [&](int32_t x, int32_t y) {
            return int(storage->getWaypointCostMap().getWaypointCost({ x, y, row.floor }));
        };
        if (!row.walked) {
            EXPECT_TRUE(storage->getTiles().empty()) << row.floor;
            continue;
        }
        // The last column and row are inclusive: on floor 7 the rectangle runs from 93 to 110 and
        // from 193 to 206. The four checks with 254 sit one field outside each edge.
        const int32_t lastX = row.firstX + 17;
        const int32_t lastY = row.firstY + 13;
        EXPECT_EQ(cost(row.firstX, row.firstY), 255) << row.floor;
        EXPECT_EQ(cost(lastX, lastY), 255) << row.floor;
        EXPECT_EQ(cost(row.firstX + 1, row.firstY + 1), 150) << row.floor;
        EXPECT_EQ(cost(row.firstX - 1, row.firstY), 254) << row.floor;
        EXPECT_EQ(cost(row.firstX, row.firstY - 1), 254) << row.floor;
        EXPECT_EQ(cost(lastX + 1, lastY), 254) << row.floor;
        EXPECT_EQ(cost(lastX, lastY + 1), 254) << row.floor;
        EXPECT_EQ(tileOf({ row.firstX, row.firstY, row.floor })->getColor({ row.firstX, row.firstY, row.floor }),
            QColor(0, 0, 0));
        // Marking empty fields sets the cost to 255 but does not enter them as blocked, unlike
        // updateField on an empty field, which does both.
        EXPECT_EQ(storage->getObstacleFields().count({ row.firstX, row.firstY, row.floor }), 0u) << row.floor;
    }
}

TEST_F(MinimapTileStorage, TheShiftOfALowerFloorPastTheMapsEdgeRecordsOnlyRealFields)
{
    worldMap->setStoredVolume(worldmap::TWorldMapCuboid({ 2, 3, 0 }, { 18, 14, 8 }));
    storage->setWorldMapStorage(worldMap);
    storage->setCurrentFloor(7);
    // On floor 7 the start is 2 - 7 = -5 and 3 - 7 = -4, the end -5 + 17 = 12 and -4 + 13 = 9.
    // Fields below zero must be skipped, otherwise a tile with a negative origin would be held.
    storage->updateFieldsWithoutData();
    // The walked rectangle starts at (-5, -4): only its part from (0, 0) exists.
    EXPECT_EQ(heldTiles(), std::vector<TMinimapTileID> { TMinimapTileID(0, 0, 7) });
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 0, 0, 7 }), 255);
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 12, 9, 7 }), 255);
    EXPECT_EQ(storage->getWaypointCostMap().getWaypointCost({ 13, 9, 7 }), 254);
}

TEST_F(MinimapTileStorage, BlockedFieldsOutsideTheStoredVolumeArePruned)
{
    storage->setFieldData({ 110, 210, 7 }, QColor(), 100, false, true);
    // Lies outside x 100 to 139 and y 200 to 229, while (110, 210) lies inside; the last argument
    // enters both as blocked.
    storage->setFieldData({ 50, 50, 7 }, QColor(), 100, false, true);
    storage->pruneObstacleFields();
    EXPECT_EQ(storage->getObstacleFields().size(), 2u) << "without a world map nothing is known to be outside";
    storage->setWorldMapStorage(worldMap);
    storage->pruneObstacleFields();
    EXPECT_EQ(storage->getObstacleFields(), (std::set<TWorldMapCoordinate> { { 110, 210, 7 } }));
}

TEST_F(MinimapTileStorage, ExploredFieldsSurviveTheClientRunOnDisk)
{
    testsupport::TTemporaryInstallation installation;
    const auto files = std::make_shared<shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    // Joins a storage and a disk IO for loading and saving. The queued connection delivers a
    // loaded tile through the event loop, never in the middle of the storage call that asked for
    // it.
    const auto wire = [](TMinimapTileStorage* tiles, TMinimapDiskIO* diskIO) {
        QObject::connect(tiles, &TMinimapTileStorage::startLoadingMinimapTileFromDisk, diskIO,
            &TMinimapDiskIO::loadTileFromFileSystemIfItExists);
        QObject::connect(tiles, &TMinimapTileStorage::startSavingMinimapTileToDisk, diskIO,
            &TMinimapDiskIO::saveTileToFileSystemIfPossible);
        QObject::connect(diskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded, tiles,
            &TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
        QObject::connect(
            diskIO, &TMinimapDiskIO::loadingMinimapTileFailed, tiles, &TMinimapTileStorage::loadingMinimapTileFailed);
    };
    {
        TMinimapDiskIOAsync diskIO(files);
        TMinimapTileStorage firstRun;
        wire(&firstRun, &diskIO);
        firstRun.setWorldMapStorage(worldMap);
        put({ 110, 210, 7 }, { &grass });
        firstRun.setCurrentFloor(7);
        // The tile has to be loaded before the save: one still waiting would be kept and not sent
        // to be saved, and the second run would find no file.
        ASSERT_TRUE(testsupport::waitUntil([&] { return firstRun.getTiles().begin()->second->isLoaded(); }));
        firstRun.saveAllTilesToDisk();
        // Writing happens in the background, so the run must wait for it before the second one
        // reads the same files.
        ASSERT_TRUE(diskIO.waitForDone());
    }
    TMinimapDiskIOAsync diskIO(files);
    TMinimapTileStorage secondRun;
    wire(&secondRun, &diskIO);
    // Seen live before the saved state arrives: the live field wins, the saved one fills in.
    secondRun.setFieldData({ 111, 210, 7 }, QColor(255, 0, 0), 40, false, false);
    ASSERT_TRUE(testsupport::waitUntil([&] { return secondRun.getTiles().begin()->second->isLoaded(); }));
    const auto tile = secondRun.getTiles().at({ 0, 0, 7 });
    EXPECT_EQ(tile->getColor({ 110, 210, 7 }), QColor(0, 204, 0));
    EXPECT_EQ(tile->getColor({ 111, 210, 7 }), QColor(255, 0, 0));
    EXPECT_EQ(secondRun.getWaypointCostMap().getWaypointCost({ 110, 210, 7 }), 150);
    EXPECT_EQ(secondRun.getWaypointCostMap().getWaypointCost({ 111, 210, 7 }), 40);
}

TEST_F(MinimapTileStorage, AnExitBeforeTheSavedStateArrivedKeepsBothTheSavedAndTheLiveExploration)
{
    testsupport::TTemporaryInstallation installation;
    const auto files = std::make_shared<shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    // Written straight through the disk IO, as the exploration left over from an earlier run.
    auto earlier = std::make_shared<TMinimapTile>(TMinimapTileID(0, 0, 7));
    earlier->setColorAndWaypointCost({ 110, 210, 7 }, QColor(0, 204, 0), 150, false);
    {
        TMinimapDiskIOAsync diskIO(files);
        diskIO.saveTileToFileSystemIfPossible(earlier);
        ASSERT_TRUE(diskIO.waitForDone());
    }
    {
        // Wired as the client wires it; the run ends before the event loop delivers the saved state.
        TMinimapDiskIOAsync diskIO(files);
        // No connection brings loaded tiles back to this storage, so its tile is sure to be still
        // waiting when everything is saved.
        TMinimapTileStorage run;
        QObject::connect(&run, &TMinimapTileStorage::startLoadingMinimapTileFromDisk, &diskIO,
            &TMinimapDiskIO::loadTileFromFileSystemIfItExists);
        QObject::connect(&run, &TMinimapTileStorage::startSavingMinimapTileToDisk, &diskIO,
            &TMinimapDiskIO::saveTileToFileSystemIfPossible);
        QObject::connect(&run, &TMinimapTileStorage::startMergingMinimapTileIntoDisk, &diskIO,
            &TMinimapDiskIO::mergeTileIntoFileSystemIfPossible);
        run.setFieldData({ 111, 210, 7 }, QColor(255, 0, 0), 40, false, false);
        // The changed tile is still waiting, so it goes out through the merge signal. A plain save
        // would replace the file and lose field 110.
        run.saveAllTilesToDisk();
        ASSERT_TRUE(diskIO.waitForDone());
    }
    // Reads the file back through a new disk IO without a storage, so both colours below are what
    // is really on disk and not something merged in memory.
    TMinimapDiskIOAsync diskIO(files);
    std::optional<TMinimapTile> loaded;
    QObject::connect(
        &diskIO, &TMinimapDiskIO::loadingMinimapTileSucceeded, [&loaded](const TMinimapTile& tile) { loaded = tile; });
    diskIO.loadTileFromFileSystemIfItExists({ 0, 0, 7 });
    ASSERT_TRUE(testsupport::waitUntil([&loaded] { return loaded.has_value(); }));
    EXPECT_EQ(loaded->getColor({ 110, 210, 7 }), QColor(0, 204, 0));
    EXPECT_EQ(loaded->getColor({ 111, 210, 7 }), QColor(255, 0, 0));
}

} // namespace
} // namespace quarn::minimap
