#pragma once
// The fixed table of runes, keyed and ordered by the rune's object type id: using a rune has
// requirements and cooldowns of its own, apart from those of the spell that makes it.

#include "game/TRuneInfo.h"

#include <cstdint>
#include <map>

namespace quarn::game {

using TRuneTable = std::map<uint16_t, TRuneInfo>;

// Built on the first call, then the same unchanging object until the program ends.
const TRuneTable& buildRuneTable();
bool isRuneObjectType(uint16_t objectTypeId);
// The first rune in key order that the spell makes; false (and `runeObjectTypeId` untouched) when none.
bool findRuneObjectTypeOfSpell(uint16_t spellId, uint16_t& runeObjectTypeId);

} // namespace quarn::game
