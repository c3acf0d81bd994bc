/*
 * Feeds protocol messages to the map handler of a complete world model and checks what reaches the
 * storage, the creatures, the viewport, the ambient light and the crash report. A full map comes
 * first in most tests, because it sets the centre and the volume that later scrolls, floor changes
 * and single-field messages build on. A map area is a plain sequence of field records without
 * coordinates, so the position of a record follows from its index and the skip counts before it.
 * Many expectations below therefore rest on the order in which fields are listed.
 */
#include "TWorldModel.h"

#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "shared/MapAreaFieldOrder.h"
#include "shared/MapWindowVolumes.h"
#include "shared/TCrashHandler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::tests {

namespace protocol = quarn::protobuf::protocol;

namespace {
protocol::GameserverMessageFullMap fullMap(const TWorldMapCoordinate& centre, const protocol::MapArea& area)
{
    protocol::GameserverMessageFullMap message;
    *message.mutable_position() = protocolCoordinate(centre.x, centre.y, centre.z);
    *message.mutable_map_area() = area;
    return message;
}

// Makes one ground record for every field of the volume around the centre, so no skip counts are
// needed. At (100, 100, 7) that is 18 * 14 * 8 = 2016 records.
protocol::GameserverMessageFullMap groundMap(const TWorldMapCoordinate& centre)
{
    return fullMap(centre, groundArea(getFullMapVolume(centre).extent.x * getFullMapVolume(centre).extent.y
            * getFullMapVolume(centre).extent.z));
}

// The coordinates of `spy` in the order they were first announced.
std::vector<TWorldMapCoordinate> firstAnnounced(const QSignalSpy& spy)
{
    // A field is announced more than once while it is filled: on creation, for an instance put on
    // it and for its new stack. Keeping the first mention of each coordinate leaves the order in
    // which the records were applied.
    std::vector<TWorldMapCoordinate> order;
    for (const auto& arguments : spy) {
        const auto coordinate = arguments.at(0).value<TWorldMapCoordinate>();
        if (std::find(order.begin(), order.end(), coordinate) == order.end())
            order.push_back(coordinate);
    }
    return order;
}

// Collapses each run of equal floors to one entry: 7, 7, 6, 6 becomes 7, 6. A floor that came up
// again later would be listed twice, so the result also shows that floors are not mixed.
std::vector<int32_t> floorOrder(const std::vector<TWorldMapCoordinate>& coordinates)
{
    std::vector<int32_t> floors;
    for (const auto& coordinate : coordinates)
        if (floors.empty() || floors.back() != coordinate.z)
            floors.push_back(coordinate.z);
    return floors;
}

// With a removeId of 0 the record introduces a new creature. When both ids are equal it refers to
// a creature the client is expected to know already.
protocol::AppearanceInstance creatureRecord(uint32_t id, uint32_t removeId)
{
    protocol::AppearanceInstance record;
    record.set_type_id(98);
    auto* data = record.MutableExtension(protocol::creature_data);
    data->set_creature_id(id);
    data->set_replaced_creature_id(removeId);
    data->set_name("lantern moth");
    return record;
}
} // namespace

class TWorldmapProtocolMessageHandlerTest : public ::testing::Test {
protected:
    TWorldModel world;
};

