/*
 * Declares a QObject whose slots take VIP game actions and whose signals carry the finished buddy
 * messages. Actions enter through handleGameAction or directly through a specific slot, and each
 * slot ignores a null action. The handler keeps no state besides the shared storage, which it uses
 * to find ids by name and to apply removals and edits.
 */
#pragma once
// Turns the VIP widget's game actions (add, remove and edit a VIP, add, remove and rename a
// group) into buddy requests to the server.

#include "input/IGameAction.h"
#include "protobuf/client_friends.pb.h"
#include "protobuf/client_social.pb.h"

#include <QObject>

#include <memory>

namespace quarn::input {
class TGameActionAddNewVip;
class TGameActionAddNewVipGroup;
class TGameActionRemoveVip;
class TGameActionRemoveVipGroup;
class TGameActionRequestVipDataUpdate;
class TGameActionRequestVipGroupUpdate;
} // namespace quarn::input

namespace quarn::creatures {

class TVipStorage;

class TVipGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TVipGameActionHandler(std::shared_ptr<TVipStorage> vipStorage);

public slots:
    // Codes it does not know are ignored.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleAddNewVipGameAction(std::shared_ptr<quarn::input::TGameActionAddNewVip> pGameAction);
    // Sends nothing if the name is not in the storage.
    void handleRemoveVipGameAction(std::shared_ptr<quarn::input::TGameActionRemoveVip> pGameAction);
    // The online state in the action is replaced by the stored one if the VIP is known.
    void handleRequestVipDataUpdateGameAction(
        std::shared_ptr<quarn::input::TGameActionRequestVipDataUpdate> pGameAction);
    void handleAddNewVipGroupGameAction(std::shared_ptr<quarn::input::TGameActionAddNewVipGroup> pGameAction);
    void handleRemoveVipGroupGameAction(std::shared_ptr<quarn::input::TGameActionRemoveVipGroup> pGameAction);
    void handleRequestVipGroupUpdateGameAction(
        std::shared_ptr<quarn::input::TGameActionRequestVipGroupUpdate> pGameAction);

signals:
    void sendAddBuddy(const quarn::protobuf::protocol::GameclientMessageAddBuddy& AddBuddyMessage);
    void sendRemoveBuddy(const quarn::protobuf::protocol::GameclientMessageRemoveBuddy& RemoveBuddyMessage);
    void sendEditBuddy(const quarn::protobuf::protocol::GameclientMessageEditBuddy& EditBuddyMessage);
    // Shared by adding, removing and renaming a group; the submessage that is set tells which is
    // meant.
    void sendBuddyGroup(const quarn::protobuf::protocol::GameclientMessageBuddyGroup& BuddyGroupMessage);

private:
    const std::shared_ptr<TVipStorage> m_vipStorage;
};

} // namespace quarn::creatures
