/*
 * Both functions work on the place case held by a position record: one selects the map case and
 * fills in its coordinate, the other reduces whichever case is set to a single number.
 */
#include "protocol/ObjectPositionRecords.h"

namespace quarn::protocol {

using protobuf::protocol::ContainerObjectPosition;
using protobuf::protocol::ObjectIdentifier;
using protobuf::protocol::ObjectPosition;

ObjectPosition& setWorldMapObjectPosition(ObjectPosition& position, const worldmap::TWorldMapCoordinate& coordinate)
{
    auto* mapCoordinate = position.mutable_worldmap()->mutable_coordinate();
    mapCoordinate->set_x(static_cast<uint32_t>(coordinate.x));
    mapCoordinate->set_y(static_cast<uint32_t>(coordinate.y));
    mapCoordinate->set_z(static_cast<uint32_t>(coordinate.z));
    return position;
}

uint32_t objectPositionIndex(const ObjectPosition& position, const ObjectIdentifier& identifier)
{
    switch (position.position_case()) {
    case ObjectPosition::kWorldmap:
        return position.worldmap().stack_position();
    case ObjectPosition::kInventory:
        return static_cast<uint32_t>(position.inventory().slot());
    case ObjectPosition::kContainer:
        // The slot choice is a oneof of its own, so a result of 0 means either slot 0 or a
        // container position that carries no slot index.
        return position.container().slot_choice_case() == ContainerObjectPosition::kSlot ? position.container().slot()
                                                                                         : 0;
    case ObjectPosition::kUnknownLocation:
        // The subtype counts only when the flag is true and the identifier really carries one.
        return position.unknown_location() && identifier.has_subtype() ? identifier.subtype() : 0;
    default:
        return 0;
    }
}

} // namespace quarn::protocol
