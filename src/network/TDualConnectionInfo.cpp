/*
 * Answers questions about a fixed list of packet connections by asking each for its current state,
 * so nothing is cached.
 */
#include "network/TDualConnectionInfo.h"

#include "network/TGameserverNetworkPacketConnection.h"

#include <algorithm>

namespace quarn::network {

// The entries must not be null, since the methods dereference them unchecked.
TDualConnectionInfo::TDualConnectionInfo(TConnections connections)
    : m_Connections(std::move(connections))
{
}

TDualConnectionInfo::~TDualConnectionInfo() = default;

std::shared_ptr<TGameserverNetworkPacketConnection> TDualConnectionInfo::nextFreeConnection() const
{
    std::shared_ptr<TGameserverNetworkPacketConnection> free;
    for (const auto& connection : m_Connections) {
        const EPacketConnectionState state = connection->getState();
        // A login under way ends the search: if the first connection is at LoginSent and the
        // second is unconnected, the result is null. A free connection found earlier in the list
        // is still returned.
        if (state == EPacketConnectionState::ConnectionRequested || state == EPacketConnectionState::LoginSent)
            break;
        if (!free && connection->isUnconnected())
            free = connection;
    }
    return free;
}

int TDualConnectionInfo::connectedCount() const
{
    return static_cast<int>(std::count_if(m_Connections.begin(), m_Connections.end(),
        [](const auto& connection) { return connection->isConnected(); }));
}

const TDualConnectionInfo::TConnections& TDualConnectionInfo::connections() const
{
    return m_Connections;
}

} // namespace quarn::network
