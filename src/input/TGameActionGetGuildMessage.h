#pragma once
// Asks for the guild message to edit it.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionGetGuildMessage : public TGameActionSimple {
public:
    TGameActionGetGuildMessage()
        : TGameActionSimple(167)
    {
    }
};

} // namespace quarn::input
