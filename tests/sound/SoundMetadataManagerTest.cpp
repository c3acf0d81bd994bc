/*
 * Feeds hand-built Sounds messages to a metadata manager and checks the tables it derives from
 * them: priorities and data forms, value ranges, shortened ids and descriptions. Each test
 * serialises a catalogue, loads it and reads the result back by id or file name. Loading is
 * synchronous, so its signals have been emitted when loadSoundsAsset returns, and a spy has to be
 * attached before that call. A further load replaces the earlier tables, even when its bytes
 * cannot be parsed.
 */
#include "SoundTestSupport.h"

#include "sound/TSoundMetadataManager.h"
#include "support/HostileAssetFiles.h"
#include "support/TLogMessageCollector.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quarn::sound::tests {

using namespace protobuf::sound;

namespace {
// Turns the recorded signals into file names and checks the flags of each request on the way.
// Duplicates are kept, so a file asked for twice makes the caller's comparison fail.
std::vector<QString> requestedFiles(const QSignalSpy& requests)
{
    std::vector<QString> files;
    for (const auto& arguments : requests) {
        const auto asset = arguments.at(0).value<assets::TAsset>();
        EXPECT_EQ(asset.type, assets::ASSET_TYPE_SOUND);
        EXPECT_TRUE(asset.valid);
        EXPECT_TRUE(asset.reportErrors);
        EXPECT_FALSE(arguments.at(1).toBool());
        files.push_back(asset.fileName);
    }
    // Sorted so that callers do not depend on the order in which the manager asks for files.
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

TEST(SoundMetadataManager, LaterRolesReplaceEarlierPrioritiesAndDecideTheDataForms)
{
    Sounds catalogue;
    for (uint32_t id = 1; id <= 9; ++id)
        addSound(catalogue, id, QStringLiteral("clip-%1.ogg").arg(id));
    addEffect(catalogue, 100, NUMERIC_SOUND_TYPE_WEAPON_ATTACK, { 1 });
    addEffect(catalogue, 101, NUMERIC_SOUND_TYPE_CREATURE_NOISE, { 2, 3, 4 });
    addEffect(catalogue, 102, NUMERIC_SOUND_TYPE_UI, { 5 });
    // Gives sound 7 a first role as a UI effect, which its loop in the object stream below has to
    // replace.
    addEffect(catalogue, 103, NUMERIC_SOUND_TYPE_UI, { 7 });
    auto* stream = catalogue.add_ambience_stream();
    stream->set_id(20);
    stream->set_looping_sound_id(6);
    auto* delayed = stream->add_delayed_effects();
    // Names an effect, not a sound: the role reaches sound 5 through effect 102.
    delayed->set_numeric_sound_effect_id(102);
    delayed->set_delay_seconds(7);
    auto* missing = stream->add_delayed_effects();
    // There is no effect 999, and no delay is set either. The entry must survive loading without a
    // sound to give a role to.
    missing->set_numeric_sound_effect_id(999);
    auto* music = catalogue.add_music_template();
    music->set_id(30);
    music->set_sound_id(1);
    music->set_music_type(MUSIC_TYPE_MUSIC_TITLE);
    auto* objects = catalogue.add_ambience_object_stream();
    objects->set_id(40);
    objects->add_counted_appearance_types(2920);
    auto* few = objects->add_sound_effects();
    few->set_count(1);
    few->set_looping_sound_id(7);
    auto* many = objects->add_sound_effects();
    many->set_count(5);
    many->set_looping_sound_id(8);

    TSoundMetadataManager manager(2.0f);
    QSignalSpy requests(&manager, &TSoundMetadataManager::newAssetDataToLoad);
    QSignalSpy changed(&manager, &TSoundMetadataManager::metadataChanged);
    manager.loadSoundsAsset(serialized(catalogue));

    using P = ESoundMemoryPriority;
    using T = ESoundDataType;
    // Sound 1 is a weapon attack first and music afterwards, so it ends as MusicTemplate and stays
    // compressed. Sound 5 goes from UI to delayed effect but keeps its buffer. Loops differ by
    // owner: that of the ambience stream (6) is streamed, those of the object stream (7 and 8) are
    // decoded. Sound 9 has no role and stays a file.
    const struct {
        uint16_t id;
        P priority;
        T preprocessing;
        T playable;
    } expected[] = {
        { 1, P::MusicTemplate, T::Compressed, T::Compressed },
        { 2, P::CreatureNoise, T::Compressed, T::PlayableBuffer },
        { 3, P::CreatureNoise, T::Compressed, T::PlayableBuffer },
        { 4, P::CreatureNoise, T::Compressed, T::PlayableBuffer },
        { 5, P::AmbienceStreamDelayedEffect, T::Compressed, T::PlayableBuffer },
        { 6, P::AmbienceStreamLoop, T::Compressed, T::Compressed },
        { 7, P::AmbienceObjectStreamLoop, T::Compressed, T::PlayableBuffer },
        { 8, P::AmbienceObjectStreamLoop, T::Compressed, T::PlayableBuffer },
        { 9, P::None, T::File, T::File },
    };
    for (const auto& e : expected) {
        const auto sound = manager.sound(e.id);
        ASSERT_TRUE(sound) << e.id;
        EXPECT_EQ(sound->memoryPriority, e.priority) << e.id;
        EXPECT_EQ(sound->preprocessingDataType, e.preprocessing) << e.id;
        EXPECT_EQ(sound->playableDataType, e.playable) << e.id;
        EXPECT_EQ(sound->cachePolicy, 1) << e.id;
    }
    // One signal per load, however many roles were assigned.
    EXPECT_EQ(changed.count(), 1);
    // Every sound but the unused one is asked for once.
    std::vector<QString> wanted;
    // With single digits the names are already in sorted order, as requestedFiles returns them.
    for (uint32_t id = 1; id <= 8; ++id)
        wanted.push_back(QStringLiteral("clip-%1.ogg").arg(id));
    EXPECT_EQ(requestedFiles(requests), wanted);

    const auto ambience = manager.ambienceStream(20);
    ASSERT_TRUE(ambience);
    ASSERT_EQ(ambience->delayedEffects.size(), 2u);
    // 7 seconds times the factor 2.0 given to the constructor is 14 seconds, stored as 14,000 ms.
    EXPECT_EQ(ambience->delayedEffects[0].delayMs, 14000);
    // The reference to the unknown effect is kept as it is, so whoever plays it must cope with a
    // failed lookup.
    EXPECT_EQ(ambience->delayedEffects[1].numericSoundEffectId, 999);
    EXPECT_EQ(ambience->delayedEffects[1].delayMs, 0);
    const auto objectStream = manager.ambienceObjectStream(40);
    ASSERT_TRUE(objectStream);
    EXPECT_EQ(objectStream->soundsByCount, (std::map<uint32_t, uint16_t> { { 1, 7 }, { 5, 8 } }));
    // The catalogue sets no distance, so this is the default.
    EXPECT_EQ(objectStream->maxSoundDistance, 10u);
    // Found by its music type, without the template id 30.
    EXPECT_EQ(manager.titleMusicTemplate()->soundId, 1);
}

TEST(SoundMetadataManager, EffectRangesAreOrderedAndFinite)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A bound that is missing or not finite becomes 1.0, and the pair is then put in order. So NaN
    // and 0.5 become 1.0 and 0.5, then 0.5 to 1.0, while 2.0 and infinity end as 1.0 to 2.0.
    const struct {
        std::optional<float> min;
        std::optional<float> max;
        TFloatRange expected;
    } cases[] = {
        { 0.8f, 1.2f, { 0.8f, 1.2f } },
        { 1.5f, 0.5f, { 0.5f, 1.5f } },
        { nan, 0.5f, { 0.5f, 1.0f } },
        { 2.0f, inf, { 1.0f, 2.0f } },
        { 0.7f, std::nullopt, { 0.7f, 1.0f } },
    };
    for (const auto& c : cases) {
        Sounds catalogue;
        addSound(catalogue, 1, QStringLiteral("a.wav"));
        auto* effect = addEffect(catalogue, 10, NUMERIC_SOUND_TYPE_UI, { 1 });
        // Pitch bounds are written only when given, so the last case really has an absent field;
        // volume gets 1.0 in its place.
        if (c.min)
            effect->mutable_random_pitch()->set_min(*c.min);
        if (c.max)
            effect->mutable_random_pitch()->set_max(*c.max);
        effect->mutable_random_volume()->set_min(c.min.value_or(1.0f));
        effect->mutable_random_volume()->set_max(c.max.value_or(1.0f));
        TSoundMetadataManager manager(2.0f);
        manager.loadSoundsAsset(serialized(catalogue));
        const auto read = manager.numericSoundEffect(10);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->randomPitch, c.expected);
        EXPECT_LE(read->randomVolume.first, read->randomVolume.second);
        EXPECT_TRUE(std::isfinite(read->randomVolume.first) && std::isfinite(read->randomVolume.second));
    }
    // An effect without any range message must read as 1.0 to 1.0, which leaves the pitch
    // unchanged.
    Sounds plain;
    addEffect(plain, 11, NUMERIC_SOUND_TYPE_UI, { 1 });
    TSoundMetadataManager manager(2.0f);
    manager.loadSoundsAsset(serialized(plain));
    EXPECT_EQ(manager.numericSoundEffect(11)->randomPitch, (TFloatRange { 1.0f, 1.0f }));
}

