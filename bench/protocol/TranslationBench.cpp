// The server side of the protocol per packet: translating a stream of typical server
// messages and dispatching each through the message queue, whose every typed signal has a
// slot; and the cost of the dispatch chain for the first and the last payload it tests.

#include "protobuf/server_skillwheel.pb.h"
#include "protocol/ServerMessageSignalChain.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"

#include "../../tests/protocol/ServerMessageFixtures.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using namespace quarn::protobuf::protocol;
using namespace quarn::protocol;

QByteArray fromHex(const std::string& hex)
{
    std::string digits;
    std::copy_if(hex.begin(), hex.end(), std::back_inserter(digits), [](char c) { return c != ' '; });
    return QByteArray::fromHex(QByteArray::fromStdString(digits));
}

// A plain ground object on every field and a second object on every seventh one.
std::string groundFields(int count)
{
    std::string hex;
    for (int field = 0; field < count; ++field)
        hex += field % 7 == 0 ? "B80B B90B 00FF " : "B80B 00FF ";
    return hex;
}

// What a session receives while walking about: the whole map once, then columns scrolling in
// and out, creatures moving and changing, the player's data and effects.
QByteArray typicalStream()
{
    using namespace quarn::protocol::fixtures;
    std::string hex = "64 6400 6400 07 " + groundFields(18 * 14 * 8);
    hex += "6A 6400 6500 07 01 6200 " + KnownCreature;
    for (int step = 0; step < 8; ++step) {
        hex += "68 " + groundFields(14 * 8) + "66 " + groundFields(14 * 8);
        for (int creature = 0; creature < 4; ++creature)
            hex += CreatureMove + CreatureSpeed + CreatureHealth;
        hex += GraphicalEffects;
    }
    hex += PlayerDataCurrent + PlayerDataCurrent + SurfaceFullMap + EmptyLeftColumn;
    return fromHex(hex);
}

// A queue whose every typed signal reaches an empty slot, as in a session where every
// feature listens.
void connectEverySignal(TProtocolMessageQueue& queue, QObject& context)
{
#define QUARN_CONNECT_SIGNAL(Payload, signal)                                                                          \
    QObject::connect(&queue, &TProtocolMessageQueue::signal, &context, [](const Payload&) {});
    QUARN_SERVER_MESSAGE_SIGNALS(QUARN_CONNECT_SIGNAL)
#undef QUARN_CONNECT_SIGNAL
}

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
