/*
 * Relays the events of a shared socket as its own signals and sends the stored first line on
 * connecting. It does not open the connection itself; setConnectionTarget only stores values and
 * must run before the socket connects.
 */
#include "network/TGameserverTCPConnection.h"

#include <QTcpSocket>

namespace quarn::network {

TGameserverTCPConnection::TGameserverTCPConnection(std::shared_ptr<QTcpSocket> socket)
    : m_pSocket(std::move(socket))
{
    QObject::connect(m_pSocket.get(), &QTcpSocket::connected, this, &TGameserverTCPConnection::onConnected);
    QObject::connect(m_pSocket.get(), &QTcpSocket::disconnected, this, &TGameserverTCPConnection::disconnected);
    QObject::connect(m_pSocket.get(), &QAbstractSocket::errorOccurred, this,
        &TGameserverTCPConnection::onError);
    QObject::connect(m_pSocket.get(), &QTcpSocket::readyRead, this, &TGameserverTCPConnection::onReadyRead);
}

TGameserverTCPConnection::~TGameserverTCPConnection() = default;

std::shared_ptr<QTcpSocket> TGameserverTCPConnection::socket() const
{
    return m_pSocket;
}

void TGameserverTCPConnection::setConnectionTarget(const QUrl& url, const QString& firstLine)
{
    m_Url = url;
    m_FirstLine = firstLine;
}

QUrl TGameserverTCPConnection::url() const
{
    return m_Url;
}

void TGameserverTCPConnection::onConnected()
{
    // Turns off Nagle's algorithm, so small packets are not held back to be merged.
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
    emit connected();
    // Anything a directly connected slot of connected() writes to the socket goes out ahead of
    // this line.
    m_pSocket->write(m_FirstLine.toLocal8Bit() + '\n');
}

void TGameserverTCPConnection::onError(QAbstractSocket::SocketError)
{
    emit error(m_pSocket->errorString());
}

void TGameserverTCPConnection::onReadyRead()
{
    emit readyRead();
}

} // namespace quarn::network
