/*
 * Plays a small synthetic catalogue through the sound controllers and checks which sounds are
 * requested, on which pooled players and when. SoundControllerBase builds catalogue, clips, pool
 * and options; derived fixtures add the combat, music, ambience stream, object sound or complete
 * controller. Time passes only through the millisecond values given to the update calls, and
 * random draws come from TScriptedRandom, so results can be stated as exact numbers. A draw
 * without a scripted value throws, which makes the script a check on the number of draws. Deferred
 * work needs QCoreApplication::processEvents() before it can be observed.
 */
#include "SoundTestSupport.h"

#include "assets/TAssetFileSystemHelper.h"
#include "config/SoundEngineState.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "protobuf/protocol_enums.pb.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TGameSessionSoundProvider.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/TSoundControllerAmbienceObjectSound.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundControllerBase.h"
#include "sound/TSoundControllerCombatSound.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"
#include "sound/TSoundProtocolMessageHandler.h"
#include "sound/TSoundStorage.h"
#include "support/TLogMessageCollector.h"
#include "syntheticassets/SyntheticSoundClips.h"
#include "worldmap/TEffectProtocolMessageHandler.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <set>

namespace quarn::sound::tests {

using namespace protobuf::sound;

namespace {
// Answers every draw from the script and records what was asked.
class TScriptedRandom : public ::shared::TRandomNumberGenerator {
public:
    int randomInt(int min, int max) override
    {
        // The range is noted before the value is taken, so it is kept even when the draw then
        // throws.
        intRanges.emplace_back(min, max);
        return take(ints);
    }
    float randomFloat(float min, float max) override
    {
        floatRanges.emplace_back(min, max);
        return take(floats);
    }
    int64_t randomInt64(int64_t min, int64_t max) override
    {
        int64Ranges.emplace_back(min, max);
        return take(int64s);
    }

