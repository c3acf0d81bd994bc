#pragma once
// An object in one of the player's inventory (equipment) slots.

#include "input/IGameActionContext.h"

namespace quarn::input {

class TLocationInventoryGameActionContext : public IGameActionContext {
public:
    explicit TLocationInventoryGameActionContext(int32_t slot)
        : m_slot(slot)
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_INVENTORY; }
    int32_t getSlot() const { return m_slot; }

private:
    int32_t m_slot;
};

} // namespace quarn::input
