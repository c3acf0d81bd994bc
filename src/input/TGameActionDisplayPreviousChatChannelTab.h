#pragma once
// Shows the previous chat tab.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionDisplayPreviousChatChannelTab : public TGameActionSimple {
public:
    TGameActionDisplayPreviousChatChannelTab()
        : TGameActionSimple(108)
    {
    }
};

} // namespace quarn::input
