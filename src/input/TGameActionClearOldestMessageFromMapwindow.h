#pragma once
// Removes the oldest message from the game window.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionClearOldestMessageFromMapwindow : public TGameActionSimple {
public:
    TGameActionClearOldestMessageFromMapwindow()
        : TGameActionSimple(100)
    {
    }
};

} // namespace quarn::input
