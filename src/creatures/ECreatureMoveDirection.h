#pragma once
// The eight directions of a step on the map, clockwise from north, as the player's movement plans them.

#include <cstdint>

namespace quarn::creatures {

enum ECreatureMoveDirection : uint8_t {
    MOVE_DIRECTION_NORTH = 0,
    MOVE_DIRECTION_NORTH_EAST = 1,
    MOVE_DIRECTION_EAST = 2,
    MOVE_DIRECTION_SOUTH_EAST = 3,
    MOVE_DIRECTION_SOUTH = 4,
    MOVE_DIRECTION_SOUTH_WEST = 5,
    MOVE_DIRECTION_WEST = 6,
    MOVE_DIRECTION_NORTH_WEST = 7,
};

} // namespace quarn::creatures
