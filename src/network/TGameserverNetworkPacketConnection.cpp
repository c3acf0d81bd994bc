/*
 * Joins a TCP connection to a packet processor and tracks the login on top of them. Socket data
 * goes straight from the TCP connection to the processor, whose finished packets come back through
 * onPacketReceived. The state runs from Idle through ConnectionRequested and LoginSent to
 * LoginAnswered, and a disconnect or an error returns it to Idle. Handlers update the state before
 * they emit, so slots see the new one.
 */
#include "network/TGameserverNetworkPacketConnection.h"

#include "network/TGameserverNetworkPacketProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "network/TGameserverTCPConnection.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"

#include <QTcpSocket>

namespace quarn::network {

TGameserverNetworkPacketConnection::TGameserverNetworkPacketConnection(
    std::shared_ptr<TGameserverTCPConnection> tcpConnection)
    : m_pTcpConnection(std::move(tcpConnection))
{
    registerNetworkMetaTypes();
    if (!m_pTcpConnection)
        return;
    auto* tcp = m_pTcpConnection.get();
    QObject::connect(tcp, &TGameserverTCPConnection::connected, this, &TGameserverNetworkPacketConnection::onConnected);
    QObject::connect(
        tcp, &TGameserverTCPConnection::disconnected, this, &TGameserverNetworkPacketConnection::onDisconnected);
    QObject::connect(tcp, &TGameserverTCPConnection::error, this, &TGameserverNetworkPacketConnection::onError);

    // Reader and writer share this one socket and the same little-endian byte order.
    const std::shared_ptr<QIODevice> socket = m_pTcpConnection->socket();
    auto deviceReader = std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, socket);
    deviceReader->open(QIODevice::ReadOnly);
    auto deviceWriter = std::make_shared<quarn::shared::TIODeviceWriter>(QDataStream::LittleEndian, socket);
    m_pPacketProcessor = std::make_shared<TGameserverNetworkPacketProcessor>(
        std::make_shared<TGameserverNetworkPacketReader>(deviceReader),
        std::make_shared<TGameserverNetworkPacketWriter>(deviceWriter));
    auto* processor = m_pPacketProcessor.get();
    QObject::connect(tcp, &TGameserverTCPConnection::readyRead, processor,
        &TGameserverNetworkPacketProcessor::onNewPacketDataAvailable);
    QObject::connect(processor, &TGameserverNetworkPacketProcessor::packetReceived, this,
        &TGameserverNetworkPacketConnection::onPacketReceived);
    QObject::connect(processor, &TGameserverNetworkPacketProcessor::readFailed, this,
        &TGameserverNetworkPacketConnection::onReadFailed);
}

TGameserverNetworkPacketConnection::~TGameserverNetworkPacketConnection() = default;

void TGameserverNetworkPacketConnection::connectToHost(const QUrl& url, const QString& firstLine)
{
    // Set before the socket is started: an error reported during the call sets Idle, which a later
    // assignment would overwrite.
    m_State = EPacketConnectionState::ConnectionRequested;
    m_pTcpConnection->setConnectionTarget(url, firstLine);
    m_pTcpConnection->socket()->connectToHost(
        url.host(QUrl::FullyDecoded), static_cast<quint16>(url.port(-1)), QIODevice::ReadWrite,
        QAbstractSocket::AnyIPProtocol);
}

void TGameserverNetworkPacketConnection::disconnectFromHost()
{
    // Qt first sends data still waiting to be written and closes afterwards, unlike the abort in
    // onReadFailed.
    m_pTcpConnection->socket()->disconnectFromHost();
}

void TGameserverNetworkPacketConnection::processPendingData()
{
    if (m_pPacketProcessor && !isUnconnected())
        m_pPacketProcessor->onNewPacketDataAvailable();
}

EPacketConnectionState TGameserverNetworkPacketConnection::getState() const
{
    return m_State;
}

bool TGameserverNetworkPacketConnection::isConnected() const
{
    return m_pTcpConnection && m_pTcpConnection->socket()->state() == QAbstractSocket::ConnectedState;
}

bool TGameserverNetworkPacketConnection::isUnconnected() const
{
    return !m_pTcpConnection || m_pTcpConnection->socket()->state() == QAbstractSocket::UnconnectedState;
}

QUrl TGameserverNetworkPacketConnection::url() const
{
    return m_pTcpConnection ? m_pTcpConnection->url() : QUrl();
}

void TGameserverNetworkPacketConnection::send(const TGameserverNetworkPacket& packet)
{
    // The state moves only after the packet was handed to the writer, so an exception there leaves
    // it unchanged. Whether the login is far enough for an encrypted packet is not checked here;
    // the dual connection's send does that.
    m_pPacketProcessor->writePacket(packet);
    if (packet.m_EncryptionState == EPacketEncryptionState::Login)
        m_State = EPacketConnectionState::LoginSent;
}

void TGameserverNetworkPacketConnection::onConnected()
{
    // Bytes of the connection before are gone with it; so is the frame they began.
    m_pPacketProcessor->resetReader();
    emit connected();
}

void TGameserverNetworkPacketConnection::onDisconnected()
{
    m_State = EPacketConnectionState::Idle;
    emit disconnected();
}

void TGameserverNetworkPacketConnection::onError(QString ErrorDescription)
{
    m_State = EPacketConnectionState::Idle;
    emit error(ErrorDescription);
}

void TGameserverNetworkPacketConnection::onPacketReceived(TGameserverNetworkPacket NetworkPacket)
{
    // The first packet after the login is itself taken as the answer. It passes both checks, so it
    // is already marked Xtea, as are all later ones until the state returns to Idle. Packets that
    // arrive before the login was sent keep the state they came with.
    if (m_State == EPacketConnectionState::LoginSent)
        m_State = EPacketConnectionState::LoginAnswered;
    if (m_State == EPacketConnectionState::LoginAnswered)
        NetworkPacket.m_EncryptionState = EPacketEncryptionState::Xtea;
    emit packetReceived(NetworkPacket);
}

void TGameserverNetworkPacketConnection::onReadFailed(QString Reason)
{
    // The signal must come before the abort. The dual connection then records the reason first,
    // and the disconnect that the abort causes cannot take its place.
    emit protocolError(Reason);
    m_pTcpConnection->socket()->abort();
}

} // namespace quarn::network