TEST_F(TWorldmapProtocolMessageHandlerTest, FullMapsListTheirFieldsColumnByColumnAndFloorByFloor)
{
    // On the surface, floors are listed from 7 up to 0 and the first field is 8 west and 6 north
    // of the centre. Underground, the list runs downwards from two floors above the centre to two
    // below, but not past 15. The first floor is then shifted by two fields, for example 100 - 8 +
    // 2 = 94.
    const struct {
        TWorldMapCoordinate centre;
        TWorldMapCoordinate first;
        std::vector<int32_t> floors;
    } cases[] = {
        { { 100, 100, 7 }, { 92, 94, 7 }, { 7, 6, 5, 4, 3, 2, 1, 0 } },
        { { 100, 100, 8 }, { 94, 96, 6 }, { 6, 7, 8, 9, 10 } },
        { { 100, 100, 14 }, { 94, 96, 12 }, { 12, 13, 14, 15 } },
        { { 100, 100, 15 }, { 94, 96, 13 }, { 13, 14, 15 } },
    };
    for (const auto& c : cases) {
        // A fresh model for each case keeps fields of the previous map from being announced along
        // with the new ones.
        TWorldModel model;
        QSignalSpy changes(model.storage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
        model.mapHandler->handleFullMapMessage(groundMap(c.centre));
        const auto order = firstAnnounced(changes);
        ASSERT_FALSE(order.empty());
        EXPECT_EQ(order.front(), c.first) << c.centre;
        // The second record is one row further south in the same column, so y runs faster than x.
        EXPECT_EQ(order.at(1), TWorldMapCoordinate(c.first.x, c.first.y + 1, c.first.z)) << c.centre;
        EXPECT_EQ(floorOrder(order), c.floors) << c.centre;
        EXPECT_EQ(model.mapHandler->getCentre(), c.centre);
        EXPECT_EQ(model.viewport->getCenterField(), c.centre);
        // Every announced coordinate is a stored field and the other way round; nothing was
        // announced and then dropped.
        EXPECT_EQ(model.storage->getFields().size(), order.size());
    }
}

TEST_F(TWorldmapProtocolMessageHandlerTest, SkipCountsMustAddUpToTheVolume)
{
    // A skip count passes over that many fields after its record. With a difference of 0, the ten
    // records and the skips of 1906 and 100 give exactly 2016. A difference of 1 adds one skip at
    // the end for 2017, and -1 shortens the first skip to 1905 for 2015. Splitting it between two
    // records also keeps the unsigned counts from going negative.
    const int64_t fields = 18 * 14 * 8;
    for (const int64_t difference : { 0, 1, -1 }) {
        TWorldModel model;
        auto area = groundArea(10);
        auto* records = area.mutable_field_data()->mutable_fields();
        // One over skips past the last field, one under leaves the last field unlisted.
        records->mutable_fields(0)->set_skip_count(static_cast<uint32_t>(fields - 10 - 100 + std::min<int64_t>(difference, 0)));
        records->mutable_fields(5)->set_skip_count(100);
        records->mutable_fields(9)->set_skip_count(static_cast<uint32_t>(std::max<int64_t>(difference, 0)));
        const auto message = fullMap({ 100, 100, 7 }, area);
        if (difference == 0)
            EXPECT_NO_THROW(model.mapHandler->handleFullMapMessage(message));
        else
            EXPECT_THROW(model.mapHandler->handleFullMapMessage(message), std::runtime_error) << difference;
        // The count is checked before any record is applied: a refused map leaves no field behind.
        EXPECT_EQ(model.storage->getFields().size(), difference == 0 ? 10u : 0u) << difference;
    }
    try {
        TWorldModel model;
        model.mapHandler->handleFullMapMessage(fullMap({ 100, 100, 7 }, groundArea(3)));
        FAIL();
    } catch (const std::runtime_error& error) {
        // The whole text is compared, so both numbers matter: the fields reached by the records
        // and the 2016 of the volume.
        EXPECT_STREQ(error.what(), "Number of processed fields (3) doesn't fit the number of fields in the area to read (2016)");
    }
}

TEST_F(TWorldmapProtocolMessageHandlerTest, ScrollsAndFloorChangesKeepTheFieldsStillInView)
{
    world.mapHandler->handleFullMapMessage(groundMap({ 100, 100, 7 }));
    // A column message carries just the new strip: 14 rows on each of the 8 floors. Type 101 marks
    // its fields, as those of the full map have type 100.
    protocol::GameserverMessageRightColumn column;
    *column.mutable_map_area() = groundArea(14 * 8, 101);
    world.mapHandler->handleRightColumnMessage(column);
    EXPECT_EQ(world.mapHandler->getCentre(), TWorldMapCoordinate(101, 100, 7));
    // The left column has gone, the rest stayed, the new column is the wall.
    EXPECT_FALSE(world.storage->hasField({ 92, 94, 7 }));
    // Still type 100, so this field was kept rather than built anew.
    EXPECT_EQ(world.storage->getField({ 93, 94, 7 })->getAppearanceInstances().at(0)->getAppearanceType().id, 100);
    EXPECT_EQ(world.storage->getField({ 110, 94, 7 })->getAppearanceInstances().at(0)->getAppearanceType().id, 101);
    // The new column on floor 0. The volume shifts by one field per floor, so 110 and 94 on floor
    // 7 correspond to 117 and 101 here.
    EXPECT_EQ(world.storage->getField({ 117, 101, 0 })->getAppearanceInstances().at(0)->getAppearanceType().id, 101);

    // Going down from floor 7 to 8 changes the visible floors from 0 to 7 into 6 to 10. Floors 6
    // and 7 are already there, so the message holds only the three floors 8, 9 and 10.
    protocol::GameserverMessageBottomFloor floors;
    *floors.mutable_map_area() = groundArea(18 * 14 * 3, 101);
    world.mapHandler->handleBottomFloorMessage(floors);
    // The centre moves by one field west and north along with the floor, which keeps the fields of
    // the shared floors inside the volume.
    EXPECT_EQ(world.mapHandler->getCentre(), TWorldMapCoordinate(100, 99, 8));
    EXPECT_TRUE(world.storage->hasField({ 100, 100, 7 }));
    EXPECT_FALSE(world.storage->hasField({ 100, 100, 0 }));
    EXPECT_TRUE(world.storage->hasField({ 100, 99, 10 }));

    // The way back needs six floors, 5 to 0, since 6 and 7 are still stored. The centre shift is
    // undone and floors 8 to 10 are dropped.
    protocol::GameserverMessageTopFloor up;
    *up.mutable_map_area() = groundArea(18 * 14 * 6);
    world.mapHandler->handleTopFloorMessage(up);
    EXPECT_EQ(world.mapHandler->getCentre(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_TRUE(world.storage->hasField({ 100, 100, 7 }));
    EXPECT_FALSE(world.storage->hasField({ 100, 99, 10 }));
}

TEST_F(TWorldmapProtocolMessageHandlerTest, AnEmptyRecordRemovesTheField)
{
    world.mapHandler->handleFullMapMessage(groundMap({ 100, 100, 7 }));
    protocol::GameserverMessageFieldData single;
    *single.mutable_position() = protocolCoordinate(100, 100, 7);
    // Adds a record with no objects in it. For a field that exists this means removal, not an
    // empty stack.
    single.mutable_map_area()->mutable_field_data()->mutable_fields()->add_fields();
    QSignalSpy changes(world.storage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);
    world.mapHandler->handleFieldDataMessage(single);
    EXPECT_FALSE(world.storage->hasField({ 100, 100, 7 }));
    EXPECT_EQ(changes.size(), 1);
    // The position in a single-field message names the field to update; the centre does not follow
    // it.
    EXPECT_EQ(world.mapHandler->getCentre(), TWorldMapCoordinate(100, 100, 7));
}

TEST_F(TWorldmapProtocolMessageHandlerTest, CreateOnMapPlacesByClassOrAtTheStackPosition)
{
    world.mapHandler->handleFullMapMessage(groundMap({ 100, 100, 7 }));
    const auto field = world.storage->getField({ 100, 100, 7 });
    // The wall is added after the common object but still ends up ahead of it, because the field
    // places both by class.
    field->addAppearanceInstance(world.factory->createObjectInstance(103, { 100, 100, 7 }, {}));
    field->addAppearanceInstance(world.factory->createObjectInstance(101, { 100, 100, 7 }, {}));
    protocol::GameserverMessageCreateOnMap create;
    *create.mutable_position() = protocolCoordinate(100, 100, 7);
    create.mutable_object()->set_type_id(3300);
    // 255 asks the field to choose the place by class; a smaller value is used as the position
    // itself.
    create.set_stack_position(255);
    world.mapHandler->handleCreateOnMapMessage(create);
    // Ground, wall, then the new common object in front of the older one.
    EXPECT_EQ(field->getAppearanceInstances().at(2)->getAppearanceType().id, 3300);
    create.set_stack_position(1);
    create.mutable_object()->set_type_id(2921);
    world.mapHandler->handleCreateOnMapMessage(create);
    // Inserted at exactly position 1, the object pushes the wall to 2 although its class would not
    // have put it there. Nothing is replaced, so the field grows to five.
    EXPECT_EQ(field->getAppearanceInstances().at(1)->getAppearanceType().id, 2921);
    EXPECT_EQ(field->getAppearanceInstances().size(), 5u);
}

// The server may still name a field the client does not store. None of the three messages throws
// or creates a field there, which the unchanged count confirms.
TEST_F(TWorldmapProtocolMessageHandlerTest, MessagesForFieldsOutsideTheStoredVolumeAreIgnored)
{
    world.mapHandler->handleFullMapMessage(groundMap({ 100, 100, 7 }));
    const auto fields = world.storage->getFields().size();
    protocol::GameserverMessageCreateOnMap create;
    *create.mutable_position() = protocolCoordinate(300, 300, 7);
    create.mutable_object()->set_type_id(3300);
    create.set_stack_position(255);
    world.mapHandler->handleCreateOnMapMessage(create);
    protocol::GameserverMessageChangeOnMap change;
    *change.mutable_position() = protocolCoordinate(300, 300, 7);
    change.mutable_object()->set_type_id(3300);
    world.mapHandler->handleChangeOnMapMessage(change);
    protocol::GameserverMessageDeleteOnMap deletion;
    *deletion.mutable_object_position()->mutable_coordinate() = protocolCoordinate(300, 300, 7);
    world.mapHandler->handleDeleteOnMapMessage(deletion);
    EXPECT_EQ(world.storage->getFields().size(), fields);
}

TEST_F(TWorldmapProtocolMessageHandlerTest, CreaturesEnterFieldsThroughTheirRecords)
{
    auto area = groundArea(18 * 14 * 8);
    // Field (100, 100, 7) is record 8 * 14 + 6 of the ground floor, listed first.
    *area.mutable_field_data()->mutable_fields()->mutable_fields(8 * 14 + 6)->add_objects() = creatureRecord(77, 0);
    world.mapHandler->handleFullMapMessage(fullMap({ 100, 100, 7 }, area));
    // The creature did not exist before; the record created it under its id and put its
    // placeholder behind the ground.
    const auto creature = world.creatures->getCreature(77);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getPosition(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_TRUE(creature->isListed());
    EXPECT_EQ(world.storage->getField({ 100, 100, 7 })->getTopCreaturePlaceholder(), creature->getPlaceholder());

    // Carries a creature id and no object position. Such a deletion takes the creature off the
    // list but leaves its placeholder in the stack, which is why the field still holds two
    // instances.
    protocol::GameserverMessageDeleteOnMap byCreature;
    byCreature.set_creature_id(77);
    world.mapHandler->handleDeleteOnMapMessage(byCreature);
    EXPECT_FALSE(creature->isListed());
    EXPECT_EQ(world.storage->getField({ 100, 100, 7 })->getAppearanceInstances().size(), 2u);

    // A change without a position only updates the creature.
    protocol::GameserverMessageChangeOnMap change;
    auto* data = change.mutable_object()->MutableExtension(protocol::creature_data);
    data->set_creature_id(77);
    data->set_replaced_creature_id(77);
    data->set_health_percent(12);
    world.mapHandler->handleChangeOnMapMessage(change);
    EXPECT_EQ(creature->getHealthPercent(), 12);

    // A new full map first takes every creature off the map.
    creature->setListed();
    world.mapHandler->handleFullMapMessage(groundMap({ 100, 100, 7 }));
    EXPECT_FALSE(creature->isListed());
}

// A creature of a vocation the protocol does not declare stands on its field like any other; the next map holds it as
// a known creature, and a known record of an id the client never made is left out: neither costs a field of the map.
TEST_F(TWorldmapProtocolMessageHandlerTest, AMapTakesACreatureOfAnUndeclaredVocationAndEveryFieldOfTheNextMap)
{
    auto area = groundArea(18 * 14 * 8);
    auto record = creatureRecord(79, 0);
    // The cast puts a value into the record that has no name in the enumeration. The creature is
    // made all the same and reports vocation 0.
    record.MutableExtension(protocol::creature_data)->set_vocation(static_cast<protocol::EVocation>(7));
    *area.mutable_field_data()->mutable_fields()->mutable_fields(8 * 14 + 6)->add_objects() = record;
    world.mapHandler->handleFullMapMessage(fullMap({ 100, 100, 7 }, area));
    const auto creature = world.creatures->getCreature(79);
    ASSERT_NE(creature, nullptr);
    EXPECT_EQ(creature->getVocation(), 0);
    EXPECT_EQ(world.storage->getField({ 100, 100, 7 })->getTopCreaturePlaceholder(), creature->getPlaceholder());

    // One field east: the creature is known now, with the same vocation; beside it stands one the client never made.
    auto next = groundArea(18 * 14 * 8);
    // Equal ids mark the creature as known, so the record updates the object held by this test
    // instead of creating another. The health of 44 below shows that its data arrived.
    auto known = creatureRecord(79, 79);
    known.MutableExtension(protocol::creature_data)->set_vocation(static_cast<protocol::EVocation>(7));
    known.MutableExtension(protocol::creature_data)->set_health_percent(44);
    *next.mutable_field_data()->mutable_fields()->mutable_fields(8 * 14 + 6)->add_objects() = known;
    *next.mutable_field_data()->mutable_fields()->mutable_fields(0)->add_objects() = creatureRecord(80, 80);
    // Record 118 is the centre again, now at x = 101, so the same record index moves the creature
    // one field east. The unknown creature in record 0 must not abort the map, or the fields after
    // it would be lost.
    ASSERT_NO_THROW(world.mapHandler->handleFullMapMessage(fullMap({ 101, 100, 7 }, next)));
    EXPECT_EQ(world.viewport->getCenterField(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(creature->getHealthPercent(), 44);
    EXPECT_EQ(creature->getPosition(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_TRUE(creature->isListed());
    EXPECT_EQ(world.creatures->getCreature(80), nullptr);
    // Works out the coordinate of record 0 with the helper for the area order, as that is where
    // creature 80 was listed.
    const auto first = world.storage->getField(getMapAreaFieldCoordinate(getFullMapVolume({ 101, 100, 7 }), 0, false));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAppearanceInstances().size(), 1u) << "its ground, without the creature it did not know";
}

// Only the low byte of the intensity is kept: 0x1C8 (456) becomes 0xC8 (200). Colour 215 comes out
// as white.
TEST_F(TWorldmapProtocolMessageHandlerTest, LightAndTimeReachTheAmbientLightStorage)
{
    protocol::GameserverMessageAmbientLight light;
    light.set_light_intensity(0x1C8);
    light.set_light_color(215);
    world.mapHandler->handleAmbientLightMessage(light);
    EXPECT_EQ(world.light->getAmbientLight().level, 0xC8);
    EXPECT_EQ(world.light->getAmbientLight().color, QColor(255, 255, 255));

    QSignalSpy changed(world.light.get(), &TAmbientLightStorage::normalizedQuarnTimeOfDayWasChanged);
    protocol::GameserverMessageQuarnTime time;
    time.set_hour(23);
    time.set_minute(59);
    world.mapHandler->handleQuarnTimeMessage(time);
    EXPECT_EQ(changed.size(), 1);
    // The time is a fraction of the day: 23:59 is 1439 / 1440, about 0.9993. A minute is roughly
    // 0.0007, so the tolerance still tells neighbouring minutes apart.
    EXPECT_NEAR(world.light->getInterpolatedTimeOfDay(), 23.0f / 24 + 59.0f / 1440, 1e-5);
}

// The crash handler is shared by the whole process and may hold a position from an earlier test.
// This centre is used nowhere else here, so the text can only come from the map handled in this
// test.
TEST_F(TWorldmapProtocolMessageHandlerTest, TheCentreIsTheCrashReportsPosition)
{
    world.mapHandler->handleFullMapMessage(groundMap({ 120, 130, 7 }));
    const auto metadata = ::shared::getCrashHandler().getMetadata();
    EXPECT_EQ(metadata.entries().at(QStringLiteral("Position")), QStringLiteral("[120,130,7]"));
}

} // namespace quarn::worldmap::tests
