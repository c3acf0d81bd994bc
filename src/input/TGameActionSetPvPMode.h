#pragma once
// Sets the PvP mode: 0 dove, 1 white hand, 2 yellow hand, 3 red fist.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionSetPvPMode : public IGameAction {
public:
    explicit TGameActionSetPvPMode(int32_t pvpMode)
        : m_pvpMode(pvpMode)
    {
    }
    int32_t getType() const override { return 117; }
    int32_t getPvpMode() const { return m_pvpMode; }

private:
    int32_t m_pvpMode;
};

} // namespace quarn::input
