/*
 * Checks the path of a game action through linked routers, called buses here: each consumer it can
 * reach gets it once, those on the entry bus first, then depth first along the links. A helper
 * network gives each bus two recording consumers that write to one shared log, so the order across
 * all buses is compared as a single sequence. The same topologies run through a plain delivery and
 * through one where a consumer publishes again while handling. Separate tests cover router ids and
 * a link to a router on another thread.
 */
#include "game/TGameActionRouter.h"
#include "input/TGameActionSimple.h"

#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quarn::game {
namespace {

// One delivery: which bus, which of its consumers, which action type.
struct TRouterDelivery {
    size_t bus;
    size_t consumer;
    int32_t actionType;
    bool operator==(const TRouterDelivery& other) const
    {
        return bus == other.bus && consumer == other.consumer && actionType == other.actionType;
    }
};

// GoogleTest finds this operator by argument-dependent lookup and uses it to print the deliveries
// when two logs differ.
std::ostream& operator<<(std::ostream& stream, const TRouterDelivery& delivery)
{
    return stream << "bus " << delivery.bus << " consumer " << delivery.consumer << " type " << delivery.actionType;
}

class TRecordingActionConsumer : public QObject {
    Q_OBJECT

public:
    TRecordingActionConsumer(size_t bus, size_t consumer, std::vector<TRouterDelivery>& log)
        : m_bus(bus)
        , m_consumer(consumer)
        , m_log(log)
    {
    }

    // Runs inside the delivery, after it was recorded.
    std::function<void(const input::IGameAction&)> whileHandling;

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
    {
        // Recording comes before the hook, so an action published by the hook is logged after the
        // action that caused it.
        m_log.push_back({ m_bus, m_consumer, pGameAction->getType() });
        if (whileHandling)
            whileHandling(*pGameAction);
    }

private:
    size_t m_bus;
    size_t m_consumer;
    std::vector<TRouterDelivery>& m_log;
};

// A set of buses, each with two consumers, linked as a case says.
class TRouterNetwork {
public:
    TRouterNetwork(size_t busCount, const std::vector<std::pair<size_t, size_t>>& links)
    {
        // Qt calls the slots of a signal in connection order, so consumer 0 of a bus is served
        // before consumer 1. The links are added only after all consumers are connected.
        for (size_t bus = 0; bus < busCount; ++bus) {
            routers.push_back(std::make_unique<TGameActionRouter>());
            for (size_t consumer = 0; consumer < 2; ++consumer) {
                consumers.push_back(std::make_unique<TRecordingActionConsumer>(bus, consumer, log));
                QObject::connect(routers[bus]->getInternalRouter(),
                    &TInternalGameActionRouter::publishGameActionInternal, consumers.back().get(),
                    &TRecordingActionConsumer::handleGameAction, Qt::DirectConnection);
            }
        }
        // A pair links one way only; traffic in both directions needs { 0, 1 } and { 1, 0 }.
        for (const auto& [from, to] : links)
            connectGameActionRouters(routers[from]->getInternalRouter(), routers[to]->getInternalRouter());
    }

    void publish(size_t bus, int32_t type)
    {
        routers[bus]->handleGameAction(std::make_shared<input::TGameActionSimple>(type));
    }

    // Declared first and so destroyed last, after the consumers that refer to it.
    std::vector<TRouterDelivery> log;
    std::vector<std::unique_ptr<TGameActionRouter>> routers;
    // A flat list with two entries per bus: consumer c of bus b is at b * 2 + c, so consumer 0 of
    // bus 2 is at index 4.
    std::vector<std::unique_ptr<TRecordingActionConsumer>> consumers;
};

struct TRouterTopologyCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    size_t busCount;
    std::vector<std::pair<size_t, size_t>> links;
    size_t entry;
    // The buses in the order their consumers see the action (depth first, own bus first).
    std::vector<size_t> busOrder;
};

std::vector<TRouterTopologyCase> routerTopologyCases()
{
    const std::vector<std::pair<size_t, size_t>> pair { { 0, 1 }, { 1, 0 } };
    // A cycle in one direction. Entering at 1 gives 1, 2, 0, and the link from 0 back to 1 must
    // not deliver again.
    const std::vector<std::pair<size_t, size_t>> ring { { 0, 1 }, { 1, 2 }, { 2, 0 } };
    // The order of the pairs matters. Entering at 1, the link to 0 comes first, 0 passes the
    // action on to 2, and the direct link from 1 to 2 then finds bus 2 already served: 1, 0, 2.
    const std::vector<std::pair<size_t, size_t>> allToAll { { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 2 }, { 2, 0 },
        { 2, 1 } };
    return {
        { "Alone", 1, {}, 0, { 0 } },
        { "PairEnteringFirst", 2, pair, 0, { 0, 1 } },
        { "PairEnteringSecond", 2, pair, 1, { 1, 0 } },
        { "RingEnteringFirst", 3, ring, 0, { 0, 1, 2 } },
        { "RingEnteringSecond", 3, ring, 1, { 1, 2, 0 } },
        { "RingEnteringThird", 3, ring, 2, { 2, 0, 1 } },
        // Depth first: bus 1 passes the action on to bus 2 before bus 0 gets to its second link.
        { "AllToAllEnteringFirst", 3, allToAll, 0, { 0, 1, 2 } },
        { "AllToAllEnteringSecond", 3, allToAll, 1, { 1, 0, 2 } },
        { "AllToAllEnteringThird", 3, allToAll, 2, { 2, 0, 1 } },
        // Links that only lead away from the entry: the unlinked direction receives nothing.
        { "OneWayPairEnteringAtTheEnd", 2, { { 0, 1 } }, 1, { 1 } },
    };
}

