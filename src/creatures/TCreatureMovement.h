#pragma once
// One step of a creature as it is started: its times, the field it leaves, its direction
// (0 to 7 a step, 8 none, 9 to 12 a far move north, east, south, west) and the elevations
// of the two fields.

#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapExtent.h"

#include <cstdint>

namespace quarn::creatures {

struct TCreatureMovement {
    int64_t start = 0;
    int64_t end = 0;
    worldmap::TWorldMapCoordinate origin;
    int direction = 8;
    uint32_t originElevation = 0;
    uint32_t destinationElevation = 0;
};

// The direction code of a move from `from` to `to`: 0 to 7 for a neighbouring field of the
// same floor, 8 for the same field, else 10, 12, 9 or 11 as the move goes east, west,
// north or south (east and west first).
int getMovementStepDirection(const worldmap::TWorldMapCoordinate& from, const worldmap::TWorldMapCoordinate& to);
// The look direction (0 north, 1 east, 2 south, 3 west) a creature takes for a step code;
// -1 for 8 and any unknown code, which keep the current direction.
int getLookDirectionOfStep(int direction);
// The one-field offset of a step direction; (0, 0, 0) for any code that is no step.
worldmap::TWorldMapExtent getStepOffset(int direction);

} // namespace quarn::creatures
