#pragma once
// Cuts game-server frames (u16 length, u32 header word, payload) out of a
// connection's buffered bytes without consuming anything before a header or a
// whole payload is there.

#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketHeader.h"

#include <memory>

namespace quarn::shared {
class TIODeviceReader;
}

namespace quarn::network {

class TGameserverNetworkPacketReader {
public:
    explicit TGameserverNetworkPacketReader(std::shared_ptr<quarn::shared::TIODeviceReader> deviceReader);
    virtual ~TGameserverNetworkPacketReader();

    virtual bool isHeaderRead() const;
    // Reads the header when its 6 bytes are there. A frame length below 4 cannot be
    // followed by a header word and throws std::runtime_error: the stream is lost.
    virtual void readHeader();
    virtual TGameserverNetworkPacketHeader getHeader() const;
    virtual bool isPacketReady() const;
    // Throws std::runtime_error "Packet is not ready" without a complete frame.
    virtual TGameserverNetworkPacket takePacket();
    // Forgets a half-read header, for a new connection on the same socket.
    virtual void reset();

private:
    std::shared_ptr<quarn::shared::TIODeviceReader> m_pDeviceReader;
    TGameserverNetworkPacketHeader m_Header;
};

} // namespace quarn::network
