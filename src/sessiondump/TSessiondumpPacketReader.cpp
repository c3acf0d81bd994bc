#include "sessiondump/TSessiondumpPacketReader.h"

#include "shared/TIODeviceReader.h"

#include <QString>
#include <limits>
#include <stdexcept>

namespace quarn::sessiondump {

namespace {
constexpr quint32 SessiondumpPacketHeaderBytes = 10;
// Type and time, which the length counts along with the messages.
constexpr quint32 SessiondumpPacketTypeAndTimeBytes = 5;
} // namespace

TSessiondumpPacketReader::TSessiondumpPacketReader(std::shared_ptr<shared::TIODeviceReader> device)
    : m_device(std::move(device))
{
}

TSessiondumpPacketReader::~TSessiondumpPacketReader() = default;

bool TSessiondumpPacketReader::isHeaderRead() const
{
    return m_header.isValid;
}

void TSessiondumpPacketReader::readHeader()
{
    if (!m_device->hasBytesAvailable(SessiondumpPacketHeaderBytes))
        return;
    TSessiondumpPacketInfo header;
    header.startPosition = m_device->pos();
    if (m_device->readUInt8() != 'p')
        throw std::runtime_error("Magic byte of sessiondump packet is invalid");
    header.length = m_device->readUInt32();
    const int64_t endPosition = m_device->pos() + static_cast<int64_t>(header.length);
    if (header.length < SessiondumpPacketTypeAndTimeBytes)
        throw std::runtime_error(QString("Sessiondump packet at position %1 has the length %2, shorter than its header")
                                     .arg(header.startPosition)
                                     .arg(header.length)
                                     .toStdString());
    if (endPosition > std::numeric_limits<uint32_t>::max())
        throw std::runtime_error(QString("Sessiondump packet at position %1 ends beyond the largest possible dump")
                                     .arg(header.startPosition)
                                     .toStdString());
    header.endPosition = static_cast<uint32_t>(endPosition);
    header.type = m_device->readUInt8();
    if (header.type != 1 && header.type != 2)
        throw std::runtime_error("Packet type of sessiondump packet is invalid");
    header.time = m_device->readUInt32();
    header.payloadPosition = static_cast<uint32_t>(m_device->pos());
    header.payloadLength = header.endPosition - header.payloadPosition;
    header.isValid = true;
    m_header = header;
}

TSessiondumpPacketInfo TSessiondumpPacketReader::headerInfo() const
{
    return m_header;
}

void TSessiondumpPacketReader::skipToEnd()
{
    m_device->skipTo(m_header.endPosition);
    reset();
}

bool TSessiondumpPacketReader::isAtEnd() const
{
    return m_device->pos() == m_header.endPosition;
}

bool TSessiondumpPacketReader::isPayloadAvailable() const
{
    return m_header.isValid && m_device->pos() == m_header.payloadPosition
        && m_device->hasBytesAvailable(m_header.payloadLength);
}

void TSessiondumpPacketReader::reset()
{
    m_header = TSessiondumpPacketInfo();
}

} // namespace quarn::sessiondump
