/*
 * Checks in which form a sound manager keeps each sound: decoded buffer, raw bytes, file, or a
 * bare state with no data. The fixture loads a catalogue of six clips. Tests then pass file bytes
 * in with arrive(), let background jobs finish with settle(), and read the result from the data
 * entry behind a TPlayableSound. Handles to one sound share that entry, and whether any are
 * registered decides if its data may expire. Expiry follows the millisecond stamps passed to
 * updateWithTimestamp.
 */
#include "SoundTestSupport.h"

#include "assets/TAssetFileSystemHelper.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sound/TSoundDataEntry.h"
#include "sound/TSoundDecompressorThreadpool.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundMetadataManager.h"
#include "support/EventLoopWait.h"
#include "support/HostileAssetFiles.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"
#include "syntheticassets/SyntheticSoundClips.h"

#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace quarn::sound::tests {

using namespace protobuf::sound;

namespace {
constexpr double clipSeconds = 0.3;

// Sounds by use: 1 to 3 are effects (decoded on arrival), 4 a creature noise (decoded on its first request),
// 5 music (streamed from its bytes), 6 used by nothing (played from its file).
const char* const managerClipNames[] = { nullptr, "tone-1.wav", "tone-2.flac", "tone-3.ogg", "tone-4.ogg", "tone-5.ogg",
    "tone-6.wav" };

class SoundManager : public ::testing::Test {
protected:
    SoundManager()
    {
        Sounds catalogue;
        // Ids double as indexes into managerClipNames, whose slot 0 is null, so the loop starts at
        // 1.
        for (uint32_t id = 1; id <= 6; ++id)
            addSound(catalogue, id, QString::fromLatin1(managerClipNames[id]));
        addEffect(catalogue, 10, NUMERIC_SOUND_TYPE_UI, { 1, 2, 3 });
        addEffect(catalogue, 11, NUMERIC_SOUND_TYPE_CREATURE_NOISE, { 4 });
        auto* music = catalogue.add_music_template();
        music->set_id(20);
        music->set_sound_id(5);
        // Must be connected before the catalogue is loaded: metadataChanged is emitted during
        // loadSoundsAsset, and the manager would otherwise not hear of these sounds.
        QObject::connect(metadata.get(), &TSoundMetadataManager::metadataChanged, &manager,
            &TSoundManager::onSoundMetadataChanged);
        metadata->loadSoundsAsset(serialized(catalogue));
    }

    static QByteArray clip(uint16_t id)
    {
        return syntheticassets::writeSoundClip(
            QString::fromLatin1(managerClipNames[id]), syntheticassets::clipFrequencyForSoundId(id), clipSeconds);
    }

    // Bytes are handed in under the file name, so the manager has to find the id through the
    // metadata. They may be empty or damaged.
    void arrive(uint16_t id, const QByteArray& bytes)
    {
        manager.addSoundFileData(
            QString::fromLatin1(managerClipNames[id]), std::make_shared<::shared::TReadOnlyMemoryBlob>(bytes));
    }

