// Writing client requests: a mix of walking, using an object, talking and creating a
// market offer, once from the payload to the bytes (envelope made and payload copied as
// the queue's send slots do) and once through the translator alone.

#include "protocol/TProtobufClientMessageTranslator.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {
using namespace quarn::protobuf::protocol;

// Keeps one in-memory device and one translator writing into it for a whole benchmark, so the
// set-up cost stays out of the timed loops. The member initializers run before the constructor's
// body, so the device already exists when it is opened and handed to the stream writer.
struct TWriter {
    TWriter()
    {
        device->open(QIODevice::WriteOnly);
        auto rsa = std::make_shared<::shared::TRsaHelper>();
        rsa->setPublicKey(::shared::RsaPublicKeyModulus);
        translator = std::make_shared<quarn::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<quarn::protocol::TProtobufObjectPositionHelper>(),
            quarn::appearances::TSpecialAppearancesForProtocolParsing(),
            std::make_shared<quarn::protocol::TProtocolWriter>(
                std::make_shared<quarn::shared::TIODeviceWriter>(QDataStream::LittleEndian, device)),
            rsa);
    }
    // Writes one message into the emptied buffer; returns the number of bytes.
    int64_t write(const std::shared_ptr<const GameclientMessage>& message)
    {
        // Emptying the byte array does not move the device's write position, so the position goes
        // back to 0 separately. If it stayed at 40 after a 40-byte message, the next one would
        // start at offset 40 and its reported size would include those 40 bytes.
        device->seek(0);
        device->buffer().resize(0);
        translator->translate(message);
        return device->buffer().size();
    }
    std::shared_ptr<QBuffer> device = std::make_shared<QBuffer>();
    std::shared_ptr<quarn::protocol::TProtobufClientMessageTranslator> translator;
};

GameclientMessageUseObject useObject()
{
    GameclientMessageUseObject payload;
    // The mutable accessors create the nested messages on the way and mark them present, so no
    // separate allocation or presence call is needed.
    auto* coordinate = payload.mutable_position()->mutable_worldmap()->mutable_coordinate();
    coordinate->set_x(32000);
    coordinate->set_y(31000);
    coordinate->set_z(7);
    payload.mutable_position()->mutable_worldmap()->set_stack_position(1);
    payload.mutable_object()->set_type_id(3031);
    return payload;
}

GameclientMessageTalk talk()
{
    GameclientMessageTalk payload;
    payload.set_mode(CHATMESSAGE_MODE_SAY);
    payload.set_text("Good morning, is the ferry to Ostwold still running today?");
    return payload;
}

GameclientMessageMarketCreate marketCreate()
{
    GameclientMessageMarketCreate payload;
    payload.set_offer_type(OFFER_TYPE_SELL);
    payload.mutable_object_type()->set_type_id(3031);
    payload.set_amount(10);
    payload.set_piece_price(1500);
    return payload;
}

// What a send slot does: a new envelope with a copy of the payload and its type.
template <class Payload> std::shared_ptr<GameclientMessage> enveloped(const Payload& payload)
{
    // The envelope's extension and its message type must name the same payload. Both come from the
    // payload's own extension identifier: its field number is cast to the type, unchecked, so a
    // new payload needs an enum value equal to that number. MutableExtension also marks the
    // extension present for a payload with no fields set, such as the walking request.
    auto message = std::make_shared<GameclientMessage>();
    message->MutableExtension(Payload::payload)->CopyFrom(payload);
    message->set_message_type(static_cast<EGameclientMessageType>(Payload::payload.number()));
    return message;
}

void BM_ClientRequestFromPayloadToBytes(benchmark::State& state)
{
    TWriter writer;
    // The payloads are built once, ahead of the loop; the timed part then holds the envelope's
    // allocation, the copy and the translation, but not the filling in of fields.
    const GameclientMessageGoNorth walk;
    const GameclientMessageUseObject use = useObject();
    const GameclientMessageTalk text = talk();
    const GameclientMessageMarketCreate offer = marketCreate();
    int64_t bytes = 0;
    for (auto _ : state) {
        bytes += writer.write(enveloped(walk));
        bytes += writer.write(enveloped(use));
        bytes += writer.write(enveloped(text));
        bytes += writer.write(enveloped(offer));
    }
    // Four messages are written per iteration, so 1000 iterations report 4000 items. The byte
    // total is already summed over the whole run and is passed on without multiplying.
    state.SetItemsProcessed(int64_t(state.iterations()) * 4);
    state.SetBytesProcessed(bytes);
}

void BM_ClientMessageTranslateOnly(benchmark::State& state)
{
    TWriter writer;
    // The envelopes are made ahead of the loop and shared as const, so each pass translates the
    // same four objects without allocating or copying an envelope.
    const std::shared_ptr<const GameclientMessage> messages[] = { enveloped(GameclientMessageGoNorth()),
        enveloped(useObject()), enveloped(talk()), enveloped(marketCreate()) };
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const auto& message : messages)
            bytes += writer.write(message);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 4);
    state.SetBytesProcessed(bytes);
}
} // namespace

BENCHMARK(BM_ClientRequestFromPayloadToBytes);
BENCHMARK(BM_ClientMessageTranslateOnly);
