#pragma once
// Takes a screenshot on the player's request; the one hotkey action that works while
// a dialog is open.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionTakeManualScreenshot : public TGameActionSimple {
public:
    TGameActionTakeManualScreenshot()
        : TGameActionSimple(266)
    {
    }
    bool allowedWhileDialogOpen() const override { return true; }
};

} // namespace quarn::input
