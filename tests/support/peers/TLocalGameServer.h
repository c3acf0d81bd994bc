#pragma once
// A game server on 127.0.0.1 inside the test process, for tests of the client's
// game-server connection: a protected and an unprotected port, each of which can
// refuse connections, every accepted connection kept for the test to script.

#include "support/peers/TPeerConnection.h"

#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

namespace quarn::testsupport::peers {

class TLocalGameServer : public QObject {
    Q_OBJECT

public:
    // A port of 0 takes any free port.
    explicit TLocalGameServer(QObject* parent = nullptr, quint16 protectedPort = 0, quint16 unprotectedPort = 0);

    // "tcp://127.0.0.1:<port>" of the protected or the unprotected port.
    QUrl url(bool protectedPort) const;
    // Stops accepting on that port: new connections to it are refused. The port number stays.
    void refuse(bool protectedPort);
    // Accepts on that port again, under the same port number.
    void accept(bool protectedPort);
    // Every accepted connection, in the order of acceptance.
    const QList<TPeerConnection*>& connections() const { return m_connections; }
    TPeerConnection* lastConnection() const;

signals:
    void connectionAccepted(quarn::testsupport::peers::TPeerConnection* connection);

private:
    void onNewConnection(QTcpServer* server, bool protectedPort);

    QTcpServer m_protectedServer;
    QTcpServer m_unprotectedServer;
    quint16 m_protectedPort = 0;
    quint16 m_unprotectedPort = 0;
    QList<TPeerConnection*> m_connections;
};

} // namespace quarn::testsupport::peers
