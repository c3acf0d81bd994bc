/*
 * Translates the context of a game action into the position and identifier records of a client
 * request. Each of the two fill methods checks the kind of the context first, and that check alone
 * justifies the static downcasts that follow. A null context, or one of a kind the method does not
 * handle, leaves the record as the caller passed it. The class holds no state, so the calls are
 * independent of each other.
 */
#include "protocol/TGameActionContextHelper.h"

#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "protocol/ObjectPositionRecords.h"

namespace quarn::protocol {

namespace {
// The container slot numbers that name the container's parent and any of its slots.
constexpr int32_t ParentContainerSlot = input::TLocationContainerWithSlotGameActionContext::parentContainerSlot;
// The context packs three meanings into one slot number. This value and the parent's are taken out
// before a number is treated as a real slot.
constexpr int32_t AnyContainerSlot = 255;

// Sends the special slot numbers as flags of their own instead of numbers: slot 255 sets any_slot,
// while slot 4 is sent as slot 4. The container id is set in all three cases.
void fillContainerPosition(
    const input::TLocationContainerWithSlotGameActionContext& context, protobuf::protocol::ObjectPosition& position)
{
    auto* container = position.mutable_container();
    container->set_container_id(context.getContainerId());
    if (context.getSlot() == AnyContainerSlot)
        container->set_any_slot(true);
    else if (context.getSlot() == ParentContainerSlot)
        container->set_parent_container(true);
    else
        container->set_slot(static_cast<uint32_t>(context.getSlot()));
}
} // namespace

// Defined here rather than in the header, although defaulted. Being virtual, it lets a derived
// helper be destroyed through a pointer to this class.
TGameActionContextHelper::~TGameActionContextHelper() = default;

void TGameActionContextHelper::fillObjectPosition(
    const std::shared_ptr<const input::IGameActionContext>& context, protobuf::protocol::ObjectPosition& position) const
{
    if (!context)
        return;
    switch (context->getKind()) {
    case input::GAME_ACTION_CONTEXT_INVENTORY: {
        // The slot is checked before mutable_inventory is called, because that call alone would
        // already select the inventory as the place.
        const int32_t slot = static_cast<const input::TLocationInventoryGameActionContext&>(*context).getSlot();
        // An undeclared slot would trip the record's enum setter: such a context names no place.
        if (protobuf::protocol::EInventoryPosition_IsValid(slot))
            position.mutable_inventory()->set_slot(static_cast<protobuf::protocol::EInventoryPosition>(slot));
        break;
    }
    case input::GAME_ACTION_CONTEXT_CONTAINER_WITH_SLOT:
        fillContainerPosition(
            static_cast<const input::TLocationContainerWithSlotGameActionContext&>(*context), position);
        break;
    case input::GAME_ACTION_CONTEXT_UNKNOWN_LOCATION:
        position.set_unknown_location(true);
        break;
    case input::GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE:
        setWorldMapObjectPosition(
            position, static_cast<const input::TLocationWorldMapCoordinateContext&>(*context).getCoordinate());
        break;
    case input::GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE_WITH_STACK_POSITION: {
        const auto& field = static_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext&>(*context);
        // The helper returns a position record, on which the stack position is added to the
        // coordinate just set.
        setWorldMapObjectPosition(position, field.getCoordinate())
            .mutable_worldmap()
            ->set_stack_position(static_cast<uint8_t>(field.getStackPosition()));
        break;
    }
    case input::GAME_ACTION_CONTEXT_DEPOT_SEARCH_DEPOT_ITEM:
        position.mutable_depot_search_depot()->set_index(static_cast<uint32_t>(
            static_cast<const input::TLocationDepotSearchDepotItemGameActionContext&>(*context).getEntry()));
        break;
    case input::GAME_ACTION_CONTEXT_DEPOT_SEARCH_INBOX_ITEM:
        position.mutable_depot_search_inbox()->set_index(static_cast<uint32_t>(
            static_cast<const input::TLocationDepotSearchInboxItemGameActionContext&>(*context).getEntry()));
        break;
    default:
        break;
    }
}

void TGameActionContextHelper::fillObjectIdentifier(const std::shared_ptr<const input::IGameActionContext>& context,
    protobuf::protocol::ObjectIdentifier& identifier) const
{
    // The null test has to come first, as the second half of the condition already calls the
    // context.
    if (!context || context->getKind() != input::GAME_ACTION_CONTEXT_OBJECT_APPEARANCE_TYPE)
        return;
    const auto& object = static_cast<const input::TObjectApperanceTypeGameActionContext&>(*context);
    identifier.set_type_id(object.getTypeId());
    // The kind only proves the common base class; the variant tells which derived class may be
    // cast to. Liquid type and tier share the one subtype field, so the type id decides how it is
    // to be understood. Other variants do not touch the subtype.
    switch (object.getVariant()) {
    case input::OBJECT_APPEARANCE_TYPE_CONTEXT_LIQUID:
        identifier.set_subtype(
            static_cast<const input::TLiquidObjectApperanceTypeGameActionContext&>(object).getLiquidType());
        break;
    case input::OBJECT_APPEARANCE_TYPE_CONTEXT_UPGRADEABLE:
        identifier.set_subtype(
            static_cast<const input::TUpgradeableObjectApperanceTypeGameActionContext&>(object).getTier());
        break;
    default:
        break;
    }
}

} // namespace quarn::protocol
