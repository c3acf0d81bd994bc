#pragma once
// Offers an object for trade to a player (creature id 0 until the partner is chosen).

#include "input/TGameActionUseOnCreature.h"

namespace quarn::input {

class TGameActionPlayerTradeItem : public TGameActionUseOnCreature {
public:
    TGameActionPlayerTradeItem(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext, uint32_t creatureId)
        : TGameActionUseOnCreature(locationContext, objectContext, creatureId)
    {
    }
    int32_t getType() const override { return 144; }
};

} // namespace quarn::input
