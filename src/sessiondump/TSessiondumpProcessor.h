#pragma once
// Plays a session dump up to a point on its time line: reads the header, then hands on every
// complete packet that is due.

#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpPacketInfo.h"

#include <cstdint>
#include <memory>

namespace quarn::sessiondump {

class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketProcessor;
class TSessiondumpPacketReader;
class TSessiondumpReader;

class TSessiondumpProcessor {
public:
    TSessiondumpProcessor(
        std::shared_ptr<TSessiondumpReader> reader, std::shared_ptr<TSessiondumpPacketProcessor> packetProcessor);
    virtual ~TSessiondumpProcessor();

    // Opens the dump, reads what has arrived of its header and takes its message encoding.
    virtual void initialize();
    virtual bool isAtEnd() const;
    // Plays every complete packet whose time is not after `time` (ms on the dump's time line).
    virtual void processUntil(int64_t time);
    virtual void processNextPacket();
    // The header is read and the next packet has fully arrived.
    virtual bool hasNextPacket();
    virtual TSessiondumpPacketInfo nextPacketInfo() const;
    virtual TSessiondumpPacketInfo lastPacketInfo() const;
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpReader> reader() const;

private:
    std::shared_ptr<TSessiondumpReader> m_reader;
    std::shared_ptr<TSessiondumpMetadataReader> m_metadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_packetReader;
    std::shared_ptr<TSessiondumpMessageReader> m_messageReader;
    std::shared_ptr<TSessiondumpPacketProcessor> m_packetProcessor;
    TSessiondumpMetadata m_metadata;
};

} // namespace quarn::sessiondump
