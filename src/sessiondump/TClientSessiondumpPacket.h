#pragma once
// One finished packet of a live recording: the server messages of one network packet, kept as
// a complete session-dump packet record until it grows too old.

#include <QByteArray>
#include <cstdint>

namespace quarn::sessiondump {

struct TClientSessiondumpPacket {
    uint32_t sequenceNumber = 0;
    // Recording-clock milliseconds of the packet's first message.
    int64_t time = 0;
    // Signature to last message.
    QByteArray record;
};

} // namespace quarn::sessiondump
