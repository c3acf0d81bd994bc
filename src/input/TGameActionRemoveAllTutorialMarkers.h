#pragma once
// Removes every tutorial marker.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRemoveAllTutorialMarkers : public TGameActionSimple {
public:
    TGameActionRemoveAllTutorialMarkers()
        : TGameActionSimple(216)
    {
    }
};

} // namespace quarn::input
