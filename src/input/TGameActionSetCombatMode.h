#pragma once
// Sets the combat mode: 1 offensive, 2 balanced, 3 defensive.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionSetCombatMode : public IGameAction {
public:
    explicit TGameActionSetCombatMode(int32_t combatMode)
        : m_combatMode(combatMode)
    {
    }
    int32_t getType() const override { return 116; }
    int32_t getCombatMode() const { return m_combatMode; }

private:
    int32_t m_combatMode;
};

} // namespace quarn::input
