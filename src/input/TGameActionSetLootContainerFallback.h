#pragma once
// Switches whether the main backpack takes loot that has no loot container.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSetLootContainerFallback : public TGameActionSimple {
public:
    explicit TGameActionSetLootContainerFallback(bool fallback)
        : TGameActionSimple(258)
        , m_fallback(fallback)
    {
    }
    bool getFallback() const { return m_fallback; }

private:
    bool m_fallback;
};

} // namespace quarn::input
