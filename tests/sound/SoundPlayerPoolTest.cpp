/*
 * Checks how players are lent from a pool of 64 and how an active player fades sounds in and out
 * with them. A token stands for one lent slot and gives it back when destroyed. An active player
 * takes a requested sound, starts it on a pool player at playRequestedSound(), and moves its fade
 * at each updateWithTimestamp(), returning the player once it has faded out. Fades depend on the
 * stamps alone, while the audio itself runs in real time. The tests look into the pool's slots to
 * see what each player does.
 */
#include "SoundTestSupport.h"

#include "assets/TAssetFileSystemHelper.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sound/TActiveSoundPlayer.h"
#include "sound/TSoundDataEntry.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"
#include "sound/TSoundPlayerManager.h"
#include "support/HostileAssetFiles.h"
#include "support/TLogMessageCollector.h"
#include "syntheticassets/SyntheticSoundClips.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace quarn::sound::tests {

using namespace protobuf::sound;

TEST(VolumeModifiers, OutputVolumeIsTheProductOfTheFourShares)
{
    // The shares are percentages: 50 % of 80 % gives 40. Shares above 100 cannot raise the result
    // over 100. In the last case 0.9 * 0.7 * 0.5 is 31.5 %, which is rounded down to 31.
    const struct {
        TVolumeModifiers modifiers;
        uint8_t expected;
    } cases[] = {
        { { 100, 100, 100, 100 }, 100 },
        { { 50, 100, 80, 100 }, 40 },
        { { 200, 250, 100, 100 }, 100 },
        { { 100, 100, 100, 0 }, 0 },
        { { 100, 90, 70, 50 }, 31 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.modifiers.effectiveVolume(), c.expected)
            << int(c.modifiers.fade) << " " << int(c.modifiers.distance) << " " << int(c.modifiers.volume);
}

namespace {
// A catalogue of three clips streamed from their bytes (music) and a creature noise decoded on its first request.
class SoundPlayerPool : public ::testing::Test {
protected:
    SoundPlayerPool()
    {
        Sounds catalogue;
        for (uint32_t id = 1; id <= 3; ++id) {
            addSound(catalogue, id, QStringLiteral("loop-%1.ogg").arg(id));
            auto* music = catalogue.add_music_template();
            music->set_id(id);
            music->set_sound_id(id);
        }
        addSound(catalogue, 4, QStringLiteral("chime-4.wav"));
        addEffect(catalogue, 40, NUMERIC_SOUND_TYPE_CREATURE_NOISE, { 4 });
        QObject::connect(metadata.get(), &TSoundMetadataManager::metadataChanged, &manager,
            &TSoundManager::onSoundMetadataChanged);
        // This link lets waiting players start or give up when data changes. Both connections come
        // before the load, whose signal would otherwise be missed.
        QObject::connect(&manager, &TSoundManager::playableSoundsChanged, pool.get(),
            &TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
        metadata->loadSoundsAsset(serialized(catalogue));
        // Only the loops arrive here; the chime is left out, so a test can choose when its data
        // comes.
        for (uint32_t id = 1; id <= 3; ++id)
            arrive(QStringLiteral("loop-%1.ogg").arg(id), syntheticassets::clipFrequencyForSoundId(id), 3.0);
    }

    void arrive(const QString& name, double frequency, double seconds)
    {
        manager.addSoundFileData(name,
            std::make_shared<::shared::TReadOnlyMemoryBlob>(syntheticassets::writeSoundClip(name, frequency, seconds)));
    }

    // Dereferences without a check, so the id must be in the catalogue, 1 to 4. Each call
    // registers a new handle.
    TPlayableSound sound(uint16_t id) { return *manager.getPlayableSound(id); }

    std::shared_ptr<TSoundMetadataManager> metadata = std::make_shared<TSoundMetadataManager>(2.0f);
    // All sounds here have a role and none is played from its file, so the helper needs no file
    // system.
    TSoundManager manager { metadata, std::make_shared<assets::TAssetFileSystemHelper>(nullptr), 60 };
    std::shared_ptr<TSoundPlayerManager> pool = std::make_shared<TSoundPlayerManager>(64);
};

// The pool player in use that holds the sound.
const TSoundPlayer* playerOf(const TSoundPlayerManager& pool, uint16_t soundId)
{
    // Skips free slots and lent players without a sound. The first match wins, so the result is
    // only clear while one player holds the sound.
    for (const auto& slot : pool.playerSlots())
        if (slot.inUse && slot.player->playableSound() && slot.player->playableSound()->metadata().id == soundId)
            return slot.player.get();
    return nullptr;
}

// The fade of the player that holds the sound; 255 when none does.
uint8_t fadeOf(const TSoundPlayerManager& pool, uint16_t soundId)
{
    const TSoundPlayer* player = playerOf(pool, soundId);
    // A fade lies between 0 and 100, so 255 cannot be mistaken for a silent player.
    return player ? player->modifiers.fade : 255;
}
} // namespace

TEST_F(SoundPlayerPool, LendsEachPlayerOnceAndTakesFinishedOnesBack)
{
    std::vector<TSoundPlayerToken> tokens;
    for (int index = 0; index < 64; ++index) {
        auto token = pool->acquireFreePlayer();
        ASSERT_TRUE(token);
        EXPECT_EQ(token->slotNumber(), index + 1);
        tokens.push_back(std::move(*token));
    }
    // With all 64 lent, the answer is an empty optional; no playing sound is cut off to make room.
    EXPECT_FALSE(pool->acquireFreePlayer());
    EXPECT_EQ(pool->freePlayerCount(), 0u);

    tokens[3]->setPlayableSound(sound(1));
    tokens[3]->play();
    ASSERT_TRUE(tokens[3]->isPlaying());
    // Erases tokens whose player is idle, and that returns their slots. The 63 players that were
    // never given a sound count as finished too.
    TSoundPlayerManager::removeFinishedTokens(tokens);
    ASSERT_EQ(tokens.size(), 1u);
    // The token has moved to index 0 but still names slot 4.
    EXPECT_EQ(tokens[0].slotNumber(), 4);
    EXPECT_EQ(pool->freePlayerCount(), 63u);
    EXPECT_EQ(pool->acquireFreePlayer()->slotNumber(), 1);
}

TEST_F(SoundPlayerPool, APlayerWaitingForDataStartsWhenItArrivesAndGivesUpWhenItFails)
{
    arrive(QStringLiteral("chime-4.wav"), 660.0, 0.3);
    // Decoding on the pool: the player waits, then starts by itself.
    auto token = pool->acquireFreePlayer();
    ASSERT_TRUE(token);
    (*token)->setPlayableSound(sound(4));
    (*token)->play();
    // Holds even if the worker is already done, since its result reaches the manager only when
    // events are processed.
    EXPECT_TRUE((*token)->isPending());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE((*token)->isPending());
    EXPECT_TRUE((*token)->isPlaying());

    // Data that ends unavailable: the waiting player is stopped and no longer holds its slot in a token list.
    std::vector<TSoundPlayerToken> tokens;
    tokens.push_back(std::move(*pool->acquireFreePlayer()));
    TPlayableSound waiting = sound(1);
    // Sound 1 already has its bytes, so the waiting state is set by hand. It has to be in place
    // before play(), which would otherwise start at once.
    waiting.entry()->playableData = ESoundDataState::Loading;
    tokens[0]->setPlayableSound(std::move(waiting));
    tokens[0]->play();
    ASSERT_TRUE(tokens[0]->isPending());
    // Goes the same way as a real result: the manager stores it and signals the pool, which stops
    // the waiting player.
    manager.addPlayableSoundData(1, ESoundDataState::Unavailable);
    EXPECT_FALSE(tokens[0]->isPending());
    TSoundPlayerManager::removeFinishedTokens(tokens);
    EXPECT_TRUE(tokens.empty());
}

TEST_F(SoundPlayerPool, ADamagedStreamIsLoggedAndLeavesThePlayerSilent)
{
    auto token = pool->acquireFreePlayer();
    ASSERT_TRUE(token);
    (*token)->setPlayableSound(sound(2));
    (*token)->play();
    ASSERT_TRUE((*token)->isPlaying());

    // The same player, given a stream that the sound library's reader would divide by zero on, keeps nothing of the
    // sound it played before.
    manager.addSoundFileData(
        QStringLiteral("loop-1.ogg"), std::make_shared<::shared::TReadOnlyMemoryBlob>(testsupport::wavWithDataBeforeFormat()));
    testsupport::TLogMessageCollector critical;
    (*token)->setPlayableSound(sound(1));
    (*token)->play();
    EXPECT_FALSE((*token)->isPlaying());
    // The collector was created after the bytes arrived, so this one message comes from trying to
    // play.
    ASSERT_EQ(critical.messages().size(), 1) << critical.text().toStdString();
    EXPECT_TRUE(critical.messages()[0].startsWith("Sound 1 is not played: the WAV file has no format chunk"))
        << critical.text().toStdString();
}

TEST_F(SoundPlayerPool, FadesMoveInQuantisedStepsAtTheFrameStamps)
{
    // The elapsed share is rounded to the nearest step. With 20 steps of 5 %, 60 ms of 2000 is 0.6
    // of a step and gives 5, and 990 ms is 9.9 steps and gives 50. With 0 steps the fade stays at
    // 0 until the duration has passed, so 3000 is still silent and 3001 is full. A duration of 0
    // is full at once.
    const struct {
        int64_t durationMs;
        uint8_t steps;
        std::vector<std::pair<int64_t, uint8_t>> fadeAt;
    } cases[] = {
        // 1 % every 20 ms, each step reached halfway (rounded).
        { 2000, 100, { { 1000, 0 }, { 1009, 0 }, { 1010, 1 }, { 1029, 1 }, { 1030, 2 }, { 1580, 29 }, { 2000, 50 },
                         { 3000, 100 } } },
        { 2000, 20, { { 1000, 0 }, { 1060, 5 }, { 1990, 50 }, { 3001, 100 } } },
        { 2000, 0, { { 1000, 0 }, { 2999, 0 }, { 3000, 0 }, { 3001, 100 } } },
        { 0, 100, { { 1000, 100 } } },
    };
    for (const auto& c : cases) {
        // Made anew for each case so that its player is returned at the end; fadeOf could
        // otherwise find the one left from the case before.
        TActiveSoundPlayer active(pool);
        active.fadeDurationMs = c.durationMs;
        active.fadeSteps = c.steps;
        // Sets the start of the fade, so it must come before the sound is played.
        active.updateWithTimestamp(1000);
        active.setRequestedSound(sound(1));
        active.playRequestedSound();
        for (const auto& [stamp, fade] : c.fadeAt) {
            active.updateWithTimestamp(stamp);
            EXPECT_EQ(fadeOf(*pool, 1), fade) << c.durationMs << " ms, " << int(c.steps) << " steps, at " << stamp;
        }
    }
}

TEST_F(SoundPlayerPool, AFadeOutStartsFromThePresentLevel)
{
    TActiveSoundPlayer active(pool);
    active.fadeDurationMs = 1000;
    active.fadeSteps = 100;
    active.updateWithTimestamp(0);
    active.setRequestedSound(sound(1));
    active.playRequestedSound();
    active.updateWithTimestamp(600);
    ASSERT_EQ(fadeOf(*pool, 1), 60);
    active.fadeOut();
    // The same stamp again: turning the fade around must not make the level jump.
    active.updateWithTimestamp(600);
    EXPECT_EQ(fadeOf(*pool, 1), 60);
    active.updateWithTimestamp(900);
    EXPECT_EQ(fadeOf(*pool, 1), 30);
    EXPECT_TRUE(active.isPlaying());
    // From 60 % at the same rate the way down takes 600 ms, not the full 1000. It ends at 1200,
    // and the first stamp after that frees the player.
    active.updateWithTimestamp(1201);
    EXPECT_FALSE(active.isPlaying());
    EXPECT_EQ(pool->freePlayerCount(), 64u);
}

TEST_F(SoundPlayerPool, ASoundRequestedAgainComesBackFromItsFadeInsteadOfANewPlayer)
{
    TActiveSoundPlayer active(pool);
    active.fadeDurationMs = 1000;
    active.fadeSteps = 100;
    active.updateWithTimestamp(0);
    active.setRequestedSound(sound(1));
    active.playRequestedSound();
    active.updateWithTimestamp(1000);
    active.setRequestedSound(sound(2));
    active.playRequestedSound();
    // After 400 of 1000 ms sound 1 has gone from 100 down to 60 while sound 2 has risen to 40.
    // Each has its own player, so 62 are left.
    active.updateWithTimestamp(1400);
    EXPECT_EQ(fadeOf(*pool, 1), 60);
    EXPECT_EQ(fadeOf(*pool, 2), 40);
    EXPECT_EQ(pool->freePlayerCount(), 62u);

    active.setRequestedSound(sound(1));
    active.playRequestedSound();
    EXPECT_EQ(pool->freePlayerCount(), 62u);
    EXPECT_EQ(active.currentSoundId(), 1);
    // Another 100 ms move both by 10 in the opposite direction, from the levels they had when the
    // request came.
    active.updateWithTimestamp(1500);
    EXPECT_EQ(fadeOf(*pool, 1), 70);
    EXPECT_EQ(fadeOf(*pool, 2), 30);

    // The same sound again keeps playing as it is.
    const int64_t offset = active.playingOffset();
    active.setRequestedSound(sound(1));
    active.playRequestedSound();
    EXPECT_EQ(pool->freePlayerCount(), 62u);
    // A restart would fall back to the beginning. Equality is allowed because hardly any real time
    // passes between the two readings.
    EXPECT_GE(active.playingOffset(), offset);
}

TEST_F(SoundPlayerPool, VolumeIsClampedAndReachesEveryPlayer)
{
    TActiveSoundPlayer active(pool);
    active.fadeDurationMs = 1000;
    active.updateWithTimestamp(0);
    active.setRequestedSound(sound(1));
    active.playRequestedSound();
    active.setVolume(150);
    EXPECT_EQ(active.volume, 100);
    active.setVolume(-5);
    EXPECT_EQ(active.volume, 0);
    active.setVolume(50);
    EXPECT_EQ(active.setDistanceModifier(80), 100);
    active.updateWithTimestamp(500);
    // The second player is taken after volume and distance were set, so it must receive them from
    // the active player, while sound 1 got them as it played.
    active.setRequestedSound(sound(2));
    active.playRequestedSound();
    active.updateWithTimestamp(510);
    for (const uint16_t id : { 1, 2 }) {
        const TSoundPlayer* player = playerOf(*pool, id);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->modifiers.volume, 50);
        EXPECT_EQ(player->modifiers.distance, 80);
        // The sound library's source must carry the product of all shares, the fade included, and
        // not just the volume.
        EXPECT_FLOAT_EQ(player->source().getVolume(), player->modifiers.effectiveVolume());
    }
}

TEST_F(SoundPlayerPool, StoppingImmediatelyReleasesEveryPlayerAtTheNextFrame)
{
    TActiveSoundPlayer active(pool);
    active.fadeDurationMs = 5000;
    active.updateWithTimestamp(0);
    active.setRequestedSound(sound(1));
    active.playRequestedSound();
    active.setRequestedSound(sound(2));
    active.playRequestedSound();
    active.stopImmediately();
    // 0 and not 255: the player is silent but keeps its slot until the next update.
    EXPECT_EQ(fadeOf(*pool, 1), 0);
    // Only 16 ms into a 5000 ms fade, so the release comes from the stop and not from a fade
    // running out.
    active.updateWithTimestamp(16);
    EXPECT_FALSE(active.isPlaying());
    EXPECT_EQ(pool->freePlayerCount(), 64u);
}

} // namespace quarn::sound::tests
