#pragma once
// The server's current adjustments of single spell values for the character that is playing,
// and how they change a copy of a spell's table row.

#include "game/TSpellInfo.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarn::game {

// Spell id to its (modification type, value) pairs in arrival order. The types are the
// protocol's: mana, own cooldown and secondary group cooldown, both in milliseconds.
using TSpellDataModifications = std::unordered_map<uint16_t, std::vector<std::pair<int32_t, int32_t>>>;

// A later pair of a type overrides an earlier one; unknown types and every other field stay.
void applySpellDataModifications(const TSpellDataModifications& modifications, TSpellInfo& info);
// One value of a spell after the adjustments: that of the spell's last pair of `type`, else `value`.
int64_t adjustedSpellValue(
    const TSpellDataModifications& modifications, uint16_t spellId, int32_t type, int64_t value);

} // namespace quarn::game
