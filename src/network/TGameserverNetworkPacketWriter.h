#pragma once
// Writes one packet as a game-server frame onto a connection's socket: u16
// length, the u32 sequence number, the payload.

#include "network/TGameserverNetworkPacket.h"

#include <memory>

namespace quarn::shared {
class TIODeviceWriter;
}

namespace quarn::network {

class TGameserverNetworkPacketWriter {
public:
    // The largest payload whose frame length still fits the u16 length field.
    static constexpr int MaximumPayloadSize = 65531;

    explicit TGameserverNetworkPacketWriter(std::shared_ptr<quarn::shared::TIODeviceWriter> deviceWriter);
    virtual ~TGameserverNetworkPacketWriter();

    // Nothing is flushed; the socket sends when control returns to the event loop.
    // A payload above MaximumPayloadSize throws std::length_error and writes nothing.
    virtual void writePacket(const TGameserverNetworkPacket& packet);

private:
    std::shared_ptr<quarn::shared::TIODeviceWriter> m_pDeviceWriter;
};

} // namespace quarn::network
