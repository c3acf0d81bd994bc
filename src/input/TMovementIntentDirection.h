#pragma once
// Step one field in one of eight directions (a movement key).

#include "input/TPlayerMovementIntent.h"

namespace quarn::input {

class TMovementIntentDirection : public TPlayerMovementIntent {
public:
    // An ECreatureMoveDirection value: 0 north, clockwise to 7 north-west.
    explicit TMovementIntentDirection(int32_t direction);
    EMovementIntentKind getKind() const override;
    bool equals(const TPlayerMovementIntent& other) const override;
    int32_t getDirection() const { return m_direction; }

private:
    int32_t m_direction;
};

} // namespace quarn::input
