#pragma once
// Mounts the own character.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionMountPlayer : public TGameActionSimple {
public:
    TGameActionMountPlayer()
        : TGameActionSimple(64)
    {
    }
};

} // namespace quarn::input
