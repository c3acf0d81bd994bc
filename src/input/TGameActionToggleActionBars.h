#pragma once
// Shows or hides a group of action bars: 0 bottom, 1 left, 2 right.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionToggleActionBars : public TGameActionSimple {
public:
    explicit TGameActionToggleActionBars(int32_t position)
        : TGameActionSimple(233)
        , m_position(position)
    {
    }
    int32_t getPosition() const { return m_position; }

private:
    int32_t m_position;
};

} // namespace quarn::input