    // One script for each kind of draw. The order counts within a kind; how draws of different
    // kinds interleave is not checked.
    std::deque<int> ints;
    std::deque<float> floats;
    std::deque<int64_t> int64s;
    // The ranges pile up until a test clears them, so a comparison after several steps lists the
    // earlier draws too.
    std::vector<std::pair<int, int>> intRanges;
    std::vector<std::pair<int64_t, int64_t>> int64Ranges;
    std::vector<std::pair<float, float>> floatRanges;

private:
    template <typename T> static T take(std::deque<T>& script)
    {
        // An empty script is an error and not a default value: a controller that draws more often
        // than a test allows fails that test.
        if (script.empty())
            throw std::logic_error("unscripted draw");
        const T value = script.front();
        script.pop_front();
        return value;
    }
};

// Sounds 1 to 3 are clips of a three-sound random effect; effect 20 names one sound, 21 none, 22 an empty list.
class SoundControllerBase : public ::testing::Test {
protected:
    // The work is done in the constructor and not in SetUp(), so the controllers that derived
    // fixtures hold as members are built over a loaded catalogue with its clips in place.
    SoundControllerBase()
    {
        config::setSoundEngineInitialized(true);
        options->setBoolOption(config::EClientOption::SoundUiInteractionsEnabled, true);
        options->setIntOption(config::EClientOption::SoundMasterVolume, 100);
        // Differs from 100, so a resolved volume of 70 shows that the UI category was applied.
        options->setIntOption(config::EClientOption::SoundUiVolume, 70);
        for (uint32_t id = 1; id <= 3; ++id)
            addSound(catalogue, id, QStringLiteral("beep-%1.wav").arg(id));
        // Music: 5 the title, 6 a normal template, 7 an immediate one; streamed from their bytes.
        const EMusicType types[] = { MUSIC_TYPE_MUSIC_TITLE, MUSIC_TYPE_MUSIC, MUSIC_TYPE_MUSIC_IMMEDIATE };
        // Sound id and template id are the same number for music, so currentSoundId() also tells
        // which template is playing.
        for (uint32_t id = 5; id <= 7; ++id) {
            addSound(catalogue, id, QStringLiteral("tune-%1.ogg").arg(id));
            auto* music = catalogue.add_music_template();
            music->set_id(id);
            music->set_sound_id(id);
            // Ids start at 5 and the table at 0: id 6 takes types[1], the normal music.
            music->set_music_type(types[id - 5]);
        }
        auto* random = addEffect(catalogue, 10, NUMERIC_SOUND_TYPE_UI, { 1, 2, 3 });
        // The lower pitch bound is above the upper one. The draw is expected to ask for 0.8 to 1.2
        // all the same.
        random->mutable_random_pitch()->set_min(1.2f);
        random->mutable_random_pitch()->set_max(0.8f);
        // A factor becomes a modifier in percent: 2.5 gives 250. From 2.55 on the value no longer
        // fits into eight bits and stays at 255.
        random->mutable_random_volume()->set_min(2.0f);
        random->mutable_random_volume()->set_max(3.0f);
        addEffect(catalogue, 20, NUMERIC_SOUND_TYPE_ITEM_MOVEMENT, { 2 });
        catalogue.add_numeric_sound_effect()->set_id(21);
        auto* empty = catalogue.add_numeric_sound_effect();
        empty->set_id(22);
        // Calling the mutable accessor is enough to mark the field as present, so effect 22 has a
        // list with no entries, where effect 21 has no list.
        empty->mutable_random_sound_effect();
        // Ambience: stream 30 loops sound 8 with drops (sound 9) every 12 and 25 s; stream 31 loops sound 10 with
        // one drop every 20 s.
        for (uint32_t id : { 8, 9, 10 })
            addSound(catalogue, id, QStringLiteral("air-%1.ogg").arg(id));
        addEffect(catalogue, 41, NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, { 9 });
        addEffect(catalogue, 42, NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, { 9 });
        addEffect(catalogue, 43, NUMERIC_SOUND_TYPE_AMBIENCE_STREAM, { 9 });
        // Each drop is an effect id and its delay_seconds. The delay is the lower end of the draw
        // and three times the delay the upper end: 6 leads to a draw from 6'000 to 18'000 ms,
        // centred on 12 s, and 10 to one from 10'000 to 30'000 ms, centred on 20 s.
        const struct {
            uint32_t id;
            uint32_t loop;
            std::vector<std::pair<uint32_t, uint32_t>> drops;
        } streams[] = { { 30, 8, { { 41, 6 }, { 42, 12 } } }, { 31, 10, { { 43, 10 } } } };
        for (const auto& entry : streams) {
            auto* stream = catalogue.add_ambience_stream();
            stream->set_id(entry.id);
            stream->set_looping_sound_id(entry.loop);
            for (const auto& [effect, seconds] : entry.drops) {
                auto* delayed = stream->add_delayed_effects();
                delayed->set_numeric_sound_effect_id(effect);
                delayed->set_delay_seconds(seconds);
            }
        }
        // Object streams: 50 plays sound 11 from one object and 12 from five, 51 the same from three and six.
        for (uint32_t id : { 11, 12 })
            addSound(catalogue, id, QStringLiteral("air-%1.ogg").arg(id));
        // Stream id, then the two counts from which sound 11 and sound 12 take over.
        const std::pair<uint32_t, std::pair<uint32_t, uint32_t>> objectStreams[]
            = { { 50, { 1, 5 } }, { 51, { 3, 6 } } };
        for (const auto& [id, thresholds] : objectStreams) {
            auto* stream = catalogue.add_ambience_object_stream();
            stream->set_id(id);
            // The object sound tests hand their counts straight to the controller, so nothing here
            // counts this type on a map.
            stream->add_counted_appearance_types(2920);
            for (const auto& [count, sound] : { std::pair { thresholds.first, 11u }, { thresholds.second, 12u } }) {
                auto* effect = stream->add_sound_effects();
                effect->set_count(count);
                effect->set_looping_sound_id(sound);
            }
        }
        // Connected before the catalogue is loaded, because the manager learns of the sounds
        // through this signal.
        QObject::connect(metadata.get(), &TSoundMetadataManager::metadataChanged, manager.get(),
            &TSoundManager::onSoundMetadataChanged);
        metadata->loadSoundsAsset(serialized(catalogue));
        // These clips last 0.3 s; the ambience and music clips last 3 s.
        for (uint32_t id = 1; id <= 3; ++id) {
            const QString name = QStringLiteral("beep-%1.wav").arg(id);
            manager->addSoundFileData(name,
                std::make_shared<::shared::TReadOnlyMemoryBlob>(
                    syntheticassets::writeSoundClip(name, syntheticassets::clipFrequencyForSoundId(id), 0.3)));
        }
        for (uint32_t id : { 8, 9, 10, 11, 12 }) {
            const QString name = QStringLiteral("air-%1.ogg").arg(id);
            manager->addSoundFileData(name,
                std::make_shared<::shared::TReadOnlyMemoryBlob>(
                    syntheticassets::writeSoundClip(name, syntheticassets::clipFrequencyForSoundId(id), 3.0)));
        }
        for (uint32_t id = 5; id <= 7; ++id) {
            const QString name = QStringLiteral("tune-%1.ogg").arg(id);
            manager->addSoundFileData(name,
                std::make_shared<::shared::TReadOnlyMemoryBlob>(
                    syntheticassets::writeSoundClip(name, syntheticassets::clipFrequencyForSoundId(id), 3.0)));
        }
        // Jobs on the thread pool have to end before the results they post can be delivered, so
        // the wait comes first and the event pass second.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    // Resets the process-wide flag for the tests that follow.
    ~SoundControllerBase() override { config::setSoundEngineInitialized(false); }

    // Makes the list of retired players accessible, so a test can put a player into it and watch
    // it leave.
    class TTestController : public TSoundControllerBase {
    public:
        using TSoundControllerBase::m_retiredPlayers;
        using TSoundControllerBase::TSoundControllerBase;
    };

    // Kept after loading because a test loads it a second time.
    Sounds catalogue;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TSoundMetadataManager> metadata = std::make_shared<TSoundMetadataManager>(2.0f);
    std::shared_ptr<TSoundManager> manager
        = std::make_shared<TSoundManager>(metadata, std::make_shared<assets::TAssetFileSystemHelper>(nullptr), 60);
    // Two players are few enough that a test can use up the pool with two sounds.
    std::shared_ptr<TSoundPlayerManager> pool = std::make_shared<TSoundPlayerManager>(2);
    std::shared_ptr<TScriptedRandom> random = std::make_shared<TScriptedRandom>();
    // Comes last because members are initialised in the order of their declaration and this one
    // takes the others as arguments.
    TTestController controller { metadata, manager, pool,
        std::make_shared<TSoundConfiguration>(TSoundSettings {}, options), random };
};
} // namespace

// Resolving turns an effect id into a sound id, a pitch and volume modifiers, without playing
// anything. The floats are drawn as pitch first, then volume; an integer is drawn only to choose
// among several sounds.
TEST_F(SoundControllerBase, NumericEffectsResolveThroughScriptedDraws)
{
    // Effect 20 is an item movement, so its category is now off and its expected volume 0.
    options->setBoolOption(config::EClientOption::SoundMoveItemEnabled, false);
    const struct {
        uint16_t effect;
        std::deque<int> ints;
        std::deque<float> floats;
        uint16_t soundId;
        std::vector<std::pair<int, int>> intRanges;
        uint8_t volume;
        uint8_t randomVolume;
        float pitch;
    } cases[] = {
        // Ranges read in any order; a random volume past 2.55 stays at the top of the modifier.
        { 10, { 2 }, { 0.9f, 2.5f }, 3, { { 0, 2 } }, 70, 250, 0.9f },
        { 10, { 0 }, { 1.1f, 2.9f }, 1, { { 0, 2 } }, 70, 255, 1.1f },
        // One sound: no draw for it; a switched-off category plays at volume 0.
        { 20, {}, { 1.0f, 1.0f }, 2, {}, 0, 100, 1.0f },
        { 21, {}, { 1.0f, 1.0f }, 0, {}, 100, 100, 1.0f },
        { 22, {}, { 1.0f, 1.0f }, 0, {}, 100, 100, 1.0f },
    };
    for (const auto& c : cases) {
        // For effect 10 the drawn 2 is an index into { 1, 2, 3 } and gives sound 3, with 0.9 as
        // pitch and 2.5 as volume 250. Effects 21 and 22 end with sound 0 but still use up both
        // floats.
        random->ints = c.ints;
        random->floats = c.floats;
        random->intRanges.clear();
        random->floatRanges.clear();
        const TSoundRequest request = controller.resolveNumericSound({ c.effect, {}, 0 });
        EXPECT_EQ(request.soundId, c.soundId) << c.effect;
        EXPECT_EQ(random->intRanges, c.intRanges) << c.effect;
        EXPECT_EQ(request.modifiers.volume, c.volume) << c.effect;
        EXPECT_EQ(request.modifiers.randomVolume, c.randomVolume) << c.effect;
        EXPECT_FLOAT_EQ(request.pitch, c.pitch) << c.effect;
        EXPECT_EQ(request.modifiers.fade, 100);
        EXPECT_EQ(request.modifiers.distance, 100);
        // A leftover value would mean fewer draws than expected; a missing one would already have
        // thrown.
        EXPECT_TRUE(random->ints.empty() && random->floats.empty()) << c.effect;
    }
    random->floatRanges.clear();
    random->ints = { 1 };
    random->floats = { 1.0f, 2.0f };
    controller.resolveNumericSound({ 10, {}, 0 });
    // The pitch range arrives in ascending order although the catalogue has it reversed.
    EXPECT_EQ(random->floatRanges, (std::vector<std::pair<float, float>> { { 0.8f, 1.2f }, { 2.0f, 3.0f } }));

    // The scripts are used up at this point, so an unknown effect must come back as sound 0 at
    // full volume without drawing.
    const TSoundRequest unknown = controller.resolveNumericSound({ 99, {}, 0 });
    EXPECT_EQ(unknown.soundId, 0);
    EXPECT_EQ(unknown.modifiers.effectiveVolume(), 100);
}

TEST_F(SoundControllerBase, SingleShotsPlayOnPooledPlayersUntilSilent)
{
    // One modifier at 0 silences the source, yet the sound is started and holds a player.
    auto silent = controller.playSingleShotEffect(1, { 100, 100, 0, 100 }, 1.0f);
    // Must hold before the result is dereferenced, hence a check that ends the test.
    ASSERT_TRUE(silent);
    EXPECT_TRUE((*silent)->isPlaying());
    EXPECT_EQ((*silent)->source().getVolume(), 0.0f);

    // Sound 0 and an id missing from the catalogue give no token. They take no player either, as
    // the next request still finds one.
    EXPECT_FALSE(controller.playSingleShotEffect(0, {}, 1.0f));
    EXPECT_FALSE(controller.playSingleShotEffect(99, {}, 1.0f));
    auto second = controller.playSingleShotEffect(2, { 100, 50, 100, 100 }, 1.5f);
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ((*second)->pitch(), 1.5f);
    // Both players are held by the two tokens, so a valid sound is refused as well.
    EXPECT_FALSE(controller.playSingleShotEffect(3, {}, 1.0f));

    // Kept by the controller, the players go back to the pool once their sound has ended.
    controller.keepSingleShotToken(std::move(*silent));
    // Ownership moves to the controller, which from here on decides when a player goes back.
    controller.keepSingleShotToken(std::move(*second));
    // Both sounds are still playing, so the update releases nothing.
    controller.updateWithTimestamp(::shared::TMilliseconds { 10 });
    EXPECT_EQ(pool->freePlayerCount(), 0u);
    // Stopping the sources stands for sounds that have ended. The players return to the pool in
    // the next update and not at the stop itself.
    for (const auto& slot : pool->playerSlots())
        slot.player->source().stop();
    controller.updateWithTimestamp(::shared::TMilliseconds { 20 });
    EXPECT_EQ(pool->freePlayerCount(), 2u);
}

// The fade takes 1000 ms and starts at 1000, so it is over at 2000: the update at 1500 keeps the
// player, the one at 2001 drops it and the pool is full again.
TEST_F(SoundControllerBase, RetiredPlayersStayUntilTheirFadeHasEnded)
{
    auto player = controller.createActivePlayer();
    player->fadeDurationMs = 1000;
    player->fadeSteps = 100;
    player->setRequestedSound(*manager->getPlayableSound(1));
    // The player takes its time from these calls. They bring it to 1000 before fadeOut(), which
    // counts from there.
    player->updateWithTimestamp(0);
    player->updateWithTimestamp(1000);
    player->fadeOut();
    // Moved into the list, so the controller holds the player and its place in the pool until it
    // drops the entry.
    controller.m_retiredPlayers.push_back(std::move(player));
    controller.updateWithTimestamp(::shared::TMilliseconds { 1500 });
    EXPECT_EQ(controller.m_retiredPlayers.size(), 1u);
    controller.updateWithTimestamp(::shared::TMilliseconds { 2001 });
    EXPECT_TRUE(controller.m_retiredPlayers.empty());
    EXPECT_EQ(pool->freePlayerCount(), 2u);
}

namespace {
// Adds the combat controller. Item movement is switched on because effect 20 belongs to that
// category and would otherwise play at volume 0.
class SoundControllerCombatSound : public SoundControllerBase {
protected:
    SoundControllerCombatSound() { options->setBoolOption(config::EClientOption::SoundMoveItemEnabled, true); }

