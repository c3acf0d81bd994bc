#pragma once
// Reads the typed binary fields of the game protocol and of session dumps from
// a QIODevice; every read either returns a whole value or throws without
// consuming anything.

#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <memory>

class QBuffer;
class QTcpSocket;

namespace quarn::shared {

class TIODeviceReader {
public:
    TIODeviceReader(QDataStream::ByteOrder byteOrder, std::shared_ptr<QIODevice> device);
    // Closes the device only when this reader opened it.
    virtual ~TIODeviceReader();

    virtual bool isOpen() const;
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();

    virtual quint8 readUInt8();
    virtual quint8 peekUInt8();
    virtual quint16 readUInt16();
    virtual quint32 readUInt32();
    virtual quint64 readUInt64();
    virtual qint8 readInt8();
    virtual qint16 readInt16();
    virtual qint32 readInt32();
    virtual qint64 readInt64();
    // Latin-1 text behind a uint8 or uint16 length.
    virtual QString readString8();
    virtual QString readString16();
    virtual QByteArray readBytes(quint32 count);
    virtual QByteArray peekBytes(quint32 count);
    virtual bool readBool();
    // A precision byte p and a raw uint32 r: (r - 2147483647) / 10^p.
    virtual double readDouble();

    virtual qint64 bytesAvailable() const;
    virtual bool hasBytesAvailable(quint32 count) const;
    virtual bool seek(quint32 position);
    // Drops the bytes up to `position`; throws when that lies behind the current position.
    virtual void skipTo(quint32 position);
    virtual qint64 pos() const;
    virtual qint64 size() const;
    // Throws std::runtime_error when `count` bytes cannot be read now.
    virtual void ensureAvailable(quint32 count) const;

    // While on, reads from an in-memory buffer take its bytes in place behind a position of the
    // reader's own, without a device call per value; turning it off hands the position back to
    // the buffer. The buffer must not change meanwhile. Returns false, and does nothing, when the
    // device is no readable buffer or direct reading is already on.
    bool beginDirectReading();
    void endDirectReading();

private:
    template <typename T> T readValue();
    [[noreturn]] void throwNotAvailable(quint32 count) const;
    // Takes the buffer's bytes and position again after a device call.
    void reloadDirectReading();

    std::shared_ptr<QIODevice> m_device;
    std::shared_ptr<QDataStream> m_stream;
    // The device when it is a game-server socket, looked up once: reads from it need it connected.
    const QTcpSocket* m_socket;
    // The device when it is an in-memory buffer (the message stream): its bytes are read in place.
    QBuffer* m_buffer;
    bool m_openedHere = false;
    bool m_directReading = false;
    const char* m_directData = nullptr;
    qint64 m_directSize = 0;
    qint64 m_directPosition = 0;
};

} // namespace quarn::shared
