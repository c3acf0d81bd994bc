#pragma once
// Turn on the spot to face one of the four sides.

#include "input/TPlayerMovementIntent.h"

namespace quarn::input {

class TMovementIntentRotate : public TPlayerMovementIntent {
public:
    // 0 north, 1 east, 2 south, 3 west.
    explicit TMovementIntentRotate(uint8_t direction);
    EMovementIntentKind getKind() const override;
    bool equals(const TPlayerMovementIntent& other) const override;
    uint8_t getDirection() const { return m_direction; }

private:
    uint8_t m_direction;
};

} // namespace quarn::input
