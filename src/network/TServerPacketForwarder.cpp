#include "network/TServerPacketForwarder.h"

#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TProtocolServerPacketProcessor.h"
#include "protocol/TGameserverPacketException.h"

#include <QDebug>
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
    } catch (const protocol::TGameserverPacketException& lost) {
        // Every loss is already logged with the packet: a message that could not be read took the
        // packet's unread bytes with it, so the next packet starts on a message boundary; one that a
        // handler refused cost only itself. Without its login reply, though, the session would wait
        // for a game that never starts, whatever else of the packet was lost.
        if (const auto* loginReply = lost.lossOf(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS)) {
            m_StreamBroken = true;
            m_pDualConnection->disconnectFromHost(QString("The game server's login reply cannot be used: %1")
                                                      .arg(QString::fromUtf8(loginReply->what())));
        }
    } catch (const std::exception& error) {
        // Outside any message: the packet processor could not take the packet in at all.
        qCritical().noquote() << "Error while processing network packet" << QString::fromUtf8(error.what());
    }
}

} // namespace quarn::network
