#pragma once
// The game-server link's last round-trip time, as the interface shows it: measured from an
// answered ping, or an estimate while a ping is still unanswered.

#include <cstdint>

namespace quarn::network {

struct TRoundTripTime {
    int64_t m_Milliseconds = 0;
    // False for an estimate (or nothing known yet).
    bool m_Measured = false;

    bool operator==(const TRoundTripTime& other) const
    {
        return m_Milliseconds == other.m_Milliseconds && m_Measured == other.m_Measured;
    }
};

} // namespace quarn::network
