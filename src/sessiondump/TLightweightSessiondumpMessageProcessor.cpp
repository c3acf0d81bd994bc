/*
 * Reads a message's header and calls the callback with a function that fetches the body on demand,
 * so bodies nobody asks for are not read.
 */
#include "sessiondump/TLightweightSessiondumpMessageProcessor.h"

#include "sessiondump/TSessiondumpMessageReader.h"

namespace quarn::sessiondump {

TLightweightSessiondumpMessageProcessor::TLightweightSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> messageReader, TCallback callback)
    : TSessiondumpMessageProcessor(std::move(messageReader), nullptr)
    , m_callback(std::move(callback))
{
}

TLightweightSessiondumpMessageProcessor::~TLightweightSessiondumpMessageProcessor() = default;

void TLightweightSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo& packetInfo)
{
    const TSessiondumpMessageInfo message = readHeaderWithinPacket(packetInfo);
    const auto reader = m_messageReader;
    const TMessageRawBytesReaderFunction readRawBytes = [reader] { return reader->readBody(); };
    m_callback(packetInfo, message, readRawBytes);
    // Moves on to the end of the message whether or not the callback fetched the body, so the next
    // header is read from the right place.
    m_messageReader->skipToEnd();
}

QByteArray TLightweightSessiondumpMessageProcessor::rawBytes()
{
    return {};
}

} // namespace quarn::sessiondump
