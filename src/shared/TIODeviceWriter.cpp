#include "shared/TIODeviceWriter.h"

#include <stdexcept>

namespace quarn::shared {

namespace {
QByteArray latin1WithLengthCheck(const QString& text, int maximumLength)
{
    if (text.size() > maximumLength)
        throw std::runtime_error(QString("string of %1 characters does not fit a length field of at most %2")
                                     .arg(text.size())
                                     .arg(maximumLength)
                                     .toStdString());
    return text.toLatin1();
}
} // namespace

TIODeviceWriter::TIODeviceWriter(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> device)
    : m_device(std::move(device))
    , m_stream(std::make_shared<QDataStream>(m_device.get()))
{
    m_stream->setByteOrder(byteOrder);
}

TIODeviceWriter::~TIODeviceWriter()
{
    if (m_device && m_openedHere && m_device->isOpen())
        m_device->close();
}

bool TIODeviceWriter::isOpen() const
{
    return m_device->isOpen();
}

bool TIODeviceWriter::open(QIODevice::OpenMode mode)
{
    m_openedHere = true;
    return m_device->open(mode);
}

void TIODeviceWriter::close()
{
    m_device->close();
}

void TIODeviceWriter::checkWritten()
{
    if (m_stream->status() == QDataStream::Ok)
        return;
    m_stream->resetStatus();
    throw std::runtime_error(QString("write to device failed: %1").arg(m_device->errorString()).toStdString());
}

template <typename T> void TIODeviceWriter::writeValue(T value)
{
    *m_stream << value;
    checkWritten();
}

void TIODeviceWriter::writeUInt8(quint8 value)
{
    writeValue(value);
}

void TIODeviceWriter::writeUInt16(quint16 value)
{
    writeValue(value);
}

void TIODeviceWriter::writeUInt32(quint32 value)
{
    writeValue(value);
}

void TIODeviceWriter::writeUInt64(quint64 value)
{
    writeValue(value);
}

void TIODeviceWriter::writeString8(const QString& text)
{
    const QByteArray bytes = latin1WithLengthCheck(text, 0xFF);
    writeUInt8(static_cast<quint8>(bytes.size()));
    writeBytes(bytes);
}

void TIODeviceWriter::writeString16(const QString& text)
{
    const QByteArray bytes = latin1WithLengthCheck(text, 0xFFFF);
    writeUInt16(static_cast<quint16>(bytes.size()));
    writeBytes(bytes);
}

void TIODeviceWriter::writeBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_stream->writeRawData(bytes.constData(), bytes.size()) != bytes.size())
        m_stream->setStatus(QDataStream::WriteFailed);
    checkWritten();
}

void TIODeviceWriter::writeBool(bool value)
{
    writeUInt8(value ? 1 : 0);
}

qint64 TIODeviceWriter::pos() const
{
    return m_device->pos();
}

qint64 TIODeviceWriter::size() const
{
    return m_device->size();
}

} // namespace quarn::shared
