#pragma once
// One entry of the server message translator's dispatch table: the opcode and the function
// that reads the fields of that message into its payload.

#include "protobuf/server_envelope.pb.h"

#include <cstdint>

namespace quarn::protocol {

class TProtobufServerMessageTranslator;

struct TServerMessageReader {
    using TReadFunction = void (*)(TProtobufServerMessageTranslator& translator,
        protobuf::protocol::GameserverMessage& message);

    uint8_t opcode;
    TReadFunction read;
};

// Creates the payload extension of the envelope and reads the message's fields into it.
template <typename Payload, void (*Read)(TProtobufServerMessageTranslator&, Payload&)>
void readPayload(TProtobufServerMessageTranslator& translator, protobuf::protocol::GameserverMessage& message)
{
    Read(translator, *message.MutableExtension(Payload::payload));
}

// A message that is its opcode alone: the payload is present and empty.
template <typename Payload>
void readEmptyPayload(TProtobufServerMessageTranslator&, protobuf::protocol::GameserverMessage& message)
{
    message.MutableExtension(Payload::payload);
}

} // namespace quarn::protocol
