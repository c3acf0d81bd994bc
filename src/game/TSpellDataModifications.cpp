/*
 * Lays the server's adjustments over a spell row by replacing its mana cost, own cooldown and
 * secondary group cooldown, one lookup per value. The value already in the row is handed in as the
 * fallback, so a type without a pair leaves its field unchanged.
 */
#include "game/TSpellDataModifications.h"

#include "protobuf/protocol_enums.pb.h"

namespace quarn::game {

void applySpellDataModifications(const TSpellDataModifications& modifications, TSpellInfo& info)
{
    if (modifications.find(info.enumId) == modifications.end())
        return;
    info.manaCost = static_cast<int32_t>(
        adjustedSpellValue(modifications, info.enumId, protobuf::protocol::SPELL_MODIFICATION_MANA, info.manaCost));
    info.cooldown = adjustedSpellValue(
        modifications, info.enumId, protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, info.cooldown);
    info.cooldownSecondaryGroup = adjustedSpellValue(modifications, info.enumId,
        protobuf::protocol::SPELL_MODIFICATION_SECONDARY_GROUP_COOLDOWN_MILLISECONDS, info.cooldownSecondaryGroup);
}

int64_t adjustedSpellValue(const TSpellDataModifications& modifications, uint16_t spellId, int32_t type, int64_t value)
{
    const auto entry = modifications.find(spellId);
    if (entry == modifications.end())
        return value;
    // Runs through all pairs without stopping at a hit, so the last one wins: mana pairs of 50 and
    // then 40 give 40.
    for (const auto& [modificationType, modifiedValue] : entry->second) {
        if (modificationType == type)
            value = modifiedValue;
    }
    return value;
}

} // namespace quarn::game
