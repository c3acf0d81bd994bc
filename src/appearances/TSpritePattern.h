#pragma once
// Selects one cell (column, row, depth) of a frame group's pattern grid: for objects the
// variant chosen by position, count or liquid, for outfits the look direction and mount.

#include <cstdint>

namespace quarn::appearances {

struct TSpritePattern {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t z = 0;

    bool operator==(const TSpritePattern& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const TSpritePattern& other) const { return !(*this == other); }
};

} // namespace quarn::appearances
