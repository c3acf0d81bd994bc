#pragma once
// Where the cyclopedia's charms tab was: the bonus effect and the monster picked for it, so that the
// dialog's back navigation can return to it.

#include <cstdint>

namespace quarn::gamewindow {

struct TMonsterBonusEffectCyclopediaContext {
    uint8_t selectedBonusEffectId = 0;
    // Index of the monster chosen for the effect before it is assigned; -1: none.
    int32_t temporarilySelectedMonsterIndex = -1;
};

// Every field equal.
bool operator==(const TMonsterBonusEffectCyclopediaContext& a, const TMonsterBonusEffectCyclopediaContext& b);
bool operator!=(const TMonsterBonusEffectCyclopediaContext& a, const TMonsterBonusEffectCyclopediaContext& b);

} // namespace quarn::gamewindow
