#pragma once
// Copies the selected text.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRequestCopySelectedTextToClipboard : public TGameActionSimple {
public:
    TGameActionRequestCopySelectedTextToClipboard()
        : TGameActionSimple(140)
    {
    }
};

} // namespace quarn::input
