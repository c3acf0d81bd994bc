/*
 * Builds the parts that read and play a dump, all over one device reader. createProcessor
 * assembles the chain from the bottom up: the reader, the message processor on its message reader,
 * the packet processor on top of that, and last the processor that joins them. It goes through the
 * virtual create methods, so an override of one of them also takes effect in the full chain.
 */
#include "sessiondump/TSessiondumpFactory.h"

#include "sessiondump/TSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpReader.h"

namespace quarn::sessiondump {

TSessiondumpFactory::TSessiondumpFactory() = default;
TSessiondumpFactory::~TSessiondumpFactory() = default;

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpFactory::createMetadataReader(
    std::shared_ptr<shared::TIODeviceReader> device)
{
    return std::make_shared<TSessiondumpMetadataReader>(std::move(device));
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpFactory::createPacketReader(
    std::shared_ptr<shared::TIODeviceReader> device)
{
    return std::make_shared<TSessiondumpPacketReader>(std::move(device));
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpFactory::createMessageReader(
    std::shared_ptr<shared::TIODeviceReader> device)
{
    return std::make_shared<TSessiondumpMessageReader>(std::move(device));
}

std::shared_ptr<TSessiondumpReader> TSessiondumpFactory::createReader(std::shared_ptr<shared::TIODeviceReader> device)
{
    // The reader receives an owning pointer to this factory, so the factory lives on while the
    // reader keeps it, even if the caller lets go.
    return std::make_shared<TSessiondumpReader>(std::move(device), shared_from_this());
}

std::shared_ptr<TSessiondumpMessageProcessor> TSessiondumpFactory::createMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> messageReader,
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> handler)
{
    return std::make_shared<TSessiondumpMessageProcessor>(std::move(messageReader), std::move(handler));
}

std::shared_ptr<TSessiondumpPacketProcessor> TSessiondumpFactory::createPacketProcessor(
    std::shared_ptr<TSessiondumpPacketReader> packetReader, std::shared_ptr<TSessiondumpMessageProcessor> messageProcessor)
{
    return std::make_shared<TSessiondumpPacketProcessor>(std::move(packetReader), std::move(messageProcessor));
}

// The message processor passes the handler no body bytes, only times and lengths, and then checks
// the stream position. The handler must therefore decode from this same device, or a server
// message would count as not consumed.
std::shared_ptr<TSessiondumpProcessor> TSessiondumpFactory::createProcessor(
    std::shared_ptr<shared::TIODeviceReader> device, std::shared_ptr<protocol::TProtocolServerMessageProcessor> handler)
{
    // The reader's own packet and message readers are the ones the processors use: they all
    // follow the one stream.
    const auto reader = createReader(std::move(device));
    // A message reader remembers the header it has read. A second one on the same device would not
    // know of it and would take body bytes for a new header.
    const auto messageProcessor = createMessageProcessor(reader->messageReader(), std::move(handler));
    const auto packetProcessor = createPacketProcessor(reader->packetReader(), messageProcessor);
    return std::make_shared<TSessiondumpProcessor>(reader, packetProcessor);
}

} // namespace quarn::sessiondump
