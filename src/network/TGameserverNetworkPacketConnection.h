#pragma once
// One game-server connection with its framing: connects to an address, keeps the
// connection's login state and marks the packets that arrive after the login as
// XTEA-encrypted.

#include "network/NetworkTypes.h"
#include "network/TGameserverNetworkPacket.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

namespace quarn::network {

class TGameserverTCPConnection;
class TGameserverNetworkPacketProcessor;

class TGameserverNetworkPacketConnection : public QObject {
    Q_OBJECT

public:
    // With a null TCP connection the object has no socket and no processor.
    explicit TGameserverNetworkPacketConnection(std::shared_ptr<TGameserverTCPConnection> tcpConnection);
    ~TGameserverNetworkPacketConnection() override;

    virtual void connectToHost(const QUrl& url, const QString& firstLine);
    virtual void disconnectFromHost();
    // Reads what the socket holds; does nothing on a socket that is not connected,
    // since no further bytes can complete a frame there.
    virtual void processPendingData();
    virtual EPacketConnectionState getState() const;
    virtual bool isConnected() const;
    virtual bool isUnconnected() const;
    virtual QUrl url() const;
    // A packet with encryption state login moves the state to "login sent".
    virtual void send(const TGameserverNetworkPacket& packet);

signals:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void packetReceived(quarn::network::TGameserverNetworkPacket NetworkPacket);
    // The bytes of this connection could not be read as frames, or a packet could not be taken:
    // the socket is aborted right after this signal.
    void protocolError(QString Reason);

private slots:
    void onConnected();
    void onDisconnected();
    void onError(QString ErrorDescription);
    void onPacketReceived(quarn::network::TGameserverNetworkPacket NetworkPacket);
    void onReadFailed(QString Reason);

private:
    std::shared_ptr<TGameserverTCPConnection> m_pTcpConnection;
    std::shared_ptr<TGameserverNetworkPacketProcessor> m_pPacketProcessor;
    EPacketConnectionState m_State = EPacketConnectionState::Idle;
};

} // namespace quarn::network
