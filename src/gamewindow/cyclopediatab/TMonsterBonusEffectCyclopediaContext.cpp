/*
 * Compares effect id and monster index, so the same effect with index -1 and with index 0 gives
 * two different contexts; inequality negates equality.
 */
#include "gamewindow/cyclopediatab/TMonsterBonusEffectCyclopediaContext.h"

namespace quarn::gamewindow {

bool operator==(const TMonsterBonusEffectCyclopediaContext& a, const TMonsterBonusEffectCyclopediaContext& b)
{
    return a.selectedBonusEffectId == b.selectedBonusEffectId
        && a.temporarilySelectedMonsterIndex == b.temporarilySelectedMonsterIndex;
}

bool operator!=(const TMonsterBonusEffectCyclopediaContext& a, const TMonsterBonusEffectCyclopediaContext& b)
{
    return !(a == b);
}

} // namespace quarn::gamewindow
