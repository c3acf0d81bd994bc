#pragma once
// Makes the readers and processors of session dumps, and the whole chain that plays a dump
// into a protocol message queue.

#include <memory>

namespace quarn::protocol {
class TProtocolServerMessageProcessor;
}
namespace quarn::shared {
class TIODeviceReader;
}

namespace quarn::sessiondump {

class TSessiondumpMessageProcessor;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketProcessor;
class TSessiondumpPacketReader;
class TSessiondumpProcessor;
class TSessiondumpReader;

// Must itself be held by a std::shared_ptr: the readers it makes keep it.
class TSessiondumpFactory : public std::enable_shared_from_this<TSessiondumpFactory> {
public:
    TSessiondumpFactory();
    virtual ~TSessiondumpFactory();

    virtual std::shared_ptr<TSessiondumpMetadataReader> createMetadataReader(
        std::shared_ptr<shared::TIODeviceReader> device);
    virtual std::shared_ptr<TSessiondumpPacketReader> createPacketReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual std::shared_ptr<TSessiondumpMessageReader> createMessageReader(
        std::shared_ptr<shared::TIODeviceReader> device);
    // Throws std::bad_weak_ptr when the factory is not held by a shared pointer.
    virtual std::shared_ptr<TSessiondumpReader> createReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual std::shared_ptr<TSessiondumpMessageProcessor> createMessageProcessor(
        std::shared_ptr<TSessiondumpMessageReader> messageReader,
        std::shared_ptr<protocol::TProtocolServerMessageProcessor> handler);
    virtual std::shared_ptr<TSessiondumpPacketProcessor> createPacketProcessor(
        std::shared_ptr<TSessiondumpPacketReader> packetReader,
        std::shared_ptr<TSessiondumpMessageProcessor> messageProcessor);
    // A reader on the device and the processors over its readers, feeding `handler`.
    virtual std::shared_ptr<TSessiondumpProcessor> createProcessor(
        std::shared_ptr<shared::TIODeviceReader> device, std::shared_ptr<protocol::TProtocolServerMessageProcessor> handler);
};

} // namespace quarn::sessiondump
