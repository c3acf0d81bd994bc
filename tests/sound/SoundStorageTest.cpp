/*
 * Checks the queue between effect messages and sound playback. Immediate sounds go straight to the
 * list to play; delayed ones wait with a due time of arrival plus the constructor's delay, until
 * updateWithTimestamp moves them over. Taking the list empties it.
 */
#include "sound/TSoundStorage.h"
#include "worldmap/TEffectProtocolMessageHandler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::sound::tests {
namespace {

// The x coordinate comes from the effect id, so a position shows which trigger it belongs to: id 2
// gives 102.
effects::TSoundTrigger trigger(uint16_t soundEffectId, uint8_t kind = 0, uint8_t source = 0)
{
    return { worldmap::TWorldMapCoordinate(100 + soundEffectId, 200, 7), soundEffectId, kind, source, 0, false };
}

std::vector<uint16_t> ids(const std::vector<TStoredEffectSound>& sounds)
{
    std::vector<uint16_t> result;
    for (const auto& sound : sounds)
        result.push_back(sound.numericSoundEffectId);
    return result;
}
} // namespace

TEST(SoundStorage, EveryMessageOfATurnAddsItsSoundsToPlay)
{
    TSoundStorage storage(250);
    QSignalSpy changed(&storage, &TSoundStorage::soundsToPlayChanged);
    storage.addEffectSounds({ trigger(1), trigger(2, 0, 1) }, {}, 1000);
    storage.addEffectSounds({ trigger(3, 0, 3) }, {}, 1000);
    EXPECT_EQ(ids(storage.soundsToPlay()), (std::vector<uint16_t> { 1, 2, 3 }));
    // One signal per message, not per sound: three sounds came in two calls.
    EXPECT_EQ(changed.count(), 2);
    const TStoredEffectSound& second = storage.soundsToPlay()[1];
    EXPECT_EQ(second.position, worldmap::TWorldMapCoordinate(102, 200, 7));
    EXPECT_EQ(second.sourceKind, 1);
    EXPECT_EQ(second.delayed, 0);

    EXPECT_EQ(ids(storage.takeSoundsToPlay()), (std::vector<uint16_t> { 1, 2, 3 }));
    EXPECT_TRUE(storage.soundsToPlay().empty());
}

TEST(SoundStorage, DelayedSoundsWaitForTheirDueTimeAlsoWithoutAnImmediateOne)
{
    TSoundStorage storage(250);
    QSignalSpy changed(&storage, &TSoundStorage::soundsToPlayChanged);
    // Impact sounds only: nothing to play now, but none is lost.
    storage.addEffectSounds({}, { trigger(4, 1) }, 1000);
    EXPECT_EQ(changed.count(), 0);
    storage.addEffectSounds({ trigger(5) }, { trigger(6, 1) }, 1100);
    EXPECT_EQ(ids(storage.takeSoundsToPlay()), std::vector<uint16_t> { 5 });
    ASSERT_EQ(ids(storage.pendingSounds()), (std::vector<uint16_t> { 4, 6 }));
    // Arrival at 1000 plus the delay of 250 ms.
    EXPECT_EQ(storage.pendingSounds()[0].dueTime, 1250);
    EXPECT_EQ(storage.pendingSounds()[1].dueTime, 1350);
    EXPECT_EQ(storage.pendingSounds()[0].delayed, 1);
    changed.clear();

    storage.updateWithTimestamp(1249);
    EXPECT_EQ(changed.count(), 0);
    // Past 1250 but before 1350, so only sound 4 is released and 6 keeps waiting.
    storage.updateWithTimestamp(1260);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ids(storage.takeSoundsToPlay()), std::vector<uint16_t> { 4 });
    // The first frame at or after the due time releases the rest in arrival order.
    storage.addEffectSounds({}, { trigger(7, 1) }, 1100);
    // Sounds 6 and 7 are both due at 1350, as each came with stamp 1100.
    storage.updateWithTimestamp(1400);
    EXPECT_EQ(ids(storage.soundsToPlay()), (std::vector<uint16_t> { 6, 7 }));
    EXPECT_TRUE(storage.pendingSounds().empty());
    // Counted since the clear(): one signal for each update that released something, even if it
    // released two sounds.
    EXPECT_EQ(changed.count(), 2);
}

} // namespace quarn::sound::tests
