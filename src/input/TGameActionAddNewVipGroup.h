#pragma once
// Creates a VIP group.

#include "input/TGameActionVipGroup.h"

namespace quarn::input {

class TGameActionAddNewVipGroup : public TGameActionVipGroup {
public:
    explicit TGameActionAddNewVipGroup(const QString& groupName)
        : TGameActionVipGroup(128, groupName)
    {
    }
};

} // namespace quarn::input
