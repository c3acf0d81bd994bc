/*
 * Compares town, filters, order and house id, then the map centre by coordinate and the scale;
 * since inequality negates equality, a context with a NaN scale differs even from itself.
 */
#include "gamewindow/cyclopediatab/THousesInfoCyclopediaContext.h"

namespace quarn::gamewindow {

bool operator==(const THousesInfoCyclopediaContext& a, const THousesInfoCyclopediaContext& b)
{
    return a.town == b.town && a.stateFilter == b.stateFilter && a.houseType == b.houseType
        && a.sortOrder == b.sortOrder && a.houseId == b.houseId && a.center.x == b.center.x && a.center.y == b.center.y
        && a.center.z == b.center.z && a.scaleFactor == b.scaleFactor;
}

bool operator!=(const THousesInfoCyclopediaContext& a, const THousesInfoCyclopediaContext& b)
{
    return !(a == b);
}

} // namespace quarn::gamewindow
