/*
 * Declares a QObject that sits between the connection and the storages: its slots take decoded
 * server messages, and its signals hand on finished client messages, so it does no network work
 * itself. The slots write to the storages, while the send methods neither read nor change them.
 * Storage writes and signals happen directly within each call, with nothing queued in this class.
 */
#pragma once
// The prey feature's link to the game server: the server's prey, hunting-task, price, balance and notice
// messages become calls on the two prey storages, and each prey or hunting-task request becomes one client
// message.

#include "prey/PreyRecords.h"
#include "protobuf/client_prey_forge_quest.pb.h"
#include "protobuf/client_progression.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_prey.pb.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace quarn::appearances {
// Forward declarations are enough here because the factory and the storages are held through
// shared_ptr; the source file includes the full types.
class TAppearanceInstanceFactory;
}

namespace quarn::prey {

class TPreyHuntingTaskStorage;
class TPreyStorage;

class TPreyProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // Both storages must be non-null, since the message slots call them directly. The instance
    // factory may be null.
    TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> preyStorage,
        std::shared_ptr<TPreyHuntingTaskStorage> huntingTaskStorage,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory);

    virtual void sendBonusReroll(TPreyId preyId);
    virtual void sendListReroll(TPreyId preyId);
    virtual void sendSelectMonsterFromList(TPreyId preyId, uint8_t index);
    virtual void sendFreezeAndShowBestiaryMonsters(TPreyId preyId);
    virtual void sendSelectBestiaryMonster(TPreyId preyId, TMonsterRaceID raceId);
    // std::invalid_argument "Invalid enum value" for a type outside 0 to 2; nothing is sent then.
    virtual void sendAutomaticExtendType(TPreyId preyId, EPreyAutomaticExtendType type);
    virtual void sendHuntingTaskListReroll(TPreyHuntingTaskID slotId);
    virtual void sendHuntingTaskRaceSelection(TPreyHuntingTaskID slotId);
    // bigHuntAmount becomes the request's flag for the bigger kill amount; the amount itself is
    // not sent.
    virtual void sendHuntingTaskStart(TPreyHuntingTaskID slotId, TMonsterRaceID raceId, bool bigHuntAmount);
    virtual void sendHuntingTaskCancel(TPreyHuntingTaskID slotId);
    virtual void sendHuntingTaskRewardReroll(TPreyHuntingTaskID slotId);
    virtual void sendHuntingTaskClaimReward(TPreyHuntingTaskID slotId);
    virtual TPreyMonsterInformation makeMonsterInformation(const protobuf::protocol::NameAndOutfit& record);

signals:
    // The message belongs to sendPrey() and is gone when that returns, so a directly connected
    // receiver must copy what it wants to keep.
    void sendPreyAction(const quarn::protobuf::protocol::GameclientMessagePreyAction& PreyActionMessage);
    void sendPreyHuntingTaskAction(
        const quarn::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& PreyHuntingTaskActionMessage);
    // Serves prey messages and prey errors alike; the receiver gets the text without the dialog
    // type.
    void requestShowMessageDialog(const QString& Message);

public slots:
    // Updates the remaining time alone, without a state change or a race exchange.
    void handlePreyTimeLeftMessage(const protobuf::protocol::GameserverMessagePreyTimeLeft& message);
    // Throws std::invalid_argument for an unknown state or an extend type outside 0 to 2, before
    // either storage is written.
    void handlePreyDataMessage(const protobuf::protocol::GameserverMessagePreyData& message);
    void handlePreyPricesMessage(const protobuf::protocol::GameserverMessagePreyPrices& message);
    void handleResourceBalanceMessage(const protobuf::protocol::GameserverMessageResourceBalance& message);
    void handleShowMessageDialogMessage(const protobuf::protocol::GameserverMessageShowMessageDialog& message);
    void handlePreyHuntingTaskDataMessage(const protobuf::protocol::GameserverMessagePreyHuntingTaskData& message);
    // Replaces both tables but leaves the slots alone; they pick up new rewards with their next
    // hunting-task data message.
    void handlePreyHuntingTaskBaseDataMessage(
        const protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& message);

private:
    // Slot and action overwrite whatever the passed message holds in those two fields.
    void sendPrey(TPreyId preyId, protobuf::protocol::EPreyAction action,
        protobuf::protocol::GameclientMessagePreyAction message = {});
    void sendHuntingTask(TPreyHuntingTaskID slotId, protobuf::protocol::EPreyHuntingTaskAction action,
        protobuf::protocol::GameclientMessagePreyHuntingTaskAction message = {});
    std::vector<TPreyMonsterInformation> makeMonsterList(const protobuf::protocol::GameserverMessagePreyData& message);
    std::vector<TPreyHuntingTaskRaceInfo> makeHuntingTaskRaceInfos(
        const protobuf::protocol::GameserverMessagePreyHuntingTaskData& message) const;
    // Tells each storage which races the other's slots hunt.
    void exchangeRaces();

    std::shared_ptr<TPreyStorage> m_preyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_huntingTaskStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_instanceFactory;
};

} // namespace quarn::prey
