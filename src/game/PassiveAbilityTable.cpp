/*
 * Fills the passive ability map with one entry, whose key 1 is repeated as the first value of its
 * record.
 */
#include "game/PassiveAbilityTable.h"

#include "game/VocationSets.h"

namespace quarn::game {

const TPassiveAbilityTable& buildPassiveAbilityTable()
{
    static const TPassiveAbilityTable table {
        { 1,
            TPassiveAbilityInfo {
                1, qtTrId("passiveability_name_giftoflife"), 0, allVocations, TPassiveAbilityInfo::INTERRUPTED_COOLDOWN } },
    };
    return table;
}

} // namespace quarn::game
