#pragma once
// The local player's path planning: the cheapest way over the explored map's waypoint costs to a field on the same
// floor, searched on a 223 by 223 grid around the player and cut into segments of up to ten steps.

#include "creatures/ECreatureMoveDirection.h"
#include "shared/TWorldMapCoordinate.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace quarn::input {

// The explored map's cost of stepping onto a field: 255 impassable, 254 unexplored.
using TWaypointCostLookup = std::function<uint8_t(const worldmap::TWorldMapCoordinate&)>;

enum EPathSearchResult : int32_t {
    PATH_SEARCH_NO_WAY = -4,
    PATH_SEARCH_OUT_OF_RANGE = -3,
    PATH_SEARCH_DESTINATION_BELOW = -2,
    PATH_SEARCH_DESTINATION_ABOVE = -1,
    PATH_SEARCH_NO_STEP = 0,
    PATH_SEARCH_REACHED = 1,
    PATH_SEARCH_PARTIAL = 2,
};

constexpr int32_t pathSearchRange = 110;

// Fills `path` (emptied by the caller) on PATH_SEARCH_REACHED and PATH_SEARCH_PARTIAL only. The temporarily blocked
// fields count as impassable, except the start and the destination. The containers' TMyException passes through.
int32_t findPath(int32_t startX, int32_t startY, int32_t startZ, int32_t destinationX, int32_t destinationY,
    int32_t destinationZ, bool stepOntoBlockedDestination, std::vector<creatures::ECreatureMoveDirection>& path,
    bool allowDiagonalShortcut, const TWaypointCostLookup& waypointCost,
    const std::set<worldmap::TWorldMapCoordinate>& temporarilyBlockedFields);

// Same floor and at most 110 fields apart in x and in y.
bool isWithinPathSearchRange(const worldmap::TWorldMapCoordinate& a, const worldmap::TWorldMapCoordinate& b);

// 1 for a field with a negative x or y, else the lookup's cost.
uint8_t waypointCostAt(int32_t x, int32_t y, int32_t z, const TWaypointCostLookup& waypointCost);

// The direction of a step by (dx, dy); throws std::invalid_argument for anything but a single step.
creatures::ECreatureMoveDirection directionOfStep(int32_t dx, int32_t dy);

} // namespace quarn::input
