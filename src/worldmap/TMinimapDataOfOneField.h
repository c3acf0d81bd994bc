#pragma once
// What the minimap learns about one map field: its colour, the cost of walking onto it and
// whether it blocks. A coordinate the world map holds no field for keeps the defaults: no
// colour, cost 254, blocked and impassable.

#include <QColor>

#include <cstdint>

namespace quarn::minimap {

struct TMinimapDataOfOneField {
    QColor automapColor;
    uint8_t waypoints = 254;
    bool isBlocked = true;
    bool hasUnpassableObject = true;
};

} // namespace quarn::minimap
