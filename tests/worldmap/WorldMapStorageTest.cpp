/*
 * Checks the storage that owns the fields of the map: which coordinates may hold a field, when
 * changes are announced, how creatures move between fields and what the minimap and path search
 * are told. Every test starts from a stored volume set in SetUp, because fields can't be created
 * outside it. The tests then lay ground with groundAt, act on the storage and compare fields,
 * creatures and emitted signals. Time comes from a fake clock, which makes the start and end of a
 * step exact numbers.
 */
#include "FieldTestTypes.h"
#include "support/TFakeClockService.h"

#include "shared/MapWindowVolumes.h"
#include "worldmap/TWorldMapStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::tests {

class TWorldMapStorageTest : public ::testing::Test {
protected:
    // The corner is given for floor 0 and the extent covers floors 0 to 7. Each floor further down
    // is shifted by one field west and north, so on floor 7 the volume begins at 90 - 7 = 83 in
    // both directions.
    void SetUp() override { storage.setStoredVolume(TWorldMapCuboid({ 90, 90, 0 }, { 20, 20, 8 })); }

    // Replaces the whole stack of the field with one ground. The coordinate has to lie in the
    // stored volume, since the created field is used without a null check. The elevation only
    // selects the type: anything but 0 gives the raised ground with its height of 8.
    std::shared_ptr<TWorldMapField> groundAt(const TWorldMapCoordinate& coordinate, uint8_t elevation = 0)
    {
        auto field = storage.getOrCreateField(coordinate);
        field->setAppearanceInstances({ instanceOf(elevation == 0 ? types.ground : raised) });
        return field;
    }

    TFieldTestTypes types;
    appearances::TAppearanceType raised = commonType(80, [](appearances::TAppearanceType& type) {
        // The 100 waypoints differ from the 120 of the ordinary ground, so a test can tell which
        // of two fields a cost was taken from.
        type.isGround = true;
        type.groundWaypoints = 100;
        type.elevation = 8;
    });
    // The calculator and the clock have to be declared before the storage, whose initializer
    // passes them on; members are initialized in the order of declaration.
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> calculator
        = std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    TWorldMapStorage storage { calculator, clock };
};

