/*
 * One switch on the kind of place that is set picks how x, y and z are filled. Outside the map, y
 * tells the kinds of place apart and z holds the slot or index within one. Container places get
 * their z from a helper with a switch of its own. No state is kept between calls, and no number is
 * range-checked.
 */
#include "protocol/TProtobufObjectPositionHelper.h"

namespace quarn::protocol {

namespace {
// x of every place that is not a map field.
constexpr int32_t OffMapX = 0xFFFF;
// y of a container place is this plus the container id.
constexpr int32_t ContainerBaseY = 64;
// Both rows lie below ContainerBaseY, so container id 0, at y 64, cannot meet them; an inventory
// slot numbered 32 or 33 would.
constexpr int32_t DepotSearchDepotY = 32;
constexpr int32_t DepotSearchInboxY = 33;
// z of a container place that names the container's parent, or any of its slots.
constexpr int32_t ParentContainerZ = 254;
constexpr int32_t AnyContainerSlotZ = 255;

// Slot numbers pass through unchanged, so slot 254 or 255 would read as one of the two markers.
int32_t containerZ(const protobuf::protocol::ContainerObjectPosition& container)
{
    using protobuf::protocol::ContainerObjectPosition;
    switch (container.slot_choice_case()) {
    case ContainerObjectPosition::kParentContainer:
        // A choice that is set but false gives 0, the same z as the first slot.
        return container.parent_container() ? ParentContainerZ : 0;
    case ContainerObjectPosition::kAnySlot:
        return container.any_slot() ? AnyContainerSlotZ : 0;
    case ContainerObjectPosition::kSlot:
        return static_cast<int32_t>(container.slot());
    default:
        return 0;
    }
}
} // namespace

TProtobufObjectPositionHelper::~TProtobufObjectPositionHelper() = default;

worldmap::TWorldMapCoordinate TProtobufObjectPositionHelper::toWorldMapCoordinate(
    const protobuf::protocol::ObjectPosition& position) const
{
    using protobuf::protocol::ObjectPosition;
    switch (position.position_case()) {
    case ObjectPosition::kWorldmap: {
        const auto& coordinate = position.worldmap().coordinate();
        return { static_cast<int32_t>(coordinate.x()), static_cast<int32_t>(coordinate.y()),
            static_cast<int32_t>(coordinate.z()) };
    }
    case ObjectPosition::kInventory:
        return { OffMapX, static_cast<int32_t>(position.inventory().slot()), 0 };
    case ObjectPosition::kContainer:
        // Container id 3 with slot 5 becomes 65535, 67, 5.
        return { OffMapX, ContainerBaseY + static_cast<int32_t>(position.container().container_id()),
            containerZ(position.container()) };
    case ObjectPosition::kDepotSearchDepot:
        return { OffMapX, DepotSearchDepotY, static_cast<int32_t>(position.depot_search_depot().index()) };
    case ObjectPosition::kDepotSearchInbox:
        return { OffMapX, DepotSearchInboxY, static_cast<int32_t>(position.depot_search_inbox().index()) };
    case ObjectPosition::kUnknownLocation:
        // A flag set to false counts as no place at all and gives the same result as an unset
        // position.
        return position.unknown_location() ? worldmap::TWorldMapCoordinate(OffMapX, 0, 0)
                                           : worldmap::TWorldMapCoordinate();
    default:
        return {};
    }
}

} // namespace quarn::protocol
