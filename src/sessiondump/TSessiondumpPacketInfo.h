#pragma once
// The header of one packet of a session dump: when its messages are due and where they lie
// in the stream.

#include <cstdint>

namespace quarn::sessiondump {

struct TSessiondumpPacketInfo {
    bool isValid = false;
    // Byte count of type, time and messages.
    uint32_t length = 0;
    // Byte count of the messages.
    uint32_t payloadLength = 0;
    // 1 or 2; 255 before a header has been read.
    int type = 255;
    // Milliseconds on the dump's time line.
    int64_t time = 0;
    // Stream position just after the packet.
    uint32_t endPosition = 0;
    uint32_t payloadPosition = 0;
    // Stream position of the packet's signature byte.
    int64_t startPosition = 0;
};

} // namespace quarn::sessiondump
