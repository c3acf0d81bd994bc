#pragma once
// Switches shared experience of the party on or off.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSetSharedExperience : public TGameActionSimple {
public:
    explicit TGameActionSetSharedExperience(bool enabled)
        : TGameActionSimple(115)
        , m_enabled(enabled)
    {
    }
    bool getEnabled() const { return m_enabled; }

private:
    bool m_enabled;
};

} // namespace quarn::input
