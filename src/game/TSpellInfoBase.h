#pragma once
// What spells and runes have in common: their cooldown groups, requirements, costs,
// cooldowns and element.

#include "game/ESpellGroup.h"
#include "protobuf/protocol_enums.pb.h"

#include <cstdint>
#include <optional>
#include <set>

namespace quarn::game {

struct TSpellInfoBase {
    // The primary group is attack, healing or support; the secondary one is none or one of 4 to 10.
    ESpellGroup groupPrimary = SPELL_GROUP_NONE;
    ESpellGroup groupSecondary = SPELL_GROUP_NONE;
    uint16_t minimumCasterLevel = 0;
    // Knight 1, paladin 2, sorcerer 3, druid 4.
    std::set<uint8_t> allowedVocations;
    int32_t manaCost = 0;
    // Milliseconds.
    int64_t cooldown = 0;
    int64_t cooldownPrimaryGroup = 0;
    int64_t cooldownSecondaryGroup = 0;
    // Only spells of a single element have one.
    std::optional<protobuf::protocol::EDamageType> damagetype;
};

} // namespace quarn::game
