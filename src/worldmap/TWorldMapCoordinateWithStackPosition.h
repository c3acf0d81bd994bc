#pragma once
// One thing on the map as the server names it: a field and a position in its stack.

#include "shared/TWorldMapCoordinate.h"

#include <cstdint>

namespace quarn::worldmap {

struct TWorldMapCoordinateWithStackPosition {
    TWorldMapCoordinate coordinate;
    uint8_t stackPosition = 0;
};

} // namespace quarn::worldmap
