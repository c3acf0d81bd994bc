#pragma once
// An object offered in the player trade window: its index in one side's list.

#include "input/IGameActionContext.h"

namespace quarn::input {

class TLocationPlayerTradeGameActionContext : public IGameActionContext {
public:
    // side: 0 the own offer, 1 the counter offer.
    TLocationPlayerTradeGameActionContext(uint32_t index, int32_t side)
        : m_index(index)
        , m_side(side)
    {
    }
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_PLAYER_TRADE; }
    uint32_t getIndex() const { return m_index; }
    int32_t getSide() const { return m_side; }

private:
    uint32_t m_index;
    int32_t m_side;
};

} // namespace quarn::input
