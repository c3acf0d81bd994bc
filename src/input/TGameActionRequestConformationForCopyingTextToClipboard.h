#pragma once
// Asks the player to confirm copying a link before it goes to the clipboard.

#include "input/TGameActionCopyTextToClipboard.h"

namespace quarn::input {

class TGameActionRequestConformationForCopyingTextToClipboard : public TGameActionCopyTextToClipboard {
public:
    explicit TGameActionRequestConformationForCopyingTextToClipboard(const QString& text)
        : TGameActionCopyTextToClipboard(143, text)
    {
    }
};

} // namespace quarn::input
