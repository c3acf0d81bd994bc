#pragma once
// Mounts or dismounts the own character.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionToggleMounted : public IGameAction {
public:
    TGameActionToggleMounted() = default;
    int32_t getType() const override { return 66; }
};

} // namespace quarn::input
