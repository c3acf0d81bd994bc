#pragma once
// Opens the character trade.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionOpenTradeCharacterDialog : public TGameActionSimple {
public:
    TGameActionOpenTradeCharacterDialog()
        : TGameActionSimple(286)
    {
    }
};

} // namespace quarn::input
