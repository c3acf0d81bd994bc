/*
 * The entry points differ in which translator call reads the message. Both kinds of server message
 * then go through stampAndEnqueue, which fills in the metadata, applies the unknown-opcode rule
 * and queues the message, while recorded client messages are queued directly with a timestamp
 * alone. The kind of exception that leaves here matters to the packet processor: after a handler
 * exception it goes on with the next message, after any other std::exception it drops the packet's
 * unread bytes.
 */
#include "network/TProtocolServerMessageProcessor.h"

#include "network/TUnknownGameserverException.h"
#include "protocol/ProtocolEnumConversion.h"
#include "protocol/TGameserverMessageHandlerException.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"

#include <QString>
#include <stdexcept>

namespace quarn::protocol {

using protobuf::protocol::EGameserverMessageType_Name;
using protobuf::protocol::EProtocolConnectionType;
using protobuf::protocol::GameserverMessage;
using protobuf::protocol::GameserverMessageUnknown;

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> translator, std::shared_ptr<TProtocolMessageQueue> messageQueue,
    bool throwOnUnknownMessage)
    : m_pTranslator(std::move(translator))
    , m_pMessageQueue(std::move(messageQueue))
    , m_ThrowOnUnknownMessage(throwOnUnknownMessage)
{
}

TProtocolServerMessageProcessor::~TProtocolServerMessageProcessor() = default;

void TProtocolServerMessageProcessor::processServerMessage(
    int64_t timeStamp, network::TPacketSequenceNumber sequenceNumber, network::EConnectionType connectionType)
{
    stampAndEnqueue(m_pTranslator->readServerMessage(), timeStamp, sequenceNumber, connectionType);
}

void TProtocolServerMessageProcessor::processSerializedServerMessage(uint16_t payloadLength, int64_t timeStamp,
    network::TPacketSequenceNumber sequenceNumber, network::EConnectionType connectionType)
{
    stampAndEnqueue(
        m_pTranslator->readSerializedServerMessage(payloadLength), timeStamp, sequenceNumber, connectionType);
}

void TProtocolServerMessageProcessor::processRecordedClientMessage(int64_t timeStamp)
{
    const auto message = m_pTranslator->readRecordedClientMessage();
    message->mutable_metadata()->set_timestamp(static_cast<uint64_t>(timeStamp));
    // No wrapping here: an exception thrown while queueing reaches the caller unchanged.
    m_pMessageQueue->enqueueGameclientMessage(message);
}

void TProtocolServerMessageProcessor::stampAndEnqueue(const std::shared_ptr<GameserverMessage>& message,
    int64_t timeStamp, network::TPacketSequenceNumber sequenceNumber, network::EConnectionType connectionType)
{
    // The metadata must be complete before the message is queued, since handlers can run inside
    // the enqueue call and would otherwise see it unstamped.
    auto* metadata = message->mutable_metadata();
    metadata->set_timestamp(static_cast<uint64_t>(timeStamp));
    metadata->set_packet_sequence_number(sequenceNumber);
    metadata->set_connection_type(static_cast<EProtocolConnectionType>(convertClientConnectionType(static_cast<int32_t>(connectionType))));
    // Thrown outside the try block below, so it is not turned into a handler exception, and before
    // queueing, so no handler gets the message.
    if (m_ThrowOnUnknownMessage && message->HasExtension(GameserverMessageUnknown::payload))
        throw TUnknownGameserverException(
            static_cast<uint8_t>(message->GetExtension(GameserverMessageUnknown::payload).unhandled_type()));
    // Only exceptions derived from std::exception are converted; anything else passes through as
    // it is. The error text is the last argument filled in, so a percent sign followed by a digit
    // inside it is not taken for a placeholder.
    try {
        m_pMessageQueue->enqueueGameserverMessage(message);
    } catch (const std::exception& error) {
        // The log line of the failed packet has to say which message's handler gave up.
        throw TGameserverMessageHandlerException(message->message_type(),
            QString("a handler of %1 (opcode %2) failed: %3")
                .arg(QString::fromStdString(EGameserverMessageType_Name(message->message_type())))
                .arg(static_cast<int>(message->message_type()))
                .arg(QString::fromUtf8(error.what()))
                .toStdString());
    }
}

} // namespace quarn::protocol
