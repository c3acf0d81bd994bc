#pragma once
// One row of the client's spell table: a player spell with its words, name, icon, price and kind.

#include "game/TSpellInfoBase.h"

#include <QString>

#include <cstdint>

namespace quarn::game {

enum ESpellType : int32_t {
    SPELL_TYPE_INSTANT = 1,
    // Makes a rune.
    SPELL_TYPE_RUNE = 2,
};

struct TSpellInfo : TSpellInfoBase {
    uint16_t enumId = 0;
    QString name;
    // The words a player says to cast the spell.
    QString formulaRaw;
    // Empty for spells that take no parameter after their words.
    QString parameterHints;
    // Index in the "spell-icons-32x32" image strip.
    uint16_t iconIndex = 0;
    int32_t goldPrice = 0;
    ESpellType type = SPELL_TYPE_INSTANT;
    uint8_t premiumOnly = 0;
    uint8_t soulPointsCost = 0;
};

} // namespace quarn::game
