#pragma once
// The counter of a passive ability; its button shows maximum - current and that share of maximum.

#include <cstdint>

namespace quarn::game {

struct TPassiveAbilityCounter {
    int32_t current = 0;
    int32_t maximum = 0;

    double progress() const { return maximum == 0 ? 0.0 : double(maximum - current) / maximum; }

    bool operator==(const TPassiveAbilityCounter& other) const
    {
        return current == other.current && maximum == other.maximum;
    }
};

} // namespace quarn::game
