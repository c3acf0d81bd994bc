#pragma once
// Goes back to the character list.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionChangeCharacter : public TGameActionSimple {
public:
    TGameActionChangeCharacter()
        : TGameActionSimple(145)
    {
    }
};

} // namespace quarn::input
