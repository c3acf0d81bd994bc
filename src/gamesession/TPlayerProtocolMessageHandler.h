/*
 * Server messages come in through the handle methods, which work on storages shared with the rest
 * of the session, while walking and turning requests come in through the go, rotate, stop and
 * cancel methods. Everything that leaves does so as a Qt signal, so this class needs no reference
 * to the connection, the windows or the game action bus. The storages and the clock are handed
 * over at construction. The movement intent handler is the one collaborator set afterwards, and
 * its presence decides who reacts to the server's answers to the player's walking.
 */
#pragma once
// Applies the server's messages about the local player to the session's player data, cooldowns and
// outfit dialogs, and turns the player's movement requests into client messages.

#include "creatures/ECreatureMoveDirection.h"
#include "protobuf/client_combat.pb.h"
#include "protobuf/client_movement.pb.h"
#include "protobuf/client_session.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_bosstiary.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_outfits.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protobuf/server_tournament.pb.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared {
// These classes are declared and not included, because the shared pointers below need no complete
// type. A source file that calls their members has to include their headers itself.
class IClockService;
}
namespace quarn::creatures {
class TCreatureStorage;
}
namespace quarn::input {
class IGameAction;
class TPlayerMovementIntentHandler;
} // namespace quarn::input

namespace quarn::game {

class TPlayerData;
class TCooldownStorage;
class TOutfitDialogStorage;

// As a QObject it cannot be copied. Its shared pointers keep the storages alive for as long as it
// exists, whichever of the session's other objects goes first.
class TPlayerProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // `clock` is the session clock that cooldowns are measured on; `inspectPlayerAllowAllEnabled` is
    // the client option, read when the session starts.
    TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> playerData,
        std::shared_ptr<creatures::TCreatureStorage> creatureStorage, std::shared_ptr<TCooldownStorage> cooldownStorage,
        std::shared_ptr<TOutfitDialogStorage> outfitDialogStorage, std::shared_ptr<::shared::IClockService> clock,
        bool inspectPlayerAllowAllEnabled);
    ~TPlayerProtocolMessageHandler() override;

    // Enum values without a client counterpart throw std::runtime_error "unhandled enum value"
    // (blessings: std::invalid_argument); what was written before the value stays written.
    virtual void handlePlayerDataBasicMessage(const protobuf::protocol::GameserverMessagePlayerDataBasic& message);
    // The exceptions named above reach the caller. In a replay,
    // TSessiondumpGameSession::deliverRecordedMessage catches and logs them and playback goes on,
    // so a message refused halfway leaves its first fields changed. The tactics and blessings
    // messages convert everything beforehand, so a value refused there leaves the old state whole.
    virtual void handlePlayerDataCurrentMessage(const protobuf::protocol::GameserverMessagePlayerDataCurrent& message);
    virtual void handlePlayerStateMessage(const protobuf::protocol::GameserverMessagePlayerState& message);
    virtual void handleCreatureSpeedMessage(const protobuf::protocol::GameserverMessageCreatureSpeed& message);
    // With a movement intent handler, the server's answers to the player's walking go to it, which re-plans or ends
    // the walk; without one (a replay), they halt the player's creature.
    void setPlayerMovementIntentHandler(std::shared_ptr<input::TPlayerMovementIntentHandler> handler);
    virtual void handleSnapBackMessage(const protobuf::protocol::GameserverMessageSnapBack& message);
    virtual void handleStopMessage(const protobuf::protocol::GameserverMessageStop& message);
    // Both modes are converted before any is written.
    virtual void handleSetTacticsMessage(const protobuf::protocol::GameserverMessageSetTactics& message);
    virtual void handleWorldEnteredMessage(const protobuf::protocol::GameserverMessageWorldEntered& message);
    virtual void handleOutfitMessage(const protobuf::protocol::GameserverMessageOutfit& message);
    virtual void handleConfigureBossPodiumMessage(
        const protobuf::protocol::GameserverMessageConfigureBossPodium& message);
    virtual void handlePlayerSkillsMessage(const protobuf::protocol::GameserverMessagePlayerSkills& message);
    virtual void handleSpellDelayMessage(const protobuf::protocol::GameserverMessageSpellDelay& message);
    virtual void handleSpellGroupDelayMessage(const protobuf::protocol::GameserverMessageSpellGroupDelay& message);
    virtual void handleMultiUseDelayMessage(const protobuf::protocol::GameserverMessageMultiUseDelay& message);
    // The set and the completion are both converted before either is stored.
    virtual void handleBlessingsMessage(const protobuf::protocol::GameserverMessageBlessings& message);
    virtual void handleSwitchPresetMessage(const protobuf::protocol::GameserverMessageSwitchPreset& message);
    virtual void handleLoginSuccessMessage(const protobuf::protocol::GameserverMessageLoginSuccess& message);
    virtual void handleResourceBalanceMessage(const protobuf::protocol::GameserverMessageResourceBalance& message);
    virtual void handleHirelingNameChangeMessage(
        const protobuf::protocol::GameserverMessageHirelingNameChange& message);
    virtual void handlePlayerDataTournamentMessage(
        const protobuf::protocol::GameserverMessagePlayerDataTournament& message);
    virtual void handlePassiveAbilityDataMessage(
        const protobuf::protocol::GameserverMessagePassiveAbilityData& message);
    virtual void handleTournamentInformationMessage(
        const protobuf::protocol::GameserverMessageTournamentInformation& message);
    virtual void goNorth();
    virtual void goEast();
    virtual void goSouth();
    virtual void goWest();
    // Stopping and cancelling are separate requests with a message type each, so neither can stand
    // in for the other.
    virtual void stop();
    virtual void cancel();
    virtual void goNorthEast();
    virtual void goSouthEast();
    virtual void goSouthWest();
    virtual void goNorthWest();
    // Throws std::invalid_argument "Invalid direction" for a direction outside 0 to 7.
    virtual void goPath(std::vector<creatures::ECreatureMoveDirection> directions);
    // Turning knows four directions where walking knows eight: there is no diagonal among these
    // methods, nor among the rotate signals.
    virtual void rotateNorth();
    virtual void rotateEast();
    virtual void rotateSouth();
    virtual void rotateWest();

