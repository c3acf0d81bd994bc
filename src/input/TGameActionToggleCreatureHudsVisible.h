#pragma once
// Shows or hides the creature and player HUDs.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionToggleCreatureHudsVisible : public TGameActionSimple {
public:
    TGameActionToggleCreatureHudsVisible()
        : TGameActionSimple(101)
    {
    }
};

} // namespace quarn::input
