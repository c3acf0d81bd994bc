#pragma once
// The map field a protocol coordinate names (an absent coordinate reads as 0, 0, 0).

#include "protobuf/records_common.pb.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::worldmap {

TWorldMapCoordinate coordinateOf(const protobuf::protocol::Coordinate& coordinate);

} // namespace quarn::worldmap
