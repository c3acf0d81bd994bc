#pragma once
// The bosstiary's protocol handler: it turns the server's bosstiary, static data, boss slots, boss tracking and
// highlight messages into the session's two boss storages, announces a received boss podium and sends the
// requests of the bosstiary screens. Each message is converted whole before a storage is written, so a value
// without a client counterpart leaves the storages as they were.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "input/IGameAction.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/client_cyclopedia.pb.h"
#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_dialogs.pb.h"

#include <QObject>

#include <memory>

namespace quarn::cyclopedia {
class TMonsterRaceStorage;
}

namespace quarn::bossbestiary {

class TBossTrackerStorage;
class TBosstiaryStorage;

class TBossBestiaryProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The monster race storage is kept for the session's screens; no message here writes it.
    TBossBestiaryProtocolMessageHandler(std::shared_ptr<cyclopedia::TMonsterRaceStorage> monsterRaceStorage,
        std::shared_ptr<TBossTrackerStorage> bossTrackerStorage, std::shared_ptr<TBosstiaryStorage> bosstiaryStorage);

    // Each emits its request with an empty message.
    void sendOpenBosstiaryRequest();
    void sendOpenBossSlotsRequest();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void sendEditBossSlot(quarn::protobuf::protocol::GameclientMessageEditBossSlot EditBossSlotMessage);
    void sendOpenBossSlots(quarn::protobuf::protocol::GameclientMessageOpenBossSlots OpenBossSlotsMessage);
    void sendOpenBosstiary(quarn::protobuf::protocol::GameclientMessageOpenBosstiary OpenBosstiaryMessage);
    void requestBosstiaryButtonHighlight(quarn::cyclopedia::TMonsterRaceID BossRaceID);

public slots:
    void handleBossTrackingMessage(const quarn::protobuf::protocol::GameserverMessageBossTracking& BossTrackingMessage);
    void handleBosstiaryHighlightMessage(
        const quarn::protobuf::protocol::GameserverMessageBosstiaryHighlight& BosstiaryHighlightMessage);
    void handleBosstiaryStaticDataMessage(
        const quarn::protobuf::protocol::GameserverMessageBosstiaryStaticData& BosstiaryStaticDataMessage);
    // A boss of a rarity without a client counterpart is left out of the list.
    void handleBosstiaryMessage(const quarn::protobuf::protocol::GameserverMessageBosstiary& BosstiaryMessage);
    // A selectable boss of such a rarity is left out; a slot's boss of such a rarity, or a grade without a client
    // counterpart, throws std::runtime_error "unhandled enum value".
    void handleBossSlotsMessage(const quarn::protobuf::protocol::GameserverMessageBossSlots& BossSlotsMessage);
    // Only the podium-received text: other handlers take the other kinds.
    void handleShowMessageDialogMessage(
        const quarn::protobuf::protocol::GameserverMessageShowMessageDialog& ShowMessageDialogMessage);

private:
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> m_monsterRaceStorage;
    std::shared_ptr<TBossTrackerStorage> m_bossTrackerStorage;
    std::shared_ptr<TBosstiaryStorage> m_bosstiaryStorage;
};

} // namespace quarn::bossbestiary
