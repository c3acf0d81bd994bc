#pragma once
// Somewhere on the world map, without a particular field.

#include "input/IGameActionContext.h"

namespace quarn::input {

class TLocationWorldMapGameActionContext : public IGameActionContext {
public:
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_WORLD_MAP; }
};

} // namespace quarn::input
