#pragma once
// The live session's send step for each client message the queue releases: bytes, packet,
// encryption, destination and sequence number, then the sockets. A message the client
// cannot express is logged and dropped; the connection stays up.

#include <memory>

namespace quarn::protobuf::protocol {
class GameclientMessage;
}

namespace quarn::protocol {
class TProtocolClientMessageProcessor;
}

namespace quarn::network {

class TGameserverDualConnection;
class TGameserverNetworkPacketRawDataProcessor;

class TClientMessageSender {
public:
    TClientMessageSender(std::shared_ptr<protocol::TProtocolClientMessageProcessor> clientMessageProcessor,
        std::shared_ptr<TGameserverNetworkPacketRawDataProcessor> rawDataProcessor,
        std::shared_ptr<TGameserverDualConnection> dualConnection);

    // Dropped without a trace while no connection is in use. A message that the translator
    // or the packet writer refuses gives one critical log line; nothing of it is sent and the
    // outgoing stream is empty again.
    void operator()(const std::shared_ptr<protobuf::protocol::GameclientMessage>& message);

private:
    std::shared_ptr<protocol::TProtocolClientMessageProcessor> m_pClientMessageProcessor;
    std::shared_ptr<TGameserverNetworkPacketRawDataProcessor> m_pRawDataProcessor;
    std::shared_ptr<TGameserverDualConnection> m_pDualConnection;
};

} // namespace quarn::network
