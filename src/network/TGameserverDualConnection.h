#pragma once
// Keeps up to two connections to a world's protected and unprotected game-server
// addresses: connects with exponential back-off, optionally keeps a second
// connection in parallel, sends each packet on the right connections with one
// sequence number and gives up by the rules of the game login, announcing
// error and disconnected once.

#include "network/NetworkTypes.h"
#include "network/TGameserverNetworkPacket.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::network {

class TDualConnectionInfo;
class TDualConnectionUrlInfo;
class TGameserverNetworkPacketConnection;

class TGameserverDualConnection : public QObject {
    Q_OBJECT

public:
    // The client options may be null: then only one connection is kept.
    TGameserverDualConnection(std::shared_ptr<TDualConnectionInfo> connectionInfo,
        std::shared_ptr<::shared::IClockService> clockService,
        std::shared_ptr<quarn::config::TClientOptions> clientOptions);
    ~TGameserverDualConnection() override;

    // Starts connecting: the primary address at once, the secondary one a millisecond later.
    virtual void connect(std::shared_ptr<TDualConnectionUrlInfo> urlInfo, const QString& firstLine);
    // Closes for good. A reason (a transport fault) is logged once as critical, becomes the
    // error text of the pending disconnects and is announced by the next processDisconnectEvents
    // as error(reason) before disconnected(); packets that still arrive are dropped.
    virtual void disconnectFromHost(const QString& reason = QString());
    virtual void processPendingData();
    virtual void send(const TGameserverNetworkPacket& packet);
    // Chooses the destination of login packets and numbers packets sent to every ready connection.
    virtual void preparePacket(TGameserverNetworkPacket& packet);
    virtual void enableSecondaryConnection();
    virtual EConnectionsUsed connectionsUsed() const;

public slots:
    void checkForStateChange();

signals:
    void connected(QUrl Url);
    void secondaryConnected(QUrl Url);
    void disconnected();
    void connectionsUsedChanged(quarn::network::EConnectionsUsed ConnectionsUsed);
    void error(QString ErrorDescription);
    void packetReceived(quarn::network::TGameserverNetworkPacket NetworkPacket);

private slots:
    void onGameserverNetworkPacketConnectionConnected(
        std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection);
    void onGameserverNetworkPacketConnectionDisconnected(
        std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection);
    void onGameserverNetworkPacketConnectionError(
        std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
        QString ErrorDescription);
    void onGameserverNetworkPacketReceived(
        std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
        quarn::network::TGameserverNetworkPacket NetworkPacket);
    void processDisconnectEvents();
    void onOptimizeConnectionStabilityOptionChanged();

private:
    void connectStep();
    int64_t now() const;

    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<quarn::config::TClientOptions> m_pClientOptions;
    QString m_FirstLine;
    bool m_ConnectionStabilityOptimizationEnabled = false;
    ::shared::TQtConnectionManager m_ConnectionManager;
    bool m_Closed = false;
    std::shared_ptr<TDualConnectionUrlInfo> m_pUrlInfo;
    std::shared_ptr<TDualConnectionInfo> m_pConnectionInfo;
    bool m_SecondaryConnectionEnabled = false;
    TPacketSequenceNumber m_NextSequenceNumber = 1;
    bool m_ConnectedOnce = false;
    std::map<std::shared_ptr<TGameserverNetworkPacketConnection>, QString> m_PendingDisconnects;
    // The transport fault that closed the connection, if one did.
    QString m_CloseReason;
    // error and disconnected are announced once for the life of the object.
    bool m_DisconnectAnnounced = false;
};

} // namespace quarn::network
