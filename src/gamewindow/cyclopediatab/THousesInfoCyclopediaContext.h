#pragma once
// Where the cyclopedia's houses tab was: town, filters, order, house and the map view, so that
// the dialog's back navigation can return to it.

#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QString>

#include <cstdint>

namespace quarn::gamewindow {

struct THousesInfoCyclopediaContext {
    QString town;
    int32_t stateFilter = 0;
    int32_t houseType = 0;
    int32_t sortOrder = 0;
    uint32_t houseId = 0;
    worldmap::TWorldMapSubfieldCoordinate center;
    float scaleFactor = 0.0f;
};

// Every field equal, the centre by x, y and floor; the scale factor as a float, so a NaN
// never equals anything.
bool operator==(const THousesInfoCyclopediaContext& a, const THousesInfoCyclopediaContext& b);
bool operator!=(const THousesInfoCyclopediaContext& a, const THousesInfoCyclopediaContext& b);

} // namespace quarn::gamewindow
