/*
 * Sets only direction and payload, leaving the other fields at their defaults, and registers types
 * under the qualified names that signal signatures use; registering again is harmless.
 */
#include "network/TGameserverNetworkPacket.h"

namespace quarn::network {

TGameserverNetworkPacket::TGameserverNetworkPacket(int32_t direction, const QByteArray& payload)
    : m_Direction(direction)
    , m_Payload(payload)
{
}

void registerNetworkMetaTypes()
{
    qRegisterMetaType<TGameserverNetworkPacket>("quarn::network::TGameserverNetworkPacket");
    qRegisterMetaType<EConnectionType>("quarn::network::EConnectionType");
    qRegisterMetaType<EConnectionsUsed>("quarn::network::EConnectionsUsed");
}

} // namespace quarn::network
