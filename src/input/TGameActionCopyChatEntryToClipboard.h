#pragma once
// Copies a chat message to the clipboard.

#include "input/TGameActionCopyTextToClipboard.h"

namespace quarn::input {

class TGameActionCopyChatEntryToClipboard : public TGameActionCopyTextToClipboard {
public:
    explicit TGameActionCopyChatEntryToClipboard(const QString& text)
        : TGameActionCopyTextToClipboard(58, text)
    {
    }
};

} // namespace quarn::input
