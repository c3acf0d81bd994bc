/*
 * Checks how TGameActionContextHelper turns input contexts into the protobuf messages
 * ObjectPosition and ObjectIdentifier. A position holds one place at a time, so the tests look at
 * position_case before they read the fields of that place. The small helpers below start from an
 * empty message; the tests for contexts that must change nothing start from a filled one instead.
 */
#include "protocol/TGameActionContextHelper.h"

#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationBattleListGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationUnknownContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "protocol/ObjectPositionRecords.h"
#include "protocol/TProtobufObjectPositionHelper.h"

#include <gtest/gtest.h>

using namespace quarn::input;
using namespace quarn::protobuf::protocol;
using quarn::protocol::TGameActionContextHelper;
using quarn::worldmap::TWorldMapCoordinate;

namespace {
// Starts from an empty message, so POSITION_NOT_SET in the result means that the context named no
// place.
ObjectPosition positionOf(const std::shared_ptr<const IGameActionContext>& context)
{
    ObjectPosition position;
    TGameActionContextHelper().fillObjectPosition(context, position);
    return position;
}

// Runs both conversions in a row, from context to ObjectPosition and from there to the coordinate
// form, so a slot lost in either step shows up.
TWorldMapCoordinate wireCoordinateOf(const std::shared_ptr<const IGameActionContext>& context)
{
    return quarn::protocol::TProtobufObjectPositionHelper().toWorldMapCoordinate(positionOf(context));
}

// The container id is fixed at 3, which the tests expect as container_id 3 and as 67 in the wire
// coordinate.
std::shared_ptr<const IGameActionContext> containerSlot(int32_t slot)
{
    return std::make_shared<TLocationContainerWithSlotGameActionContext>(3, slot, 0, 0);
}
} // namespace

TEST(TGameActionContextHelper, InventoryContextNamesItsSlot)
{
    const ObjectPosition position = positionOf(std::make_shared<TLocationInventoryGameActionContext>(6));
    ASSERT_EQ(position.position_case(), ObjectPosition::kInventory);
    EXPECT_EQ(position.inventory().slot(), 6);
}

TEST(TGameActionContextHelper, InventorySlotOutsideTheProtocolNamesNoPlace)
{
    // Slot 14 must not be passed on as a number; the position stays empty, unlike slot 6 above.
    EXPECT_EQ(positionOf(std::make_shared<TLocationInventoryGameActionContext>(14)).position_case(),
        ObjectPosition::POSITION_NOT_SET);
}

TEST(TGameActionContextHelper, ContainerSlotsRoundTripThroughTheWireCoordinate)
{
    const ObjectPosition slot = positionOf(containerSlot(7));
    // ASSERT_EQ stops the test here if another place was chosen, since the container fields below
    // would then be mere defaults.
    ASSERT_EQ(slot.position_case(), ObjectPosition::kContainer);
    EXPECT_EQ(slot.container().container_id(), 3u);
    EXPECT_EQ(slot.container().slot(), 7u);

    // Slots 254 and 255 are not stored as slot numbers: they become the choices parent_container
    // and any_slot.
    EXPECT_TRUE(positionOf(containerSlot(254)).container().parent_container());
    EXPECT_TRUE(positionOf(containerSlot(255)).container().any_slot());

    // On the wire x is 65535, y stands for the container and z is the slot. The two special slots
    // must come back as 254 and 255 although the message stores them as flags; 253 is the last
    // number below them.
    for (const int32_t containerSlotNumber : { 0, 7, 253, 254, 255 })
        EXPECT_EQ(
            wireCoordinateOf(containerSlot(containerSlotNumber)), TWorldMapCoordinate(65535, 67, containerSlotNumber));
}

TEST(TGameActionContextHelper, UnknownPlaceIsTheTypeOnlyChoice)
{
    const ObjectPosition position = positionOf(std::make_shared<TLocationUnknownContext>());
    ASSERT_EQ(position.position_case(), ObjectPosition::kUnknownLocation);
    // This place has no data of its own, so its field is just a flag that must be true.
    EXPECT_TRUE(position.unknown_location());
}

