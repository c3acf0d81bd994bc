#pragma once
// Decodes server messages one at a time from the session's incoming message stream,
// stamps each with when and over which connection its packet arrived, and hands it to
// the message queue. Also feeds a session-dump replay with recorded messages.

#include "network/NetworkTypes.h"

#include <cstdint>
#include <memory>

namespace quarn::protobuf::protocol {
class GameserverMessage;
}

namespace quarn::protocol {

class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;

class TProtocolServerMessageProcessor {
public:
    // `throwOnUnknownMessage`: a live session refuses an opcode the translator does not know,
    // a replay queues it with its Unknown payload.
    TProtocolServerMessageProcessor(std::shared_ptr<TProtobufServerMessageTranslator> translator,
        std::shared_ptr<TProtocolMessageQueue> messageQueue, bool throwOnUnknownMessage);
    virtual ~TProtocolServerMessageProcessor();

    // Reads one message, stamps it and queues it; with no simulated lag its handlers have
    // run when this returns. Throws what the translator throws, TUnknownGameserverException
    // for an unknown opcode in a live session, and TGameserverMessageHandlerException naming
    // the message when a handler refused it (the message was read whole).
    virtual void processServerMessage(
        int64_t timeStamp, network::TPacketSequenceNumber sequenceNumber, network::EConnectionType connectionType);
    virtual void processRecordedClientMessage(int64_t timeStamp);
    // A recorded server message: `payloadLength` bytes of a serialised message, and its recorded time.
    virtual void processSerializedServerMessage(uint16_t payloadLength, int64_t timeStamp,
        network::TPacketSequenceNumber sequenceNumber, network::EConnectionType connectionType);

private:
    void stampAndEnqueue(const std::shared_ptr<protobuf::protocol::GameserverMessage>& message, int64_t timeStamp,
        network::TPacketSequenceNumber sequenceNumber, network::EConnectionType connectionType);

    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
    std::shared_ptr<TProtocolMessageQueue> m_pMessageQueue;
    bool m_ThrowOnUnknownMessage;
};

} // namespace quarn::protocol
