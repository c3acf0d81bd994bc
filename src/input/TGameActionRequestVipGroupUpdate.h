#pragma once
// Renames a VIP group: the group's id with its new name.

#include "creatures/TVipGroupData.h"
#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionRequestVipGroupUpdate : public TGameActionSimple {
public:
    explicit TGameActionRequestVipGroupUpdate(const creatures::TVipGroupData& groupData)
        : TGameActionSimple(131)
        , m_groupData(groupData)
    {
    }
    const creatures::TVipGroupData& getGroupData() const { return m_groupData; }

private:
    creatures::TVipGroupData m_groupData;
};

} // namespace quarn::input
