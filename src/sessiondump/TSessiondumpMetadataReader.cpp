#include "sessiondump/TSessiondumpMetadataReader.h"

#include "shared/TIODeviceReader.h"

#include <QBuffer>
#include <stdexcept>

namespace quarn::sessiondump {

namespace {
constexpr quint32 SessiondumpSignatureAndLengthBytes = 5;
}

TSessiondumpMetadataReader::TSessiondumpMetadataReader(std::shared_ptr<shared::TIODeviceReader> device)
    : m_device(std::move(device))
{
}

TSessiondumpMetadataReader::~TSessiondumpMetadataReader() = default;

bool TSessiondumpMetadataReader::isValid() const
{
    return m_metadata.isValid;
}

void TSessiondumpMetadataReader::read()
{
    if (!m_device->isOpen())
        throw std::runtime_error("Sessiondump not openend");
    if (m_metadata.headerLength == 0) {
        if (!m_device->hasBytesAvailable(SessiondumpSignatureAndLengthBytes))
            return;
        const QByteArray signature = m_device->readBytes(3);
        if (signature != QByteArrayLiteral("dmp"))
            throw std::runtime_error("Magic bytes of sessiondump are invalid");
        m_metadata.headerLength = m_device->readUInt16();
        m_packetsOffset = static_cast<int64_t>(m_metadata.headerLength) + SessiondumpSignatureAndLengthBytes;
    }
    if (m_metadata.headerLength == 0 || !m_device->hasBytesAvailable(m_metadata.headerLength))
        return;
    // The fields are taken from a copy of the body, so a body too short for its version's
    // fields is refused as a whole instead of reading into the packets behind it.
    const int consumed = readBody(m_device->peekBytes(m_metadata.headerLength));
    // The packets follow the last field of the version, whatever the header length says.
    m_device->readBytes(static_cast<quint32>(consumed));
    m_metadata.isValid = true;
}

int TSessiondumpMetadataReader::readBody(const QByteArray& body)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(body);
    buffer->open(QIODevice::ReadOnly);
    shared::TIODeviceReader reader(QDataStream::LittleEndian, buffer);
    TSessiondumpMetadata fields = m_metadata;
    try {
        fields.version = reader.readUInt16();
        fields.protocolVersion = reader.readUInt32();
        if (fields.version >= 6)
            fields.messageEncoding = reader.readUInt8();
        fields.assetVersion = reader.readUInt32();
        fields.timestamp = QDateTime::fromSecsSinceEpoch(reader.readUInt32(), Qt::LocalTime);
        fields.worldName = reader.readString8();
        fields.loginSuccessValue = reader.readUInt32();
        fields.characterName = reader.readString8();
        if (fields.version >= 5) {
            fields.extraByte = reader.readUInt8();
            fields.extraText = reader.readString8();
            fields.extraValue1 = reader.readUInt16();
            fields.extraValue2 = reader.readUInt16();
        }
    } catch (const std::runtime_error&) {
        throw std::runtime_error(QString("Sessiondump header of %1 bytes is too short for the fields of version %2")
                                     .arg(body.size())
                                     .arg(fields.version)
                                     .toStdString());
    }
    m_metadata = fields;
    return static_cast<int>(reader.pos());
}

TSessiondumpMetadata TSessiondumpMetadataReader::metadata() const
{
    return m_metadata;
}

int64_t TSessiondumpMetadataReader::packetsOffset() const
{
    return m_packetsOffset;
}

} // namespace quarn::sessiondump
