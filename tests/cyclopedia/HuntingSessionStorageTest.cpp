/*
 * Drives a hunting session storage with invented frame times and checks when it ticks, what a
 * reset clears and how its one option is saved. The first frame starts the session, and later ones
 * tick only once the due time has passed. No real clock is involved, so the times are exact to the
 * millisecond.
 */
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TProgressStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace quarn::cyclopedia::tests {
namespace huntingsession {

constexpr int64_t start = 1'700'000'000'000;

TEST(HuntingSessionStorage, TicksComeOnTheFirstFrameAfterEachDueTime)
{
    // A tick makes the next one due 1000 ms after its own frame, not after the old due time. In
    // the first row the tick at 1200 moves the due time to 2200, so 2000 is silent and 2400 ticks.
    // In the last row the long gap gives a single tick at 5000, with no catching up, and the next
    // is due at 6000.
    const struct {
        std::vector<int64_t> frames; // ms after the start
        std::vector<bool> ticks;
    } cases[] = {
        { { 0, 400, 800, 1200, 1600, 2000, 2400 }, { true, false, false, true, false, false, true } },
        { { 0, 1000, 1001 }, { true, false, true } }, // a frame at the due time itself emits nothing
        { { 0, 5000, 5500, 6001 }, { true, true, false, true } },
    };
    for (const auto& testCase : cases) {
        THuntingSessionStorage storage(std::make_shared<TProgressStorage>());
        QSignalSpy length(&storage, &THuntingSessionStorage::sessionLengthChanged);
        QSignalSpy experience(&storage, &THuntingSessionStorage::experienceChanged);
        for (size_t i = 0; i < testCase.frames.size(); ++i) {
            // Comparing with the count before the frame shows which frame ticked, where a total
            // would show only how many did.
            const int before = length.count();
            storage.update(start + testCase.frames[i]);
            EXPECT_EQ(length.count() - before, testCase.ticks[i] ? 1 : 0) << i;
            EXPECT_EQ(experience.count(), length.count()) << i;
        }
        EXPECT_EQ(storage.getSessionStart(), start);
    }
}

TEST(HuntingSessionStorage, AResetStartsAtTheNextTickAndClearsKillsAndExperience)
{
    auto progress = std::make_shared<TProgressStorage>();
    THuntingSessionStorage storage(progress);
    storage.update(start);
    storage.update(start + 1200);
    progress->onExperienceGained(10, 20, ::shared::TMilliseconds(start + 1300));
    for (const char* name : { "Mire Stalker", "Ash Hound", "Mire Stalker" })
        storage.addKilledMonster(name);
    const std::map<QString, int> expected { { "Ash Hound", 1 }, { "Mire Stalker", 2 } };
    EXPECT_EQ(storage.getKilledMonsters(), expected);

    // Connected after the first frames, so only the signals of the reset are recorded.
    std::vector<QString> order;
    QObject::connect(&storage, &THuntingSessionStorage::experienceChanged, [&order] { order.push_back("experience"); });
    QObject::connect(&storage, &THuntingSessionStorage::sessionLengthChanged, [&order] { order.push_back("length"); });
    QObject::connect(&storage, &THuntingSessionStorage::killedMonstersChanged, [&order] { order.push_back("kills"); });
    QSignalSpy reset(progress.get(), &TProgressStorage::experienceDataReset);
    storage.resetSession();
    // The new start lies in the future of the last frame: 1200 + 1000 = 2200. Measured at 1300 ms,
    // the session length is therefore -900 ms.
    EXPECT_EQ(storage.getSessionStart(), start + 2200) << "the tick due after the frame at 1200 ms";
    EXPECT_LE(start + 1300 - storage.getSessionStart(), 0) << "the length may read slightly negative";
    EXPECT_TRUE(storage.getKilledMonsters().empty());
    EXPECT_EQ(progress->getExperienceTracker()->getTotalExperience(), 0);
    // The session resets the shared progress storage itself, and does so once.
    EXPECT_EQ(reset.count(), 1);
    const std::vector<QString> expectedOrder { "experience", "length", "kills" };
    EXPECT_EQ(order, expectedOrder);
}

TEST(HuntingSessionStorage, BaseExperienceOptionIsSaved)
{
    // The progress storage may be null here because only the option is used, with no frames and no
    // reset.
    THuntingSessionStorage storage(nullptr);
    QSignalSpy userChanges(&storage, &THuntingSessionStorage::configurationChangedFromUserInput);
    // False is already the value, so this does not count as a change by the user.
    storage.setShowBaseExperience(false);
    EXPECT_EQ(userChanges.count(), 0);
    storage.setShowBaseExperience(true);
    EXPECT_EQ(userChanges.count(), 1);
    THuntingSessionStorage loaded(nullptr);
    loaded.loadSection(storage.saveSection());
    EXPECT_TRUE(loaded.getShowBaseExperience());
    // A string is not a boolean: it reads as false and replaces the true loaded just before.
    loaded.loadSection({ { "showBaseXp", "yes" } });
    EXPECT_FALSE(loaded.getShowBaseExperience());
}

} // namespace huntingsession
} // namespace quarn::cyclopedia::tests
