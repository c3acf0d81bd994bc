#include "SessiondumpTestBytes.h"

#include "shared/TIODeviceReader.h"

#include <QBuffer>

namespace quarn::sessiondumptest {

QByteArray littleEndian16(uint16_t value)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
    return bytes;
}

QByteArray littleEndian32(uint32_t value)
{
    return littleEndian16(static_cast<uint16_t>(value & 0xFFFF)) + littleEndian16(static_cast<uint16_t>(value >> 16));
}

QByteArray shortText(const QByteArray& latin1)
{
    return QByteArray(1, static_cast<char>(latin1.size())) + latin1;
}

QByteArray headerBody(const TTestDumpHeader& header)
{
    QByteArray body = littleEndian16(header.version) + littleEndian32(header.protocolVersion);
    if (header.version >= 6)
        body.append(static_cast<char>(header.messageEncoding));
    body += littleEndian32(header.assetVersion) + littleEndian32(header.timestampSeconds)
        + shortText(header.worldName) + littleEndian32(header.loginValue) + shortText(header.characterName);
    if (header.version >= 5) {
        body.append(static_cast<char>(header.extraByte));
        body += shortText(header.extraText) + littleEndian16(header.extraValue1) + littleEndian16(header.extraValue2);
    }
    return body;
}

QByteArray dumpHeader(const TTestDumpHeader& header, int declaredLength)
{
    const QByteArray body = headerBody(header);
    const auto length = static_cast<uint16_t>(declaredLength < 0 ? body.size() : declaredLength);
    return QByteArray("dmp") + littleEndian16(length) + body;
}

QByteArray messageRecord(char magic, const QByteArray& body)
{
    return QByteArray(1, magic) + littleEndian16(static_cast<uint16_t>(body.size())) + body;
}

QByteArray packetRecord(uint32_t time, const std::vector<QByteArray>& messages, uint8_t type)
{
    QByteArray payload;
    for (const auto& message : messages)
        payload += message;
    return QByteArray(1, 'p') + littleEndian32(static_cast<uint32_t>(payload.size() + 5))
        + QByteArray(1, static_cast<char>(type)) + littleEndian32(time) + payload;
}

TTestDumpStream::TTestDumpStream(const QByteArray& bytes)
    : buffer(std::make_shared<QBuffer>())
    , reader(std::make_shared<shared::TIODeviceReader>(QDataStream::LittleEndian, buffer))
{
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
}

void TTestDumpStream::append(const QByteArray& bytes)
{
    buffer->buffer().append(bytes);
}

} // namespace quarn::sessiondumptest
