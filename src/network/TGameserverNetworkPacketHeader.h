#pragma once
// The frame header that the packet reader has taken from a connection while it
// waits for the frame's payload.

#include "network/NetworkTypes.h"

namespace quarn::network {

struct TGameserverNetworkPacketHeader {
    bool m_HeaderRead = false;
    // Bytes after the length field: 4 header bytes plus the payload.
    uint16_t m_FrameLength = 0;
    uint16_t m_PayloadLength = 0;
    TPacketSequenceNumber m_SequenceNumber = 0;
    bool m_PerPacketCompression = false;
    bool m_ContinuousStreamCompression = false;
};

} // namespace quarn::network
