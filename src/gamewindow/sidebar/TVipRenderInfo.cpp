/*
 * Keeps the state of one list row and its timed highlight. setState compares the new state with
 * the old one and lights the row on an arrival; the single-shot timer puts the light out again.
 * Both paths end in vipRenderInfoChanged, which tells the listener the character and not the row.
 */
#include "gamewindow/sidebar/TVipRenderInfo.h"

namespace quarn::gamewindow {

namespace {

bool isAway(creatures::EVipState state)
{
    return state == creatures::EVipState::Offline || state == creatures::EVipState::Logout;
}

bool isArriving(creatures::EVipState state)
{
    return state == creatures::EVipState::Online || state == creatures::EVipState::InitialLogin;
}

} // namespace

TVipRenderInfo::TVipRenderInfo(const creatures::TVipData& vipData, const QString& groupName, bool primaryRow)
    : m_characterId(vipData.characterId)
    , m_name(vipData.name)
    , m_iconId(vipData.icon)
    , m_state(vipData.state)
    , m_groupIds(vipData.groupIds)
    , m_groupName(groupName)
    , m_primaryRow(primaryRow)
{
    m_highlightTimer.setSingleShot(true);
    m_highlightTimer.setInterval(highlightMilliseconds);
    connect(&m_highlightTimer, &QTimer::timeout, this, &TVipRenderInfo::onHighlightedTimerTimeout);
}

bool TVipRenderInfo::setState(creatures::EVipState state)
{
    if (state == m_state)
        return false;
    // A highlight cut short by another change ends with it, or the row would stay lit.
    m_highlightTimer.stop();
    m_highlighted = false;
    // m_state must still hold the old state here: Offline to Online lights the row, InitialLogin
    // to Online does not.
    if (isAway(m_state) && isArriving(state)) {
        m_highlighted = true;
        m_highlightTimer.start();
    }
    m_state = state;
    emit vipRenderInfoChanged(m_characterId);
    return true;
}

void TVipRenderInfo::onHighlightedTimerTimeout()
{
    m_highlighted = false;
    emit vipRenderInfoChanged(m_characterId);
}

} // namespace quarn::gamewindow
