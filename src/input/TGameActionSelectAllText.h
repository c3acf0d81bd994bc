#pragma once
// Selects all text of the focused text.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSelectAllText : public TGameActionSimple {
public:
    TGameActionSelectAllText()
        : TGameActionSimple(139)
    {
    }
};

} // namespace quarn::input
