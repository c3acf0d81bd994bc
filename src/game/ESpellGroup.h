#pragma once
// The cooldown groups of spells and runes; each value equals the game protocol's group of the same number.

#include <cstdint>

namespace quarn::game {

enum ESpellGroup : uint8_t {
    SPELL_GROUP_NONE = 0,
    SPELL_GROUP_ATTACK = 1,
    SPELL_GROUP_HEALING = 2,
    SPELL_GROUP_SUPPORT = 3,
    SPELL_GROUP_SPECIAL = 4,
    SPELL_GROUP_CONJURE = 5,
    SPELL_GROUP_CRIPPLING = 6,
    SPELL_GROUP_FOCUS = 7,
    SPELL_GROUP_ULTIMATE_STRIKES = 8,
    SPELL_GROUP_GREAT_BEAMS = 9,
    SPELL_GROUP_BURSTS_OF_NATURE = 10,
};

} // namespace quarn::game
