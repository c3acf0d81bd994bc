#pragma once
// What the network tests share: a client packet connection on a real socket,
// the records of what it emitted, and the log lines written meanwhile.

#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverTCPConnection.h"

#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <memory>
#include <vector>

namespace quarn::network::test {

// A client connection as the game session builds it: socket, TCP connection, packet connection.
struct TClientConnection {
    TClientConnection();

    std::shared_ptr<QTcpSocket> socket;
    std::shared_ptr<TGameserverTCPConnection> tcp;
    std::shared_ptr<TGameserverNetworkPacketConnection> packets;
    std::vector<TGameserverNetworkPacket> received;
    QStringList errors;
    QStringList protocolErrors;
    int readyReads = 0;
    int disconnects = 0;
};

// Records the messages of Qt's logging while it exists.
class TLogCapture {
public:
    TLogCapture();
    ~TLogCapture();

    QStringList lines(QtMsgType type) const;

private:
    QtMessageHandler m_previous;
};

} // namespace quarn::network::test
