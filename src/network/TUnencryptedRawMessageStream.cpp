/*
 * QBuffer has one position for reading and writing, so appending must save and restore it.
 */
#include "network/TUnencryptedRawMessageStream.h"

namespace quarn::network {

TUnencryptedRawMessageStream::TUnencryptedRawMessageStream()
{
    open(QIODevice::ReadWrite);
}

TUnencryptedRawMessageStream::~TUnencryptedRawMessageStream() = default;

void TUnencryptedRawMessageStream::appendData(const QByteArray& data)
{
    const qint64 readPosition = pos();
    seek(size());
    write(data);
    seek(readPosition);
}

void TUnencryptedRawMessageStream::discardReadData()
{
    const qint64 readPosition = pos();
    // With 10 bytes held and 4 read, 6 remain, and position 0 is then the first unread one.
    buffer().remove(0, static_cast<int>(readPosition));
    seek(0);
}

QByteArray TUnencryptedRawMessageStream::readAllData()
{
    return readAll();
}

} // namespace quarn::network
