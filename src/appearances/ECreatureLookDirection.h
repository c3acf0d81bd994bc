#pragma once
// The four directions a creature faces; the pattern column of its outfit pictures.

#include <cstdint>

namespace quarn::appearances {

enum class ECreatureLookDirection : uint8_t { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3 };

} // namespace quarn::appearances
