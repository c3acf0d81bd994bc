/*
 * Holds one group's check-box state and announces selectedChanged only when the value really
 * differs, so a two-way binding cannot keep looping.
 */
#include "gamewindow/sidebar/TVipGroupInfo.h"

namespace quarn::gamewindow {

TVipGroupInfo::TVipGroupInfo(uint8_t groupId, const QString& groupName, bool selected)
    : m_groupId(groupId)
    , m_groupName(groupName)
    , m_selected(selected)
{
}

void TVipGroupInfo::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

} // namespace quarn::gamewindow
