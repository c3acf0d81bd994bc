#pragma once
// Copies a text to the clipboard without a check.

#include "input/TGameActionCopyTextToClipboard.h"

namespace quarn::input {

class TGameActionCopyTrustedTextToClipboard : public TGameActionCopyTextToClipboard {
public:
    explicit TGameActionCopyTrustedTextToClipboard(const QString& text)
        : TGameActionCopyTextToClipboard(142, text)
    {
    }
};

} // namespace quarn::input
