/*
 * Compares the category, the name filter, the four switches and the selected object type; contexts
 * with the same selected object still differ when a single switch does, and inequality negates
 * this result.
 */
#include "gamewindow/cyclopediatab/TItemInfoCyclopediaContext.h"

namespace quarn::gamewindow {

bool operator==(const TItemInfoCyclopediaContext& a, const TItemInfoCyclopediaContext& b)
{
    return a.categoryIdentifier == b.categoryIdentifier && a.nameFilter == b.nameFilter
        && a.filterByLevel == b.filterByLevel && a.filterByVocation == b.filterByVocation
        && a.onlyOneHandWeapons == b.onlyOneHandWeapons && a.onlyTwoHandWeapons == b.onlyTwoHandWeapons
        && a.selectedObjectTypeId == b.selectedObjectTypeId;
}

bool operator!=(const TItemInfoCyclopediaContext& a, const TItemInfoCyclopediaContext& b)
{
    return !(a == b);
}

} // namespace quarn::gamewindow
