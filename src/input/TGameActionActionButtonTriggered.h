#pragma once
// An action-bar button was pressed (or its hotkey); the action-button handler turns it
// into the button's action.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionActionButtonTriggered : public TGameActionSimple {
public:
    TGameActionActionButtonTriggered(uint8_t actionBarId, int32_t actionButtonId)
        : TGameActionSimple(234)
        , m_actionBarId(actionBarId)
        , m_actionButtonId(actionButtonId)
    {
    }
    uint8_t getActionBarId() const { return m_actionBarId; }
    int32_t getActionButtonId() const { return m_actionButtonId; }

private:
    uint8_t m_actionBarId;
    int32_t m_actionButtonId;
};

} // namespace quarn::input
