/*
 * Sends a shared pointer to a game action through a queued connection, from one small QObject to
 * another, and checks that the same object arrives once the event loop runs.
 */
#include "input/TGameActionCreature.h"

#include "support/EventLoopWait.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace quarn::input;

namespace {

class TProducer : public QObject {
    Q_OBJECT
signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
};

class TConsumer : public QObject {
    Q_OBJECT
public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction) { received.push_back(pGameAction); }

public:
    std::vector<std::shared_ptr<IGameAction>> received;
};

TEST(GameActionMetaType, CarriesAnActionThroughAQueuedSignal)
{
    // Has to run before connect: a queued connection copies the argument into an event and needs
    // its type registered under the name used in the signature.
    registerGameActionMetaType();
    // A second call (another test, the program) changes nothing.
    registerGameActionMetaType();
    EXPECT_EQ(QMetaType::type("std::shared_ptr<quarn::input::IGameAction>"),
        qMetaTypeId<std::shared_ptr<quarn::input::IGameAction>>());

    TProducer producer;
    TConsumer consumer;
    ASSERT_TRUE(QObject::connect(&producer, SIGNAL(publishGameAction(std::shared_ptr<quarn::input::IGameAction>)),
        &consumer, SLOT(handleGameAction(std::shared_ptr<quarn::input::IGameAction>)), Qt::QueuedConnection));

    const auto attack = std::make_shared<TGameActionCreature>(33, 0x10000001);
    emit producer.publishGameAction(attack);
    // Queued delivery waits for the event loop, so nothing may have arrived straight after the
    // emit.
    EXPECT_TRUE(consumer.received.empty());
    ASSERT_TRUE(quarn::testsupport::waitUntil([&] { return !consumer.received.empty(); }));
    ASSERT_EQ(consumer.received.size(), 1u);
    // Compares pointers: the action itself comes out, not a copy of it.
    EXPECT_EQ(consumer.received.front(), attack);
    EXPECT_EQ(consumer.received.front()->getType(), 33);
}

} // namespace

#include "GameActionMetaTypeTest.moc"
