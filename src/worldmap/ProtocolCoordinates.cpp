#include "worldmap/ProtocolCoordinates.h"

namespace quarn::worldmap {

TWorldMapCoordinate coordinateOf(const protobuf::protocol::Coordinate& coordinate)
{
    return TWorldMapCoordinate(
        static_cast<int32_t>(coordinate.x()), static_cast<int32_t>(coordinate.y()), static_cast<int32_t>(coordinate.z()));
}

} // namespace quarn::worldmap
