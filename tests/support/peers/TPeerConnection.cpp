/*
 * Collects a client's bytes in a pending buffer, takes the first text line off it once, and cuts
 * the rest into frames as they become complete.
 */
#include "support/peers/TPeerConnection.h"

namespace quarn::testsupport::peers {

TPeerConnection::TPeerConnection(QTcpSocket* socket, bool protectedPort, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_protectedPort(protectedPort)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &TPeerConnection::onReadyRead);
    // Bytes that came before the connect raise no new readyRead, so they are read here. Signals
    // sent now find no listener yet; a later user must check hasFirstLine() and receivedFrames().
    onReadyRead();
}

bool TPeerConnection::isOpen() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void TPeerConnection::write(const QByteArray& bytes)
{
    m_socket->write(bytes);
    m_socket->flush();
}

void TPeerConnection::drop()
{
    m_socket->abort();
}

void TPeerConnection::close()
{
    m_socket->disconnectFromHost();
}

void TPeerConnection::onReadyRead()
{
    const QByteArray bytes = m_socket->readAll();
    m_receivedBytes += bytes;
    m_pending += bytes;
    if (!m_hasFirstLine) {
        const int end = m_pending.indexOf('\n');
        if (end < 0)
            return;
        m_firstLine = m_pending.left(end);
        m_hasFirstLine = true;
        m_pending.remove(0, end + 1);
        emit firstLineReceived();
    }
    const QList<TPeerFrame> frames = takeFrames(m_pending);
    m_frames += frames;
    // One signal covers all frames of this read, so listeners must keep their own position in the
    // list.
    if (!frames.isEmpty())
        emit frameReceived();
}

} // namespace quarn::testsupport::peers
