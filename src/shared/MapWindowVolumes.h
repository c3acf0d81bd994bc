#pragma once
// The window of fields the client keeps around the player, 18 by 14 fields, and
// the parts of it that arrive when the player moves one field or one floor.
// Surface: floors 0 to 7. Underground: two floors above and below the centre,
// cut at floor 15. On the centre's floor the centre sits in column 8 and row 6.

#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapCuboid.h"

namespace quarn::worldmap {

TWorldMapCuboid getFullMapVolume(const TWorldMapCoordinate& centre);
TWorldMapCuboid getLeftColumnVolume(const TWorldMapCoordinate& centre);
TWorldMapCuboid getRightColumnVolume(const TWorldMapCoordinate& centre);
TWorldMapCuboid getTopRowVolume(const TWorldMapCoordinate& centre);
TWorldMapCuboid getBottomRowVolume(const TWorldMapCoordinate& centre);
// The floors that come into the window when the player goes up to the centre's floor;
// empty on the surface below floor 7.
TWorldMapCuboid getTopFloorVolume(const TWorldMapCoordinate& centre);
// The floors that come into the window when the player goes down to the centre's floor;
// empty on the surface and on the deepest floors, which bring nothing new.
TWorldMapCuboid getBottomFloorVolume(const TWorldMapCoordinate& centre);

} // namespace quarn::worldmap
