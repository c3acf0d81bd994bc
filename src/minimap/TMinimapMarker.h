#pragma once
// A player's note on one map field of the minimap: an icon, a text and when it was last set.

#include "shared/TWorldMapCoordinate.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace quarn::minimap {

struct TMinimapMarker {
    // Also the marker's key: a field holds at most one marker.
    worldmap::TWorldMapCoordinate coordinate;
    uint8_t icon = 0;
    QString description;
    QDateTime lastModified;
};

} // namespace quarn::minimap