    // Has a configuration of its own over the same options object, and shares the pool with the
    // idle controller of the base fixture.
    TSoundControllerCombatSound combat { metadata, manager, pool,
        std::make_shared<TSoundConfiguration>(TSoundSettings {}, options), random };
};

worldmap::TWorldMapCoordinate field(int32_t x, int32_t y, int32_t z)
{
    return worldmap::TWorldMapCoordinate(x, y, z);
}
} // namespace

// Each field costs 10 and each floor 30. Fields count along the longer axis: 3 and 4 away makes 4,
// so 60. One field and one floor together give 100 - 10 - 30 = 60. The result stops at 0, as for
// 40 fields or eight floors.
TEST_F(SoundControllerCombatSound, DistanceAttenuatesByFieldsAndFloors)
{
    const struct {
        worldmap::TWorldMapCoordinate player;
        worldmap::TWorldMapCoordinate effect;
        uint8_t expected;
    } cases[] = {
        // Before any position report the player stands at 0, 0, 0.
        { {}, field(0, 0, 0), 100 },
        { {}, field(1, 0, 0), 90 },
        { {}, field(0, -1, 0), 90 },
        { {}, field(3, 4, 0), 60 },
        { {}, field(10, 0, 0), 0 },
        { {}, field(40, 0, 0), 0 },
        { {}, field(0, 0, 1), 70 },
        { field(100, 100, 7), field(101, 100, 6), 60 },
        { field(100, 100, 7), field(100, 100, 15), 0 },
    };
    for (const auto& c : cases) {
        combat.playerPosition = c.player;
        EXPECT_EQ(combat.distanceModifierFor(c.effect), c.expected)
            << c.effect.x << "," << c.effect.y << "," << c.effect.z;
    }
}

// Both requests resolve to sound 2, at 5 fields with modifier 50 and at 1 field with 90. One
// player is taken, for the louder request, although it came second.
TEST_F(SoundControllerCombatSound, EachEffectPlaysOnceAtItsLoudest)
{
    // Pitch and volume for each of the two requests: the one that is not played draws as well.
    random->floats = { 1.0f, 1.0f, 1.0f, 1.0f };
    combat.playEffectSounds({ { 20, field(5, 0, 0), 0 }, { 20, field(1, 0, 0), 0 } });
    EXPECT_EQ(pool->freePlayerCount(), 1u);
    const TSoundPlayer* played = nullptr;
    // One slot is in use, as checked above, so the loop finds exactly that player.
    for (const auto& slot : pool->playerSlots())
        if (slot.inUse)
            played = slot.player.get();
    ASSERT_TRUE(played);
    EXPECT_EQ(played->modifiers.distance, 90);
    EXPECT_EQ(played->playableSound()->metadata().id, 2);
}

TEST_F(SoundControllerCombatSound, OfEquallyLoudEffectsTheFirstPlays)
{
    // Same sound, distance and volume; only the drawn pitch tells them apart.
    random->ints = { 0, 0 };
    // The first request gets pitch 0.9 and volume 1.0, the second 1.1 and 1.0. A pitch of 0.9 on
    // the playing slot therefore identifies the first.
    random->floats = { 0.9f, 1.0f, 1.1f, 1.0f };
    combat.playEffectSounds({ { 10, field(0, 0, 0), 0 }, { 10, field(0, 0, 0), 0 } });
    for (const auto& slot : pool->playerSlots()) {
        if (slot.inUse) {
            EXPECT_FLOAT_EQ(slot.player->pitch(), 0.9f);
        }
    }
    EXPECT_EQ(pool->freePlayerCount(), 1u);
}

// Both tokens are held to the end of the test, so no request can get a player. Effect 21 is named
// in the line too, although it has no sound.
TEST_F(SoundControllerCombatSound, WithEveryPlayerBusyOneLineNamesAllSkippedEffects)
{
    auto first = pool->acquireFreePlayer();
    auto second = pool->acquireFreePlayer();
    // Effect 10 is the one among the three that chooses from several sounds. The six floats are
    // two for each effect.
    random->ints = { 1 };
    random->floats = { 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f };
    // Collects from its construction on, so it has to exist before the sounds are requested.
    testsupport::TLogMessageCollector debug(QtDebugMsg);
    combat.playEffectSounds({ { 10, field(0, 0, 0), 0 }, { 20, field(0, 0, 0), 0 }, { 21, field(0, 0, 0), 0 } });
    const QStringList lines = debug.messages().filter(QStringLiteral("no player was available"));
    ASSERT_EQ(lines.size(), 1);
    for (const char* effect : { "(10, ", "(20, ", "(21, " })
        EXPECT_TRUE(lines.front().contains(QLatin1String(effect))) << lines.front().toStdString();
}

namespace {
// Builds the controller in make() and not as a member, so a test can change settings, options or
// the catalogue first. Until then music is null and at() must not be called.
class SoundControllerMusic : public SoundControllerBase {
protected:
    SoundControllerMusic()
    {
        options->setBoolOption(config::EClientOption::SoundAnthemEnabled, true);
        options->setIntOption(config::EClientOption::SoundMusicVolume, 80);
    }

