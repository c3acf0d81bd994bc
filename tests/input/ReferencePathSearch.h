#pragma once
// A plain search over a grid of full cells, every field read through the lookup and the open list run to its end:
// the reference that the path search's randomized comparison holds the program's own search to.

#include "input/PathSearch.h"

namespace quarn::input {

int32_t referenceFindPath(int32_t startX, int32_t startY, int32_t startZ, int32_t destinationX, int32_t destinationY,
    int32_t destinationZ, bool stepOntoBlockedDestination, std::vector<creatures::ECreatureMoveDirection>& path,
    bool allowDiagonalShortcut, const TWaypointCostLookup& waypointCost,
    const std::set<worldmap::TWorldMapCoordinate>& temporarilyBlockedFields);

} // namespace quarn::input
