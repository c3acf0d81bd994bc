#pragma once
// Turns the difference between two neighbouring fields of one floor into the
// direction of the step: 0 north, then clockwise to 7 north-west.

#include "shared/TWorldMapExtent.h"

namespace quarn::worldmap {

// Throws std::invalid_argument for no movement, a longer step or a change of floor.
int getStepDirection(const TWorldMapExtent& difference);

} // namespace quarn::worldmap
