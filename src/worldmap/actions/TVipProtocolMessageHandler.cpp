#include "worldmap/actions/TVipProtocolMessageHandler.h"

#include "worldmap/actions/TVipStorage.h"

#include <optional>

namespace quarn::creatures {

namespace {

// The state the list shows for a buddy's status; none for a status the protocol does not declare.
std::optional<EVipState> declaredBuddyStatus(int32_t status)
{
    if (status < static_cast<int32_t>(EVipState::Offline) || status > static_cast<int32_t>(EVipState::Logout))
        return std::nullopt;
    return static_cast<EVipState>(status);
}

} // namespace

TVipProtocolMessageHandler::TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> vipStorage)
    : m_vipStorage(std::move(vipStorage))
{
}

void TVipProtocolMessageHandler::handleBuddyData(const protobuf::protocol::GameserverMessageBuddyData& Message)
{
    const protobuf::protocol::BuddyInfo& buddy = Message.buddy();
    // A buddy of an undeclared status is listed all the same, as offline: nothing offers to reach him.
    const EVipState state = declaredBuddyStatus(buddy.status()).value_or(EVipState::Offline);
    std::vector<uint8_t> groupIds;
    groupIds.reserve(static_cast<size_t>(buddy.group_ids_size()));
    for (const uint32_t groupId : buddy.group_ids())
        groupIds.push_back(static_cast<uint8_t>(groupId));
    // Checked before narrowing, so that 266 does not come out as the valid icon 10.
    const uint8_t icon = buddy.icon_id() > TVipData::maximumIcon ? 0 : static_cast<uint8_t>(buddy.icon_id());
    m_vipStorage->addOrUpdateVip(buddy.character_id(), QString::fromStdString(buddy.name()),
        QString::fromStdString(buddy.description()), icon, buddy.notify_at_login(), state, groupIds);
}

void TVipProtocolMessageHandler::handleBuddyStatusChange(
    const protobuf::protocol::GameserverMessageBuddyStatusChange& Message)
{
    // An undeclared status keeps the one shown.
    if (const auto state = declaredBuddyStatus(Message.buddy().status()))
        m_vipStorage->setVipState(Message.buddy().character_id(), *state);
}

void TVipProtocolMessageHandler::handleBuddyGroupData(
    const protobuf::protocol::GameserverMessageBuddyGroupData& Message)
{
    std::vector<TVipGroupData> groups;
    groups.reserve(static_cast<size_t>(Message.groups_size()));
    for (const protobuf::protocol::BuddyGroupInfo& group : Message.groups())
        groups.push_back(
            { static_cast<uint8_t>(group.group_id()), QString::fromStdString(group.name()), group.editable() });
    m_vipStorage->setGroups(groups, static_cast<int32_t>(Message.available_group_slots()));
}

} // namespace quarn::creatures
