#pragma once
// The interruptible cooldown of a passive ability as the server announced it, with the wall-clock
// time of its arrival: a running one counts down from then, a held one stands still.

#include <algorithm>
#include <cstdint>

namespace quarn::game {

struct TPassiveAbilityCooldown {
    int64_t remaining = 0;
    int64_t total = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    int64_t receivedAt = 0;
    bool running = false;

    int64_t remainingAt(int64_t wallClockMilliseconds) const
    {
        if (!running)
            return remaining;
        return std::max<int64_t>(remaining - (wallClockMilliseconds - receivedAt), 0);
    }

    bool operator==(const TPassiveAbilityCooldown& other) const
    {
        return remaining == other.remaining && total == other.total && receivedAt == other.receivedAt
            && running == other.running;
    }
    bool operator!=(const TPassiveAbilityCooldown& other) const { return !(*this == other); }
};

} // namespace quarn::game
