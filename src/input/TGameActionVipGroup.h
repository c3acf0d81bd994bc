#pragma once
// An action on a VIP group, by its name (the context menu puts it into its caption).

#include "input/TGameActionSimple.h"

#include <QString>

namespace quarn::input {

class TGameActionVipGroup : public TGameActionSimple {
public:
    TGameActionVipGroup(int32_t type, const QString& groupName)
        : TGameActionSimple(type)
        , m_groupName(groupName)
    {
    }
    const QString& getGroupName() const { return m_groupName; }

private:
    QString m_groupName;
};

} // namespace quarn::input
