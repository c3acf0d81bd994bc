#include "network/TServerPacketForwarder.h"

#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TProtocolServerPacketProcessor.h"
#include "protocol/TGameserverMessageException.h"

#include <QString>
#include <exception>

namespace quarn::network {

TServerPacketForwarder::TServerPacketForwarder(
    std::shared_ptr<TGameserverNetworkPacketRawDataProcessor> rawDataProcessor,
    std::shared_ptr<protocol::TProtocolServerPacketProcessor> serverPacketProcessor,
    std::shared_ptr<TGameserverDualConnection> dualConnection)
    : m_pRawDataProcessor(std::move(rawDataProcessor))
    , m_pServerPacketProcessor(std::move(serverPacketProcessor))
    , m_pDualConnection(std::move(dualConnection))
{
}

void TServerPacketForwarder::operator()(const TGameserverNetworkPacket& packet)
{
    if (m_StreamBroken)
        return;
    TGameserverNetworkPacket plain = packet;
    try {
        m_pRawDataProcessor->processIncomingPacket(plain);
    } catch (const std::exception& error) {
        m_StreamBroken = true;
        // Logs the reason once; error and disconnected follow from the connection's next tick.
        m_pDualConnection->disconnectFromHost(QString::fromUtf8(error.what()));
        return;
    }
    try {
        m_pServerPacketProcessor->processPacket(plain);
    } catch (const protocol::TGameserverMessageException& error) {
        // Without its login reply the session would wait for a game that never starts.
        if (error.messageType() == protobuf::protocol::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS) {
            m_StreamBroken = true;
            m_pDualConnection->disconnectFromHost(
                QString("The game server's login reply cannot be used: %1").arg(QString::fromUtf8(error.what())));
        }
    } catch (const std::exception&) {
        // Already logged with the packet: a message that could not be read took the packet's
        // unread bytes with it, so the next packet starts on a message boundary; one that a
        // handler refused cost only itself.
    }
}

} // namespace quarn::network
