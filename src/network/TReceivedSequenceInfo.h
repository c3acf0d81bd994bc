#pragma once
// What the decoded messages of one packet number told the sequence flow: how
// many connection pings they held and whether a later packet has been decoded.

#include "network/NetworkTypes.h"

namespace quarn::network {

struct TReceivedSequenceInfo {
    TPacketSequenceNumber m_SequenceNumber = 0;
    uint32_t m_PingCount = 0;
    // A message with a higher number has been decoded since.
    bool m_Superseded = false;
};

} // namespace quarn::network
