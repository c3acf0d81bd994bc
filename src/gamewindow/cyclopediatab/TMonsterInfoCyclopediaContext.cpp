/*
 * Compares all six fields whatever dialogState is: two contexts in the classifications view (0)
 * still differ when only their raceId does; inequality negates equality.
 */
#include "gamewindow/cyclopediatab/TMonsterInfoCyclopediaContext.h"

namespace quarn::gamewindow {

bool operator==(const TMonsterInfoCyclopediaContext& a, const TMonsterInfoCyclopediaContext& b)
{
    return a.dialogState == b.dialogState && a.classificationPage == b.classificationPage
        && a.classification == b.classification && a.searchText == b.searchText && a.racesPage == b.racesPage
        && a.raceId == b.raceId;
}

bool operator!=(const TMonsterInfoCyclopediaContext& a, const TMonsterInfoCyclopediaContext& b)
{
    return !(a == b);
}

} // namespace quarn::gamewindow
