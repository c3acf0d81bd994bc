#pragma once
// Attacks the next battle-list entry.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionAttackNextTarget : public TGameActionSimple {
public:
    TGameActionAttackNextTarget()
        : TGameActionSimple(159)
    {
    }
};

} // namespace quarn::input
