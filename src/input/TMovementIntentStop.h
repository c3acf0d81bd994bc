#pragma once
// Stand still: the released movement keys, and the intent handler's starting state.

#include "input/TPlayerMovementIntent.h"

namespace quarn::input {

class TMovementIntentStop : public TPlayerMovementIntent {
public:
    EMovementIntentKind getKind() const override;
    bool equals(const TPlayerMovementIntent& other) const override;
};

} // namespace quarn::input
