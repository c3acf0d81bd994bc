#pragma once
// Turns one plain server packet into queued messages: appends its payload to the
// incoming message stream and decodes message after message until the packet is used
// up. A packet that fails is logged and dropped whole from the stream, so the next
// packet starts on a message boundary.

#include "network/TGameserverNetworkPacket.h"

#include <exception>
#include <memory>

namespace quarn::network {
class TUnencryptedRawMessageStream;
}

namespace quarn::protocol {

class TProtocolServerMessageProcessor;

class TProtocolServerPacketProcessor {
public:
    TProtocolServerPacketProcessor(std::shared_ptr<network::TUnencryptedRawMessageStream> rawMessageStream,
        std::shared_ptr<TProtocolServerMessageProcessor> serverMessageProcessor);

    // Decodes and queues every message of the packet. A message that cannot be read logs one
    // critical line (the reason and the packet's payload in Base64) and drops the packet's unread
    // bytes; the messages read before it have been delivered. A message that a handler refused
    // costs only itself: it is logged the same way and the rest of the packet is handled, except
    // after a refused login reply, which stops the processor as `stop` does. A packet
    // that lost any message throws one TGameserverPacketException afterwards, holding every
    // refusal and the failure that could not be read, so that the caller can end a session that
    // cannot go on without one of them, whatever else the packet held.
    void processPacket(const network::TGameserverNetworkPacket& packet);
    // Set when the session logs out or disconnects, also from a handler inside processPacket:
    // the rest of the packet and every later packet are ignored.
    void stop() { m_Stopped = true; }
    bool isStopped() const { return m_Stopped; }

private:
    static void logFailure(const std::exception& error, const network::TGameserverNetworkPacket& packet);

    std::shared_ptr<network::TUnencryptedRawMessageStream> m_pRawMessageStream;
    std::shared_ptr<TProtocolServerMessageProcessor> m_pServerMessageProcessor;
    bool m_Stopped = false;
};

} // namespace quarn::protocol