TEST(SoundMetadataManager, IdsAboveSixteenBitsCollideWithTheirLowBits)
{
    Sounds catalogue;
    addSound(catalogue, 7, QStringLiteral("first.wav"));
    // 65,543 keeps only its low 16 bits, which are 7, so this entry overwrites the first one.
    addSound(catalogue, 65536 + 7, QStringLiteral("second.wav"));
    // Both numbers are cut the same way: the effect becomes 3 and its reference 7, so the two
    // still match.
    addEffect(catalogue, 65536 + 3, NUMERIC_SOUND_TYPE_UI, { 65536 + 7 });
    TSoundMetadataManager manager(2.0f);
    manager.loadSoundsAsset(serialized(catalogue));
    EXPECT_EQ(manager.sound(7)->filename, QStringLiteral("second.wav"));
    EXPECT_EQ(manager.numericSoundEffect(3)->sounds, (decltype(TNumericSoundEffectMetadata::sounds) { uint16_t(7) }));
    EXPECT_EQ(manager.soundIdForFilename(QStringLiteral("second.wav")), 7);
    // Overwriting also removes the old name from the reverse lookup; 0 is the answer for a file
    // name that belongs to no sound.
    EXPECT_EQ(manager.soundIdForFilename(QStringLiteral("first.wav")), 0);
}

