#pragma once
// Removes a VIP group.

#include "input/TGameActionVipGroup.h"

namespace quarn::input {

class TGameActionRemoveVipGroup : public TGameActionVipGroup {
public:
    explicit TGameActionRemoveVipGroup(const QString& groupName)
        : TGameActionVipGroup(129, groupName)
    {
    }
};

} // namespace quarn::input