TEST_F(TWorldMapStorageTest, FieldsAreCreatedOnlyInsideTheStoredVolume)
{
    QSignalSpy changes(&storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    EXPECT_EQ(storage.getOrCreateField({ 50, 50, 7 }), nullptr);
    EXPECT_EQ(changes.size(), 0);
    // On floor 7 the volume is seen seven fields further west and north.
    EXPECT_EQ(storage.getOrCreateField({ 82, 82, 7 }), nullptr);
    const auto field = storage.getOrCreateField({ 83, 83, 7 });
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(changes.size(), 1);
    // Asking again returns the same field and announces nothing; only its creation counted as a
    // change.
    EXPECT_EQ(storage.getOrCreateField({ 83, 83, 7 }), field);
    EXPECT_EQ(changes.size(), 1);
    // One change for the instance put on the field, one for the whole new stack.
    field->setAppearanceInstances({ instanceOf(types.ground) });
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(changes.last().at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(83, 83, 7));
}

// The full map around (100, 100, 7) is 18 by 14 fields and starts at (99, 101) on floor 0. The
// first margin goes to the west and north, giving (98, 100); both margins add to the extent: 18 +
// 1 + 2 = 21 and 14 + 1 + 2 = 17.
TEST_F(TWorldMapStorageTest, MarginsWidenTheNextStoredVolume)
{
    storage.setAdditionalColumns(1, 2);
    storage.setAdditionalRows(1, 2);
    QSignalSpy volumes(&storage, &TWorldMapStorage::storedVolumeHasChanged);
    storage.setStoredVolume(getFullMapVolume({ 100, 100, 7 }));
    ASSERT_EQ(volumes.size(), 1);
    const auto stored = storage.getStoredVolume();
    EXPECT_EQ(stored.highestTopLeftCoordinate, TWorldMapCoordinate(98, 100, 0));
    EXPECT_EQ(stored.extent.x, 21);
    EXPECT_EQ(stored.extent.y, 17);
    EXPECT_EQ(stored.extent.z, 8);
    // The same volume, margins included, is no change, so no second signal follows.
    storage.setStoredVolume(getFullMapVolume({ 100, 100, 7 }));
    EXPECT_EQ(volumes.size(), 1);
}

TEST_F(TWorldMapStorageTest, FieldsLeavingTheVolumeAreDroppedAndAnnounced)
{
    groundAt({ 95, 95, 7 });
    groundAt({ 100, 100, 7 });
    QSignalSpy changes(&storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    // On floor 7 the new volume starts at 104 - 7 = 97. The field at 95 is outside and goes, the
    // one at 100 stays and is not announced.
    storage.setStoredVolume(TWorldMapCuboid({ 104, 104, 0 }, { 20, 20, 8 }));
    EXPECT_FALSE(storage.hasField({ 95, 95, 7 }));
    EXPECT_TRUE(storage.hasField({ 100, 100, 7 }));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(95, 95, 7));
}

TEST_F(TWorldMapStorageTest, IsUncoveredFromAboveUntilTheFirstCoveringFloor)
{
    // The field at floor 3 is the first covering one, so floors 0 to 3 are uncovered and 4 to 7
    // are hidden beneath it.
    groundAt({ 100, 100, 3 });
    for (int32_t floor = 0; floor <= 7; ++floor)
        EXPECT_EQ(storage.isUncoveredFromAbove({ 100, 100, floor }), floor <= 3) << floor;
    // Nothing on the surface covers the ground floor when only floor 0 holds ground.
    TWorldMapStorage other { calculator, clock };
    other.setStoredVolume(TWorldMapCuboid({ 90, 90, 0 }, { 20, 20, 8 }));
    other.getOrCreateField({ 100, 100, 0 })->setAppearanceInstances({ instanceOf(types.ground) });
    EXPECT_TRUE(other.isUncoveredFromAbove({ 100, 100, 7 }));
    // With floors 0 and 5 covering, floor 0 counts.
    other.getOrCreateField({ 100, 100, 5 })->setAppearanceInstances({ instanceOf(types.ground) });
    EXPECT_TRUE(other.isUncoveredFromAbove({ 100, 100, 0 }));
    EXPECT_FALSE(other.isUncoveredFromAbove({ 100, 100, 1 }));
    EXPECT_FALSE(storage.isUncoveredFromAbove({ 100, 100, 8 }));
}

// The step is timed by the ground entered, not the one left: the creature leaves waypoints of 100
// for waypoints of 120. The clock stands at 5000 ms, so the step ends at 5120.
TEST_F(TWorldMapStorageTest, MovingACreatureTurnsItAndStartsItsStep)
{
    calculator->setParameters(0.0, 1.0, 1000.0);
    groundAt({ 100, 100, 7 }, 8);
    groundAt({ 101, 100, 7 });
    const auto creature = makeCreature(5);
    creature->setSpeed(100);
    storage.addCreaturePlaceholder(creature->getPlaceholder(), { 100, 100, 7 });
    EXPECT_EQ(creature->getPosition(), TWorldMapCoordinate(100, 100, 7));
    // The clock is set in nanoseconds, whereas the tween and the movement end time below are in
    // milliseconds.
    clock->setNanoseconds(5000 * 1000000ll);
    // The source names a stack position as well as a coordinate. The placeholder was placed behind
    // the ground, hence 1.
    storage.moveCreature({ { 100, 100, 7 }, 1 }, { 101, 100, 7 });
    EXPECT_EQ(creature->getPosition(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(creature->getLookDirection(), 1);
    EXPECT_TRUE(creature->isMoving());
    // Ground waypoints 120 at speed 1000 take 120 ms.
    EXPECT_EQ(creature->getMovementTween()->getStartTime(), 5000);
    EXPECT_EQ(creature->getMovementEndTime(), 5120);
    EXPECT_EQ(storage.getField({ 100, 100, 7 })->getAppearanceInstances().size(), 1u);
    EXPECT_EQ(storage.getField({ 101, 100, 7 })->getStackPosition(creature->getPlaceholder()), 1);

    // A far move turns the creature but keeps no step; a move to the same field keeps the
    // look direction.
    groundAt({ 98, 100, 7 });
    // From 101 to 98 is three fields west, too far for a step. The direction becomes 3, while the
    // step to the east above gave 1.
    storage.moveCreature({ { 101, 100, 7 }, 1 }, { 98, 100, 7 });
    EXPECT_FALSE(creature->isMoving());
    EXPECT_EQ(creature->getLookDirection(), 3);
    storage.moveCreature({ { 98, 100, 7 }, 1 }, { 98, 100, 7 });
    EXPECT_EQ(creature->getLookDirection(), 3);
}

// A move needs an existing field at its target and does not create one. The failure has to come
// before the creature is taken off its old field, otherwise it would be left on neither.
TEST_F(TWorldMapStorageTest, AFailedMoveChangesNothing)
{
    groundAt({ 100, 100, 7 });
    const auto creature = makeCreature(6);
    storage.addCreaturePlaceholder(creature->getPlaceholder(), { 100, 100, 7 });
    EXPECT_THROW(storage.moveCreature({ { 100, 100, 7 }, 1 }, { 101, 100, 7 }), std::runtime_error);
    EXPECT_EQ(storage.getField({ 100, 100, 7 })->getStackPosition(creature->getPlaceholder()), 1);
    EXPECT_TRUE(creature->isListed());
    EXPECT_EQ(creature->getPosition(), TWorldMapCoordinate(100, 100, 7));
    try {
        storage.moveCreature({ { 100, 100, 7 }, 0 }, { 100, 100, 7 });
        FAIL() << "the ground is no creature";
    } catch (const std::runtime_error& error) {
        // A search from the end that may only match at index 0 tests for a prefix, so the rest of
        // the message is left open.
        EXPECT_EQ(std::string(error.what()).rfind("No creature found at coordinate(100,100,7)/position(0). Found "
                                                  "appearance was FoundAppearanceInstance::AppearanceType( 1 ), ",
                      0),
            0u)
            << error.what();
    }
    EXPECT_THROW(storage.getCreaturePlaceholderAt({ { 100, 100, 7 }, 5 }), std::runtime_error);
    EXPECT_THROW(storage.addCreaturePlaceholder(creature->getPlaceholder(), { 120, 120, 7 }), std::runtime_error);
}

// A missing field counts as blocked, with waypoints of 254 and an unpassable object. A field
// without ground is blocked too, but reports 250 and no such object.
TEST_F(TWorldMapStorageTest, MinimapDataDescribesAFieldOrItsAbsence)
{
    const auto unknown = storage.getMinimapDataOfField({ 101, 101, 7 });
    EXPECT_FALSE(unknown->automapColor.isValid());
    EXPECT_EQ(unknown->waypoints, 254);
    EXPECT_TRUE(unknown->isBlocked);
    EXPECT_TRUE(unknown->hasUnpassableObject);

    storage.getOrCreateField({ 101, 101, 7 })->setAppearanceInstances({ instanceOf(types.common) });
    const auto withoutGround = storage.getMinimapDataOfField({ 101, 101, 7 });
    EXPECT_EQ(withoutGround->waypoints, 250);
    EXPECT_TRUE(withoutGround->isBlocked);
    EXPECT_FALSE(withoutGround->hasUnpassableObject);

    groundAt({ 102, 101, 7 });
    const auto floor = storage.getMinimapDataOfFloor(7);
    // Just the two fields that exist on the floor are listed. The size is asserted first because
    // at() throws for a missing key.
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_EQ(floor.at(TWorldMapCoordinate(102, 101, 7)).waypoints, 120);
    EXPECT_FALSE(floor.at(TWorldMapCoordinate(102, 101, 7)).isBlocked);
}

TEST_F(TWorldMapStorageTest, WaypointCostsLeaveOutBlockedFieldsAndCreaturesExceptAtTheEnds)
{
    groundAt({ 95, 100, 7 });
    groundAt({ 96, 100, 7 });
    groundAt({ 97, 100, 7 });
    groundAt({ 98, 100, 7 });
    storage.getOrCreateField({ 99, 100, 7 })->setAppearanceInstances({ instanceOf(types.common) });
    const auto wall = commonType(90, [](appearances::TAppearanceType& type) { type.unpassable = true; });
    storage.getField({ 96, 100, 7 })->addAppearanceInstance(instanceOf(wall));
    const auto creature = makeCreature(9);
    storage.addCreaturePlaceholder(creature->getPlaceholder(), { 97, 100, 7 });
    const auto other = makeCreature(10);
    storage.addCreaturePlaceholder(other->getPlaceholder(), { 98, 100, 7 });
    // This field exists and could be walked on; it gets 254 below because it is on another floor
    // than the path.
    groundAt({ 95, 100, 6 });

    const auto costs = storage.makeWaypointCostMap({ 95, 100, 7 }, { 98, 100, 7 });
    EXPECT_EQ(costs->getWaypointCost({ 95, 100, 7 }), 120);
    EXPECT_EQ(costs->getWaypointCost({ 96, 100, 7 }), 254);
    EXPECT_EQ(costs->getWaypointCost({ 97, 100, 7 }), 254);
    // The creature here costs nothing extra because the path ends on its field, while the one at
    // 97 closes its field.
    EXPECT_EQ(costs->getWaypointCost({ 98, 100, 7 }), 120);
    // A field that exists but has no ground yields 255, apart from the 254 of fields left out.
    EXPECT_EQ(costs->getWaypointCost({ 99, 100, 7 }), 255);
    EXPECT_EQ(costs->getWaypointCost({ 95, 100, 6 }), 254);
}

} // namespace quarn::worldmap::tests
