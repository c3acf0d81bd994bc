#pragma once
// One row of the client's rune table: what using a rune needs and costs, and the spell that makes it.

#include "game/TSpellInfoBase.h"

#include <cstdint>

namespace quarn::game {

struct TRuneInfo : TSpellInfoBase {
    // The rune's object type id, the table's key.
    uint16_t runeObjectTypeId = 0;
    // The spell that makes the rune, in the spell table's numbering.
    uint16_t spellId = 0;
    double minimumMagicLevel = 0;
};

} // namespace quarn::game
