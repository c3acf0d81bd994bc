#pragma once
// No known place: the object of a hotkey, wherever the server finds it.

#include "input/IGameActionContext.h"

namespace quarn::input {

class TLocationUnknownContext : public IGameActionContext {
public:
    int32_t getKind() const override { return GAME_ACTION_CONTEXT_UNKNOWN_LOCATION; }
};

} // namespace quarn::input
