#pragma once
// Shows the next chat tab.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionDisplayNextChatChannelTab : public TGameActionSimple {
public:
    TGameActionDisplayNextChatChannelTab()
        : TGameActionSimple(107)
    {
    }
};

} // namespace quarn::input
