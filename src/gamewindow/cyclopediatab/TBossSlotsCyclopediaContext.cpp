/*
 * Compares two records without fields, so equality is constantly true and inequality constantly
 * false.
 */
#include "gamewindow/cyclopediatab/TBossSlotsCyclopediaContext.h"

namespace quarn::gamewindow {

bool operator==(const TBossSlotsCyclopediaContext&, const TBossSlotsCyclopediaContext&)
{
    return true;
}

bool operator!=(const TBossSlotsCyclopediaContext&, const TBossSlotsCyclopediaContext&)
{
    return false;
}

} // namespace quarn::gamewindow
