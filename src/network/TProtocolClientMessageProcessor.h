#pragma once
// Turns one outgoing client message into a packet: its bytes in the game protocol, whether
// it goes plain (the two logins) or XTEA-encrypted, and the connections it goes to.

#include "network/TGameserverNetworkPacket.h"

#include <memory>

namespace quarn::network {
class TUnencryptedRawMessageStream;
}

namespace quarn::protobuf::protocol {
class GameclientMessage;
}

namespace quarn::protocol {

class TProtobufClientMessageTranslator;

class TProtocolClientMessageProcessor {
public:
    // The translator writes into `rawMessageStream`.
    TProtocolClientMessageProcessor(std::shared_ptr<TProtobufClientMessageTranslator> translator,
        std::shared_ptr<network::TUnencryptedRawMessageStream> rawMessageStream);
    virtual ~TProtocolClientMessageProcessor();

    // The stream is empty again afterwards, also when the translator refuses the message
    // (its exception is passed on): a half-written message never prefixes the next one.
    virtual network::TGameserverNetworkPacket processClientMessage(
        const std::shared_ptr<protobuf::protocol::GameclientMessage>& message);

private:
    QByteArray takeWrittenBytes();

    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    std::shared_ptr<network::TUnencryptedRawMessageStream> m_pRawMessageStream;
};

} // namespace quarn::protocol