TEST(TGameActionContextHelper, MapFieldLeavesTheStackPositionUnset)
{
    const ObjectPosition position
        = positionOf(std::make_shared<TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(32000, 31000, 7)));
    ASSERT_EQ(position.position_case(), ObjectPosition::kWorldmap);
    EXPECT_EQ(position.worldmap().coordinate().x(), 32000u);
    EXPECT_EQ(position.worldmap().coordinate().z(), 7u);
    // An unset stack position differs from position 0, so its presence is checked and not its
    // value.
    EXPECT_FALSE(position.worldmap().has_stack_position());

    ObjectIdentifier object;
    object.set_type_id(3031);
    // With no stack position to use, the index for this object comes out as 0.
    EXPECT_EQ(quarn::protocol::objectPositionIndex(position, object), 0u);
}

TEST(TGameActionContextHelper, MapFieldWithStackPosition)
{
    const ObjectPosition position = positionOf(
        std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(32000, 31000, 7), 2));
    ASSERT_EQ(position.position_case(), ObjectPosition::kWorldmap);
    EXPECT_EQ(position.worldmap().coordinate().y(), 31000u);
    // The context's second argument, 2, arrives as the stack position next to the coordinate.
    EXPECT_EQ(position.worldmap().stack_position(), 2u);
}

TEST(TGameActionContextHelper, DepotSearchEntries)
{
    // Depot and inbox entries both carry a bare index, so the place chosen is what tells them
    // apart; the indexes 4 and 5 differ as well.
    const ObjectPosition depot = positionOf(std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4));
    ASSERT_EQ(depot.position_case(), ObjectPosition::kDepotSearchDepot);
    EXPECT_EQ(depot.depot_search_depot().index(), 4u);
    const ObjectPosition inbox = positionOf(std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(5));
    ASSERT_EQ(inbox.position_case(), ObjectPosition::kDepotSearchInbox);
    EXPECT_EQ(inbox.depot_search_inbox().index(), 5u);
}

TEST(TGameActionContextHelper, NewPlaceReplacesTheOldOneAndOtherContextsLeaveItAsItWas)
{
    ObjectPosition position;
    // The place is set by hand, because positionOf would start empty and could not show that an
    // old place is kept.
    position.mutable_depot_search_inbox()->set_index(5);
    const TGameActionContextHelper helper;
    // A battle list entry, an object type and a null context name no place, so none of these calls
    // may clear or replace the inbox entry.
    helper.fillObjectPosition(std::make_shared<TLocationBattleListGameActionContext>(), position);
    helper.fillObjectPosition(std::make_shared<TObjectApperanceTypeGameActionContext>(3031), position);
    helper.fillObjectPosition(nullptr, position);
    ASSERT_EQ(position.position_case(), ObjectPosition::kDepotSearchInbox);

    // Setting the inventory place drops the inbox entry, as the message holds one place at a time.
    helper.fillObjectPosition(std::make_shared<TLocationInventoryGameActionContext>(2), position);
    EXPECT_EQ(position.position_case(), ObjectPosition::kInventory);
}

TEST(TGameActionContextHelper, ObjectTypeContextsFillTheIdentifier)
{
    const TGameActionContextHelper helper;
    ObjectIdentifier upgradeable;
    // The second constructor argument becomes the subtype, for the upgradeable type here and for
    // the liquid below.
    helper.fillObjectIdentifier(
        std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(3031, 1), upgradeable);
    EXPECT_EQ(upgradeable.type_id(), 3031u);
    EXPECT_EQ(upgradeable.subtype(), 1u);

    ObjectIdentifier liquid;
    helper.fillObjectIdentifier(std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 5), liquid);
    EXPECT_EQ(liquid.type_id(), 2874u);
    EXPECT_EQ(liquid.subtype(), 5u);

    ObjectIdentifier plain;
    helper.fillObjectIdentifier(std::make_shared<TObjectApperanceTypeGameActionContext>(2000), plain);
    EXPECT_EQ(plain.type_id(), 2000u);
    // A plain object type must leave the subtype unset, not write 0.
    EXPECT_FALSE(plain.has_subtype());

    ObjectIdentifier untouched;
    // The type id 7 is set beforehand so that a context without an object type can be seen to
    // leave the identifier alone.
    untouched.set_type_id(7);
    helper.fillObjectIdentifier(std::make_shared<TLocationInventoryGameActionContext>(2), untouched);
    EXPECT_EQ(untouched.type_id(), 7u);
}
