#pragma once
// The last seconds of a live session as session-dump packets, from which a crash report takes
// a complete dump file. Guarded by a lock: the crash handler reads it from its own thread.

#include "sessiondump/TClientSessiondumpPacket.h"
#include "sessiondump/TSessiondumpMetadata.h"

#include <QByteArray>
#include <cstdint>
#include <deque>
#include <mutex>

namespace quarn::sessiondump {

class TClientPartialSessiondump {
public:
    TClientPartialSessiondump();

    // Closes the current packet, when it holds messages, and starts an empty one of number 0 at 0.
    void finishPacket();
    // Closes the current packet and starts collecting the messages of `sequenceNumber`.
    void beginPacket(uint32_t sequenceNumber, int64_t time);
    // Adds a server message record with this body (at most 65535 bytes) to the current packet.
    void appendServerMessage(const QByteArray& body);
    uint32_t currentSequenceNumber() const;
    // Takes `header` for the dump and drops the packets older than `time`.
    void dropPacketsBefore(const TSessiondumpMetadata& header, int64_t time);
    void setHeader(const TSessiondumpMetadata& header);
    // The complete dump file: header, every kept packet and the one being collected. Leaves the
    // recording as it is, so recording goes on unchanged. Empty when the lock cannot be had in
    // time (a crash while the recording thread held it).
    QByteArray toByteArray() const;

private:
    // The record of the packet being collected; empty when it holds no message. The caller holds the lock.
    QByteArray currentPacketRecordLocked() const;
    void finishPacketLocked();

    mutable std::timed_mutex m_mutex;
    uint32_t m_currentSequenceNumber = 0;
    int64_t m_currentPacketTime = 0;
    QByteArray m_currentPacketBytes;
    TSessiondumpMetadata m_header;
    std::deque<TClientSessiondumpPacket> m_packets;
};

} // namespace quarn::sessiondump
