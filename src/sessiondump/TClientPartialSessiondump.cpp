/*
 * Keeps recent server messages as ready-made dump bytes, so that a full dump is little more than
 * joining them. appendServerMessage adds message records to the current packet; finishing that
 * packet wraps them in a packet record and queues it, and dropPacketsBefore trims the queue from
 * the old end. The methods ending in Locked expect the caller to hold m_mutex, which is not
 * recursive, so they must not call the public ones.
 */
#include "sessiondump/TClientPartialSessiondump.h"

#include "shared/TIODeviceWriter.h"

#include <QBuffer>
#include <chrono>
#include <functional>

namespace quarn::sessiondump {

namespace {
// A short text holds at most this many characters.
constexpr int SessiondumpShortTextMaximum = 255;
// Bounds the wait in toByteArray, which may run while the lock's holder will never let go.
constexpr std::chrono::seconds SessiondumpLockWait(1);

QByteArray writtenSessiondumpBytes(const std::function<void(quarn::shared::TIODeviceWriter&)>& write)
{
    QByteArray bytes;
    auto buffer = std::make_shared<QBuffer>(&bytes);
    buffer->open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer is closed under it.
        quarn::shared::TIODeviceWriter writer(QDataStream::LittleEndian, buffer);
        write(writer);
    }
    buffer->close();
    return bytes;
}
} // namespace

TClientPartialSessiondump::TClientPartialSessiondump() = default;

void TClientPartialSessiondump::finishPacket()
{
    std::lock_guard<std::timed_mutex> lock(m_mutex);
    finishPacketLocked();
}

void TClientPartialSessiondump::beginPacket(uint32_t sequenceNumber, int64_t time)
{
    std::lock_guard<std::timed_mutex> lock(m_mutex);
    // The old packet is closed first, because its record is built from the number and time
    // overwritten below.
    finishPacketLocked();
    m_currentSequenceNumber = sequenceNumber;
    m_currentPacketTime = time;
}

void TClientPartialSessiondump::appendServerMessage(const QByteArray& body)
{
    // The record is built before the lock is taken, which keeps the locked part down to one
    // append. A body of 3 bytes gives 6: the mark, two length bytes and the body.
    const QByteArray record = writtenSessiondumpBytes([&body](quarn::shared::TIODeviceWriter& writer) {
        writer.writeUInt8('m');
        writer.writeUInt16(static_cast<quint16>(body.size()));
        writer.writeBytes(body);
    });
    std::lock_guard<std::timed_mutex> lock(m_mutex);
    m_currentPacketBytes += record;
}

uint32_t TClientPartialSessiondump::currentSequenceNumber() const
{
    std::lock_guard<std::timed_mutex> lock(m_mutex);
    return m_currentSequenceNumber;
}

void TClientPartialSessiondump::dropPacketsBefore(const TSessiondumpMetadata& header, int64_t time)
{
    std::lock_guard<std::timed_mutex> lock(m_mutex);
    m_header = header;
    // Packets are queued in recording order, so the loop can stop at the first one young enough; a
    // packet exactly at `time` stays. The packet still being collected is not touched.
    while (!m_packets.empty() && m_packets.front().time < time)
        m_packets.pop_front();
}

void TClientPartialSessiondump::setHeader(const TSessiondumpMetadata& header)
{
    std::lock_guard<std::timed_mutex> lock(m_mutex);
    m_header = header;
}

QByteArray TClientPartialSessiondump::currentPacketRecordLocked() const
{
    if (m_currentPacketBytes.isEmpty())
        return {};
    return writtenSessiondumpBytes([this](quarn::shared::TIODeviceWriter& writer) {
        writer.writeUInt8('p');
        // The length counts what follows it: one byte, four bytes of time and the messages. With
        // 20 bytes of messages it is 25, and the whole record takes 30.
        writer.writeUInt32(static_cast<quint32>(m_currentPacketBytes.size() + 5));
        writer.writeUInt8(1);
        // The time line of a dump is 32 bits wide.
        writer.writeUInt32(static_cast<quint32>(m_currentPacketTime));
        writer.writeBytes(m_currentPacketBytes);
    });
}

void TClientPartialSessiondump::finishPacketLocked()
{
    const QByteArray record = currentPacketRecordLocked();
    // A packet without messages leaves no record, so finishing twice in a row queues nothing the
    // second time.
    if (!record.isEmpty())
        m_packets.push_back({ m_currentSequenceNumber, m_currentPacketTime, record });
    m_currentSequenceNumber = 0;
    m_currentPacketTime = 0;
    m_currentPacketBytes.clear();
}

QByteArray TClientPartialSessiondump::toByteArray() const
{
    std::unique_lock<std::timed_mutex> lock(m_mutex, std::defer_lock);
    if (!lock.try_lock_for(SessiondumpLockWait))
        return {};
    const TSessiondumpMetadata& header = m_header;
    // This client writes all fields of version 6, whatever the version field says.
    const QByteArray body = writtenSessiondumpBytes([&header](quarn::shared::TIODeviceWriter& writer) {
        writer.writeUInt16(header.version);
        writer.writeUInt32(header.protocolVersion);
        writer.writeUInt8(static_cast<quint8>(header.messageEncoding));
        writer.writeUInt32(header.assetVersion);
        // A header without a valid time stamp is written with 0.
        writer.writeUInt32(header.timestamp.isValid() ? static_cast<quint32>(header.timestamp.toSecsSinceEpoch()) : 0);
        // Names beyond a short text's length are cut rather than lose the whole report.
        writer.writeString8(header.worldName.left(SessiondumpShortTextMaximum));
        writer.writeUInt32(header.loginSuccessValue);
        writer.writeString8(header.characterName.left(SessiondumpShortTextMaximum));
        writer.writeUInt8(static_cast<quint8>(header.extraByte));
        writer.writeString8(header.extraText.left(SessiondumpShortTextMaximum));
        writer.writeUInt16(header.extraValue1);
        writer.writeUInt16(header.extraValue2);
    });
    QByteArray dump = writtenSessiondumpBytes([&body](quarn::shared::TIODeviceWriter& writer) {
        writer.writeBytes("dmp");
        writer.writeUInt16(static_cast<quint16>(body.size()));
        writer.writeBytes(body);
    });
    for (const TClientSessiondumpPacket& packet : m_packets)
        dump += packet.record;
    // The unfinished packet goes last, as the newest, in the same form it will have once it is
    // finished.
    dump += currentPacketRecordLocked();
    return dump;
}

} // namespace quarn::sessiondump
