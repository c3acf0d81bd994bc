/*
 * Checks that the request slots of TProtocolMessageQueue wrap a payload in a message of the right
 * type and hand it on in call order. Each test builds a queue, attaches a THandedOn that records
 * two of its signals, calls slots and compares the recorded messages. Most tests use a queue
 * without configuration, where the messages arrive during the call; one sets a lag and has to
 * wait. The last test inspects the slots through Qt's meta-object, where their names, order and
 * parameter names count.
 */
#include "ClientMessageGoldenRows.h"

#include "protocol/TProtocolMessageQueue.h"
#include "support/EventLoopWait.h"

#include <QMetaMethod>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarn::protocol::test {
namespace {

using namespace protobuf::protocol;

// The messages a queue hands on for translation, in order.
struct THandedOn {
    // The connected lambdas hold this and have no context object that would end the connection. A
    // recorder must therefore not be copied or moved in use, and no slot may be called once it is
    // gone; declaring it after the queue and using both in one scope meets this.
    explicit THandedOn(TProtocolMessageQueue& queue)
    {
        QObject::connect(&queue, &TProtocolMessageQueue::sendMessage,
            [this](std::shared_ptr<GameclientMessage> message) { sent.push_back(std::move(message)); });
        QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<GameclientMessage>& message) { ready.push_back(message); });
    }
    std::vector<std::shared_ptr<GameclientMessage>> sent;
    std::vector<std::shared_ptr<GameclientMessage>> ready;
};

// Returns plain ints so that tests can compare with the numeric types, in the order of arrival.
std::vector<int> typesOf(const std::vector<std::shared_ptr<GameclientMessage>>& messages)
{
    std::vector<int> types;
    for (const auto& message : messages)
        types.push_back(message->message_type());
    return types;
}

class TCountingGameAction : public input::IGameAction {
public:
    int32_t getType() const override
    {
        ++typeReads;
        return 17;
    }
    // Mutable because getType is const but has to count its calls.
    mutable int typeReads = 0;
};

TEST(ClientRequestSlots, AttackIsEnqueuedAsType161WithACopyOfThePayload)
{
    TProtocolMessageQueue queue(nullptr);
    THandedOn handedOn(queue);
    GameclientMessageAttack attack;
    attack.set_creature_id(300);
    attack.set_second_creature_id(7);
    queue.sendAttack(attack);
    // Changing the payload after the call shows that the queue took a copy: the message must still
    // hold 300.
    attack.set_creature_id(999);

    ASSERT_EQ(handedOn.ready.size(), 1u);
    const GameclientMessage& message = *handedOn.ready.front();
    EXPECT_EQ(message.message_type(), GAMECLIENT_MESSAGE_TYPE_ATTACK);
    EXPECT_EQ(message.message_type(), 161);
    ASSERT_TRUE(message.HasExtension(GameclientMessageAttack::payload));
    EXPECT_NE(&message.GetExtension(GameclientMessageAttack::payload), &attack);
    EXPECT_EQ(message.GetExtension(GameclientMessageAttack::payload).creature_id(), 300u);
    EXPECT_EQ(message.GetExtension(GameclientMessageAttack::payload).second_creature_id(), 7u);
    ASSERT_EQ(handedOn.sent.size(), 1u);
    // Both signals deliver the same message object, not two equal ones.
    EXPECT_EQ(handedOn.sent.front(), handedOn.ready.front());

    TTranslatorUnderTest translator;
    const QByteArray written = translator.translate(handedOn.ready.front());
    ASSERT_FALSE(written.isEmpty());
    // The type is the first byte written: 0xA1 is 161. The cast matters where char is signed, as
    // the byte would otherwise compare as -95.
    EXPECT_EQ(static_cast<uint8_t>(written.at(0)), 0xA1);
}

TEST(ClientRequestSlots, GatherAllIsTheHighestType255)
{
    TProtocolMessageQueue queue(nullptr);
    THandedOn handedOn(queue);
    queue.sendGatherAll(GameclientMessageGatherAll());
    ASSERT_EQ(handedOn.ready.size(), 1u);
    EXPECT_EQ(handedOn.ready.front()->message_type(), GAMECLIENT_MESSAGE_TYPE_GATHER_ALL);
    // 255 is the largest number that fits in one byte, so no higher type could be written in a
    // single leading byte.
    EXPECT_EQ(handedOn.ready.front()->message_type(), 255);
    EXPECT_TRUE(handedOn.ready.front()->HasExtension(GameclientMessageGatherAll::payload));
}

TEST(ClientRequestSlots, IrregularSlotsUseTheTypeOfTheirPayload)
{
    TProtocolMessageQueue queue(nullptr);
    THandedOn handedOn(queue);
    queue.sendTalkMessage(GameclientMessageTalk());
    queue.sendGetChanneList(GameclientMessageGetChannels());
    queue.sendOpenTransactionDetails(GameclientMessageGetTransactionDetails());
    queue.sendSetExivaOptions(GameclientMessageUpdateExivaOptions());
    queue.sendCharacterTradeConfiguration(GameclientMessageCharacterTradeConfigurationAction());
    queue.sendTrackImbuementsMessage(GameclientMessageTrackImbuements());
    // The numbers follow the calls above: talk 150, channels 151, transaction details 201, exiva
    // options 202, trade configuration 118, track imbuements 96. Several slot names differ from
    // their payload names, so the payload decides what is expected.
    EXPECT_EQ(typesOf(handedOn.ready), (std::vector<int> { 150, 151, 201, 202, 118, 96 }));
    EXPECT_TRUE(handedOn.ready.at(3)->HasExtension(GameclientMessageUpdateExivaOptions::payload));
}

