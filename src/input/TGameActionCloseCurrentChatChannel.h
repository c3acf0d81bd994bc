#pragma once
// Closes the chat channel shown.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionCloseCurrentChatChannel : public TGameActionSimple {
public:
    TGameActionCloseCurrentChatChannel()
        : TGameActionSimple(46)
    {
    }
};

} // namespace quarn::input
