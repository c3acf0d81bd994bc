/*
 * Merges the signals of several packet connections into one logical game connection. connect
 * stores the addresses and makes the first attempt; later calls of checkForStateChange work off
 * queued disconnects and then try at most one more address. Connects and packets are passed on as
 * they arrive, whereas disconnects and errors wait in m_PendingDisconnects until
 * processDisconnectEvents counts them and decides whether the session is over. Outgoing packets
 * need preparePacket before send, because send picks connections by the destination. m_Closed is
 * never cleared, so an object that has closed does not connect again.
 */
#include "network/TGameserverDualConnection.h"

#include "config/TClientOptions.h"
#include "network/TDualConnectionInfo.h"
#include "network/TDualConnectionUrlInfo.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "shared/IClockService.h"

#include <QDebug>

namespace quarn::network {

using quarn::config::EClientOption;

// The connection info and the clock must not be null, as both are used without a check.
TGameserverDualConnection::TGameserverDualConnection(std::shared_ptr<TDualConnectionInfo> connectionInfo,
    std::shared_ptr<::shared::IClockService> clockService, std::shared_ptr<quarn::config::TClientOptions> clientOptions)
    : m_pClockService(std::move(clockService))
    , m_pClientOptions(std::move(clientOptions))
    , m_pConnectionInfo(std::move(connectionInfo))
{
    registerNetworkMetaTypes();
    for (const auto& connection : m_pConnectionInfo->connections()) {
        // Each lambda below that captures connection holds a shared pointer to its own sender,
        // which keeps the sender alive until that Qt connection is dropped.
        auto* source = connection.get();
        m_ConnectionManager.addConnection(QObject::connect(source, &TGameserverNetworkPacketConnection::connected,
            this, [this, connection]() { onGameserverNetworkPacketConnectionConnected(connection); }));
        m_ConnectionManager.addConnection(QObject::connect(source, &TGameserverNetworkPacketConnection::disconnected,
            this, [this, connection]() { onGameserverNetworkPacketConnectionDisconnected(connection); }));
        m_ConnectionManager.addConnection(
            QObject::connect(source, &TGameserverNetworkPacketConnection::error, this,
                [this, connection](const QString& text) { onGameserverNetworkPacketConnectionError(connection, text); }));
        m_ConnectionManager.addConnection(QObject::connect(source,
            &TGameserverNetworkPacketConnection::packetReceived, this,
            [this, connection](const TGameserverNetworkPacket& packet) {
                onGameserverNetworkPacketReceived(connection, packet);
            }));
        // A connection whose bytes cannot be read any more breaks the one stream both connections carry.
        m_ConnectionManager.addConnection(QObject::connect(source,
            &TGameserverNetworkPacketConnection::protocolError, this,
            [this](const QString& reason) { disconnectFromHost(reason); }));
    }
    if (m_pClientOptions) {
        // The initial value is read here because optionChanged reports only later changes. No
        // addresses are set yet, so connectionsUsed gives None and the handler returns before it
        // reaches m_pUrlInfo.
        onOptimizeConnectionStabilityOptionChanged();
        QObject::connect(m_pClientOptions.get(), &quarn::config::TClientOptions::optionChanged, this,
            [this](EClientOption id) {
                if (id == EClientOption::ConnectionStabilityOptimizationEnabled)
                    onOptimizeConnectionStabilityOptionChanged();
            });
    }
}

TGameserverDualConnection::~TGameserverDualConnection()
{
    m_ConnectionManager.disconnectAll();
}

int64_t TGameserverDualConnection::now() const
{
    return m_pClockService->milliseconds();
}

// Hides QObject::connect within this class, which is why signal connections here are written with
// the QObject:: prefix. urlInfo must not be null.
void TGameserverDualConnection::connect(std::shared_ptr<TDualConnectionUrlInfo> urlInfo, const QString& firstLine)
{
    m_pUrlInfo = std::move(urlInfo);
    m_FirstLine = firstLine;
    m_pUrlInfo->resetAttemptTimes(now());
    connectStep();
}

void TGameserverDualConnection::disconnectFromHost(const QString& reason)
{
    // Only the first reason is kept, and none is taken once the end has been announced. Entering
    // every connection as pending gives processDisconnectEvents work to do even if no socket
    // reports a disconnect.
    if (!reason.isEmpty() && m_CloseReason.isEmpty() && !m_DisconnectAnnounced) {
        qCritical().noquote() << "Connection to gameserver closed:" << reason;
        m_CloseReason = reason;
        for (const auto& connection : m_pConnectionInfo->connections())
            m_PendingDisconnects[connection] = reason;
    }
    // Set before the sockets are closed, so that packets delivered during the closing are already
    // dropped.
    m_Closed = true;
    for (const auto& connection : m_pConnectionInfo->connections())
        connection->disconnectFromHost();
}

void TGameserverDualConnection::processPendingData()
{
    for (const auto& connection : m_pConnectionInfo->connections())
        connection->processPendingData();
}

// Sends the packet on each connected connection that matches its destination; a destination of
// None matches nothing. An address that is not known as primary counts as secondary.
void TGameserverDualConnection::send(const TGameserverNetworkPacket& packet)
{
    for (const auto& connection : m_pConnectionInfo->connections()) {
        bool ready = false;
        switch (packet.m_EncryptionState) {
        case EPacketEncryptionState::None:
        case EPacketEncryptionState::Login:
            ready = true;
            break;
        case EPacketEncryptionState::Xtea:
            // Encrypted packets have to wait until this connection's own login is answered, so
            // with Both a connection still logging in is skipped while the other one gets the
            // packet.
            ready = connection->getState() == EPacketConnectionState::LoginAnswered;
            break;
        }
        if (!ready || !connection->isConnected())
            continue;
        const bool primary = m_pUrlInfo && m_pUrlInfo->isPrimary(connection->url());
        if (packet.m_Destination == EConnectionsUsed::Both
            || (packet.m_Destination == EConnectionsUsed::Primary && primary)
            || (packet.m_Destination == EConnectionsUsed::Secondary && !primary))
            connection->send(packet);
    }
}

void TGameserverDualConnection::preparePacket(TGameserverNetworkPacket& packet)
{
    if (packet.m_EncryptionState == EPacketEncryptionState::None
        || packet.m_EncryptionState == EPacketEncryptionState::Login) {
        for (const auto& connection : m_pConnectionInfo->connections()) {
            // A login packet goes to the first connected connection that has not sent its login.
            // Sending it moves that connection to LoginSent, so the next login packet finds the
            // other one. With no match the destination stays as the caller set it.
            if (connection->isConnected() && connection->getState() == EPacketConnectionState::ConnectionRequested) {
                const bool primary = m_pUrlInfo && m_pUrlInfo->isPrimary(connection->url());
                packet.m_Destination = primary ? EConnectionsUsed::Primary : EConnectionsUsed::Secondary;
                break;
            }
        }
    }
    // Only packets for Both use up a number: two of them in a row get 1 and 2, and a packet for a
    // single connection in between gets 0 without leaving a gap.
    packet.m_SequenceNumber = packet.m_Destination == EConnectionsUsed::Both ? m_NextSequenceNumber++ : 0;
}

void TGameserverDualConnection::enableSecondaryConnection()
{
    m_SecondaryConnectionEnabled = true;
    connectStep();
}

EConnectionsUsed TGameserverDualConnection::connectionsUsed() const
{
    return m_pUrlInfo ? m_pUrlInfo->connectionsUsed() : EConnectionsUsed::None;
}

void TGameserverDualConnection::checkForStateChange()
{
    // Disconnects come first: they set the new due times and may close the object, and the connect
    // step depends on both.
    processDisconnectEvents();
    if (!m_Closed)
        connectStep();
}

void TGameserverDualConnection::connectStep()
{
    if (m_Closed || !m_pUrlInfo)
        return;
    // A further connection beside one in use needs both the option and an earlier
    // enableSecondaryConnection; otherwise an attempt is made only while no address is marked
    // connected.
    if (!(m_ConnectionStabilityOptimizationEnabled && m_SecondaryConnectionEnabled)
        && connectionsUsed() != EConnectionsUsed::None)
        return;
    // This asks the connections themselves rather than the address bookkeeping checked above.
    if (!m_ConnectionStabilityOptimizationEnabled && m_pConnectionInfo->connectedCount() == 1)
        return;
    const QUrl url = m_pUrlInfo->nextDueUrl(now());
    if (url.isEmpty())
        return;
    const auto connection = m_pConnectionInfo->nextFreeConnection();
    if (!connection)
        return;
    qInfo().nospace().noquote() << "Request connection to gameserver " << url.url() << " " << m_FirstLine;
    connection->connectToHost(url, m_FirstLine);
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionConnected(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection)
{
    m_ConnectedOnce = true;
    const QUrl url = pGameserverNetworkPacketConnection->url();
    // The address is marked before the signals below, so connectionsUsed already includes it when
    // slots run.
    if (m_pUrlInfo)
        m_pUrlInfo->setConnected(url);
    const int connectedCount = m_pConnectionInfo->connectedCount();
    // The count decides the signal, not the address: a secondary address that comes up alone is
    // announced by connected. This also fires again when a lone connection is re-established.
    if (connectedCount == 1)
        emit connected(url);
    else if (connectedCount == static_cast<int>(m_pConnectionInfo->connections().size()))
        emit secondaryConnected(url);
    emit connectionsUsedChanged(connectionsUsed());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionDisconnected(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection)
{
    // emplace does not replace an existing entry, so an error text stored just before survives. An
    // error followed by a disconnect of the same connection thus makes one entry and counts as one
    // failure.
    m_PendingDisconnects.emplace(std::move(pGameserverNetworkPacketConnection), QString());
}

void TGameserverDualConnection::onGameserverNetworkPacketConnectionError(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection, QString ErrorDescription)
{
    // The entry is created even when the text is not stored, so the failure is still counted.
    QString& text = m_PendingDisconnects[pGameserverNetworkPacketConnection];
    // The fault that closed the connection stays its reason; socket errors that follow it are consequences.
    if (m_CloseReason.isEmpty())
        text = ErrorDescription;
}

void TGameserverDualConnection::onGameserverNetworkPacketReceived(
    std::shared_ptr<TGameserverNetworkPacketConnection> pGameserverNetworkPacketConnection,
    TGameserverNetworkPacket NetworkPacket)
{
    // After closing, bytes still in a socket's buffer belong to a stream that is given up.
    if (m_Closed)
        return;
    const QUrl url = pGameserverNetworkPacketConnection->url();
    const bool primary = m_pUrlInfo && m_pUrlInfo->isPrimary(url);
    // Only a packet received after the login clears the back-off. An address that accepts the
    // socket but drops it before answering keeps its growing delay.
    if (m_pUrlInfo && NetworkPacket.m_EncryptionState == EPacketEncryptionState::Xtea)
        m_pUrlInfo->resetBackoff(url, now());
    NetworkPacket.m_ConnectionType = primary ? EConnectionType::Primary : EConnectionType::Secondary;
    emit packetReceived(NetworkPacket);
}

void TGameserverDualConnection::processDisconnectEvents()
{
    if (m_PendingDisconnects.empty())
        return;
    std::map<std::shared_ptr<TGameserverNetworkPacketConnection>, QString> pending;
    // Swapping empties the member before any signal is emitted, so events that a slot causes are
    // kept for the next call.
    pending.swap(m_PendingDisconnects);
    const int64_t currentTime = now();
    QString lastError;
    for (const auto& [connection, text] : pending) {
        if (!text.isEmpty())
            lastError = text;
        qInfo().nospace().noquote() << "Connection to gameserver " << connection->url().url() << " " << m_FirstLine
                                    << " was disconnected (" << lastError << ")";
        if (m_pUrlInfo)
            m_pUrlInfo->setDisconnected(connection->url(), currentTime, true);
    }
    // The total covers all addresses. If the primary fails first, the total is 1 and the secondary
    // still gets its try; if that fails too, the total is 2 and the attempt is over. After any
    // successful connect, losing the last socket ends the session at the first failure.
    const uint32_t failedAttempts = m_pUrlInfo ? m_pUrlInfo->totalFailedAttempts() : 0;
    // Once closed nothing reconnects, so a closed connection with no socket up is over as well.
    if (!m_DisconnectAnnounced && m_pConnectionInfo->connectedCount() == 0
        && (failedAttempts > 1 || m_ConnectedOnce || m_Closed)) {
        // Both flags are set before the signals, so a slot that calls back in can neither
        // reconnect nor cause a second announcement.
        m_Closed = true;
        m_DisconnectAnnounced = true;
        const QString reason = m_CloseReason.isEmpty() ? lastError : m_CloseReason;
        if (!reason.isEmpty())
            emit error(reason);
        emit disconnected();
    }
    // Emitted after each batch of disconnects, even if the value is the same as before.
    emit connectionsUsedChanged(connectionsUsed());
}

void TGameserverDualConnection::onOptimizeConnectionStabilityOptionChanged()
{
    m_ConnectionStabilityOptimizationEnabled
        = m_pClientOptions->getBoolOption(EClientOption::ConnectionStabilityOptimizationEnabled);
    // Past this check m_pUrlInfo is not null, since connectionsUsed gives Both only with addresses
    // set.
    if (m_ConnectionStabilityOptimizationEnabled || connectionsUsed() != EConnectionsUsed::Both)
        return;
    const auto& connections = m_pConnectionInfo->connections();
    std::shared_ptr<TGameserverNetworkPacketConnection> secondary;
    for (const auto& connection : connections)
        if (!m_pUrlInfo->isPrimary(connection->url())) {
            secondary = connection;
            break;
        }
    // If every connection reports the primary address, the first one is given up instead.
    if (!secondary && !connections.empty())
        secondary = connections.front();
    // The closing takes the usual route through the disconnected signal, so it is counted as a
    // failure of that address too.
    if (secondary && secondary->isConnected())
        secondary->disconnectFromHost();
}

} // namespace quarn::network
