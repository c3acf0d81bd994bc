#pragma once
// Shows or hides one action bar.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionToggleActionBar : public TGameActionSimple {
public:
    explicit TGameActionToggleActionBar(int32_t actionBarId)
        : TGameActionSimple(232)
        , m_actionBarId(actionBarId)
    {
    }
    int32_t getActionBarId() const { return m_actionBarId; }

private:
    int32_t m_actionBarId;
};

} // namespace quarn::input
