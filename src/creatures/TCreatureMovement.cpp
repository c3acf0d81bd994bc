/*
 * Converts between coordinate pairs, direction codes and one-field offsets. The code computed from
 * two coordinates is what the other two functions take, to derive a facing or to get the offset
 * back. They accept any integer, so a far move or an unknown code needs no check by the caller.
 */
#include "creatures/TCreatureMovement.h"

#include "shared/StepDirection.h"

#include <array>
#include <cstdlib>

namespace quarn::creatures {

namespace {
// The offsets of directions 0 (north) to 7 (north-west), clockwise.
const std::array<worldmap::TWorldMapExtent, 8> stepOffsets { worldmap::TWorldMapExtent(0, -1, 0),
    worldmap::TWorldMapExtent(1, -1, 0), worldmap::TWorldMapExtent(1, 0, 0), worldmap::TWorldMapExtent(1, 1, 0),
    worldmap::TWorldMapExtent(0, 1, 0), worldmap::TWorldMapExtent(-1, 1, 0), worldmap::TWorldMapExtent(-1, 0, 0),
    worldmap::TWorldMapExtent(-1, -1, 0) };
} // namespace

int getMovementStepDirection(const worldmap::TWorldMapCoordinate& from, const worldmap::TWorldMapCoordinate& to)
{
    const int64_t dx = int64_t { to.x } - from.x;
    const int64_t dy = int64_t { to.y } - from.y;
    // The x difference is tested first: from (5, 5, 7) to (8, 2, 7) gives 10, not 9. A pure floor
    // change has no difference on either axis and falls through to 8.
    if (from.z != to.z || std::llabs(dx) > 1 || std::llabs(dy) > 1) {
        if (dx > 0)
            return 10;
        if (dx < 0)
            return 12;
        if (dy < 0)
            return 9;
        if (dy > 0)
            return 11;
        return 8;
    }
    // Must be caught before getStepDirection, which takes only one-field steps.
    if (dx == 0 && dy == 0)
        return 8;
    return worldmap::getStepDirection(worldmap::TWorldMapExtent(static_cast<int32_t>(dx), static_cast<int32_t>(dy), 0));
}

int getLookDirectionOfStep(int direction)
{
    switch (direction) {
    case 0:
    case 9:
        return 0;
    case 1:
    case 2:
    case 3:
    case 10:
        return 1;
    case 4:
    case 11:
        return 2;
    case 5:
    case 6:
    case 7:
    case 12:
        return 3;
    default:
        return -1;
    }
}

worldmap::TWorldMapExtent getStepOffset(int direction)
{
    // The far codes 9 to 12 end here too, so such a move has no offset to slide along.
    if (direction < 0 || direction >= static_cast<int>(stepOffsets.size()))
        return worldmap::TWorldMapExtent(0, 0, 0);
    return stepOffsets[static_cast<size_t>(direction)];
}

} // namespace quarn::creatures
