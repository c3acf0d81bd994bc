#pragma once
// The live session's receive step for each packet the sequence flow passes on: decrypt
// and inflate it, then decode and dispatch its messages. It is the one place where the
// faults of received data stop: a fault of the byte stream ends the connection, a fault of
// one message drops the rest of its packet only (the login reply excepted).

#include "network/TGameserverNetworkPacket.h"

#include <memory>

namespace quarn::protocol {
class TProtocolServerPacketProcessor;
}

namespace quarn::network {

class TGameserverDualConnection;
class TGameserverNetworkPacketRawDataProcessor;

class TServerPacketForwarder {
public:
    TServerPacketForwarder(std::shared_ptr<TGameserverNetworkPacketRawDataProcessor> rawDataProcessor,
        std::shared_ptr<protocol::TProtocolServerPacketProcessor> serverPacketProcessor,
        std::shared_ptr<TGameserverDualConnection> dualConnection);

    // Works on a copy of the packet. A packet that cannot be decrypted or inflated closes the
    // dual connection with the reason (error and disconnected follow once) and every later
    // packet is ignored; a message that cannot be decoded or handled has been logged and its
    // packet's remaining bytes dropped by the packet processor, and the next packet goes on;
    // only a login reply that cannot be taken in closes the connection the same way, whatever
    // else its packet lost before or after it.
    void operator()(const TGameserverNetworkPacket& packet);

private:
    std::shared_ptr<TGameserverNetworkPacketRawDataProcessor> m_pRawDataProcessor;
    std::shared_ptr<protocol::TProtocolServerPacketProcessor> m_pServerPacketProcessor;
    std::shared_ptr<TGameserverDualConnection> m_pDualConnection;
    // Packets passed on after a transport fault belong to a stream that was given up.
    bool m_StreamBroken = false;
};

} // namespace quarn::network
