#pragma once
// An entry of a battle list; the creature itself travels in the object context.

#include "input/IGameActionContext.h"

namespace quarn::input {

class TLocationBattleListGameActionContext : public IGameActionContext {
public:
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_BATTLE_LIST; }
};

} // namespace quarn::input
