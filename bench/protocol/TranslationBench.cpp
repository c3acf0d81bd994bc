// The server side of the protocol per packet: translating a stream of typical server
// messages and dispatching each through the message queue, whose every typed signal has a
// slot; and the cost of the dispatch chain for the first and the last payload it tests.

#include "protobuf/server_skillwheel.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"

#include "TypicalServerStream.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using namespace quarn::protobuf::protocol;
using namespace quarn::protocol;
using namespace quarn::protocol::bench;

// A translator over an in-memory stream that starts again from its first byte on each pass.
struct TStreamTranslation {
    TStreamTranslation()
        : buffer(std::make_shared<QBuffer>())
        , translator(std::make_shared<TProtocolReader>(
                         std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, buffer)),
              quarn::appearances::TSpecialAppearancesForProtocolParsing())
    {
    }

    void startOver(const QByteArray& stream)
    {
        buffer->close();
        buffer->setData(stream);
        buffer->open(QIODevice::ReadOnly);
    }

    std::shared_ptr<QBuffer> buffer;
    TProtobufServerMessageTranslator translator;
};

template <bool dispatch> void BM_TypicalStream(benchmark::State& state)
{
    const QByteArray stream = typicalStream();
    TStreamTranslation translation;
    TProtocolMessageQueue queue(nullptr);
    QObject context;
    connectEverySignal(queue, context);
    int64_t messages = 0;
    for (auto _ : state) {
        translation.startOver(stream);
        while (!translation.buffer->atEnd()) {
            auto message = translation.translator.readServerMessage();
            if (dispatch)
                queue.enqueueGameserverMessage(std::move(message));
            benchmark::DoNotOptimize(message);
            ++messages;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.SetItemsProcessed(messages);
}

template <typename Payload> void BM_DispatchOnePayload(benchmark::State& state)
{
    TProtocolMessageQueue queue(nullptr);
    QObject context;
    connectEverySignal(queue, context);
    auto message = std::make_shared<GameserverMessage>();
    message->MutableExtension(Payload::payload);
    for (auto _ : state)
        queue.enqueueGameserverMessage(message);
    state.SetItemsProcessed(int64_t(state.iterations()));
}

} // namespace

// Translation and dispatch, and translation alone.
BENCHMARK_TEMPLATE(BM_TypicalStream, true);
BENCHMARK_TEMPLATE(BM_TypicalStream, false);
// The first and the last payload of the chain of presence tests.
BENCHMARK_TEMPLATE(BM_DispatchOnePayload, GameserverMessagePing);
BENCHMARK_TEMPLATE(BM_DispatchOnePayload, GameserverMessageImbuementDurations);
