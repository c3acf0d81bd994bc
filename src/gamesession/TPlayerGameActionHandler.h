#pragma once
// Turns the game actions about the player's own character into client requests: mounting, the
// outfit dialog's requests and choices, boss podiums, hireling names, tactics and inspection.

#include "protobuf/client_combat.pb.h"
#include "protobuf/client_information.pb.h"
#include "protobuf/client_outfit.pb.h"
#include "protobuf/client_social.pb.h"

#include <QObject>

#include <memory>

namespace quarn::creatures {
class TCreatureStorage;
}
namespace quarn::input {
class IGameAction;
class TGameActionMountPlayer;
class TGameActionUnmountPlayer;
class TGameActionToggleMounted;
class TGameActionRequestOutfitsFromServer;
class TGameActionSetPlayerOutfit;
class TGameActionSetHirelingOutfit;
class TGameActionSetBossConfiguration;
class TGameActionSetHirelingName;
class TGameActionSetShowOffSocketConfiguration;
class TGameActionSetTactics;
}

namespace quarn::game {

class TPlayerData;

class TPlayerGameActionHandler : public QObject {
    Q_OBJECT

public:
    TPlayerGameActionHandler(
        std::shared_ptr<creatures::TCreatureStorage> creatureStorage, std::shared_ptr<TPlayerData> playerData);
    ~TPlayerGameActionHandler() override;

    // Each sends at most one fresh request. Kinds and modes outside their tables throw
    // std::runtime_error "unhandled enum value" before anything is sent.
    virtual void handleMountPlayer(std::shared_ptr<input::TGameActionMountPlayer> action);
    virtual void handleUnmountPlayer(std::shared_ptr<input::TGameActionUnmountPlayer> action);
    // Publishes a mount or unmount action, which returns through the bus; without a player creature
    // nothing happens.
    virtual void handleToggleMounted(std::shared_ptr<input::TGameActionToggleMounted> action);
    virtual void handleRequestOutfitsFromServer(std::shared_ptr<input::TGameActionRequestOutfitsFromServer> action);
    virtual void handleSetPlayerOutfit(std::shared_ptr<input::TGameActionSetPlayerOutfit> action);
    virtual void handleSetHirelingOutfit(std::shared_ptr<input::TGameActionSetHirelingOutfit> action);
    virtual void handleSetBossConfiguration(std::shared_ptr<input::TGameActionSetBossConfiguration> action);
    virtual void handleSetHirelingName(std::shared_ptr<input::TGameActionSetHirelingName> action);
    virtual void handleSetShowOffSocketConfiguration(
        std::shared_ptr<input::TGameActionSetShowOffSocketConfiguration> action);
    // Both modes are checked before the player data takes the tactics, so a bad action changes nothing.
    virtual void handleSetTactics(std::shared_ptr<input::TGameActionSetTactics> action);
    virtual void handleAllowInspectionByAll();
    virtual void handleDisallowInspectionByAll();
    // Ignores null actions, unknown type codes and actions whose class does not match their code.
    virtual void handleGameAction(std::shared_ptr<input::IGameAction> action);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void sendMount(const quarn::protobuf::protocol::GameclientMessageMount& MountMessage);
    void sendGetOutfit(const quarn::protobuf::protocol::GameclientMessageGetOutfit& GetOutfitMessage);
    void sendSetOutfit(const quarn::protobuf::protocol::GameclientMessageSetOutfit& SetOutfitMessage);
    void sendSetBossConfiguration(
        const quarn::protobuf::protocol::GameclientMessageSetBossConfiguration& SetBossConfigurationMessage);
    void sendSetHirelingName(const quarn::protobuf::protocol::GameclientMessageSetHirelingName& SetHirelingNameMessage);
    void sendSetTactics(const quarn::protobuf::protocol::GameclientMessageSetTactics& SetTacticsMessage);
    void sendInspectPlayer(const quarn::protobuf::protocol::GameclientMessageInspectPlayer& InspectPlayerMessage);

private:
    void sendMounted(bool mounted);

    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    std::shared_ptr<TPlayerData> m_playerData;
};

} // namespace quarn::game
