#pragma once
// The order in which a map message lists the fields of a volume: column by column (y
// fastest, then x) and floor by floor, from the highest floor down underground and from the
// ground floor up on the surface. Both ends of the protocol count fields this way.

#include "shared/TWorldMapCuboid.h"

#include <cstdint>

namespace quarn::worldmap {

// The field at `index` of the listing; the volume must hold at least one field and the
// index must lie below the number of its fields.
TWorldMapCoordinate getMapAreaFieldCoordinate(const TWorldMapCuboid& volume, int64_t index, bool skyToGround);
// The number of fields of the volume; 0 when any extent is below 1.
int64_t getMapAreaFieldCount(const TWorldMapCuboid& volume);

} // namespace quarn::worldmap
