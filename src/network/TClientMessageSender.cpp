/*
 * Takes one client message through translation, packet processing, the size check, preparation and
 * sending, in that order and within a single call. The steps change the same packet in place, so
 * each works on the result of the one before.
 */
#include "network/TClientMessageSender.h"

#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "network/TProtocolClientMessageProcessor.h"
#include "protobuf/client_envelope.pb.h"

#include <QDebug>
#include <QString>
#include <exception>
#include <stdexcept>

namespace quarn::network {

using protobuf::protocol::EGameclientMessageType_Name;

TClientMessageSender::TClientMessageSender(
    std::shared_ptr<protocol::TProtocolClientMessageProcessor> clientMessageProcessor,
    std::shared_ptr<TGameserverNetworkPacketRawDataProcessor> rawDataProcessor,
    std::shared_ptr<TGameserverDualConnection> dualConnection)
    : m_pClientMessageProcessor(std::move(clientMessageProcessor))
    , m_pRawDataProcessor(std::move(rawDataProcessor))
    , m_pDualConnection(std::move(dualConnection))
{
}

void TClientMessageSender::operator()(const std::shared_ptr<protobuf::protocol::GameclientMessage>& message)
{
    // Also ensures that the message can be dereferenced in the catch block below.
    if (!message || m_pDualConnection->connectionsUsed() == EConnectionsUsed::None)
        return;
    try {
        TGameserverNetworkPacket packet = m_pClientMessageProcessor->processClientMessage(message);
        m_pRawDataProcessor->processOutgoingPacket(packet);
        // Refused before it takes a sequence number: a number that never goes out would
        // leave the server waiting at the gap.
        if (packet.m_Payload.size() > TGameserverNetworkPacketWriter::MaximumPayloadSize)
            throw std::length_error(
                QString("a payload of %1 bytes does not fit one frame").arg(packet.m_Payload.size()).toStdString());
        m_pDualConnection->preparePacket(packet);
        m_pDualConnection->send(packet);
    } catch (const std::exception& error) {
        // An std::exception from any of the steps ends here, so the caller does not see the
        // failure and can go on with its next message.
        qCritical().noquote() << "Client message"
                              << QString::fromStdString(EGameclientMessageType_Name(message->message_type()))
                              << "not sent:" << QString::fromUtf8(error.what());
    }
}

} // namespace quarn::network
