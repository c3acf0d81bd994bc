#pragma once
// A game action that carries nothing but the type code it was made with; the base of
// every action class whose code is chosen by whoever creates it.

#include "input/IGameAction.h"

namespace quarn::input {

class TGameActionSimple : public IGameAction {
public:
    explicit TGameActionSimple(int32_t type)
        : m_type(type)
    {
    }
    int32_t getType() const override { return m_type; }

private:
    int32_t m_type;
};

} // namespace quarn::input
