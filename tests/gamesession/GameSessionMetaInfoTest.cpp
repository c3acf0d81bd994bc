/*
 * Checks session start parameters from two sides: the kind number and default values they report
 * on their own, and what a session does when they are passed to its initialize. The first tests
 * build the parameter objects directly, while the later ones take sessions from a fixture that
 * gtest creates anew for each test. How far a start got is read from the recorded hook names and
 * from whether the message queue and world map storage exist.
 */
#include "TGameSessionTestEnvironment.h"

#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamesession/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "protobuf/server_player.pb.h"
#include "protocol/TProtocolMessageQueue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quarn::game::tests {
namespace {

struct TMetaInfoKindCase {
    const char* name;
    // Each factory returns a derived pointer that converts to the base here, so the test reads the
    // kind through the base class.
    std::function<std::shared_ptr<TGameSessionMetaInfo>()> make;
    int32_t kind;
};

class GameSessionMetaInfoKind : public ::testing::TestWithParam<TMetaInfoKindCase> { };

TEST_P(GameSessionMetaInfoKind, NamesItsKindAndStartsFromTheDefaults)
{
    const std::shared_ptr<TGameSessionMetaInfo> metaInfo = GetParam().make();
    EXPECT_EQ(metaInfo->getSessionKind(), GetParam().kind);
    // This configuration starts as null, unlike the movement one below, so it has to be created
    // before a lag can be set.
    EXPECT_FALSE(metaInfo->protocolMessageQueueConfiguration);
    EXPECT_EQ(metaInfo->maximumNumberOfEffects, 0u);
    EXPECT_EQ(metaInfo->millisecondsForAmbientLightChange, 0);
    EXPECT_EQ(metaInfo->maxChatBacklogLength, 0u);
    // ASSERT rather than EXPECT, because the next checks dereference the pointer and a null must
    // end the test first.
    ASSERT_TRUE(metaInfo->playerMovementIntentHandlerConfiguration);
    EXPECT_EQ(
        metaInfo->playerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext, 0u);
    EXPECT_EQ(metaInfo->playerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext, 1.0);
}

// The last lambda turns the name into the test's suffix, as in
// Kinds/GameSessionMetaInfoKind.NamesItsKindAndStartsFromTheDefaults/Tutorial, so names must be
// unique and hold only characters gtest accepts.
INSTANTIATE_TEST_SUITE_P(Kinds, GameSessionMetaInfoKind,
    ::testing::Values(
        TMetaInfoKindCase { "Live", [] { return std::make_shared<TGameserverGameSessionMetaInfo>(); }, 0 },
        TMetaInfoKindCase { "Replay", [] { return std::make_shared<TSessiondumpGameSessionMetaInfo>(); }, 1 },
        TMetaInfoKindCase {
            "Tutorial", [] { return std::make_shared<TTutorialSessiondumpGameSessionMetaInfo>(); }, 2 }),
    [](const ::testing::TestParamInfo<TMetaInfoKindCase>& info) { return std::string(info.param.name); });

TEST(GameSessionMetaInfoFields, ReplayAndTutorialFieldsStartEmpty)
{
    // Declared without braces, so the numbers below read as zero only if the classes initialise
    // them.
    const TTutorialSessiondumpGameSessionMetaInfo tutorial;
    EXPECT_TRUE(tutorial.url.isEmpty());
    EXPECT_TRUE(tutorial.hintsUrl.isEmpty());
    EXPECT_EQ(tutorial.fileSize, 0);
    EXPECT_EQ(tutorial.durationMilliseconds, 0);
    EXPECT_EQ(tutorial.hasHints, 0);
    EXPECT_EQ(tutorial.characterId, 0);
    EXPECT_FALSE(tutorial.startedByGameAction);
    EXPECT_TRUE(tutorial.characterName.isEmpty());
    EXPECT_FALSE(tutorial.isMale);
    EXPECT_TRUE(tutorial.tutorialProgressUrl.isEmpty());
    EXPECT_TRUE(tutorial.clientSessionId.isEmpty());
}

class GameSessionStartParameters : public ::testing::Test {
protected:
    TGameSessionTestEnvironment environment;
};

TEST_F(GameSessionStartParameters, AWrongKindIsRefusedAfterTheQueueExistsAndBeforeAnyHook)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeSession();
    try {
        session->initialize(std::make_shared<TGameserverGameSessionMetaInfo>());
        // Reached only if initialize returns normally; an exception of another type passes the
        // catch and gtest reports it as a failure.
        FAIL() << "a live session's start parameters were taken for a replay";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
    }
    // The refusal leaves a partly built session: the queue is there, but no hook has run and there
    // is no storage.
    EXPECT_TRUE(session->getProtocolMessageQueue());
    EXPECT_TRUE(session->hooksRun.empty());
    EXPECT_FALSE(session->getWorldMapStorage());
}

TEST_F(GameSessionStartParameters, ATutorialPassesAsAReplay)
{
    auto tutorial = std::make_shared<TTutorialSessiondumpGameSessionMetaInfo>();
    tutorial->maximumNumberOfEffects = 400;
    const std::shared_ptr<TTestGameSession> session = environment.makeSession();

    session->initialize(tutorial);

    // Compares the whole list, so a missing, repeated, added or reordered hook fails.
    EXPECT_EQ(session->hooksRun,
        (std::vector<QString> { "createStorages", "createProtocolMessageHandlers", "connectProtocolMessageQueue",
            "createRenderProviders", "createSoundProviders", "createGameActionHandlers", "connectGameActions" }));
    EXPECT_TRUE(session->getWorldMapStorage());
}

TEST_F(GameSessionStartParameters, TheQueueTakesTheConfiguredServerLag)
{
    environment.metaInfo->protocolMessageQueueConfiguration
        = std::make_shared<protocol::TProtocolMessageQueueConfiguration>();
    // One minute, far longer than the test runs, so no waiting is needed before the count is
    // checked.
    environment.metaInfo->protocolMessageQueueConfiguration->gameserverMessageLag = std::chrono::milliseconds(60000);
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    // Attached before the message is enqueued, so that an immediate delivery would be counted.
    QSignalSpy received(session->getProtocolMessageQueue().get(), &protocol::TProtocolMessageQueue::receivedMessage);
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
    // Called for its side effect: it marks the payload extension as present, with its fields left
    // unset.
    message->MutableExtension(protobuf::protocol::GameserverMessagePlayerDataCurrent::payload);

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);

    EXPECT_EQ(received.count(), 0) << "held back by the simulated lag";
    EXPECT_FALSE(session->isLoginRampUpFinished());
}

} // namespace
} // namespace quarn::game::tests
