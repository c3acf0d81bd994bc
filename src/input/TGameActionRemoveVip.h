#pragma once
// Removes a player from the VIP list.

#include "input/TGameActionVip.h"

namespace quarn::input {

class TGameActionRemoveVip : public TGameActionVip {
public:
    explicit TGameActionRemoveVip(const QString& name)
        : TGameActionVip(name, 124)
    {
    }
};

} // namespace quarn::input
