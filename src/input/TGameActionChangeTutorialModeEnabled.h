#pragma once
// Switches the tutorial mode on or off.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionChangeTutorialModeEnabled : public TGameActionSimple {
public:
    explicit TGameActionChangeTutorialModeEnabled(bool enabled)
        : TGameActionSimple(222)
        , m_enabled(enabled)
    {
    }
    bool getEnabled() const { return m_enabled; }

private:
    bool m_enabled;
};

} // namespace quarn::input
