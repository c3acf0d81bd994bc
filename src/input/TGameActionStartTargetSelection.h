#pragma once
// Starts choosing a target with the crosshair.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionStartTargetSelection : public TGameActionSimple {
public:
    TGameActionStartTargetSelection()
        : TGameActionSimple(77)
    {
    }
};

} // namespace quarn::input
