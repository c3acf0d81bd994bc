#pragma once
// A plain flood fill over the skill wheel's tiles: the reference the path solver is checked and timed against.

#include <array>
#include <cstdint>

namespace skillwheel {

// Valid when no tile passes its maximum and every tile with points is a centre tile or touches a full tile
// that full tiles link to a full centre tile.
bool referenceIsValid(const std::array<int32_t, 36>& points);

} // namespace skillwheel
