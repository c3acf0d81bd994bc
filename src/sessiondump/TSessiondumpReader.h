#pragma once
// Opens a session dump and reads its header, holding the header, packet and message readers
// that all share the dump's one stream.

#include "sessiondump/TSessiondumpMetadata.h"

#include <memory>

namespace quarn::shared {
class TIODeviceReader;
}

namespace quarn::sessiondump {

class TSessiondumpFactory;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;

class TSessiondumpReader {
public:
    enum EState : int {
        Closed = 0,
        Open = 1,
        HeaderRead = 2,
    };

    TSessiondumpReader(std::shared_ptr<shared::TIODeviceReader> device, std::shared_ptr<TSessiondumpFactory> factory);
    virtual ~TSessiondumpReader();

    // Opens the device for reading unless it is open already.
    virtual void open();
    virtual void close();
    // One byte or none is left.
    virtual bool isAtEnd() const;
    virtual int state() const;
    // Opens when closed and reads what has arrived of the header; the header as far as read.
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpMetadataReader> metadataReader() const;
    virtual std::shared_ptr<TSessiondumpPacketReader> packetReader() const;
    virtual std::shared_ptr<TSessiondumpMessageReader> messageReader() const;

private:
    std::shared_ptr<shared::TIODeviceReader> m_device;
    std::shared_ptr<TSessiondumpFactory> m_factory;
    std::shared_ptr<TSessiondumpMetadataReader> m_metadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_packetReader;
    std::shared_ptr<TSessiondumpMessageReader> m_messageReader;
    int m_state = Closed;
};

} // namespace quarn::sessiondump
