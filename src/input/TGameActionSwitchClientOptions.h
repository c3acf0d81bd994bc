#pragma once
// Switches the client-option set: 0 the player's options, 1 the tutorial's.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSwitchClientOptions : public TGameActionSimple {
public:
    explicit TGameActionSwitchClientOptions(int32_t mode)
        : TGameActionSimple(210)
        , m_mode(mode)
    {
    }
    int32_t getMode() const { return m_mode; }

private:
    int32_t m_mode;
};

} // namespace quarn::input
