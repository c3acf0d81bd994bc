#pragma once
// Shows or hides server messages in the chat channel shown.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionToggleServerLogSubscriptionInCurrentChatChannel : public TGameActionSimple {
public:
    TGameActionToggleServerLogSubscriptionInCurrentChatChannel()
        : TGameActionSimple(55)
    {
    }
};

} // namespace quarn::input
