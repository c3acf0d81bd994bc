// The whole receive side of a live session on packets of about 16 KiB of typical server
// messages, framed, encrypted and compressed by the local game server, read from memory:
// frame -> order -> decrypt -> inflate -> translate -> dispatch (every typed signal has an
// empty slot). The stage argument adds the stages one by one, so the difference between
// neighbouring rows is one stage's share; bare XTEA decryption of the same bytes is the yardstick.

#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/TProtocolServerMessageProcessor.h"
#include "network/TProtocolServerPacketProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "shared/TCompressionHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TXteaHelper.h"
#include "support/peers/TPeerPacketEncoder.h"

#include "../protocol/TypicalServerStream.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

using namespace quarn::network;
using namespace quarn::protocol;
namespace peers = quarn::testsupport::peers;

// Shared by the encoder, the pipeline and the bare XTEA yardstick, which must all use the same
// key.
const QByteArray PipelineKey = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
// A lower bound for a cut: a packet ends at the first message boundary at or beyond 16,384 bytes,
// and only the last packet may be shorter.
constexpr int PacketTargetBytes = 16 * 1024;

// The order is that of the pipeline and matters: the stages are compared with >=, and
// pipelineArguments counts from Frame to Dispatch. A new stage belongs at its place in the flow,
// not at the end.
enum EPipelineStage { Frame = 1, Order, Decrypt, Inflate, Translate, Dispatch };

// Serves two kinds of device: the plain buffer from which packets are cut, and the message stream
// that a pipeline fills packet by packet.
std::shared_ptr<TProtobufServerMessageTranslator> translatorOn(std::shared_ptr<QIODevice> device)
{
    return std::make_shared<TProtobufServerMessageTranslator>(
        std::make_shared<TProtocolReader>(
            std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, std::move(device))),
        quarn::appearances::TSpecialAppearancesForProtocolParsing());
}

// The typical stream cut at message boundaries into packets of at least 16 KiB.
std::vector<QByteArray> packetPayloads()
{
    const QByteArray stream = quarn::protocol::bench::typicalStream();
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(stream);
    buffer->open(QIODevice::ReadOnly);
    // One translator reads the whole stream, since its map position carries over from message to
    // message.
    const auto translator = translatorOn(buffer);
    std::vector<QByteArray> payloads;
    qint64 start = 0;
    while (!buffer->atEnd()) {
        // The message itself is not wanted here; reading it moves the buffer to the next boundary.
        translator->readServerMessage();
        // If messages end at 9,000, 15,000 and 17,500, the first packet holds bytes 0 to 17,499
        // and the next starts at 17,500. The test for the end keeps the remainder, however short.
        if (buffer->pos() - start >= PacketTargetBytes || buffer->atEnd()) {
            payloads.push_back(stream.mid(static_cast<int>(start), static_cast<int>(buffer->pos() - start)));
            start = buffer->pos();
        }
    }
    return payloads;
}

// `frames` is the stream as it travels; `plainBytes` sums the payloads before compression, framing
// and encryption.
struct TFramedStream {
    QByteArray frames;
    int64_t plainBytes = 0;
};

TFramedStream framedStream(peers::EPeerCompression compression)
{
    peers::TPeerPacketEncoder encoder;
    encoder.setKey(PipelineKey);
    TFramedStream result;
    uint32_t number = 1;
    for (const QByteArray& payload : packetPayloads()) {
        result.frames += encoder.encodeFrame(number++, payload, compression);
        result.plainBytes += payload.size();
    }
    return result;
}