    // Waits for the background jobs started so far.
    void settle()
    {
        // The order matters. Once the pool is idle, results posted to this thread still wait in
        // its event queue until processEvents delivers them.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        // Without a running event loop, processEvents leaves deleteLater objects alone, so they
        // are flushed explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns a reference into the shared entry, so a later call on the same handle sees what the
    // manager has stored since.
    static const TSoundPlayableData& playable(const TPlayableSound& sound) { return sound.entry()->playableData; }
    static bool isBuffer(const TPlayableSound& sound)
    {
        return std::holds_alternative<TSoundBufferPointer>(playable(sound));
    }
    // The variant holds either data or a state. With data present get_if gives null, and the
    // answer is false instead of an exception.
    static bool hasState(const TPlayableSound& sound, ESoundDataState state)
    {
        const auto* held = std::get_if<ESoundDataState>(&playable(sound));
        return held && *held == state;
    }

    // Declaration order counts: each member below is built from earlier ones, and destruction in
    // reverse removes the manager before the metadata and folder it uses.
    testsupport::TTemporaryInstallation files;
    std::shared_ptr<assets::TAssetFileSystemHelper> assetFiles = std::make_shared<assets::TAssetFileSystemHelper>(
        std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(files.basePath()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<TSoundMetadataManager> metadata = std::make_shared<TSoundMetadataManager>(2.0f);
    // The caching time is 60 seconds, whereas updateWithTimestamp takes milliseconds.
    TSoundManager manager { metadata, assetFiles, 60 };
};
} // namespace

TEST_F(SoundManager, EachFormatDecodesToItsClip)
{
    for (const uint16_t id : { 1, 2, 3 }) {
        arrive(id, clip(id));
        settle();
        // No settle() follows the request: an effect was already decoded on arrival, so the first
        // request must find the buffer ready.
        auto sound = manager.getPlayableSound(id);
        ASSERT_TRUE(sound) << id;
        ASSERT_TRUE(isBuffer(*sound)) << id;
        EXPECT_TRUE(sound->isValid());
        const auto& buffer = *std::get<TSoundBufferPointer>(playable(*sound));
        EXPECT_EQ(buffer.getSampleRate(), syntheticassets::clipSampleRate);
        EXPECT_EQ(buffer.getChannelCount(), syntheticassets::clipChannelCount);
        EXPECT_NEAR(buffer.getDuration().asSeconds(), clipSeconds, 0.01) << id;
        // The sample count covers all channels, interleaved, which is why the frequency estimate
        // also needs the channel count.
        const std::vector<int16_t> samples(buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount());
        EXPECT_NEAR(estimatedFrequency(samples, buffer.getChannelCount(), buffer.getSampleRate()),
            syntheticassets::clipFrequencyForSoundId(id), 0.02 * syntheticassets::clipFrequencyForSoundId(id))
            << id;
    }
}

TEST_F(SoundManager, StreamedAndUnusedSoundsArePlayedFromBytesAndFile)
{
    const QByteArray musicBytes = clip(5);
    arrive(5, musicBytes);
    auto music = manager.getPlayableSound(5);
    ASSERT_TRUE(music);
    // std::get throws for any other alternative, so this checks the form as well as the content.
    // No settle() is needed, as streamed bytes are stored without decoding.
    EXPECT_EQ(std::get<QByteArray>(playable(*music)), musicBytes);

    auto unused = manager.getPlayableSound(6);
    ASSERT_TRUE(unused);
    EXPECT_FALSE(unused->isValid());
    // The same handle turns valid once its file exists, so isValid() has to look at the disk at
    // each call.
    files.writeFile(QStringLiteral("sounds/tone-6.wav"), clip(6));
    EXPECT_TRUE(unused->isValid());
    EXPECT_EQ(std::get<QFileInfo>(playable(*unused)).fileName(), QStringLiteral("tone-6.wav"));

    // An id outside the catalogue gives no handle at all, unlike a known sound whose data is
    // missing.
    EXPECT_FALSE(manager.getPlayableSound(7));
}

TEST_F(SoundManager, TwoRequestsInOneFrameStartOneBackgroundDecode)
{
    arrive(4, clip(4));
    QSignalSpy finished(&manager.decompressor(), &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished);
    auto first = manager.getPlayableSound(4);
    // No events run between the two requests, so this one finds the entry already Loading and must
    // join that job.
    auto second = manager.getPlayableSound(4);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(hasState(*first, ESoundDataState::Loading));
    // Loading counts as valid, so a player may take the sound and wait for it.
    EXPECT_TRUE(first->isValid());
    EXPECT_EQ(first->entry()->handles.size(), 2u);
    settle();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(isBuffer(*second));
}

TEST_F(SoundManager, UnusedDataIsDroppedAfterTheCachingTimeButNotWhileHeld)
{
    arrive(1, clip(1));
    arrive(2, clip(2));
    settle();
    manager.updateWithTimestamp(100'000);
    // The temporary handle is gone at the end of this statement, so the entry is unheld from stamp
    // 100,000. The entry itself stays in the manager, which keeps the pointer usable.
    TSoundDataEntry* released = manager.getPlayableSound(1)->entry();
    auto held = manager.getPlayableSound(2);
    ASSERT_TRUE(released && held);
    EXPECT_TRUE(released->handles.empty());

    // 60,999 ms after the last use the buffer is still there; at 61,000 ms it is dropped. The
    // limit thus takes effect after the 60th second has fully passed.
    manager.updateWithTimestamp(160'999);
    EXPECT_TRUE(std::holds_alternative<TSoundBufferPointer>(released->playableData));
    manager.updateWithTimestamp(161'000);
    EXPECT_EQ(std::get<ESoundDataState>(released->playableData), ESoundDataState::NotLoaded);
    manager.updateWithTimestamp(1'000'000);
    EXPECT_TRUE(isBuffer(*held));

    // A new request builds the buffer again from the kept samples.
    EXPECT_TRUE(isBuffer(*manager.getPlayableSound(1)));
}

TEST_F(SoundManager, ASoundAskedForBeforeItsFileArrivedPlaysOnceItArrives)
{
    auto early = manager.getPlayableSound(1);
    ASSERT_TRUE(early);
    EXPECT_TRUE(hasState(*early, ESoundDataState::Unavailable));
    EXPECT_FALSE(early->isValid());
    arrive(1, clip(1));
    settle();
    // Still held by the first request, yet the next one gets the sound at once.
    EXPECT_TRUE(isBuffer(*manager.getPlayableSound(1)));

    // Kept in a variable so that the entry has a registered handle when the bytes arrive.
    auto earlyStream = manager.getPlayableSound(5);
    arrive(5, clip(5));
    EXPECT_TRUE(std::holds_alternative<QByteArray>(playable(*manager.getPlayableSound(5))));
}

TEST_F(SoundManager, MovingAPlayableSoundKeepsOneRegistration)
{
    auto sound = manager.getPlayableSound(1);
    ASSERT_TRUE(sound);
    TSoundDataEntry* entry = sound->entry();
    std::optional<TPlayableSound> moved;
    // The entry stores addresses of handles, so a move must swap the old address for the new one.
    // Destroying the moved-from sound must then not unregister its successor.
    moved.emplace(std::move(*sound));
    sound.reset();
    ASSERT_EQ(entry->handles.size(), 1u);
    EXPECT_EQ(entry->handles.front(), &moved->handle());
    moved.reset();
    EXPECT_TRUE(entry->handles.empty());
}

TEST_F(SoundManager, HostileFilesNeverBecomeABuffer)
{
    testsupport::TLogMessageCollector critical;
    const QByteArray flac = syntheticassets::writeSoundClip(QStringLiteral("x.flac"), 440.0, 1.0);
    // The WAV case claims 0xFFFFFFF0 = 4,294,967,280 data bytes, 16 short of 4 GiB.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        // First, while nothing else has arrived: an unreadable file leaves what was there before.
        { "empty", QByteArray() },
        { "truncated FLAC", flac.left(flac.size() / 3) },
        { "random bytes", testsupport::randomBytes(4096) },
        { "WAV claiming 4 GiB", testsupport::wavClaimingDataSize(0xFFFFFFF0u) },
    };
    int64_t timestampMs = 0;
    for (const auto& c : cases) {
        // Sound 1 is decoded on arrival and sound 4 on request, so each file goes down both paths.
        // That is why settle() runs before and after the request.
        for (const uint16_t id : { 1, 4 }) {
            arrive(id, c.bytes);
            settle();
            auto sound = manager.getPlayableSound(id);
            settle();
            ASSERT_TRUE(sound);
            EXPECT_FALSE(isBuffer(*sound)) << c.name << " " << id;
            // What is left is the file's own bytes, which a stream player may try, or nothing.
            if (const auto* bytes = std::get_if<QByteArray>(&playable(*sound))) {
                EXPECT_EQ(*bytes, c.bytes) << c.name;
            }
            // The handle must go before time advances, because held data does not expire.
            sound.reset();
            // The next case starts from no playable data.
            timestampMs += 100'000;
            manager.updateWithTimestamp(timestampMs);
        }
    }
    // The file that could not even be read is reported, once per arrival.
    EXPECT_EQ(critical.messages().size(), 2);
}

TEST_F(SoundManager, AWavWithoutAFormatChunkIsLoggedAndNeverReachesTheLibrary)
{
    // Before the check, the library's reader divided by the sample size of the format chunk it had not seen.
    testsupport::TLogMessageCollector critical;
    for (const uint16_t id : { 1, 4 }) {
        arrive(id, testsupport::wavWithDataBeforeFormat());
        settle();
        auto sound = manager.getPlayableSound(id);
        settle();
        ASSERT_TRUE(sound);
        EXPECT_FALSE(isBuffer(*sound)) << id;
    }
    // The text is compared because a missing buffer alone would not show that the check refused
    // the file.
    EXPECT_TRUE(critical.text().contains("no format chunk before its data chunk")) << critical.text().toStdString();
}

TEST_F(SoundManager, UndecodableBytesForABufferArePlayedAsAStream)
{
    arrive(4, testsupport::randomBytes(2048));
    auto sound = manager.getPlayableSound(4);
    settle();
    ASSERT_TRUE(sound);
    // Relies on randomBytes giving the same bytes for the same length. After the failed decode the
    // entry falls back to the file's own bytes.
    EXPECT_EQ(std::get<QByteArray>(playable(*sound)), testsupport::randomBytes(2048));
    EXPECT_TRUE(sound->isValid());
}

} // namespace quarn::sound::tests