signals:
    // The argument types carry their full namespace, unlike those of the handlers above. Qt's moc
    // records a signal's signature as it is written and string-based connections compare that
    // text, so a shortened name would no longer match. The message is passed by reference: on a
    // direct connection a slot sees the sender's own object and must copy what it needs after
    // returning.
    void sendEnterWorld(const quarn::protobuf::protocol::GameclientMessageEnterWorld& EnterWorldMessage);
    void sendGoNorth(const quarn::protobuf::protocol::GameclientMessageGoNorth& GoNorthMessage);
    void sendGoEast(const quarn::protobuf::protocol::GameclientMessageGoEast& GoEastMessage);
    void sendGoSouth(const quarn::protobuf::protocol::GameclientMessageGoSouth& GoSouthMessage);
    void sendGoWest(const quarn::protobuf::protocol::GameclientMessageGoWest& GoWestMessage);
    void sendStop(const quarn::protobuf::protocol::GameclientMessageStop& StopMessage);
    void sendCancel(const quarn::protobuf::protocol::GameclientMessageCancel& CancelMessage);
    void sendGoNorthEast(const quarn::protobuf::protocol::GameclientMessageGoNorthEast& GoNorthEastMessage);
    void sendGoSouthEast(const quarn::protobuf::protocol::GameclientMessageGoSouthEast& GoSouthEastMessage);
    void sendGoSouthWest(const quarn::protobuf::protocol::GameclientMessageGoSouthWest& GoSouthWestMessage);
    void sendGoNorthWest(const quarn::protobuf::protocol::GameclientMessageGoNorthWest& GoNorthWestMessage);
    void sendGoPath(const quarn::protobuf::protocol::GameclientMessageGoPath& GoPathMessage);
    void sendRotateNorth(const quarn::protobuf::protocol::GameclientMessageRotateNorth& RotateNorthMessage);
    void sendRotateEast(const quarn::protobuf::protocol::GameclientMessageRotateEast& RotateEastMessage);
    void sendRotateSouth(const quarn::protobuf::protocol::GameclientMessageRotateSouth& RotateSouthMessage);
    void sendRotateWest(const quarn::protobuf::protocol::GameclientMessageRotateWest& RotateWestMessage);
    void sendSetTactics(const quarn::protobuf::protocol::GameclientMessageSetTactics& SetTacticsMessage);
    void worldEntered();
    // This signal and the next carry no data, so a listener has to take the dialog's content from
    // shared state. That state must be complete before the signal is emitted, because a direct
    // connection runs the listener at once.
    void showSelectOutfitDialog();
    void showConfigureBossPodiumDialog();
    // Both numbers have the same type, so swapping them still compiles: the creature comes first,
    // the object second.
    void showHirelingNameChangeConfiguration(uint32_t CreatureID, uint32_t ObjectID);
    // Listeners share one action object. A change that one of them makes is seen by the others.
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TPlayerData> m_playerData;
    std::shared_ptr<creatures::TCreatureStorage> m_creatureStorage;
    std::shared_ptr<TCooldownStorage> m_cooldownStorage;
    std::shared_ptr<TOutfitDialogStorage> m_outfitDialogStorage;
    // In a replay the session's clock is the replay clock, so cooldowns follow playback time and
    // stand still while that clock is paused.
    std::shared_ptr<::shared::IClockService> m_clock;
    // A copy taken at construction: changing the option later does not reach this object.
    bool m_inspectPlayerAllowAllEnabled;
    // Null until the setter is called, so a newly built object treats the server's walking answers
    // as in a replay.
    std::shared_ptr<input::TPlayerMovementIntentHandler> m_playerMovementIntentHandler;
};

} // namespace quarn::game
