#pragma once
// Walks the messages of a session dump without decoding them: hands each message's headers
// and a way to fetch its raw bytes to a callback, for a quick look over a dump still arriving.

#include "sessiondump/TSessiondumpMessageProcessor.h"

#include <QByteArray>
#include <functional>

namespace quarn::sessiondump {

class TLightweightSessiondumpMessageProcessor : public TSessiondumpMessageProcessor {
public:
    // Returns the body of the message being handed over; valid only during the callback.
    using TMessageRawBytesReaderFunction = std::function<QByteArray()>;
    using TCallback = std::function<void(
        const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo&, const TMessageRawBytesReaderFunction&)>;

    TLightweightSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> messageReader, TCallback callback);
    ~TLightweightSessiondumpMessageProcessor() override;

    // Throws std::bad_function_call without a callback, and std::runtime_error for a message
    // reaching beyond its packet.
    void processMessage(const TSessiondumpPacketInfo& packetInfo) override;
    virtual QByteArray rawBytes();

private:
    TCallback m_callback;
};

} // namespace quarn::sessiondump
