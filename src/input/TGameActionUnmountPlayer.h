#pragma once
// Dismounts the own character.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionUnmountPlayer : public TGameActionSimple {
public:
    TGameActionUnmountPlayer()
        : TGameActionSimple(65)
    {
    }
};

} // namespace quarn::input
