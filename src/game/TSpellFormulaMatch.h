#pragma once
// The spell recognised at the start of a typed text, and what was typed after its words.

#include <QString>

#include <cstdint>

namespace quarn::game {

struct TSpellFormulaMatch {
    // 0 when no spell matched; the parameter is then the whole trimmed text.
    uint16_t spellId = 0;
    QString parameter;

    bool operator==(const TSpellFormulaMatch& other) const
    {
        return spellId == other.spellId && parameter == other.parameter;
    }
    bool operator!=(const TSpellFormulaMatch& other) const { return !(*this == other); }
};

} // namespace quarn::game
