#pragma once
// The packet connections of a game session, in the order the session made
// them, and which of them can take a new connection attempt.

#include <memory>
#include <vector>

namespace quarn::network {

class TGameserverNetworkPacketConnection;

class TDualConnectionInfo {
public:
    using TConnections = std::vector<std::shared_ptr<TGameserverNetworkPacketConnection>>;

    explicit TDualConnectionInfo(TConnections connections);
    virtual ~TDualConnectionInfo();

    // The first unconnected connection before any that is still in its handshake
    // (connection requested or login sent); null when there is none.
    virtual std::shared_ptr<TGameserverNetworkPacketConnection> nextFreeConnection() const;
    virtual int connectedCount() const;
    virtual const TConnections& connections() const;

private:
    TConnections m_Connections;
};

} // namespace quarn::network