class GameActionRouterTopology : public ::testing::TestWithParam<TRouterTopologyCase> { };

TEST_P(GameActionRouterTopology, EveryConsumerGetsTheActionOnceOwnBusFirstDepthFirst)
{
    const TRouterTopologyCase& topology = GetParam();
    TRouterNetwork network(topology.busCount, topology.links);

    network.publish(topology.entry, 7);

    // PairEnteringSecond, for example, expands to bus 1 consumers 0 and 1, then bus 0 consumers 0
    // and 1.
    std::vector<TRouterDelivery> expected;
    for (size_t bus : topology.busOrder)
        for (size_t consumer = 0; consumer < 2; ++consumer)
            expected.push_back({ bus, consumer, 7 });
    EXPECT_EQ(network.log, expected);
}

TEST_P(GameActionRouterTopology, AnActionPublishedWhileHandlingFinishesItsJourneyFirst)
{
    const TRouterTopologyCase& topology = GetParam();
    TRouterNetwork network(topology.busCount, topology.links);
    // The entry bus's first consumer answers the first action with a follow-up on its own bus.
    TRouterNetwork* networkPointer = &network;
    // Consumer 0 of the entry bus hears the action before all others, so the follow-up starts
    // while the rest are still waiting for the first action.
    network.consumers[topology.entry * 2]->whileHandling
        = [networkPointer, &topology](const input::IGameAction& action) {
              // Only type 1 is answered. Answering the follow-up as well would publish without
              // end.
              if (action.getType() == 1)
                  networkPointer->publish(topology.entry, 2);
          };

    network.publish(topology.entry, 1);

    // For a single bus the log reads: type 1 to consumer 0, type 2 to consumers 0 and 1, then type
    // 1 to consumer 1.
    std::vector<TRouterDelivery> expected { { topology.entry, 0, 1 } };
    for (size_t bus : topology.busOrder)
        for (size_t consumer = 0; consumer < 2; ++consumer)
            expected.push_back({ bus, consumer, 2 });
    // The first action now goes on where it was interrupted, so the one delivery already listed is
    // left out. The follow-up has visited the same buses, yet this must not count as a visit of
    // the first action.
    for (size_t bus : topology.busOrder)
        for (size_t consumer = 0; consumer < 2; ++consumer)
            if (bus != topology.entry || consumer != 0)
                expected.push_back({ bus, consumer, 1 });
    EXPECT_EQ(network.log, expected);
}

INSTANTIATE_TEST_SUITE_P(Topologies, GameActionRouterTopology, ::testing::ValuesIn(routerTopologyCases()),
    [](const ::testing::TestParamInfo<TRouterTopologyCase>& info) { return info.param.name; });

TEST(GameActionRouterIds, RiseByOneAcrossDestroyedRouters)
{
    size_t first = 0;
    {
        TGameActionRouter router;
        first = router.getInternalRouter()->getId();
    }
    // Only a lower bound, because other tests in the same process may have created routers before.
    EXPECT_GE(first, 1u);
    auto second = std::make_unique<TGameActionRouter>();
    TInternalGameActionRouter third;
    EXPECT_EQ(second->getInternalRouter()->getId(), first + 1);
    EXPECT_EQ(third.getId(), first + 2);
    // Destroying the router with id first + 1 would reveal an allocator that hands freed ids out
    // again; the next one must still be first + 3.
    second.reset();
    EXPECT_EQ(TGameActionRouter().getInternalRouter()->getId(), first + 3);
}

TEST(GameActionRouterLinks, StayDirectWhenTheReceivingRouterLivesOnAnotherThread)
{
    // An automatic link would queue the hop to the other thread and lose the visited set;
    // the link must deliver inside the publishing call.
    std::vector<TRouterDelivery> log;
    TGameActionRouter entry;
    TInternalGameActionRouter other;
    TRecordingActionConsumer consumer(1, 0, log);
    QObject::connect(&other, &TInternalGameActionRouter::publishGameActionInternal, &consumer,
        &TRecordingActionConsumer::handleGameAction, Qt::DirectConnection);
    // This thread is never started, so a queued delivery would never run and the log would stay
    // empty.
    QThread idleThread;
    other.moveToThread(&idleThread);
    const QMetaObject::Connection link = connectGameActionRouters(entry.getInternalRouter(), &other);
    ASSERT_TRUE(link);

    entry.handleGameAction(std::make_shared<input::TGameActionSimple>(3));

    EXPECT_EQ(log, (std::vector<TRouterDelivery> { { 1, 0, 3 } }));
}

} // namespace
} // namespace quarn::game

#include "GameActionRouterTest.moc"
