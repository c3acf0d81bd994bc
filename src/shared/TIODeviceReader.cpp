#include "shared/TIODeviceReader.h"

#include <QBuffer>
#include <QTcpSocket>
#include <QtEndian>
#include <cstring>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace quarn::shared {

namespace {
// Peeks land here and are never looked at; one buffer per thread keeps the
// availability check free of allocations and of data races.
constexpr quint32 ScratchSize = 1048576;

char* scratchBuffer()
{
    thread_local std::vector<char> scratch(ScratchSize, ' ');
    return scratch.data();
}
} // namespace

TIODeviceReader::TIODeviceReader(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> device)
    : m_device(std::move(device))
    , m_stream(std::make_shared<QDataStream>(m_device.get()))
    , m_socket(qobject_cast<const QTcpSocket*>(m_device.get()))
    , m_buffer(qobject_cast<QBuffer*>(m_device.get()))
{
    m_stream->setByteOrder(byteOrder);
}

TIODeviceReader::~TIODeviceReader()
{
    if (m_device && m_openedHere && m_device->isOpen())
        m_device->close();
}

bool TIODeviceReader::isOpen() const
{
    return m_device->isOpen();
}

bool TIODeviceReader::open(QIODevice::OpenMode mode)
{
    m_openedHere = true;
    return m_device->open(mode);
}

void TIODeviceReader::close()
{
    endDirectReading();
    m_device->close();
}

template <typename T> T TIODeviceReader::readValue()
{
    T value {};
    if (m_directReading) {
        if (m_directSize - m_directPosition < static_cast<qint64>(sizeof(T)))
            throwNotAvailable(sizeof(T));
        std::memcpy(&value, m_directData + m_directPosition, sizeof(T));
        m_directPosition += static_cast<qint64>(sizeof(T));
        return m_stream->byteOrder() == QDataStream::LittleEndian ? qFromLittleEndian(value) : qFromBigEndian(value);
    }
    ensureAvailable(sizeof(T));
    if (!m_buffer) {
        *m_stream >> value;
        return value;
    }
    // The bytes of an in-memory buffer are copied straight from its array.
    const qint64 position = m_buffer->pos();
    std::memcpy(&value, m_buffer->data().constData() + position, sizeof(T));
    m_buffer->seek(position + static_cast<qint64>(sizeof(T)));
    return m_stream->byteOrder() == QDataStream::LittleEndian ? qFromLittleEndian(value) : qFromBigEndian(value);
}

quint8 TIODeviceReader::readUInt8()
{
    return readValue<quint8>();
}

quint8 TIODeviceReader::peekUInt8()
{
    return static_cast<quint8>(peekBytes(1).at(0));
}

quint16 TIODeviceReader::readUInt16()
{
    return readValue<quint16>();
}

quint32 TIODeviceReader::readUInt32()
{
    return readValue<quint32>();
}

quint64 TIODeviceReader::readUInt64()
{
    return readValue<quint64>();
}

qint8 TIODeviceReader::readInt8()
{
    return readValue<qint8>();
}

qint16 TIODeviceReader::readInt16()
{
    return readValue<qint16>();
}

qint32 TIODeviceReader::readInt32()
{
    return static_cast<qint32>(readUInt32());
}

qint64 TIODeviceReader::readInt64()
{
    return static_cast<qint64>(readUInt64());
}

namespace {
    // Every byte is a character, NUL too: QString::fromLatin1(QByteArray) would stop at the first NUL.
    QString fromLatin1Bytes(const QByteArray& bytes)
    {
        return QString::fromLatin1(bytes.constData(), bytes.size());
    }
} // namespace

QString TIODeviceReader::readString8()
{
    return fromLatin1Bytes(readBytes(readUInt8()));
}

QString TIODeviceReader::readString16()
{
    return fromLatin1Bytes(readBytes(readUInt16()));
}

QByteArray TIODeviceReader::readBytes(quint32 count)
{
    ensureAvailable(count);
    if (m_directReading) {
        QByteArray bytes(m_directData + m_directPosition, static_cast<int>(count));
        m_directPosition += count;
        return bytes;
    }
    QByteArray bytes(static_cast<int>(count), Qt::Uninitialized);
    if (count > 0)
        m_stream->readRawData(bytes.data(), static_cast<int>(count));
    return bytes;
}

QByteArray TIODeviceReader::peekBytes(quint32 count)
{
    ensureAvailable(count);
    if (m_directReading)
        return QByteArray(m_directData + m_directPosition, static_cast<int>(count));
    return m_device->peek(static_cast<qint64>(count));
}

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::readDouble()
{
    const quint8 precision = readUInt8();
    const qint64 raw = static_cast<qint64>(readUInt32()) - 2147483647;
    return static_cast<double>(raw) / std::pow(10.0, precision);
}

qint64 TIODeviceReader::bytesAvailable() const
{
    if (m_directReading)
        return m_directSize - m_directPosition;
    return m_device->bytesAvailable();
}

bool TIODeviceReader::hasBytesAvailable(quint32 count) const
{
    // A device with positions (the in-memory message stream, a file) knows exactly what is
    // left, which spares every read a trial read of its bytes.
    if (m_directReading)
        return m_directSize - m_directPosition >= count;
    if (m_buffer)
        return m_buffer->isReadable() && m_buffer->data().size() - m_buffer->pos() >= count;
    if (!m_device->isSequential())
        return m_device->isReadable() && m_device->bytesAvailable() >= count;
    if (count > ScratchSize)
        return static_cast<quint32>(bytesAvailable()) >= count;
    return m_device->peek(scratchBuffer(), count) == static_cast<qint64>(count);
}

bool TIODeviceReader::seek(quint32 position)
{
    if (!m_directReading)
        return m_device->seek(position);
    // The buffer decides, as for any seek (a writable one grows when sought past its end).
    const bool sought = m_buffer->seek(position);
    reloadDirectReading();
    return sought;
}

void TIODeviceReader::skipTo(quint32 position)
{
    const quint32 current = static_cast<quint32>(pos());
    if (current > position)
        throw std::runtime_error("can't skip. pos is already bigger than skip position.");
    readBytes(position - current);
}

qint64 TIODeviceReader::pos() const
{
    if (m_directReading)
        return m_directPosition;
    return m_device->pos();
}

qint64 TIODeviceReader::size() const
{
    return m_device->size();
}

void TIODeviceReader::ensureAvailable(quint32 count) const
{
    if (m_socket && m_socket->state() == QAbstractSocket::UnconnectedState)
        throw std::runtime_error("attempting to read from unconnected socket");
    if (!hasBytesAvailable(count))
        throwNotAvailable(count);
}

void TIODeviceReader::throwNotAvailable(quint32 count) const
{
    throw std::runtime_error(
        QString("not enough bytes (%1) available at position %2").arg(count).arg(pos()).toStdString());
}

bool TIODeviceReader::beginDirectReading()
{
    if (m_directReading || !m_buffer || !m_buffer->isReadable())
        return false;
    m_directReading = true;
    reloadDirectReading();
    return true;
}

void TIODeviceReader::reloadDirectReading()
{
    const QByteArray& bytes = m_buffer->data();
    m_directData = bytes.constData();
    m_directSize = bytes.size();
    m_directPosition = m_buffer->pos();
}

void TIODeviceReader::endDirectReading()
{
    if (!m_directReading)
        return;
    m_directReading = false;
    m_buffer->seek(m_directPosition);
}

} // namespace quarn::shared
