/*
 * Translates VIP game actions into buddy protocol messages and emits them as signals for whatever
 * is connected to send. handleGameAction picks a slot by type code, and that slot builds one
 * message, reading or changing the shared TVipStorage where it needs to. Removing or editing a VIP
 * changes the storage at once, before the request is emitted. Adding a VIP and all group requests
 * leave the storage untouched.
 */
#include "worldmap/actions/TVipGameActionHandler.h"

#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionAddNewVipGroup.h"
#include "input/TGameActionRemoveVip.h"
#include "input/TGameActionRemoveVipGroup.h"
#include "input/TGameActionRequestVipDataUpdate.h"
#include "input/TGameActionRequestVipGroupUpdate.h"
#include "worldmap/actions/TVipStorage.h"

namespace quarn::creatures {

TVipGameActionHandler::TVipGameActionHandler(std::shared_ptr<TVipStorage> vipStorage)
    : m_vipStorage(std::move(vipStorage))
{
}

void TVipGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Tested before getType() is called; the slots repeat the test because they can be called
    // directly and because the casts below may give null.
    if (!pGameAction)
        return;
    using namespace input;
    // The code selects the class to cast to. If the object is of another class,
    // dynamic_pointer_cast yields null and the chosen slot returns without sending.
    switch (pGameAction->getType()) {
    case 123:
        handleAddNewVipGameAction(std::dynamic_pointer_cast<TGameActionAddNewVip>(pGameAction));
        break;
    case 124:
        handleRemoveVipGameAction(std::dynamic_pointer_cast<TGameActionRemoveVip>(pGameAction));
        break;
    case 126:
        handleRequestVipDataUpdateGameAction(std::dynamic_pointer_cast<TGameActionRequestVipDataUpdate>(pGameAction));
        break;
    case 128:
        handleAddNewVipGroupGameAction(std::dynamic_pointer_cast<TGameActionAddNewVipGroup>(pGameAction));
        break;
    case 129:
        handleRemoveVipGroupGameAction(std::dynamic_pointer_cast<TGameActionRemoveVipGroup>(pGameAction));
        break;
    case 131:
        handleRequestVipGroupUpdateGameAction(std::dynamic_pointer_cast<TGameActionRequestVipGroupUpdate>(pGameAction));
        break;
    default:
        break;
    }
}

void TVipGameActionHandler::handleAddNewVipGameAction(std::shared_ptr<input::TGameActionAddNewVip> pGameAction)
{
    if (!pGameAction)
        return;
    // The server's buddy data answers; the storage waits for it.
    protobuf::protocol::GameclientMessageAddBuddy message;
    message.set_name(pGameAction->getName().toStdString());
    emit sendAddBuddy(message);
}

void TVipGameActionHandler::handleRemoveVipGameAction(std::shared_ptr<input::TGameActionRemoveVip> pGameAction)
{
    if (!pGameAction)
        return;
    // The storage hands out a copy, so the id is still readable after the entry has been erased.
    // An id of 0 marks a name that is not in the list, and nothing is sent for it.
    const TVipData vip = m_vipStorage->getVipByName(pGameAction->getName());
    if (vip.characterId == 0)
        return;
    m_vipStorage->removeVip(vip.characterId);
    protobuf::protocol::GameclientMessageRemoveBuddy message;
    message.set_buddy_id(vip.characterId);
    emit sendRemoveBuddy(message);
}

void TVipGameActionHandler::handleRequestVipDataUpdateGameAction(
    std::shared_ptr<input::TGameActionRequestVipDataUpdate> pGameAction)
{
    if (!pGameAction)
        return;
    TVipData edited = pGameAction->getVipData();
    // The dialog never changes the online state: keep the one the server reported last.
    const TVipData stored = m_vipStorage->getVip(edited.characterId);
    // For an id that is not stored, getVip returns the empty record. The ids then normally differ,
    // and the edited record keeps the state it came with.
    if (stored.characterId == edited.characterId)
        edited.state = stored.state;
    // Stored before the request goes out, so listeners of the storage see the edit without waiting
    // for the server.
    m_vipStorage->setVipData(edited);

    protobuf::protocol::GameclientMessageEditBuddy message;
    protobuf::protocol::BuddyInfo* buddy = message.mutable_buddy();
    buddy->set_character_id(edited.characterId);
    buddy->set_description(edited.description.toStdString());
    buddy->set_icon_id(edited.icon);
    buddy->set_notify_at_login(edited.notifyLogin);
    for (const uint8_t groupId : edited.groupIds)
        buddy->add_group_ids(groupId);
    emit sendEditBuddy(message);
}

void TVipGameActionHandler::handleAddNewVipGroupGameAction(
    std::shared_ptr<input::TGameActionAddNewVipGroup> pGameAction)
{
    if (!pGameAction)
        return;
    // The storage is not touched here; m_groups changes only when setGroups takes over a complete
    // group list.
    protobuf::protocol::GameclientMessageBuddyGroup message;
    message.mutable_add_group()->set_name(pGameAction->getGroupName().toStdString());
    emit sendBuddyGroup(message);
}

void TVipGameActionHandler::handleRemoveVipGroupGameAction(
    std::shared_ptr<input::TGameActionRemoveVipGroup> pGameAction)
{
    if (!pGameAction)
        return;
    protobuf::protocol::GameclientMessageBuddyGroup message;
    // The request carries an id while the action carries a name, so the name is looked up in the
    // current groups. The match is exact, including case.
    message.mutable_remove_group()->set_group_id(m_vipStorage->findGroupByName(pGameAction->getGroupName()).groupId);
    emit sendBuddyGroup(message);
}

void TVipGameActionHandler::handleRequestVipGroupUpdateGameAction(
    std::shared_ptr<input::TGameActionRequestVipGroupUpdate> pGameAction)
{
    if (!pGameAction)
        return;
    protobuf::protocol::GameclientMessageBuddyGroup message;
    protobuf::protocol::BuddyGroupEdit* edit = message.mutable_edit_group();
    // The group is addressed by its id, so the name field can carry the new name.
    edit->set_group_id(pGameAction->getGroupData().groupId);
    edit->set_name(pGameAction->getGroupData().name.toStdString());
    emit sendBuddyGroup(message);
}

} // namespace quarn::creatures
