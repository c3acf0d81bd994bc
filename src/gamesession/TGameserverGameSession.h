#pragma once
// The game session of a character playing on a game server: on top of what every session owns it
// keeps the two game-server connections with their packet and message processing, the game login
// and the link watch, and turns what they report into the session's signals.

#include "authentication/TGameserverLoginRequestData.h"
#include "gamesession/TGameSessionBase.h"
#include "shared/TQtConnectionManager.h"

#include <QTimer>

#include <memory>

namespace quarn::authentication {
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
} // namespace quarn::authentication
namespace quarn::input {
class TActionButtonGameActionHandler;
class TPlayerMovementGameActionHandler;
class TPlayerMovementIntentHandler;
} // namespace quarn::input
namespace quarn::network {
class TGameserverDualConnection;
class TGameserverNetworkPacketRawDataProcessor;
class TGameserverNetworkPacketSequenceFlowProcessor;
class TNetworkQualityProtocolMessageHandler;
} // namespace quarn::network
namespace quarn::protocol {
class TProtocolClientMessageProcessor;
class TProtocolServerMessageProcessor;
class TProtocolServerPacketProcessor;
} // namespace quarn::protocol

namespace quarn::game {

class TClientSessiondumpRecorder;
class TGameserverGameSessionMetaInfo;

class TGameserverGameSession : public TGameSessionBase {
    Q_OBJECT

public:
    explicit TGameserverGameSession(const TServices& services);
    // Takes its recording back from the crash handler while it is still the one registered.
    ~TGameserverGameSession() override;

    // Builds the whole session from live start parameters; any other kind throws
    // std::invalid_argument. Opens no connection yet.
    void initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override;
    // A live session starts with connectToGameserver.
    void start() override { }
    // Saves the character's configuration and ends the network side for good: the connections
    // close, packets that still arrive are not decoded and queued requests are not sent.
    void shutdown() override;
    void abortSession() override;
    // The 50 ms network step: reads what arrived, announces disconnects, retries connections that
    // are due, and once the game login succeeded watches the link with pings.
    void onTick() override;
    // Runs the movement intent handler's tick; from the render thread it is passed to the GUI thread.
    void onFrameEvent() override;
    // Also hands the explored map to the movement intent handler, which plans walks over it.
    void setMapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
        const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
        const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticMapData) override;
    // Case-sensitive, as the password is; an empty password is in no text.
    bool textContainsLoginSecret(const QString& text) const override;
    TNetworkLatency getNetworkLatency() const override;
    network::EConnectionsUsed getConnectionState() const override;

    std::shared_ptr<authentication::TGameserverLoginProcessController> getGameserverLoginProcessController() const;
    std::shared_ptr<authentication::TLoginProtocolMessageHandler> getLoginProtocolMessageHandler() const;
    // Records the last seconds of server messages for crash reports.
    std::shared_ptr<TClientSessiondumpRecorder> getSessiondumpRecorder() const;
    // Connects to the chosen character's world with the login request data of the start parameters.
    void connectToGameserver();
    // Joins the movement intent handler's steps and the movement game-action handler's cancel to the
    // player protocol message handler, which builds and queues the client messages.
    void connectPlayerMovement();

public slots:
    // The server allows the second connection: it is opened at once.
    void onGameReadyForSecondaryConnection();

protected:
    void createProtocolMessageHandlers() override;
    void connectProtocolMessageQueue() override;
    void connectGameActions() override;

private:
    // The sockets, packet and message processors and their links to the message queue.
    void createNetworkStack();
    // The movement intent and game-action handlers and the timer of delayed steps.
    void createPlayerMovement(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo);
    // Starts the recording and has the crash handler ask it for the dump of a crash report.
    void createSessiondumpRecorder(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo);

    std::shared_ptr<authentication::TLoginProtocolMessageHandler> m_pLoginProtocolMessageHandler;
    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> m_pNetworkQualityProtocolMessageHandler;
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> m_pServerMessageProcessor;
    std::shared_ptr<protocol::TProtocolServerPacketProcessor> m_pServerPacketProcessor;
    std::shared_ptr<protocol::TProtocolClientMessageProcessor> m_pClientMessageProcessor;
    std::shared_ptr<network::TGameserverNetworkPacketRawDataProcessor> m_pRawDataProcessor;
    std::shared_ptr<authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationAndEncryptionInfo;
    std::shared_ptr<authentication::TGameserverLoginProcessController> m_pGameserverLoginProcessController;
    std::shared_ptr<TClientSessiondumpRecorder> m_pSessiondumpRecorder;

protected:
    std::shared_ptr<input::TPlayerMovementGameActionHandler> m_pPlayerMovementGameActionHandler;
    std::shared_ptr<input::TPlayerMovementIntentHandler> m_pPlayerMovementIntentHandler;
    std::shared_ptr<input::TActionButtonGameActionHandler> m_pActionButtonGameActionHandler;

private:
    authentication::TGameserverLoginRequestData m_loginRequestData;
    std::shared_ptr<network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<network::TGameserverNetworkPacketSequenceFlowProcessor> m_pSequenceFlowProcessor;

protected:
    // Calls the movement intent handler when its next step is due, so walking does not wait for frames.
    QTimer m_movementTimer;

private:
    // The receive and send steps of the network stack, cut by shutdown. Released first, so no
    // signal reaches them while the objects they use are released.
    ::shared::TQtConnectionManager m_connectionKeeper;
};

} // namespace quarn::game
