/*
 * Listens on two loopback ports and wraps each accepted socket in a TPeerConnection that records
 * which port it came through. Both listeners feed the same handler, so the connection list is
 * shared and ordered across the ports. The port numbers are remembered apart from the listeners,
 * which lets a port be closed and opened again under the same address.
 */
#include "support/peers/TLocalGameServer.h"

#include <stdexcept>

namespace quarn::testsupport::peers {

TLocalGameServer::TLocalGameServer(QObject* parent, quint16 protectedPort, quint16 unprotectedPort)
    : QObject(parent)
{
    if (!m_protectedServer.listen(QHostAddress::LocalHost, protectedPort)
        || !m_unprotectedServer.listen(QHostAddress::LocalHost, unprotectedPort))
        throw std::runtime_error("the local game server cannot listen on 127.0.0.1");
    // Read after listening, since a requested port of 0 has its real number by then. A closed
    // QTcpServer reports 0, so url() and accept() depend on these copies.
    m_protectedPort = m_protectedServer.serverPort();
    m_unprotectedPort = m_unprotectedServer.serverPort();
    connect(&m_protectedServer, &QTcpServer::newConnection, this,
        [this]() { onNewConnection(&m_protectedServer, true); });
    connect(&m_unprotectedServer, &QTcpServer::newConnection, this,
        [this]() { onNewConnection(&m_unprotectedServer, false); });
}

QUrl TLocalGameServer::url(bool protectedPort) const
{
    return QUrl(QString("tcp://127.0.0.1:%1").arg(protectedPort ? m_protectedPort : m_unprotectedPort));
}

// Closes the listener alone; connections already in the list stay open.
void TLocalGameServer::refuse(bool protectedPort)
{
    (protectedPort ? m_protectedServer : m_unprotectedServer).close();
}

void TLocalGameServer::accept(bool protectedPort)
{
    QTcpServer& server = protectedPort ? m_protectedServer : m_unprotectedServer;
    if (!server.isListening() && !server.listen(QHostAddress::LocalHost, protectedPort ? m_protectedPort : m_unprotectedPort))
        throw std::runtime_error("the local game server cannot listen on its port again");
}

TPeerConnection* TLocalGameServer::lastConnection() const
{
    return m_connections.isEmpty() ? nullptr : m_connections.last();
}

void TLocalGameServer::onNewConnection(QTcpServer* server, bool protectedPort)
{
    // One signal can stand for several waiting sockets, so the queue is drained until it returns
    // null.
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        // The server is the parent, so the pointers in the list stay valid until the server goes,
        // even after a disconnect.
        auto* connection = new TPeerConnection(socket, protectedPort, this);
        // Appended before the signal, so a slot already finds it through lastConnection().
        m_connections.append(connection);
        emit connectionAccepted(connection);
    }
}

} // namespace quarn::testsupport::peers
