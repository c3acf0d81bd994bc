#pragma once
// The cooldown of one spell group as the cooldown bar shows it, in milliseconds.

#include <cstdint>

namespace quarn::game {

struct TSpellGroupCooldownEntry {
    uint8_t group = 0;
    int64_t remaining = 0;
    int64_t total = 0;

    bool operator==(const TSpellGroupCooldownEntry& other) const
    {
        return group == other.group && remaining == other.remaining && total == other.total;
    }
};

} // namespace quarn::game