    void at(int64_t ms) { music->updateWithTimestamp(::shared::TMilliseconds { ms }); }
    // Ends the track as if it had played to its end.
    void endTrack()
    {
        // Stops every player in use, which is enough here because music is the only thing these
        // tests play.
        for (const auto& slot : pool->playerSlots())
            if (slot.inUse)
                slot.player->source().stop();
    }

    TSoundSettings settings;
    std::unique_ptr<TSoundControllerMusic> music;
    // Call after the last change to settings: the configuration is created from them here.
    void make()
    {
        music = std::make_unique<TSoundControllerMusic>(
            metadata, manager, pool, std::make_shared<TSoundConfiguration>(settings, options), random);
    }
};
} // namespace

// Music draws its pauses in whole seconds while updates count milliseconds. The first track waits
// for the drawn 37 s and starts around 37'000.
TEST_F(SoundControllerMusic, FirstTrackAfterTheTitleScreenThenRepetitionWindows)
{
    make();
    // Gives the controller its time before the first pause is drawn, since pauses count from the
    // latest update.
    at(0);
    random->int64s = { 37 };
    music->setGameWindowState(false);
    EXPECT_EQ(random->int64Ranges, (std::vector<std::pair<int64_t, int64_t>> { { 10, 120 } }));
    // Named during the pause; the template is kept and starts when the pause is over.
    music->setCurrentMusicTemplate(6);
    at(36'999);
    at(37'000);
    at(37'016);
    EXPECT_EQ(music->player().currentSoundId(), 6);
    EXPECT_TRUE(music->player().isPlaying());

    // Over: the template may come back after 600 to 1200 s, the next track after a pause of 120 to 600 s.
    at(38'000);
    // The first value is the time until template 6 may repeat, the second the pause until the next
    // track.
    random->int64s = { 700, 200 };
    endTrack();
    at(40'000);
    EXPECT_EQ(
        random->int64Ranges, (std::vector<std::pair<int64_t, int64_t>> { { 10, 120 }, { 600, 1200 }, { 120, 600 } }));
    // 40 s now plus the drawn 200 s, in seconds.
    EXPECT_EQ(music->pauseEnd(), 240);
    // The pause is over, but template 6 is blocked until 40 + 700 = 740 s, so nothing plays.
    at(240'000);
    at(240'016);
    EXPECT_FALSE(music->player().isPlaying());
    // At 740 s the block ends and the same template starts again without a new request.
    at(740'000);
    at(740'016);
    EXPECT_EQ(music->player().currentSoundId(), 6);
}

TEST_F(SoundControllerMusic, TheTitleMusicStartsWhenTheCatalogueArrivesAfterTheTitleScreen)
{
    // Replaces the catalogue loaded by the fixture with an empty one, so the title screen finds no
    // music.
    metadata->loadSoundsAsset(serialized(Sounds {}));
    make();
    at(0);
    music->setGameWindowState(true);
    at(16);
    EXPECT_FALSE(music->player().isPlaying());
    // No further call to setGameWindowState() follows: the controller has to remember the title
    // screen and start the music once the sounds are known.
    metadata->loadSoundsAsset(serialized(catalogue));
    // The clip is prepared off the main thread, so the wait and the event pass are needed before
    // the updates can find it.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    at(32);
    at(48);
    EXPECT_EQ(music->player().currentSoundId(), 5);
    EXPECT_TRUE(music->player().isPlaying());
}

TEST_F(SoundControllerMusic, AnImmediateTemplateReplacesMusicWithoutAPause)
{
    make();
    at(0);
    // A first pause of 10 s, so template 6 starts at 10'000.
    random->int64s = { 10 };
    music->setGameWindowState(false);
    music->setCurrentMusicTemplate(6);
    at(10'000);
    at(10'016);
    ASSERT_EQ(music->player().currentSoundId(), 6);
    // The same template again changes nothing.
    music->setCurrentMusicTemplate(6);
    // Still the end of the first pause. A restart of the track would also have needed draws that
    // are not scripted.
    EXPECT_EQ(music->pauseEnd(), 10);

    at(10'032);
    at(13'000);
    // One value for the whole change: a second draw, such as a pause before the new track, would
    // throw.
    random->int64s = { 900 };
    music->setCurrentMusicTemplate(7);
    // Steps at 16 ms until sound 7 is current. The limit of 20'000 ends the loop if the change
    // does not happen, and the checks below then fail.
    int64_t now = 13'000;
    while (music->player().currentSoundId() != 7 && now < 20'000)
        at(now += 16);
    // Faded out over the music fade time of 2 s, then straight on.
    EXPECT_GE(now, 15'000);
    // 13'000 plus the 2'000 ms fade gives 15'000; the 100 ms on top leave room for about six
    // steps.
    EXPECT_LE(now, 15'100);
    EXPECT_TRUE(music->player().isPlaying());
}

// The option is off before the title screen appears, so the title music has to wait for it.
TEST_F(SoundControllerMusic, TitleMusicFollowsTheAnthemOption)
{
    options->setBoolOption(config::EClientOption::SoundAnthemEnabled, false);
    make();
    at(0);
    music->setGameWindowState(true);
    at(16);
    at(32);
    EXPECT_FALSE(music->player().isPlaying());

    options->setBoolOption(config::EClientOption::SoundAnthemEnabled, true);
    // Announces the new value; the controller is expected to react to this signal and then start
    // the music over the next updates.
    emit options->soundOptionsChanged();
    at(48);
    at(64);
    EXPECT_EQ(music->player().currentSoundId(), 5);

    options->setBoolOption(config::EClientOption::SoundAnthemEnabled, false);
    random->int64s = { 50 };
    emit options->soundOptionsChanged();
    // One step of 16 ms later the music has stopped and both players are free, far sooner than the
    // 2 s music fade would allow.
    at(80);
    EXPECT_FALSE(music->player().isPlaying());
    EXPECT_EQ(pool->freePlayerCount(), 2u);
}

TEST_F(SoundControllerMusic, WithASilentBattleSignOnlyImmediateMusicPlays)
{
    // Set before make(), which passes the settings on.
    settings.musicVolumeWithBattlesign = 0;
    make();
    at(0);
    random->int64s = { 10 };
    music->setGameWindowState(false);
    music->setCurrentMusicTemplate(6);
    at(10'000);
    at(10'016);
    ASSERT_TRUE(music->player().isPlaying());
    at(12'016);
    random->int64s = { 600, 120 };
    // The battle sign fades the music out from 12'016 over 2 s, so it has ended by 14'100.
    music->setBattleSign(true);
    at(13'000);
    at(14'100);
    EXPECT_FALSE(music->player().isPlaying());
    // 2000 s is far beyond the scripted 600 s block and 120 s pause, so the silence is due to the
    // battle sign alone.
    at(2'000'000);
    at(2'000'016);
    EXPECT_FALSE(music->player().isPlaying());

    // An immediate template plays despite the battle sign, which is still set.
    music->setCurrentMusicTemplate(7);
    at(2'000'032);
    at(2'000'048);
    EXPECT_EQ(music->player().currentSoundId(), 7);
}

namespace {
// Sets the ambience volume to 60, a value that can be told from the default of a player in the
// checks.
class SoundControllerAmbienceStream : public SoundControllerBase {
protected:
    SoundControllerAmbienceStream() { options->setIntOption(config::EClientOption::SoundAmbienceVolume, 60); }

    void at(int64_t ms) { ambience.updateWithTimestamp(::shared::TMilliseconds { ms }); }
    // Lists when the scheduled single sounds are due, in milliseconds and in the order the
    // controller keeps them.
    std::vector<int64_t> dueTimes() const
    {
        std::vector<int64_t> times;
        for (const auto& entry : ambience.futureSounds())
            times.push_back(entry.first);
        return times;
    }

    TSoundControllerAmbienceStream ambience { metadata, manager, pool,
        std::make_shared<TSoundConfiguration>(TSoundSettings {}, options), random };
};
} // namespace

// Each drop draws a first delay, and the soonest one draws again. Its second value, 11'000, makes
// it due at 1'000 + 11'000 = 12'000. The other keeps its lag behind the soonest first draw: 25'000
// - 12'000 = 13'000, so it is due at 1'000 + 13'000 = 14'000.
TEST_F(SoundControllerAmbienceStream, TheSoonestSingleSoundIsDrawnAnewAndTheOthersFollowIt)
{
    // The schedule counts from this time, so it has to be set before the stream starts.
    at(1000);
    // startAmbienceStream() takes no id and plays the one stored here.
    ambience.requestedStreamId = 30;
    random->int64s = { 12'000, 25'000, 11'000 };
    ambience.startAmbienceStream(true);
    EXPECT_EQ(random->int64Ranges,
        (std::vector<std::pair<int64_t, int64_t>> { { 6'000, 18'000 }, { 12'000, 36'000 }, { 6'000, 18'000 } }));
    EXPECT_EQ(dueTimes(), (std::vector<int64_t> { 12'000, 14'000 }));
    ASSERT_TRUE(ambience.streamPlayer());
    EXPECT_EQ(ambience.streamPlayer()->currentSoundId(), 8);
    EXPECT_EQ(ambience.streamPlayer()->volume, 60);

    // The same stream again changes nothing, not even the schedule (an unscripted draw would throw).
    at(1016);
    ambience.startAmbienceStream(true);
    EXPECT_EQ(dueTimes(), (std::vector<int64_t> { 12'000, 14'000 }));
}

// Stream 31 has one drop with a delay of 10 s, so both first draws are its own and the second,
// 30'000, counts.
TEST_F(SoundControllerAmbienceStream, ASingleSoundRecursWithinHalfItsDelayEitherWay)
{
    at(0);
    ambience.requestedStreamId = 31;
    random->int64s = { 20'000, 30'000 };
    ambience.startAmbienceStream(true);
    EXPECT_EQ(dueTimes(), (std::vector<int64_t> { 30'000 }));
    random->int64Ranges.clear();
    // Pitch and volume for the drop that becomes due at 30'000.
    random->floats = { 1.0f, 1.0f };
    random->int64s = { 10'000 };
    at(30'000);
    EXPECT_EQ(random->int64Ranges, (std::vector<std::pair<int64_t, int64_t>> { { 10'000, 30'000 } }));
    // The drop schedules itself again when it plays: 30'000 plus the drawn 10'000.
    EXPECT_EQ(dueTimes(), (std::vector<int64_t> { 40'000 }));
}

TEST_F(SoundControllerAmbienceStream, AmbienceVolumeZeroStopsAtOnceAndBackOnRestarts)
{
    at(0);
    ambience.requestedStreamId = 31;
    random->int64s = { 20'000, 20'000 };
    ambience.startAmbienceStream(true);
    at(2000);
    ASSERT_TRUE(ambience.streamPlayer() && ambience.streamPlayer()->isPlaying());

    // Volume 0 drops the player and the schedule while the signal is handled, without waiting for
    // an update.
    options->setIntOption(config::EClientOption::SoundAmbienceVolume, 0);
    emit options->soundOptionsChanged();
    EXPECT_FALSE(ambience.streamPlayer());
    EXPECT_TRUE(ambience.futureSounds().empty());
    at(2016);
    // The player had left the stream before; it is back in the pool after this update.
    EXPECT_EQ(pool->freePlayerCount(), 2u);

    options->setIntOption(config::EClientOption::SoundAmbienceVolume, 60);
    // The schedule is not resumed but drawn afresh, with two values as at the first start.
    random->int64s = { 15'000, 25'000 };
    emit options->soundOptionsChanged();
    ASSERT_TRUE(ambience.streamPlayer());
    // The requested id survived the silence, so stream 31 with its loop 10 comes back without a
    // new request.
    EXPECT_EQ(ambience.streamPlayer()->currentSoundId(), 10);
    // Counted from 2016, the time of the latest update.
    EXPECT_EQ(dueTimes(), (std::vector<int64_t> { 2016 + 25'000 }));

    // True means the title screen, which also forgets the requested stream.
    ambience.setGameWindowState(true);
    EXPECT_EQ(ambience.requestedStreamId, 0);
}

namespace {
// Works on the two-player pool, which is exactly enough for one cross-fade or for two streams.
class SoundControllerAmbienceObjectSound : public SoundControllerBase {
protected:
    SoundControllerAmbienceObjectSound()
    {
        options->setIntOption(config::EClientOption::SoundAmbienceVolume, 60);
        // The object loops are decoded into buffers on their first request; have them ready.
        {
            // Both results are held until the wait is over. The same pair of calls as in the base
            // constructor then delivers the decoded buffers.
            auto first = manager->getPlayableSound(11);
            auto second = manager->getPlayableSound(12);
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }

    void at(int64_t ms) { objects.updateWithTimestamp(::shared::TMilliseconds { ms }); }
    // Throws for a stream that has no entry. The entry must also hold a player, which it does not
    // while the ambience volume is 0.
    const TActiveSoundPlayer& player(uint16_t streamId) const { return *objects.objectStreams().at(streamId).player; }

    TSoundControllerAmbienceObjectSound objects { metadata, manager, pool,
        std::make_shared<TSoundConfiguration>(TSoundSettings {}, options), random };
};
} // namespace

// Stream 50 plays sound 11 from one object and sound 12 from five. A count of 4 stays on the same
// step and takes no second player; a count of 5 starts sound 12 on the other player while sound 11
// fades.
TEST_F(SoundControllerAmbienceObjectSound, TheCountChoosesTheLoopAndCrossFadesBetweenThem)
{
    at(0);
    objects.ambienceObjectStreamCountChanged(50, 1, 0);
    EXPECT_EQ(player(50).currentSoundId(), 11);
    at(1000);
    objects.ambienceObjectStreamCountChanged(50, 4, 0);
    EXPECT_EQ(player(50).currentSoundId(), 11);
    EXPECT_EQ(pool->freePlayerCount(), 1u);
    objects.ambienceObjectStreamCountChanged(50, 5, 0);
    EXPECT_EQ(player(50).currentSoundId(), 12);
    EXPECT_EQ(pool->freePlayerCount(), 0u);
    at(1499);
    // The old loop fades for 500 ms from 1000 on, so its player is still taken at 1499 and free at
    // 1501.
    EXPECT_EQ(pool->freePlayerCount(), 0u);
    at(1501);
    EXPECT_EQ(pool->freePlayerCount(), 1u);

    // A stream the catalogue does not know is ignored and leaves no entry behind.
    objects.ambienceObjectStreamCountChanged(99, 5, 0);
    EXPECT_EQ(objects.objectStreams().count(99), 0u);
}

// Stream 51 starts at a count of 3. A count of 2 creates its entry and a player that stays quiet;
// the same count while the loop plays fades it out.
TEST_F(SoundControllerAmbienceObjectSound, BelowTheLowestThresholdTheLoopFadesOut)
{
    // Switches on the debug messages of this category, which the check below counts.
    QLoggingCategory::setFilterRules(QStringLiteral("sound.ambience.objectsounds.debug=true"));
    testsupport::TLogMessageCollector debug(QtDebugMsg);
    at(0);
    objects.ambienceObjectStreamCountChanged(51, 2, 0);
    EXPECT_FALSE(player(51).isPlaying());
    objects.ambienceObjectStreamCountChanged(51, 3, 0);
    ASSERT_TRUE(player(51).isPlaying());
    at(600);
    objects.ambienceObjectStreamCountChanged(51, 2, 0);
    // The count was below the threshold in two reports, but one line is expected in all.
    EXPECT_EQ(debug.messages().filter(QStringLiteral("is below threshold")).size(), 1);
    // 600 ms after the report, which is longer than the fade.
    at(1200);
    EXPECT_FALSE(player(51).isPlaying());
    // Filter rules apply to the whole process, so they are taken back for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
}

// The modifier loses 10 for each field: 100 - 4 * 10 = 60. From 10 fields on it stays at 0 and
// does not turn negative, as 25 shows.
TEST_F(SoundControllerAmbienceObjectSound, TheNearestObjectSetsTheDistanceModifier)
{
    const std::pair<int32_t, uint8_t> cases[] = { { 0, 100 }, { 4, 60 }, { 10, 0 }, { 25, 0 } };
    at(0);
    for (const auto& [distance, modifier] : cases) {
        // The count is 2 each time, so the loop stays the same and the distance alone changes.
        objects.ambienceObjectStreamCountChanged(50, 2, distance);
        EXPECT_EQ(player(50).distanceModifier, modifier) << distance;
    }
    // The distance goes into its own modifier and leaves the category volume as it was.
    EXPECT_EQ(player(50).volume, 60);
}

TEST_F(SoundControllerAmbienceObjectSound, AmbienceVolumeZeroStopsAllAndBackOnResumesWithTheLastCounts)
{
    at(0);
    // Five objects choose sound 12 here and three choose sound 11 for stream 51, so the two
    // streams can be told apart later.
    objects.ambienceObjectStreamCountChanged(50, 5, 1);
    objects.ambienceObjectStreamCountChanged(51, 3, 2);
    at(16);
    EXPECT_EQ(pool->freePlayerCount(), 0u);

    options->setIntOption(config::EClientOption::SoundAmbienceVolume, 0);
    emit options->soundOptionsChanged();
    // The entry remains and only its player is gone, which is why the helper player() cannot be
    // used at this point.
    EXPECT_FALSE(objects.objectStreams().at(50).player);
    at(32);
    EXPECT_EQ(pool->freePlayerCount(), 2u);

    options->setIntOption(config::EClientOption::SoundAmbienceVolume, 60);
    emit options->soundOptionsChanged();
    // No new counts were reported: the loops follow from the counts kept in the entries, and the
    // distance of 2 for stream 51 gives 80 again.
    EXPECT_EQ(player(50).currentSoundId(), 12);
    EXPECT_EQ(player(51).currentSoundId(), 11);
    EXPECT_EQ(player(51).distanceModifier, 80);

    // On the title screen the entries go as well, and with them the remembered counts.
    objects.setGameWindowState(true);
    EXPECT_TRUE(objects.objectStreams().empty());
}

namespace {
// The three things the sound controller reads of a game session.
class TSoundTestSession : public game::IGameSession {
public:
    std::shared_ptr<TGameSessionSoundProvider> getGameSessionSoundProvider() const override { return provider; }
    // Handed out as a weak pointer, so the member player has to keep the creature alive.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }

    // The 250 is the delay of impact sounds in milliseconds: one added at 1000 is due at 1250.
    std::shared_ptr<TSoundStorage> storage = std::make_shared<TSoundStorage>(250);
    // Wraps the same storage that the tests fill, and is therefore declared after it.
    std::shared_ptr<TGameSessionSoundProvider> provider = std::make_shared<TGameSessionSoundProvider>(storage);
    // Null until a test creates the creature, like a session whose player has not arrived.
    std::shared_ptr<creatures::TCreature> player;
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
};

// Tests the complete controller, with triggers coming in as game actions, server messages or
// signals of a session. It uses a pool of its own with eight players, so several sounds can play
// at once.
class SoundController : public SoundControllerBase {
protected:
    SoundController()
    {
        options->setBoolOption(config::EClientOption::SoundMoveItemEnabled, true);
        options->setIntOption(config::EClientOption::SoundAmbienceVolume, 60);
        options->setIntOption(config::EClientOption::SoundItemsVolume, 100);
    }

    void at(int64_t ms) { sound->updateWithTimestamp(::shared::TMilliseconds { ms }); }
    // Sends one trigger the way the user interface does, as a game action. A numeric sound sent
    // this way is played on the next event-loop turn.
    void publish(const TSoundTriggerData& data)
    {
        sound->handleGameAction(std::make_shared<TGameActionSoundTrigger>(data));
    }
    // Reads largePool and not the pool of the base fixture. The pointers belong to the slots and
    // are good for as long as the pool exists.
    std::vector<const TSoundPlayer*> playersInUse() const
    {
        std::vector<const TSoundPlayer*> players;
        for (const auto& slot : largePool->playerSlots())
            if (slot.inUse)
                players.push_back(slot.player.get());
        return players;
    }
    // A multiset, so the order of the slots does not matter while equal distances are still
    // counted separately.
    std::multiset<int> distancesInUse() const
    {
        std::multiset<int> distances;
        for (const TSoundPlayer* player : playersInUse())
            distances.insert(player->modifiers.distance);
        return distances;
    }
    // Sets just the id field that belongs to the type. Without an id the message stays as it is
    // when the server leaves the field out.
    static protobuf::protocol::GameserverMessageSoundTrigger trigger(
        protobuf::protocol::ESoundTriggerType type, std::optional<uint32_t> id)
    {
        protobuf::protocol::GameserverMessageSoundTrigger message;
        message.set_trigger_type(type);
        if (id && type == protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM)
            message.set_ambience_stream_id(*id);
        if (id && type == protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE)
            message.set_music_template_id(*id);
        if (id && type == protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND)
            message.set_numeric_sound_id(*id);
        return message;
    }
    // Places the effect on the x axis. With the player at 0, 0, 0 the distance modifier is 100 -
    // 10 * x, so x = 3 gives 70.
    static effects::TSoundTrigger effectAt(uint16_t effectId, int32_t x, uint8_t kind = 0)
    {
        return { worldmap::TWorldMapCoordinate(x, 0, 0), effectId, kind, 0, 0, false };
    }

    std::shared_ptr<TSoundPlayerManager> largePool = std::make_shared<TSoundPlayerManager>(8);
    std::shared_ptr<TSoundController> sound = std::make_shared<TSoundController>(
        metadata, manager, largePool, std::make_shared<TSoundConfiguration>(TSoundSettings {}, options), random);
    // Passes messages to the controller above and so comes after it.
    TSoundProtocolMessageHandler handler { sound };
    std::shared_ptr<TSoundTestSession> session = std::make_shared<TSoundTestSession>();
};
} // namespace

// Effect 20 is requested three times in one turn with volumes 0.5, 1.5 and 0.7. They share sound
// 2, so one player starts with the loudest request, the second: volume 150 and pitch 1.1.
TEST_F(SoundController, NumericSoundsOfOneTurnPlayOncePerSoundAtTheLoudestRequest)
{
    // Pitch, then volume, per request.
    random->floats = { 0.9f, 0.5f, 1.1f, 1.5f, 1.2f, 0.7f };
    for (int i = 0; i < 3; ++i)
        publish(TNumericSound { 20, {}, 0 });
    // An effect without a sound is queued and then skipped.
    random->floats.insert(random->floats.end(), { 1.0f, 1.0f });
    publish(TNumericSound { 21, {}, 0 });
    EXPECT_TRUE(playersInUse().empty()) << "played on the next event-loop turn";
    // The queue is worked off in this turn; until then no player was taken.
    QCoreApplication::processEvents();
    const auto players = playersInUse();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->modifiers.randomVolume, 150);
    EXPECT_FLOAT_EQ(players[0]->pitch(), 1.1f);
    // All eight values are gone, so the requests that lost and the effect without a sound drew
    // theirs as well.
    EXPECT_TRUE(random->floats.empty());

    // Another turn plays again.
    random->floats = { 1.0f, 1.0f };
    publish(TNumericSound { 20, {}, 0 });
    QCoreApplication::processEvents();
    // Requests are merged within a turn, not across turns: the first sound still plays and the
    // second gets its own player.
    EXPECT_EQ(playersInUse().size(), 2u);
}

TEST_F(SoundController, EffectSoundsOfSeveralMessagesInOneTurnAllPlayAndImpactSoundsWhenDue)
{
    sound->setGameSession(session);
    // Effect 10 needs the integer to choose sound 1. The four floats serve the two effects that
    // play at once; the impact sound draws later.
    random->ints = { 0 };
    random->floats = { 1.0f, 1.0f, 1.0f, 1.0f };
    session->storage->addEffectSounds({ effectAt(20, 1) }, {}, 1000);
    // The first list plays at once, the second is for impacts and waits. In this turn the
    // modifiers 90 for x = 1 and 80 for x = 2 are expected.
    session->storage->addEffectSounds({ effectAt(10, 2) }, { effectAt(20, 3, 1) }, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(distancesInUse(), (std::multiset<int> { 80, 90 }));
    // Sounds are taken out of the storage when they are played, so the next turn does not repeat
    // them.
    EXPECT_TRUE(session->storage->soundsToPlay().empty());

    random->floats = { 1.0f, 1.0f };
    // One millisecond before 1000 + 250 the impact sound is not yet due.
    session->storage->updateWithTimestamp(1249);
    QCoreApplication::processEvents();
    EXPECT_EQ(playersInUse().size(), 2u);
    session->storage->updateWithTimestamp(1250);
    QCoreApplication::processEvents();
    EXPECT_EQ(distancesInUse(), (std::multiset<int> { 70, 80, 90 }));

    // Without a session the sounds stay where they are.
    sound->setGameSession(nullptr);
    session->storage->addEffectSounds({ effectAt(20, 1) }, {}, 2000);
    QCoreApplication::processEvents();
    // With nobody fetching it, the new sound stays in the storage.
    EXPECT_EQ(session->storage->soundsToPlay().size(), 1u);
}

TEST_F(SoundController, ThePlayersPositionArrivesOnALaterTurnAndOutlivesItsSession)
{
    // The creature exists before the session is set, so the controller can follow it from the
    // start.
    session->player = creatures::TCreature::create();
    sound->setGameSession(session);
    session->player->setPosition(worldmap::TWorldMapCoordinate(100, 200, 7));
    // The change of position is delivered through the event loop and has not arrived yet.
    EXPECT_EQ(sound->combat().playerPosition, worldmap::TWorldMapCoordinate());
    QCoreApplication::processEvents();
    EXPECT_EQ(sound->combat().playerPosition, worldmap::TWorldMapCoordinate(100, 200, 7));

    // A new session's player reports only once the creature storage announces it.
    auto next = std::make_shared<TSoundTestSession>();
    sound->setGameSession(next);
    // The creature of the earlier session moves, but the controller no longer listens to it. The
    // last known position is kept although the new session has no player.
    session->player->setPosition(worldmap::TWorldMapCoordinate(1, 1, 7));
    QCoreApplication::processEvents();
    EXPECT_EQ(sound->combat().playerPosition, worldmap::TWorldMapCoordinate(100, 200, 7));
    next->player = creatures::TCreature::create();
    // Announces the creature; from here on its moves reach the controller.
    emit next->playerCreatureAddedToCreatureStorage(next->player);
    next->player->setPosition(worldmap::TWorldMapCoordinate(50, 60, 6));
    QCoreApplication::processEvents();
    EXPECT_EQ(sound->combat().playerPosition, worldmap::TWorldMapCoordinate(50, 60, 6));
}

TEST_F(SoundController, TheTitleScreenStopsStreamObjectSoundsAndEffectsAtOnce)
{
    // Title music would take a player and spoil the final check for an empty pool.
    options->setBoolOption(config::EClientOption::SoundAnthemEnabled, false);
    at(0);
    // The first track's pause after the title screen, then the stream's single sounds.
    random->int64s = { 60, 12'000, 25'000, 11'000 };
    // False leaves the title screen, and the first of the scripted values goes to the music pause.
    publish(TGameWindowState { false });
    handler.handleSoundTriggerMessage(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 30));
    ASSERT_TRUE(sound->ambienceStream().streamPlayer());
    EXPECT_TRUE(sound->ambienceStream().streamPlayer()->isPlaying());
    // One object reaches the first threshold of stream 50 and starts its loop.
    sound->onAmbienceObjectStreamCountChanged(50, 1, 0);
    EXPECT_EQ(sound->ambienceObjectSound().objectStreams().size(), 1u);
    // An effect sound of the session.
    sound->setGameSession(session);
    random->floats = { 1.0f, 1.0f };
    session->storage->addEffectSounds({ effectAt(20, 1) }, {}, 0);
    QCoreApplication::processEvents();
    // The ambience stream, the object loop and the effect sound hold one player each.
    ASSERT_EQ(playersInUse().size(), 3u);

    publish(TGameWindowState { true });
    EXPECT_FALSE(sound->ambienceStream().streamPlayer());
    EXPECT_TRUE(sound->ambienceObjectSound().objectStreams().empty());
    // Stream and objects were dropped during the call above. The players are back in the pool
    // after this update, that of the effect sound included.
    at(16);
    EXPECT_TRUE(playersInUse().empty());
}

TEST_F(SoundController, TriggersStartAndStopTheStreamSetTheMusicAndPlayNumericSounds)
{
    at(0);
    random->int64s = { 12'000, 25'000, 11'000 };
    handler.handleSoundTriggerMessage(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 30));
    // Kept to be compared after the repeated trigger: the same pointer means that the player was
    // not replaced.
    const TActiveSoundPlayer* stream = sound->ambienceStream().streamPlayer();
    ASSERT_TRUE(stream && stream->isPlaying());
    EXPECT_EQ(stream->currentSoundId(), 8);
    // The stream that already plays again: nothing changes (an unscripted draw would throw).
    handler.handleSoundTriggerMessage(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, 30));
    EXPECT_EQ(sound->ambienceStream().streamPlayer(), stream);
    // Stream 0 (also when the id is missing) fades the stream out.
    handler.handleSoundTriggerMessage(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM, std::nullopt));
    EXPECT_EQ(sound->ambienceStream().requestedStreamId, 0);
    // The fading player no longer belongs to the stream, although it is still in use until its
    // fade ends.
    EXPECT_FALSE(sound->ambienceStream().streamPlayer());
    EXPECT_TRUE(sound->ambienceStream().futureSounds().empty());
    // The fade began at 0 and is over by 1100; the second update makes sure the player has been
    // returned.
    at(1100);
    at(1116);
    EXPECT_TRUE(playersInUse().empty());

    // Pitch and volume for each of the two numeric sounds.
    random->floats = { 1.0f, 1.0f, 1.0f, 1.0f };
    // A sound from the server skips the queue that game actions go through.
    handler.handleSoundTriggerMessage(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND, 20));
    const auto players = playersInUse();
    ASSERT_EQ(players.size(), 1u) << "played at once, not on the next turn";
    EXPECT_EQ(players[0]->playableSound()->metadata().id, 2);
    handler.handleSoundTriggerMessage(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND, 21));
    // Effect 21 has no sound and adds no player, but its pitch and volume are drawn.
    EXPECT_EQ(playersInUse().size(), 1u);

    // The music follows the template the trigger names, after the first pause of 10 s.
    options->setBoolOption(config::EClientOption::SoundAnthemEnabled, true);
    options->setIntOption(config::EClientOption::SoundMusicVolume, 80);
    // The latest update was at 1116, so the pause of 10 s ends before 11'200.
    random->int64s = { 10 };
    publish(TGameWindowState { false });
    handler.handleSoundTriggerMessage(trigger(protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE, 6));
    at(11'200);
    at(11'216);
    EXPECT_EQ(sound->music().player().currentSoundId(), 6);
}

TEST_F(SoundController, TheBattleSignFollowsTheFightingState)
{
    options->setBoolOption(config::EClientOption::SoundAnthemEnabled, true);
    options->setIntOption(config::EClientOption::SoundMusicVolume, 80);
    // The state is set before the session, so the controller has to read it when it takes the
    // session over and cannot rely on a signal.
    session->playerData->setPlayerStates({ protobuf::protocol::PLAYER_STATE_FIGHTING });
    sound->setGameSession(session);
    EXPECT_TRUE(sound->music().battleSign());
    session->playerData->setPlayerStates({});
    // Setting the states is followed by an explicit signal, which makes the controller read them
    // again.
    emit session->playerData->playerDataChanged();
    EXPECT_FALSE(sound->music().battleSign());
    // The player fights again, but the session is removed before the signal goes out, so the sign
    // must stay off.
    session->playerData->setPlayerStates({ protobuf::protocol::PLAYER_STATE_FIGHTING });
    sound->setGameSession(nullptr);
    emit session->playerData->playerDataChanged();
    EXPECT_FALSE(sound->music().battleSign()) << "a finished session no longer reaches the controller";
}

} // namespace quarn::sound::tests
