#pragma once
// The map field a protocol coordinate names (an absent coordinate reads as 0, 0, 0).

#include "protobuf/records_common.pb.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::worldmap {

// Throws std::runtime_error for a field off the map (x or y above 65535, a floor above 15): the live
// protocol cannot name one, but a recorded or built message can, and every handler does arithmetic on it.
TWorldMapCoordinate coordinateOf(const protobuf::protocol::Coordinate& coordinate);

} // namespace quarn::worldmap
