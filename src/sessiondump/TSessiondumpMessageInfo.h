#pragma once
// The header of one message of a session dump: server or client message, where its body lies
// and, once handed on, the time of the packet that holds it.

#include <cstdint>

namespace quarn::sessiondump {

struct TSessiondumpMessageInfo {
    bool isValid = false;
    uint16_t bodyLength = 0;
    // 'm' for a server message, 'c' for a client message.
    int magic = 0;
    // Stream position just after the body.
    uint32_t endPosition = 0;
    uint32_t bodyPosition = 0;
    // The first body byte (the opcode of a binary message); 0 for an empty body.
    uint8_t kind = 0;
    // The time of the packet holding the message; 0 as read, set by the message processor.
    int64_t time = 0;
};

} // namespace quarn::sessiondump
