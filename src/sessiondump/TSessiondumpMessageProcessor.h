#pragma once
// Plays one message of a session-dump packet: has the protocol's server message processor
// decode the body and queue the result, as if the message had just arrived from a server.

#include "sessiondump/TSessiondumpMessageInfo.h"
#include "sessiondump/TSessiondumpPacketInfo.h"

#include <memory>

namespace quarn::protocol {
class TProtocolServerMessageProcessor;
}

namespace quarn::sessiondump {

class TSessiondumpMessageReader;

class TSessiondumpMessageProcessor {
public:
    // `handler` may be null: the messages are then only stepped over.
    TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> messageReader,
        std::shared_ptr<protocol::TProtocolServerMessageProcessor> handler);
    virtual ~TSessiondumpMessageProcessor();

    // Plays the next message of the packet and leaves the stream after it. A message that the
    // decoder or a handler fails on is logged and dropped, and playback goes on with the next
    // one; a message that does not fit its packet, or whose body is decoded short or long,
    // throws std::runtime_error, since the stream can no longer be trusted.
    virtual void processMessage(const TSessiondumpPacketInfo& packetInfo);
    virtual void setMessageEncoding(int messageEncoding);

protected:
    // Reads the header unless one is read, and refuses a message reaching beyond its packet.
    TSessiondumpMessageInfo readHeaderWithinPacket(const TSessiondumpPacketInfo& packetInfo);

    std::shared_ptr<TSessiondumpMessageReader> m_messageReader;

private:
    void decodeMessage(const TSessiondumpMessageInfo& message);

    std::shared_ptr<protocol::TProtocolServerMessageProcessor> m_handler;
    int m_messageEncoding = 0;
};

} // namespace quarn::sessiondump
