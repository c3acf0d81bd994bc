#include "TGameSessionTestEnvironment.h"

#include "creatures/TCreatureStorage.h"
#include "game/TGameActionRouter.h"
#include "input/TGameActionSimple.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_session.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "worldmap/TCreatureProtocolMessageHandler.h"
#include "worldmap/TEffectProtocolMessageHandler.h"
#include "worldmap/TWorldmapProtocolMessageHandler.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::game::tests {
namespace {

using protocol::TProtocolMessageQueue;
using TQueueSignal = QMetaMethod;

template <class... TArguments> TQueueSignal queueSignal(void (TProtocolMessageQueue::*signal)(TArguments...))
{
    return QMetaMethod::fromSignal(signal);
}

// One receiver of the routing table, in the order receivers are first connected. A pending
// receiver's class is not in the code yet; its rows come with the change that adds it.
struct TRoutingReceiver {
    QString className;
    std::function<QObject*(TTestGameSession&)> object;
    std::vector<TQueueSignal> signalsInOrder;
};

using Q = TProtocolMessageQueue;

std::vector<TRoutingReceiver> routingReceivers()
{
    return {
        { "TGameSessionBase", [](TTestGameSession& session) -> QObject* { return &session; },
            { queueSignal(&Q::receivedPlayerDataCurrentMessage) } },
        { "TEffectProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.effectHandler().get(); },
            { queueSignal(&Q::receivedGraphicalEffectsMessage),
                queueSignal(&Q::receivedRemoveGraphicalEffectMessage) } },
        { "TChatProtocolMessageHandler", {}, {} },
        { "TWorldmapProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.worldmapHandler().get(); },
            { queueSignal(&Q::receivedCreateOnMapMessage), queueSignal(&Q::receivedChangeOnMapMessage),
                queueSignal(&Q::receivedDeleteOnMapMessage), queueSignal(&Q::receivedFullMapMessage),
                queueSignal(&Q::receivedLeftColumnMessage), queueSignal(&Q::receivedRightColumnMessage),
                queueSignal(&Q::receivedTopRowMessage), queueSignal(&Q::receivedBottomRowMessage),
                queueSignal(&Q::receivedTopFloorMessage), queueSignal(&Q::receivedBottomFloorMessage),
                queueSignal(&Q::receivedFieldDataMessage), queueSignal(&Q::receivedAmbientLightMessage),
                queueSignal(&Q::receivedQuarnTimeMessage) } },
        { "TCreatureProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.creatureHandler().get(); },
            { queueSignal(&Q::receivedMoveCreatureMessage), queueSignal(&Q::receivedLoginSuccessMessage),
                queueSignal(&Q::receivedSessionDumpStartMessage), queueSignal(&Q::receivedCreatureUpdateMessage),
                queueSignal(&Q::receivedCreatureOutfitMessage), queueSignal(&Q::receivedCreatureHealthMessage),
                queueSignal(&Q::receivedCreatureSpeedMessage), queueSignal(&Q::receivedCreatureSkullMessage),
                queueSignal(&Q::receivedCreaturePartyMessage), queueSignal(&Q::receivedInspectionStateMessage),
                queueSignal(&Q::receivedCreatureUnpassMessage), queueSignal(&Q::receivedCreatureMarksMessage),
                queueSignal(&Q::receivedCreatureDataMessage), queueSignal(&Q::receivedCreatureLightMessage),
                queueSignal(&Q::receivedClearTargetMessage) } },
        { "TVipProtocolMessageHandler", {}, {} },
        { "TUnjustifiedPointsProtocolMessageHandler", {}, {} },
        { "TPlayerProtocolMessageHandler", {}, {} },
        { "TGameProtocolMessageHandler", {}, {} },
        { "TContainerProtocolMessageHandler", {}, {} },
        { "TMarketProtocolMessageHandler", {}, {} },
        { "TNPCTradeProtocolMessageHandler", {}, {} },
        { "TPlayerTradeProtocolMessageHandler", {}, {} },
        { "TQuestLogProtocolMessageHandler", {}, {} },
        { "TServerModalDialogProtocolMessageHandler", {}, {} },
        { "TRuleViolationProtocolMessageHandler", {}, {} },
        { "TEditTextProtocolMessageHandler", {}, {} },
        { "TStoreProtocolMessageHandler", {}, {} },
        { "TNewsProtocolMessageHandler", {}, {} },
        { "TPremiumProtocolMessageHandler", {}, {} },
        { "TTutorialProtocolMessageHandler", {}, {} },
        { "TPreyProtocolMessageHandler", {}, {} },
        { "TImbuingProtocolMessageHandler", {}, {} },
        { "TBlessingsProtocolMessageHandler", {}, {} },
        { "TDailyRewardProtocolMessageHandler", {}, {} },
        { "TCyclopediaProtocolMessageHandler", {}, {} },
        { "TBestiaryTrackerProtocolMessageHandler", {}, {} },
        { "TQuickLootProtocolMessageHandler", {}, {} },
        { "TExivaOptionsProtocolMessageHandler", {}, {} },
        { "TFriendsProtocolMessageHandler", {}, {} },
        { "TScreenshotProtocolMessageHandler", {}, {} },
        { "TTournamentProtocolMessageHandler", {}, {} },
        { "THighscoresProtocolMessageHandler", {}, {} },
        { "TTeamFinderProtocolMessageHandler", {}, {} },
        { "TCharacterTradeProtocolMessageHandler", {}, {} },
        { "TBossBestiaryProtocolMessageHandler", {}, {} },
        { "TExaltationProtocolMessageHandler", {}, {} },
        { "TSoundProtocolMessageHandler", {}, {} },
        { "TSkillWheelProtocolMessageHandler", {}, {} },
    };
}

std::shared_ptr<protobuf::protocol::GameserverMessage> playerDataCurrentMessage()
{
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
    message->MutableExtension(protobuf::protocol::GameserverMessagePlayerDataCurrent::payload);
    return message;
}

class GameSessionRouting : public ::testing::Test {
protected:
    TGameSessionTestEnvironment environment;
};

TEST_F(GameSessionRouting, EveryQueueSignalReachesExactlyTheReceiversOfTheTable)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    TProtocolMessageQueue* queue = session->getProtocolMessageQueue().get();
    const std::vector<TRoutingReceiver> receivers = routingReceivers();
    for (const TRoutingReceiver& receiver : receivers) {
        SCOPED_TRACE(receiver.className.toStdString());
        EXPECT_EQ(classHeaderExistsInSources(receiver.className), bool(receiver.object))
            << "a receiver whose class exists is connected; one that does not is pending";
        if (!receiver.object)
            continue;
        QObject* object = receiver.object(*session);
        ASSERT_TRUE(object);
        for (const TQueueSignal& signal : receiver.signalsInOrder) {
            SCOPED_TRACE(signal.methodSignature().toStdString());
            EXPECT_TRUE(QObject::disconnect(queue, signal, object, QMetaMethod()));
        }
    }
    // With the table's connections gone, no signal of the table may have another receiver.
    for (const TRoutingReceiver& receiver : receivers)
        for (const TQueueSignal& signal : receiver.signalsInOrder)
            EXPECT_FALSE(QObject::disconnect(queue, signal, nullptr, QMetaMethod()))
                << signal.methodSignature().toStdString();
}

