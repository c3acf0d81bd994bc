#pragma once
// Reads the header of the next packet of a session dump and tells whether the packet's
// messages have all arrived, so playback touches a packet only once it is complete.

#include "sessiondump/TSessiondumpPacketInfo.h"

#include <memory>

namespace quarn::shared {
class TIODeviceReader;
}

namespace quarn::sessiondump {

class TSessiondumpPacketReader {
public:
    explicit TSessiondumpPacketReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual ~TSessiondumpPacketReader();

    virtual bool isHeaderRead() const;
    // Reads nothing while fewer than the header's 10 bytes are there. Throws std::runtime_error
    // on a wrong signature or type, and on a length that cannot hold the packet's own header.
    virtual void readHeader();
    virtual TSessiondumpPacketInfo headerInfo() const;
    // Drops the rest of the packet and forgets its header.
    virtual void skipToEnd();
    virtual bool isAtEnd() const;
    virtual bool isPayloadAvailable() const;
    virtual void reset();

private:
    std::shared_ptr<shared::TIODeviceReader> m_device;
    TSessiondumpPacketInfo m_header;
};

} // namespace quarn::sessiondump
