/*
 * Checks how an ObjectPosition is switched to a world map place and which index each kind of place
 * yields. The kinds are alternatives of one protobuf oneof, so selecting one clears the one
 * before. The second test reuses a single message from step to step, which makes the order of its
 * lines matter.
 */
#include "protocol/ObjectPositionRecords.h"

#include <gtest/gtest.h>

using namespace quarn::protobuf::protocol;
using quarn::protocol::objectPositionIndex;
using quarn::protocol::setWorldMapObjectPosition;

TEST(ObjectPositionRecords, WorldMapPositionReplacesAnotherPlace)
{
    ObjectPosition position;
    position.mutable_container()->set_container_id(4);
    ObjectPosition& result = setWorldMapObjectPosition(position, quarn::worldmap::TWorldMapCoordinate(32000, 31000, 7));
    EXPECT_EQ(&result, &position);
    // Fatal, because worldmap() on another kind would only return default values.
    ASSERT_EQ(position.position_case(), ObjectPosition::kWorldmap);
    EXPECT_EQ(position.worldmap().coordinate().x(), 32000u);
    EXPECT_EQ(position.worldmap().coordinate().y(), 31000u);
    EXPECT_EQ(position.worldmap().coordinate().z(), 7u);
    EXPECT_FALSE(position.worldmap().has_stack_position());
}

TEST(ObjectPositionRecords, StackByteByKindOfPlace)
{
    ObjectIdentifier plain;
    plain.set_type_id(3031);
    ObjectIdentifier withSubtype = plain;
    withSubtype.set_subtype(2);

    ObjectPosition position;
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 0u);

    position.mutable_worldmap()->set_stack_position(4);
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 4u);

    position.mutable_inventory()->set_slot(EInventoryPosition(6));
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 6u);

    position.mutable_container()->set_slot(5);
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 5u);
    // Slot 5 from above is still set, so the 0 shows that the parent flag outranks the slot.
    position.mutable_container()->set_parent_container(true);
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 0u);

    position.mutable_depot_search_depot()->set_index(8);
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 0u);
    position.mutable_depot_search_inbox()->set_index(8);
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 0u);

    // Of the kinds tried here, only this one answers with the object's subtype, or 0 if it has
    // none. Setting false still selects this kind, but the subtype is then ignored.
    position.set_unknown_location(true);
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 2u);
    EXPECT_EQ(objectPositionIndex(position, plain), 0u);
    position.set_unknown_location(false);
    EXPECT_EQ(objectPositionIndex(position, withSubtype), 0u);
}
