#pragma once
// One running spell cooldown of the cooldown bar, in milliseconds.

#include <cstdint>

namespace quarn::game {

struct TSpellCooldownEntry {
    uint16_t spellId = 0;
    int64_t remaining = 0;
    int64_t total = 0;

    bool operator==(const TSpellCooldownEntry& other) const
    {
        return spellId == other.spellId && remaining == other.remaining && total == other.total;
    }
};

} // namespace quarn::game
