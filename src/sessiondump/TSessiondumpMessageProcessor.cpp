#include "sessiondump/TSessiondumpMessageProcessor.h"

#include "network/NetworkTypes.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "sessiondump/ESessiondumpMessageEncoding.h"
#include "sessiondump/TSessiondumpMessageReader.h"

#include <QDebug>
#include <QString>
#include <stdexcept>

namespace quarn::sessiondump {

namespace {
// Every replayed message comes as if over the unprotected connection, in no sequence.
constexpr network::TPacketSequenceNumber ReplayedSequenceNumber = 0;
constexpr network::EConnectionType ReplayedConnectionType = network::EConnectionType::Secondary;

QString describeSessiondumpMessage(const TSessiondumpMessageInfo& message)
{
    return QString("Sessiondump message '%1' of kind %2 at position %3 (%4 bytes)")
        .arg(QChar(message.magic))
        .arg(message.kind)
        .arg(message.bodyPosition)
        .arg(message.bodyLength);
}
} // namespace

TSessiondumpMessageProcessor::TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> messageReader,
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> handler)
    : m_messageReader(std::move(messageReader))
    , m_handler(std::move(handler))
{
}

TSessiondumpMessageProcessor::~TSessiondumpMessageProcessor() = default;

void TSessiondumpMessageProcessor::setMessageEncoding(int messageEncoding)
{
    m_messageEncoding = messageEncoding;
}

TSessiondumpMessageInfo TSessiondumpMessageProcessor::readHeaderWithinPacket(const TSessiondumpPacketInfo& packetInfo)
{
    if (!m_messageReader->isHeaderRead())
        m_messageReader->readHeader();
    const TSessiondumpMessageInfo message = m_messageReader->headerInfo();
    // Only the packet's bytes are known to have arrived; beyond them lie other records.
    if (static_cast<int64_t>(message.bodyPosition) + message.bodyLength > packetInfo.endPosition)
        throw std::runtime_error(
            QString("%1 reaches beyond the end of its packet at position %2")
                .arg(describeSessiondumpMessage(message))
                .arg(packetInfo.endPosition)
                .toStdString());
    return message;
}

void TSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& packetInfo)
{
    TSessiondumpMessageInfo message = readHeaderWithinPacket(packetInfo);
    message.time = packetInfo.time;
    if (m_handler)
        decodeMessage(message);
    // A dropped message has been skipped already.
    if (m_messageReader->isHeaderRead())
        m_messageReader->skipToEnd();
}

void TSessiondumpMessageProcessor::decodeMessage(const TSessiondumpMessageInfo& message)
{
    const bool binary = m_messageEncoding == SESSIONDUMP_MESSAGE_ENCODING_BINARY;
    if (message.magic == 'm') {
        if (!binary && m_messageEncoding != SESSIONDUMP_MESSAGE_ENCODING_SERIALISED)
            throw std::runtime_error(
                QString("Sessiondump message encoding %1 is not supported").arg(m_messageEncoding).toStdString());
        if (message.bodyLength == 0)
            throw std::runtime_error(
                QString("%1 holds no message").arg(describeSessiondumpMessage(message)).toStdString());
    } else if (!binary) {
        // Client messages are kept only in the binary form.
        return;
    }
    try {
        if (message.magic == 'c')
            m_handler->processRecordedClientMessage(message.time);
        else if (binary)
            m_handler->processServerMessage(message.time, ReplayedSequenceNumber, ReplayedConnectionType);
        else
            m_handler->processSerializedServerMessage(
                message.bodyLength, message.time, ReplayedSequenceNumber, ReplayedConnectionType);
    } catch (const std::exception& error) {
        // One message the client cannot take does not end the replay, as long as the decoder
        // stayed inside it, so the stream can go on with the next one.
        try {
            m_messageReader->skipToEnd();
        } catch (const std::runtime_error&) {
            throw std::runtime_error(QString("%1 was read beyond its end: %2")
                                         .arg(describeSessiondumpMessage(message), QString::fromUtf8(error.what()))
                                         .toStdString());
        }
        qCritical().noquote() << describeSessiondumpMessage(message) << "dropped:" << QString::fromUtf8(error.what());
        return;
    }
    // A binary message whose type the decoder knows only by its code is read no further than that.
    if (message.magic == 'm' && !m_messageReader->isAtEnd() && !m_messageReader->isAfterKind())
        throw std::runtime_error("Sessiondump message was not consumed completely");
}

} // namespace quarn::sessiondump
