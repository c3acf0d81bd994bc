/*
 * Tracks one message at a time on a device that other readers share. readHeader records where the
 * body starts and ends, the position queries compare the device with those marks, and skipToEnd
 * moves past the body and clears the header for the next message.
 */
#include "sessiondump/TSessiondumpMessageReader.h"

#include "shared/TIODeviceReader.h"

#include <stdexcept>

namespace quarn::sessiondump {

TSessiondumpMessageReader::TSessiondumpMessageReader(std::shared_ptr<shared::TIODeviceReader> device)
    : m_device(std::move(device))
{
}

TSessiondumpMessageReader::~TSessiondumpMessageReader() = default;

bool TSessiondumpMessageReader::isHeaderRead() const
{
    return m_header.isValid;
}

void TSessiondumpMessageReader::readHeader()
{
    // Filled locally and stored last, so a throw leaves the previous header in place, though the
    // device has already moved on.
    TSessiondumpMessageInfo header;
    header.magic = m_device->readUInt8();
    if (header.magic != 'm' && header.magic != 'c')
        throw std::runtime_error("Invalid magic bytes in message header");
    header.bodyLength = m_device->readUInt16();
    // An empty body has no kind; peeking would take the first byte of the next record.
    if (header.bodyLength > 0)
        header.kind = m_device->peekUInt8();
    header.bodyPosition = static_cast<uint32_t>(m_device->pos());
    // With the signature at position 100, the length takes 101 and 102, so a body of 20 bytes
    // starts at 103 and ends at 123.
    header.endPosition = header.bodyPosition + header.bodyLength;
    header.isValid = true;
    m_header = header;
}

TSessiondumpMessageInfo TSessiondumpMessageReader::headerInfo() const
{
    return m_header;
}

void TSessiondumpMessageReader::skipToEnd()
{
    // Needs a header that has been read, and must run before reset, which sets endPosition to 0.
    m_device->skipTo(m_header.endPosition);
    reset();
}

bool TSessiondumpMessageReader::isAtBody() const
{
    return m_device->pos() == m_header.bodyPosition;
}

bool TSessiondumpMessageReader::isAtEnd() const
{
    return m_device->pos() == m_header.endPosition;
}

bool TSessiondumpMessageReader::isAfterKind() const
{
    return m_device->pos() == static_cast<int64_t>(m_header.bodyPosition) + 1;
}

void TSessiondumpMessageReader::reset()
{
    m_header = TSessiondumpMessageInfo();
}

QByteArray TSessiondumpMessageReader::readBody()
{
    if (!m_header.isValid)
        return {};
    return m_device->peekBytes(m_header.bodyLength);
}

} // namespace quarn::sessiondump
