#pragma once
// Enables or disables the context menu (tutorial).

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionChangeContextMenuEnabled : public TGameActionSimple {
public:
    explicit TGameActionChangeContextMenuEnabled(bool enabled)
        : TGameActionSimple(221)
        , m_enabled(enabled)
    {
    }
    bool getEnabled() const { return m_enabled; }

private:
    bool m_enabled;
};

} // namespace quarn::input