TEST(SoundMetadataManager, DescriptionsNameTheFileAndId)
{
    Sounds catalogue;
    // When present, the original name is shown in place of the file name.
    addSound(catalogue, 1, QStringLiteral("a.wav"))->set_original_filename("lantern_hum.wav");
    addSound(catalogue, 2, QStringLiteral("b.wav"));
    addSound(catalogue, 3, QString());
    addEffect(catalogue, 10, NUMERIC_SOUND_TYPE_UI, { 1 });
    // Two sounds make a random effect; the single one of effect 10 is described differently.
    addEffect(catalogue, 11, NUMERIC_SOUND_TYPE_UI, { 2, 3 });
    catalogue.add_numeric_sound_effect()->set_id(12);
    TSoundMetadataManager manager(2.0f);
    manager.loadSoundsAsset(serialized(catalogue));
    EXPECT_EQ(manager.describeSound(1), QStringLiteral("lantern_hum.wav (1)"));
    EXPECT_EQ(manager.describeSound(2), QStringLiteral("b.wav (2)"));
    EXPECT_EQ(manager.describeSound(3), QStringLiteral("3"));
    EXPECT_EQ(manager.describeSound(4), QStringLiteral("Unknown"));
    EXPECT_EQ(manager.describeNumericSoundEffect(10),
        QStringLiteral("Numeric sound effect (10, Single sound effect(lantern_hum.wav (1)))"));
    EXPECT_EQ(manager.describeNumericSoundEffect(11),
        QStringLiteral("Numeric sound effect (11, Random Sound Effect(b.wav (2),3))"));
    // Effect 12 exists but has no sounds, hence the small "unknown"; effect 13 is not in the
    // catalogue and gives the capitalised one.
    EXPECT_EQ(manager.describeNumericSoundEffect(12), QStringLiteral("Numeric sound effect (12, unknown)"));
    EXPECT_EQ(manager.describeNumericSoundEffect(13), QStringLiteral("Numeric sound effect (13, Unknown)"));
    EXPECT_EQ(manager.originalFilenameForFilename(QStringLiteral("a.wav")), QStringLiteral("lantern_hum.wav"));
}

TEST(SoundMetadataManager, AnUnreadableCatalogueIsLoggedAndLeavesEmptyTables)
{
    Sounds catalogue;
    addSound(catalogue, 1, QStringLiteral("a.wav"));
    TSoundMetadataManager manager(2.0f);
    manager.loadSoundsAsset(serialized(catalogue));
    // Makes sure the table was filled, so that its emptiness further down is due to the failed
    // load.
    ASSERT_TRUE(manager.sound(1));

    testsupport::TLogMessageCollector critical;
    // Attached after the good load, so only requests caused by the unreadable bytes would count.
    QSignalSpy requests(&manager, &TSoundMetadataManager::newAssetDataToLoad);
    manager.loadSoundsAsset(testsupport::randomBytes(300));
    EXPECT_EQ(critical.messages().size(), 1);
    EXPECT_FALSE(manager.sound(1));
    EXPECT_EQ(requests.count(), 0);
}

} // namespace quarn::sound::tests
