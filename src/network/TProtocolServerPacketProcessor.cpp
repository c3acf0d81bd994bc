#include "network/TProtocolServerPacketProcessor.h"

#include "network/TProtocolServerMessageProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/TGameserverMessageHandlerException.h"
#include "protocol/TGameserverPacketException.h"

#include <QDebug>
#include <exception>
#include <vector>

namespace quarn::protocol {

TProtocolServerPacketProcessor::TProtocolServerPacketProcessor(
    std::shared_ptr<network::TUnencryptedRawMessageStream> rawMessageStream,
    std::shared_ptr<TProtocolServerMessageProcessor> serverMessageProcessor)
    : m_pRawMessageStream(std::move(rawMessageStream))
    , m_pServerMessageProcessor(std::move(serverMessageProcessor))
{
}

void TProtocolServerPacketProcessor::processPacket(const network::TGameserverNetworkPacket& packet)
{
    if (m_Stopped)
        return;
    m_pRawMessageStream->appendData(packet.m_Payload);
    std::vector<TGameserverMessageHandlerException> refusals;
    try {
        while (!m_pRawMessageStream->atEnd()) {
            try {
                m_pServerMessageProcessor->processServerMessage(
                    packet.m_TimeStamp, packet.m_SequenceNumber, packet.m_ConnectionType);
            } catch (const TGameserverMessageHandlerException& error) {
                // The message was read to its end: the next one starts where it ended.
                logFailure(error, packet);
                refusals.push_back(error);
                // A session whose login reply was refused has no game to go on with: what came after the reply
                // (a pending state that would enter the world, anything else) is neither acted on nor answered.
                if (error.messageType() == protobuf::protocol::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS)
                    m_Stopped = true;
            }
            if (m_Stopped)
                break;
        }
    } catch (const std::exception& error) {
        logFailure(error, packet);
        // The translators cannot find the next message boundary inside a packet: whatever
        // is left of this one would be misread as the start of the next packet's messages.
        m_pRawMessageStream->seek(m_pRawMessageStream->size());
        m_pRawMessageStream->discardReadData();
        // The refusals before it are lost no less than it is.
        throw TGameserverPacketException(std::move(refusals), std::current_exception());
    }
    m_pRawMessageStream->discardReadData();
    if (!refusals.empty())
        throw TGameserverPacketException(std::move(refusals), nullptr);
}

void TProtocolServerPacketProcessor::logFailure(
    const std::exception& error, const network::TGameserverNetworkPacket& packet)
{
    qCritical().noquote() << "Error while processing network packet" << QString::fromUtf8(error.what()) << "payload"
                          << QString::fromLatin1(packet.m_Payload.toBase64());
}

} // namespace quarn::protocol
