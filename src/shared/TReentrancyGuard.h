#pragma once
// Tells a function that may be called again from inside itself (through the
// signals it emits) whether it is already running, by a flag its object owns.

#include <cstdint>

namespace shared {

class TReentrancyGuard {
public:
    // Sets a clear flag and then counts as acquired; a set flag means the call is re-entered.
    explicit TReentrancyGuard(uint8_t& flag);
    // Clears the flag only when this guard set it.
    ~TReentrancyGuard();

    TReentrancyGuard(const TReentrancyGuard&) = delete;
    TReentrancyGuard& operator=(const TReentrancyGuard&) = delete;

    bool isAcquired() const { return m_acquired; }

private:
    uint8_t* m_flag;
    bool m_acquired;
};

} // namespace shared
