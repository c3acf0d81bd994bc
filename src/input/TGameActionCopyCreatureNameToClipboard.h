#pragma once
// Copies a name to the clipboard.

#include "input/TGameActionCopyTextToClipboard.h"

namespace quarn::input {

class TGameActionCopyCreatureNameToClipboard : public TGameActionCopyTextToClipboard {
public:
    explicit TGameActionCopyCreatureNameToClipboard(const QString& text)
        : TGameActionCopyTextToClipboard(59, text)
    {
    }
};

} // namespace quarn::input
