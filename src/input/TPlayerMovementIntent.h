#pragma once
// What the player wants the character to do next: stand still, step, turn, or walk to a field.
// Keys and clicks make these small immutable values; the intent handler acts on them.

#include <cstdint>
#include <memory>

namespace quarn::input {

enum EMovementIntentKind : int32_t {
    MovementIntentTargetCoordinate = 0,
    MovementIntentDirection = 1,
    MovementIntentRotate = 2,
    MovementIntentStop = 3,
};

class TPlayerMovementIntent {
public:
    virtual ~TPlayerMovementIntent();
    virtual EMovementIntentKind getKind() const = 0;
    virtual bool equals(const TPlayerMovementIntent& other) const = 0;
    virtual bool notEquals(const TPlayerMovementIntent& other) const;
};

} // namespace quarn::input