// One pass of the pipeline up to `stage`, made fresh for every pass: a continuous stream and
// the translator's map position start over with the session.
struct TPipeline {
    // Members are initialised in the order of their declaration, so those that take another
    // member, such as m_RawData with m_Xtea or m_PacketProcessor with m_Stream, must stay declared
    // after it.
    TPipeline(int stage, const QByteArray& frames)
        : m_Stage(stage)
        , m_Device(std::make_shared<QBuffer>())
        , m_Reader(std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, m_Device))
        , m_Xtea(std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian))
        , m_RawData(m_Xtea, std::make_shared<shared::TCompressionHelper>())
        , m_Stream(std::make_shared<TUnencryptedRawMessageStream>())
        , m_Translator(translatorOn(m_Stream))
        , m_Queue(std::make_shared<TProtocolMessageQueue>(nullptr))
        , m_PacketProcessor(m_Stream, std::make_shared<TProtocolServerMessageProcessor>(m_Translator, m_Queue, true))
    {
        m_Device->setData(frames);
        m_Device->open(QIODevice::ReadOnly);
        // m_RawData already holds this same helper, so the key set here reaches it too.
        m_Xtea->setKey(PipelineKey);
        quarn::protocol::bench::connectEverySignal(*m_Queue, m_Context);
        QObject::connect(&m_Flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
            [this](const TGameserverNetworkPacket& packet) { afterOrder(packet); });
    }

    // At stage Frame the packet ends here. From Order on it goes to the flow, whose signal calls
    // afterOrder directly, so the later stages run inside handlePacket.
    void run()
    {
        while (!m_Device->atEnd()) {
            m_Reader.readHeader();
            TGameserverNetworkPacket packet = m_Reader.takePacket();
            packet.m_EncryptionState = EPacketEncryptionState::Xtea;
            if (m_Stage >= Order)
                m_Flow.handlePacket(packet);
            else
                benchmark::DoNotOptimize(packet.m_Payload.constData());
        }
    }

    // Takes the packet by value because the stages overwrite its payload, while the signal hands
    // out a constant reference.
    void afterOrder(TGameserverNetworkPacket packet)
    {
        // Decrypt leaves the payload compressed. From Inflate on, one call does decryption, inner
        // length and inflation together, so it replaces the Decrypt branch and does not follow it.
        if (m_Stage == Decrypt)
            packet.m_Payload = m_RawData.stripInnerLength(m_RawData.decrypt(packet.m_Payload));
        else if (m_Stage >= Inflate)
            m_RawData.processIncomingPacket(packet);
        // Tested with == because m_PacketProcessor works on the same stream and translator: at
        // Dispatch it reads the messages itself, and running both branches would feed each payload
        // in twice.
        if (m_Stage == Translate) {
            m_Stream->appendData(packet.m_Payload);
            // Packets were cut at message boundaries, so reading to the end of the stream never
            // stops inside a message.
            while (!m_Stream->atEnd())
                benchmark::DoNotOptimize(m_Translator->readServerMessage());
            m_Stream->discardReadData();
        } else if (m_Stage == Dispatch) {
            m_PacketProcessor.processPacket(packet);
        }
        benchmark::DoNotOptimize(packet.m_Payload.constData());
    }

    // m_Context is declared after m_Queue and so is destroyed first, which drops the connections
    // made with it while the queue still exists.
    int m_Stage;
    std::shared_ptr<QBuffer> m_Device;
    TGameserverNetworkPacketReader m_Reader;
    std::shared_ptr<shared::TXteaHelper> m_Xtea;
    TGameserverNetworkPacketRawDataProcessor m_RawData;
    TGameserverNetworkPacketSequenceFlowProcessor m_Flow;
    std::shared_ptr<TUnencryptedRawMessageStream> m_Stream;
    std::shared_ptr<TProtobufServerMessageTranslator> m_Translator;
    std::shared_ptr<TProtocolMessageQueue> m_Queue;
    QObject m_Context;
    TProtocolServerPacketProcessor m_PacketProcessor;
};

// Bytes per second count the packet stream as it arrives (framed, encrypted, compressed).
void BM_ReceivePipeline(benchmark::State& state)
{
    const auto compression = static_cast<peers::EPeerCompression>(state.range(0));
    const int stage = static_cast<int>(state.range(1));
    const TFramedStream stream = framedStream(compression);
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that both construction and destruction fall into the paused
        // stretches; only run() is timed.
        auto pipeline = std::make_unique<TPipeline>(stage, stream.frames);
        state.ResumeTiming();
        pipeline->run();
        state.PauseTiming();
        pipeline.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.frames.size());
    // The rate is this count times the iterations, divided by the time. It shows the message data
    // delivered, whatever the compression did to the size of the frames.
    state.counters["plain_bytes_per_second"]
        = benchmark::Counter(static_cast<double>(stream.plainBytes), benchmark::Counter::kIsIterationInvariantRate);
}

// The yardstick: XTEA decryption alone of the same packet payloads.
void BM_BareXteaOfTheSameBytes(benchmark::State& state)
{
    const TFramedStream stream = framedStream(static_cast<peers::EPeerCompression>(state.range(0)));
    auto device = std::make_shared<QBuffer>();
    device->setData(stream.frames);
    device->open(QIODevice::ReadOnly);
    TGameserverNetworkPacketReader reader(std::make_shared<quarn::shared::TIODeviceReader>(QDataStream::LittleEndian, device));
    std::vector<QByteArray> payloads;
    // The frames are taken apart before timing starts, so the measured loop holds nothing but
    // decryption.
    while (!device->atEnd()) {
        reader.readHeader();
        payloads.push_back(reader.takePacket().m_Payload);
    }
    shared::TXteaHelper xtea(QDataStream::LittleEndian);
    xtea.setKey(PipelineKey);
    for (auto _ : state)
        for (const QByteArray& payload : payloads)
            benchmark::DoNotOptimize(xtea.decrypt(payload).constData());
    // Uses the size of the whole framed stream, as BM_ReceivePipeline does, so that the two rates
    // share one base although the frame headers are not decrypted here.
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.frames.size());
}

void pipelineArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({ "compression", "stage" });
    // Three compressions by six stages make 18 rows, with the stages of one compression next to
    // each other for comparison.
    for (const auto compression :
        { peers::EPeerCompression::None, peers::EPeerCompression::PerPacket, peers::EPeerCompression::ContinuousStream })
        for (int stage = Frame; stage <= Dispatch; ++stage)
            benchmark->Args({ static_cast<int64_t>(compression), stage });
}

} // namespace

BENCHMARK(BM_ReceivePipeline)->Apply(pipelineArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareXteaOfTheSameBytes)
    ->ArgName("compression")
    ->Arg(static_cast<int>(peers::EPeerCompression::None))
    ->Arg(static_cast<int>(peers::EPeerCompression::PerPacket))
    ->Arg(static_cast<int>(peers::EPeerCompression::ContinuousStream))
    ->Unit(benchmark::kMillisecond);
