#pragma once
// The candidate whose choice opens the context menu at the clicked place.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionContextMenu : public IGameAction {
public:
    TGameActionContextMenu() = default;
    int32_t getType() const override { return 2; }
};

} // namespace quarn::input
