#pragma once
// A separator line between the entries of a context menu.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionContextMenuSeparator : public IGameAction {
public:
    TGameActionContextMenuSeparator() = default;
    int32_t getType() const override { return 1; }
};

} // namespace quarn::input
