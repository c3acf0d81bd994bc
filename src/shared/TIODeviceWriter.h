#pragma once
// Writes the typed binary fields of the game protocol and of session dumps to a
// QIODevice. A failed device write and a string too long for its length field
// throw std::runtime_error instead of leaving a corrupt field behind.

#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <memory>

namespace quarn::shared {

class TIODeviceWriter {
public:
    TIODeviceWriter(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> device);
    // Closes the device only when this writer opened it.
    virtual ~TIODeviceWriter();

    virtual bool isOpen() const;
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();

    virtual void writeUInt8(quint8 value);
    virtual void writeUInt16(quint16 value);
    virtual void writeUInt32(quint32 value);
    virtual void writeUInt64(quint64 value);
    // Latin-1 text behind a uint8 or uint16 length; characters outside Latin-1 become '?'.
    virtual void writeString8(const QString& text);
    virtual void writeString16(const QString& text);
    virtual void writeBytes(const QByteArray& bytes);
    virtual void writeBool(bool value);
    virtual qint64 pos() const;
    virtual qint64 size() const;

private:
    template <typename T> void writeValue(T value);
    void checkWritten();

    std::shared_ptr<QIODevice> m_device;
    std::shared_ptr<QDataStream> m_stream;
    bool m_openedHere = false;
};

} // namespace quarn::shared
