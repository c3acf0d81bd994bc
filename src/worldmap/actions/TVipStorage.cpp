/*
 * Holds the VIPs and VIP groups in two maps ordered by id and emits a signal after changing them.
 * Getters return copies, so a caller's record does not follow later changes and must be written
 * back with setVipData. Lookups that find nothing return an empty or null record instead of
 * failing. A state change through setVipState can also publish a status line and a chat message
 * about the login.
 */
#include "worldmap/actions/TVipStorage.h"

#include "chat/EChatmessageMode.h"
#include "chat/MessageColors.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionSetStatusLine.h"

#include <algorithm>

namespace quarn::creatures {

namespace {

constexpr int32_t chatSystemMessageAction = 157;
const QColor vipLoginStatusLineColour(240, 240, 240);

bool isLoggedOut(EVipState state)
{
    return state == EVipState::Offline || state == EVipState::Logout;
}

bool isLoggingIn(EVipState state)
{
    return state == EVipState::Online || state == EVipState::InitialLogin;
}

} // namespace

TVipStorage::TVipStorage()
{
    qRegisterMetaType<TVipData>();
    qRegisterMetaType<EVipState>();
    // TCharacterID is an alias, so it is registered under the full name the signals use; Qt looks
    // up the argument types of queued connections by name.
    qRegisterMetaType<TCharacterID>("quarn::creatures::TCharacterID");
}

int TVipStorage::getVipCount() const
{
    return static_cast<int>(m_vips.size());
}

TVipData TVipStorage::getVipByName(const QString& name) const
{
    const auto found
        = std::find_if(m_vips.begin(), m_vips.end(), [&name](const auto& entry) { return entry.second.name == name; });
    return found == m_vips.end() ? TVipData {} : found->second;
}

TVipData TVipStorage::getVip(uint32_t id) const
{
    const auto found = m_vips.find(id);
    return found == m_vips.end() ? TVipData {} : found->second;
}

std::vector<TVipData> TVipStorage::getAllVips() const
{
    std::vector<TVipData> vips;
    vips.reserve(m_vips.size());
    for (const auto& [id, vip] : m_vips)
        vips.push_back(vip);
    return vips;
}

void TVipStorage::addOrUpdateVip(uint32_t id, const QString& name, const QString& description, uint8_t icon,
    bool notifyLogin, EVipState state, const std::vector<uint8_t>& groupIds)
{
    TVipData vip;
    vip.characterId = id;
    vip.name = name;
    vip.description = description;
    // The icon is already a byte here, so a caller with a wider number must check it before
    // narrowing.
    vip.icon = icon > TVipData::maximumIcon ? 0 : icon;
    vip.notifyLogin = notifyLogin;
    vip.state = state;
    vip.groupIds = groupIds;
    setVipData(vip);
}

void TVipStorage::setVipData(const TVipData& vipData)
{
    // Inserts or overwrites the whole record, and the same signal covers both. A state that
    // changes this way gives no login notice; that comes only from setVipState.
    m_vips[vipData.characterId] = vipData;
    emit vipDataChangedOrAdded(vipData);
}

void TVipStorage::setVipState(uint32_t id, EVipState state)
{
    const auto found = m_vips.find(id);
    if (found == m_vips.end())
        return;
    // Emitted before the new state is stored and regardless of notifyLogin.
    if (state == EVipState::InitialLogin || state == EVipState::Logout)
        emit loginOrLogoutStateUpdate(state);
    TVipData& vip = found->second;
    // Compares the old state with the new one, so it must run before vip.state is overwritten.
    // Offline to Online gives the notice, while InitialLogin to Online does not, since the VIP
    // already counted as logged in.
    if (vip.notifyLogin && isLoggedOut(vip.state) && isLoggingIn(state)) {
        const QString text = qtTrId("speech_volume_vip_has_logged_in").arg(vip.name);
        emit publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(text, vipLoginStatusLineColour));
        emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
            chatSystemMessageAction, text, chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS)));
    }
    vip.state = state;
    emit vipStateChanged(id, state);
}

void TVipStorage::removeVip(uint32_t id)
{
    // Removing an id twice emits the signal once, because the second erase returns 0.
    if (m_vips.erase(id) != 0)
        emit vipDataRemoved(id);
}

void TVipStorage::setGroups(const std::vector<TVipGroupData>& groups, int32_t value)
{
    m_groupDataValue = value;
    // The list replaces the old one entirely: a group missing from it is gone, and an empty list
    // leaves none.
    m_groups.clear();
    for (const TVipGroupData& group : groups)
        m_groups[group.groupId] = group;
    emit vipGroupDataChanged();
}

std::vector<TVipGroupData> TVipStorage::getGroups() const
{
    std::vector<TVipGroupData> groups;
    groups.reserve(m_groups.size());
    for (const auto& [id, group] : m_groups)
        groups.push_back(group);
    return groups;
}

std::map<uint8_t, TVipGroupData> TVipStorage::getGroupMap() const
{
    return m_groups;
}

TVipGroupData TVipStorage::findGroupByName(const QString& name) const
{
    const auto found = std::find_if(
        m_groups.begin(), m_groups.end(), [&name](const auto& entry) { return entry.second.name == name; });
    return found == m_groups.end() ? nullVipGroupData : found->second;
}

int32_t TVipStorage::getGroupDataValue() const
{
    return m_groupDataValue;
}

} // namespace quarn::creatures