TEST(ClientRequestSlots, GameActionsEnqueueNothing)
{
    TProtocolMessageQueue queue(nullptr);
    THandedOn handedOn(queue);
    auto action = std::make_shared<TCountingGameAction>();
    queue.handleGameAction(action);
    // A null action must be accepted as well. The count of 1 below belongs to the first call
    // alone, and neither call may produce a message.
    queue.handleGameAction(nullptr);
    EXPECT_EQ(action->typeReads, 1);
    EXPECT_TRUE(handedOn.sent.empty());
    EXPECT_TRUE(handedOn.ready.empty());
}

TEST(ClientRequestSlots, RequestsKeepTheirCallOrder)
{
    TProtocolMessageQueue queue(nullptr);
    THandedOn handedOn(queue);
    GameclientMessageTalk talk;
    talk.set_text("first");
    queue.sendGoNorth(GameclientMessageGoNorth());
    queue.sendTalkMessage(talk);
    queue.sendStop(GameclientMessageStop());
    // The types 101, 150, 105 are not in ascending order, so sorting by type would be noticed.
    EXPECT_EQ(typesOf(handedOn.ready), (std::vector<int> { 101, 150, 105 }));
    EXPECT_EQ(typesOf(handedOn.sent), typesOf(handedOn.ready));
}

TEST(ClientRequestSlots, RequestsHeldBackByTheClientLagKeepTheirCallOrder)
{
    auto configuration = std::make_shared<TProtocolMessageQueueConfiguration>();
    configuration->gameclientMessageLag = std::chrono::milliseconds(5);
    TProtocolMessageQueue queue(configuration);
    THandedOn handedOn(queue);
    queue.sendRotateWest(GameclientMessageRotateWest());
    queue.sendAttack(GameclientMessageAttack());
    // With a lag, nothing may arrive during the slot calls themselves. The wait that follows lets
    // both messages come, and their order must still be that of the calls.
    EXPECT_TRUE(handedOn.ready.empty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return handedOn.ready.size() == 2; }));
    EXPECT_EQ(typesOf(handedOn.ready), (std::vector<int> { 114, 161 }));
}

TEST(ClientRequestSlots, SlotsAreReachedThroughTheMetaObjectInTheirDeclaredOrder)
{
    TProtocolMessageQueue queue(nullptr);
    THandedOn handedOn(queue);
    GameclientMessageAttack attack;
    attack.set_creature_id(5);
    // Q_ARG records the type name as it is spelled, and Qt matches it against the slot's
    // signature, so the full namespace is needed in spite of the using directive.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        &queue, "sendAttack", Q_ARG(quarn::protobuf::protocol::GameclientMessageAttack, attack)));
    ASSERT_EQ(handedOn.ready.size(), 1u);
    EXPECT_EQ(handedOn.ready.front()->GetExtension(GameclientMessageAttack::payload).creature_id(), 5u);

    const QMetaObject& meta = TProtocolMessageQueue::staticMetaObject;
    const int handleGameAction = meta.indexOfSlot(
        QMetaObject::normalizedSignature("handleGameAction(std::shared_ptr<quarn::input::IGameAction>)"));
    // indexOfSlot gives -1 for an unknown signature, and the loop below would then start at method
    // 0.
    ASSERT_GE(handleGameAction, 0);
    std::vector<std::string> names;
    // Inherited methods have lower indices, so this walk sees only what TProtocolMessageQueue
    // declares after handleGameAction. Each of these must be a public slot with one parameter.
    for (int index = handleGameAction + 1; index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << method.methodSignature().toStdString();
        EXPECT_EQ(method.access(), QMetaMethod::Public) << method.methodSignature().toStdString();
        EXPECT_EQ(method.parameterCount(), 1) << method.methodSignature().toStdString();
        names.push_back(method.name().toStdString());
    }
    // Stops the test before the fixed positions are read. A request slot added or removed changes
    // this count, and one inserted early also shifts positions 3 and 53.
    ASSERT_EQ(names.size(), 153u);
    EXPECT_EQ(names.front(), "sendLogin");
    EXPECT_EQ(names.at(3), "sendConnectionPingBack");
    EXPECT_EQ(names.at(53), "sendAttack");
    EXPECT_EQ(names.back(), "sendTrackImbuementsMessage");
    const QMetaMethod gatherAll
        = meta.method(meta.indexOfSlot("sendGatherAll(quarn::protobuf::protocol::GameclientMessageGatherAll)"));
    // Parameter names are part of the meta-object, so renaming a slot's parameter in its
    // declaration fails here.
    EXPECT_EQ(gatherAll.parameterNames(), QList<QByteArray> { "Message" });
    const QMetaMethod talk
        = meta.method(meta.indexOfSlot("sendTalkMessage(quarn::protobuf::protocol::GameclientMessageTalk)"));
    EXPECT_EQ(talk.parameterNames(), QList<QByteArray> { "TalkMessage" });
}

} // namespace
} // namespace quarn::protocol::test
