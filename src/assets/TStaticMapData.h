#pragma once
// The house areas of the map from the static map data asset: each house's box of map space
// with the raw field data of that box.

#include "shared/TWorldMapCuboid.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

struct TStaticMapData {
    struct THouseMapArea {
        uint32_t houseId = 0;
        worldmap::TWorldMapCuboid area;
        // Empty when the asset holds the fields in another form.
        QByteArray fieldData;
    };

    std::vector<THouseMapArea> houseMapAreas;
};

} // namespace quarn::cyclopedia
