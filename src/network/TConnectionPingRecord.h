#pragma once
// One encrypted packet taken from the sequence flow's queue (duplicates too):
// which connection delivered it, so the connection pings inside it are answered
// on that connection.

#include "network/NetworkTypes.h"

namespace quarn::network {

struct TConnectionPingRecord {
    EConnectionType m_ConnectionType = EConnectionType::Primary;
    TPacketSequenceNumber m_SequenceNumber = 0;
    // Connection pings already asked for on this connection for this number.
    uint32_t m_ConnectionPingsSent = 0;
};

} // namespace quarn::network