TEST_F(GameSessionRouting, TheFirstPlayerDataMessageEndsTheLoginRampUpOnce)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    QSignalSpy finished(session.get(), &IGameSession::loginRampUpFinished);
    TProtocolMessageQueue* queue = session->getProtocolMessageQueue().get();

    queue->enqueueGameserverMessage(playerDataCurrentMessage());

    EXPECT_TRUE(session->isLoginRampUpFinished());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(
        QObject::disconnect(queue, queueSignal(&Q::receivedPlayerDataCurrentMessage), session.get(), QMetaMethod()))
        << "the session cut its own connection";

    queue->enqueueGameserverMessage(playerDataCurrentMessage());
    queue->enqueueGameserverMessage(playerDataCurrentMessage());

    EXPECT_EQ(finished.count(), 1);
}

TEST_F(GameSessionRouting, ALoginSuccessReachesTheCreatureHandler)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    message->MutableExtension(protobuf::protocol::GameserverMessageLoginSuccess::payload)->set_player_creature_id(4711);

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);

    EXPECT_EQ(session->getCreatureStorage()->getPlayerId(), 4711u);
}

TEST_F(GameSessionRouting, TheQueueTakesEveryActionOnTheSessionsBus)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();

    EXPECT_TRUE(QObject::disconnect(session->getGameActionRouter()->getInternalRouter(),
        QMetaMethod::fromSignal(&TInternalGameActionRouter::publishGameActionInternal),
        session->getProtocolMessageQueue().get(), QMetaMethod()));
}

} // namespace
} // namespace quarn::game::tests
