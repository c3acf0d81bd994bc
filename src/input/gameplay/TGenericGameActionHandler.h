#pragma once
// Executes the game actions on a single object or on the client as a whole that no feature
// handler owns: look, use and open, wrap, rotate, show-off sockets, browsing a field, moving
// an object up, teleport, quit, change character, thanks, resource balances, smart clicks,
// saving texts and JSON documents to files and the HUD, full-screen, sound and
// tournament-indicator toggles. One per game session.

#include "input/IGameAction.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/client_movement.pb.h"
#include "protobuf/client_object.pb.h"
#include "protobuf/client_session.pb.h"
#include "protobuf/client_social.pb.h"
#include "protobuf/client_store.pb.h"

#include <QObject>

#include <functional>
#include <memory>

namespace quarn::config {
class TClientOptions;
}
namespace quarn::container {
class TContainerStorage;
}
namespace quarn::protocol {
class TGameActionContextHelper;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::input {

class TGameActionBrowseField;
class TGameActionChangeCharacter;
class TGameActionConfigureShowOffSocket;
class TGameActionLook;
class TGameActionMoveUp;
class TGameActionQuitGame;
class TGameActionRequestResourceBalance;
class TGameActionRotate;
class TGameActionSaveJsonDocumentToFile;
class TGameActionSaveTextToFile;
class TGameActionTeleportToCoordinate;
class TGameActionThankYou;
class TGameActionUse;

class TGenericGameActionHandler : public QObject {
    Q_OBJECT

public:
    // Opening in a new window asks the container storage for the lowest free window id; the file-system helper
    // writes the saved files (none are written without it).
    TGenericGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper,
        std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<container::TContainerStorage> containerStorage,
        std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper = nullptr);

    // What resetting the hunting session does; the session installs it, as the analysers sit above this module.
    void setResetHuntingSession(std::function<void()> resetHuntingSession);

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> action);
    void sendToggleWrapState(quarn::protobuf::protocol::GameclientMessageToggleWrapState ToggleWrapState);
    void sendTurnObject(quarn::protobuf::protocol::GameclientMessageTurnObject TurnObject);
    void sendUseObject(quarn::protobuf::protocol::GameclientMessageUseObject UseObject);
    void sendLook(quarn::protobuf::protocol::GameclientMessageLook Look);
    void sendBrowseField(quarn::protobuf::protocol::GameclientMessageBrowseField BrowseField);
    // Never emitted: moving up republishes a move action for the container handler.
    void sendMoveObject(quarn::protobuf::protocol::GameclientMessageMoveObject MoveObject);
    void sendQuitGame(quarn::protobuf::protocol::GameclientMessageQuitGame QuitGame);
    void sendThankYou(quarn::protobuf::protocol::GameclientMessageThankYou ThankYou);
    void sendRequestResourceBalance(
        quarn::protobuf::protocol::GameclientMessageRequestResourceBalance RequestResourceBalance);
    void sendTeleport(quarn::protobuf::protocol::GameclientMessageTeleport Teleport);
    void sendConfigureShowOffSocket(
        quarn::protobuf::protocol::GameclientMessageConfigureShowOffSocket ConfigureShowOffSocket);
    void showCharacterSelectionDialog();

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> action);
    virtual void handleLookAction(std::shared_ptr<quarn::input::TGameActionLook> action);
    // Codes 3 and 26; code 27 waits for the container storage's next window id and is not handled yet.
    virtual void handleUseAction(std::shared_ptr<quarn::input::TGameActionUse> action);
    virtual void handleBrowseFieldAction(std::shared_ptr<quarn::input::TGameActionBrowseField> action);
    virtual void handleMoveUpAction(std::shared_ptr<quarn::input::TGameActionMoveUp> action);
    virtual void handleWrapAndUnwrapAction(std::shared_ptr<quarn::input::TGameActionUse> action);
    virtual void handleConfigureShowOffSocketAction(
        std::shared_ptr<quarn::input::TGameActionConfigureShowOffSocket> action);
    virtual void handleRotateAction(std::shared_ptr<quarn::input::TGameActionRotate> action);
    virtual void handleQuitGameAction(std::shared_ptr<quarn::input::TGameActionQuitGame> action);
    virtual void handleChangeCharacterAction(std::shared_ptr<quarn::input::TGameActionChangeCharacter> action);
    virtual void handleThankYouAction(std::shared_ptr<quarn::input::TGameActionThankYou> action);
    virtual void handleToggleFullscreenAction();
    // A resource kind the protocol has no type for is logged and dropped.
    virtual void handleRequestResourceBalanceAction(
        std::shared_ptr<quarn::input::TGameActionRequestResourceBalance> action);
    virtual void handleTeleportToCoordinateAction(
        std::shared_ptr<quarn::input::TGameActionTeleportToCoordinate> action);
    virtual void handleToggleCreatureHudsVisibleGameAction();
    virtual void handleToggleDailyRemainingTournamentPlaytimeIndicator();
    virtual void handleToggleSoundGameAction();
    virtual void handleResetHuntingSessionAction();
    // The action's confirmation follows a written file; a failed write publishes an error message naming the
    // file and the reason instead.
    virtual void handleSaveTextToFile(std::shared_ptr<quarn::input::TGameActionSaveTextToFile> action);
    virtual void handleSaveJsonDocumentToFile(std::shared_ptr<quarn::input::TGameActionSaveJsonDocumentToFile> action);

private:
    void writeFileAndConfirm(const std::function<void()>& write, const std::shared_ptr<IGameAction>& confirmation);

    std::shared_ptr<protocol::TGameActionContextHelper> m_contextHelper;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<container::TContainerStorage> m_containerStorage;
    std::function<void()> m_resetHuntingSession;
    std::shared_ptr<shared::TQuarnFileSystemHelper> m_fileSystemHelper;
};

} // namespace quarn::input
