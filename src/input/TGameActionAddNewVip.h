#pragma once
// Adds a player to the VIP list.

#include "input/TGameActionVip.h"

namespace quarn::input {

class TGameActionAddNewVip : public TGameActionVip {
public:
    explicit TGameActionAddNewVip(const QString& name)
        : TGameActionVip(name, 123)
    {
    }
};

} // namespace quarn::input
