/*
 * Puts ready-made server messages into a game session's protocol queue and checks where the sounds
 * end up. Sounds of kind NONE become playable at once, while MISSILE_HIT sounds wait in the
 * storage's pending list until a prepared frame reaches their due time. Messages are handled
 * inside the enqueue call, so the tests read the results without running an event loop. The
 * session is wired when it is made, so a test that wants no sound controller has to remove it from
 * the environment first.
 */
#include "TGameSessionTestEnvironment.h"

#include "protobuf/server_effects.pb.h"
#include "protobuf/server_envelope.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sound/TGameSessionSoundProvider.h"
#include "sound/TSoundController.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::game::tests {
namespace {

namespace pp = protobuf::protocol;

// A graphical-effects message with one sound at once (kind 0) and one on impact (kind 1).
std::shared_ptr<pp::GameserverMessage> effectsWithSounds(uint32_t immediateId, uint32_t impactId)
{
    auto message = std::make_shared<pp::GameserverMessage>();
    message->set_message_type(pp::GAMESERVER_MESSAGE_TYPE_GRAPHICALEFFECTS);
    auto* effects = message->MutableExtension(pp::GameserverMessageGraphicalEffects::payload);
    // The first pair is spelled out so that the list's element type can be deduced from it. Both
    // effects share one coordinate and differ in id and kind.
    for (const auto& [id, kind] : { std::pair { immediateId, pp::NONE }, { impactId, pp::MISSILE_HIT } }) {
        auto* sound = effects->add_effects()->MutableExtension(pp::sound_effect_appearance_instance);
        sound->mutable_coordinate()->set_x(100);
        sound->mutable_coordinate()->set_y(200);
        sound->mutable_coordinate()->set_z(7);
        sound->set_sound_id(id);
        sound->set_missile_effect_kind(kind);
    }
    return message;
}

std::shared_ptr<pp::GameserverMessage> ambienceTrigger(uint32_t streamId)
{
    auto message = std::make_shared<pp::GameserverMessage>();
    message->set_message_type(pp::GAMESERVER_MESSAGE_TYPE_SOUNDTRIGGER);
    auto* trigger = message->MutableExtension(pp::GameserverMessageSoundTrigger::payload);
    trigger->set_trigger_type(pp::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
    trigger->set_ambience_stream_id(streamId);
    return message;
}

// Keeps the storage's order, so comparing the result checks the order of the sounds too.
std::vector<uint16_t> ids(const std::vector<sound::TStoredEffectSound>& sounds)
{
    std::vector<uint16_t> result;
    for (const auto& sound : sounds)
        result.push_back(sound.numericSoundEffectId);
    return result;
}

class GameSessionSound : public ::testing::Test {
protected:
    TGameSessionTestEnvironment environment;
};
} // namespace

TEST_F(GameSessionSound, EffectSoundsReachTheStorageAndImpactSoundsFollowTheFrameClock)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    sound::TSoundStorage& storage = *session->soundStorage();
    ASSERT_EQ(storage.delay(), 250);
    QSignalSpy relayed(
        session->getGameSessionSoundProvider().get(), &sound::TGameSessionSoundProvider::soundsToPlayChanged);
    // The due time below is exactly now + 250 because the session's clock does not move between
    // this reading and the two messages.
    const int64_t now = session->getCurrentTimestamp().count();
    protocol::TProtocolMessageQueue* queue = session->getProtocolMessageQueue().get();

    queue->enqueueGameserverMessage(effectsWithSounds(11, 12));
    queue->enqueueGameserverMessage(effectsWithSounds(13, 14));

    EXPECT_EQ(ids(storage.soundsToPlay()), (std::vector<uint16_t> { 11, 13 }));
    ASSERT_EQ(ids(storage.pendingSounds()), (std::vector<uint16_t> { 12, 14 }));
    EXPECT_EQ(storage.pendingSounds()[0].dueTime, now + 250);
    EXPECT_EQ(storage.soundsToPlay()[0].position, worldmap::TWorldMapCoordinate(100, 200, 7));
    // One signal per message: the two waiting impact sounds add none yet.
    EXPECT_EQ(relayed.count(), 2);
    // Empties the playable list, so that the next frames show just what they release themselves.
    storage.takeSoundsToPlay();

    // The due time is inclusive: nothing comes at now + 249, both sounds come at now + 250, and
    // together they raise one signal, the third.
    session->onPrepareNextFrameToRender(::shared::TMilliseconds { now + 249 });
    EXPECT_TRUE(storage.soundsToPlay().empty());
    session->onPrepareNextFrameToRender(::shared::TMilliseconds { now + 250 });
    EXPECT_EQ(ids(storage.soundsToPlay()), (std::vector<uint16_t> { 12, 14 }));
    EXPECT_EQ(relayed.count(), 3);
}

TEST_F(GameSessionSound, ASoundTriggerReachesTheClientsSoundController)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    session->getProtocolMessageQueue()->enqueueGameserverMessage(ambienceTrigger(30));
    EXPECT_EQ(environment.soundController->ambienceStream().requestedStreamId, 30);
}

TEST_F(GameSessionSound, WithoutASoundControllerNothingListensAndNothingIsStored)
{
    environment.soundController.reset();
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    EXPECT_FALSE(session->soundHandler());
    EXPECT_FALSE(session->getObjectSoundController());
    ASSERT_TRUE(session->getGameSessionSoundProvider());
    EXPECT_EQ(session->getGameSessionSoundProvider()->storage(), session->soundStorage());
    // Not the 250 that a session with a sound controller sets.
    EXPECT_EQ(session->soundStorage()->delay(), 100);
    protocol::TProtocolMessageQueue* queue = session->getProtocolMessageQueue().get();
    // With no receiver and an empty method this matches every connection of the signal, and Qt
    // returns false when there was none to remove.
    EXPECT_FALSE(QObject::disconnect(queue,
        QMetaMethod::fromSignal(&protocol::TProtocolMessageQueue::receivedSoundTriggerMessage), nullptr,
        QMetaMethod()));

    queue->enqueueGameserverMessage(effectsWithSounds(11, 12));
    EXPECT_TRUE(session->soundStorage()->soundsToPlay().empty());
    EXPECT_TRUE(session->soundStorage()->pendingSounds().empty());
}

} // namespace quarn::game::tests
