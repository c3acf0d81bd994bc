#pragma once
// Sorts or filters the VIP list: 132 by name, 133 by type, 134 by state, 135 hide offline,
// 136 show offline, 137 show groups, 138 hide groups.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSortFilterVipList : public TGameActionSimple {
public:
    explicit TGameActionSortFilterVipList(int32_t type)
        : TGameActionSimple(type)
    {
    }
};

} // namespace quarn::input
