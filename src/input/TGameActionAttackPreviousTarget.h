#pragma once
// Attacks the previous battle-list entry.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionAttackPreviousTarget : public TGameActionSimple {
public:
    TGameActionAttackPreviousTarget()
        : TGameActionSimple(160)
    {
    }
};

} // namespace quarn::input
