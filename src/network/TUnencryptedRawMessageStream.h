#pragma once
// The plain message bytes between the packet layer and the message translators:
// payloads are appended at the end while messages are read from a position that
// lags behind it.

#include <QBuffer>
#include <QByteArray>

namespace quarn::network {

class TUnencryptedRawMessageStream : public QBuffer {
    Q_OBJECT

public:
    // Opened read-write.
    TUnencryptedRawMessageStream();
    ~TUnencryptedRawMessageStream() override;

    // Writes at the end and keeps the read position where it was.
    virtual void appendData(const QByteArray& data);
    // Drops the bytes before the read position and reads from the start again.
    virtual void discardReadData();
    virtual QByteArray readAllData();
};

} // namespace quarn::network
