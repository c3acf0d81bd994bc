#pragma once
// Plays the packets of a session dump one at a time: tells whether the next packet has fully
// arrived and hands each of its messages to the message processor.

#include "sessiondump/TSessiondumpPacketInfo.h"

#include <memory>

namespace quarn::sessiondump {

class TSessiondumpMessageProcessor;
class TSessiondumpPacketReader;

class TSessiondumpPacketProcessor {
public:
    TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> packetReader,
        std::shared_ptr<TSessiondumpMessageProcessor> messageProcessor);
    virtual ~TSessiondumpPacketProcessor();

    // Plays every message of the packet whose header is read; throws std::runtime_error when none is.
    virtual void processPacket();
    // Reads the next packet header when none is read; true once that packet has fully arrived.
    virtual bool hasNextPacket();
    virtual bool hasMoreMessages() const;
    // The header of the packet to come; throws std::runtime_error when none is read.
    virtual TSessiondumpPacketInfo nextPacketInfo() const;
    // The packet played last; a default record before the first.
    virtual TSessiondumpPacketInfo lastPacketInfo() const;
    virtual void setMessageEncoding(int messageEncoding);

private:
    std::shared_ptr<TSessiondumpPacketReader> m_packetReader;
    std::shared_ptr<TSessiondumpMessageProcessor> m_messageProcessor;
    TSessiondumpPacketInfo m_lastPacket;
};

} // namespace quarn::sessiondump
