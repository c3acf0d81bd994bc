/*
 * Feeds damage and healing with explicit times into the impact storage and checks its sums, rates,
 * graphs and saved highest values. A hit goes into the session total and into sliding windows of
 * 15 seconds and one hour; frames passed to update let hits age out of the windows and refresh the
 * graphs. The session data and the all-time highest values have separate resets. Since the tests
 * supply the times themselves, the limits of the windows can be hit exactly.
 */
#include "cyclopedia/TImpactStorage.h"

#include "input/IGameAction.h"
#include "input/TGameActionTakeAutomaticScreenshot.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace quarn::cyclopedia::tests {
namespace impact {

constexpr int64_t start = 1'700'000'000'000;
// The damage types serve as indexes into perType.
constexpr int fire = 1;
constexpr int agony = 11;

TEST(ImpactStorage, OneHitGivesItsSessionAndCurrentRate)
{
    TImpactStorage storage;
    storage.addDamage(500, fire, start);
    const TImpactRecord& damage = storage.getDamageRecord();
    EXPECT_EQ(damage.session.total, 500);
    EXPECT_EQ(damage.session.perType[fire], 500);
    // No time has passed yet, so the rate is 500 over the minimum of one second instead of a
    // division by zero.
    EXPECT_EQ(damage.sessionRate, 500.0) << "the session counts as at least one second long";
    // The weights run from 1 for the oldest second to 15 for the newest and add up to 120, so the
    // newest counts 15 / 120, the same as 30 / 240: 500 / 8 = 62.5.
    EXPECT_EQ(damage.currentRate, 62.5) << "500 with the newest of the 15 weights, 30 / 240";
    EXPECT_EQ(damage.currentRatePeak, 62.5);
    EXPECT_EQ(storage.getHealingRecord().session.total, 0);

    storage.update(start + 500);
    // Slot 59 is the newest value of the graph; the one before it is still empty.
    EXPECT_EQ(storage.getDamageGraph()[59], 62.5);
    EXPECT_EQ(storage.getDamageGraph()[58], 0.0);
}

TEST(ImpactStorage, WindowsOfFifteenSecondsAndOneHour)
{
    // A window excludes its far end: a hit 14 seconds old still counts in the short one and is
    // gone at 15, and the long one drops it at exactly 3600.
    const struct {
        int64_t secondsLater;
        int last15;
        int lastHour;
    } cases[] = {
        { 10, 500, 500 },
        { 14, 500, 500 },
        { 15, 0, 500 },
        { 3599, 0, 500 },
        { 3600, 0, 0 },
    };
    for (const auto& testCase : cases) {
        TImpactStorage storage;
        storage.addDamage(500, fire, start);
        storage.update(start + testCase.secondsLater * 1000);
        const TImpactRecord& damage = storage.getDamageRecord();
        EXPECT_EQ(damage.last15Seconds.total, testCase.last15) << testCase.secondsLater;
        EXPECT_EQ(damage.lastHour.total, testCase.lastHour) << testCase.secondsLater;
        EXPECT_EQ(damage.session.total, 500) << testCase.secondsLater;
        // The session rate falls as time passes without hits, for example 500 / 10 = 50 after ten
        // seconds, while the peak stays at the 500 of the first second.
        EXPECT_NEAR(damage.sessionRate, 500.0 / testCase.secondsLater, 1e-9) << testCase.secondsLater;
        EXPECT_EQ(damage.sessionRatePeak, 500.0) << testCase.secondsLater;
        // The window is reported no longer than the session itself: 10,000 ms after ten seconds,
        // 15,000 from then on at the latest.
        EXPECT_EQ(storage.getRecentWindowLength(), std::min<int64_t>(15000, testCase.secondsLater * 1000));
    }
}

TEST(ImpactStorage, AGapLongerThanTheHistoryKeepsOnlyTheSessionTotals)
{
    TImpactStorage storage;
    storage.addDamage(500, fire, start);
    // The session total is kept apart from the timed history, so clearing the history leaves 500 +
    // 200 = 700.
    storage.addDamage(200, fire, start + 4501 * 1000);
    EXPECT_EQ(storage.getDamageRecord().lastHour.total, 200);
    EXPECT_EQ(storage.getDamageRecord().session.total, 700);
}

TEST(ImpactStorage, AgonyHasASumOfItsOwn)
{
    TImpactStorage storage;
    storage.addDamage(100, agony, start);
    // The neighbouring type gets a different amount, so a sum shared by the two types would show
    // as 140 in either slot.
    storage.addDamage(40, agony - 1, start);
    const TImpactRecord& damage = storage.getDamageRecord();
    EXPECT_EQ(damage.session.perType[agony], 100);
    EXPECT_EQ(damage.session.perType[agony - 1], 40);
    EXPECT_EQ(damage.last15Seconds.perType[agony], 100);
    EXPECT_EQ(damage.session.total, 140);
    EXPECT_EQ(storage.getHealingRecord().session.total, 0);
}

TEST(ImpactStorage, SumsOfHugeAmountsStopAtTheLargestInt)
{
    TImpactStorage storage;
    constexpr int largest = std::numeric_limits<int>::max();
    storage.addDamage(largest, fire, start);
    // A plain int addition would overflow here, so the sums have to stop at the limit instead.
    storage.addDamage(largest, fire, start + 100);
    // A negative amount is not counted, so the healing total stays 0 and does not go below it.
    storage.addHealing(-50, start + 200);
    EXPECT_EQ(storage.getDamageRecord().session.total, largest);
    EXPECT_EQ(storage.getDamageRecord().lastHour.perType[fire], largest);
    EXPECT_EQ(storage.getHealingRecord().session.total, 0);
    // A sum that wrapped around inside the weighting would show up as a negative rate.
    EXPECT_GE(storage.getDamageRecord().currentRate, 0.0);
}

TEST(ImpactStorage, EachNewHighestAsksForOneScreenshotAndIsSaved)
{
    // Only an amount above the highest so far counts, not an equal one. In the first row 300, 500
    // and 700 are new highs while the second 500 and the 200 are not, which gives three. A hit of
    // 0 does not beat the initial 0.
    const struct {
        bool healing;
        std::vector<int> amounts;
        int screenshots;
        int highest;
    } cases[] = {
        { false, { 300, 500, 500, 200, 700 }, 3, 700 },
        { false, { 0 }, 0, 0 },
        { true, { 80, 80, 90 }, 2, 90 },
    };
    for (const auto& testCase : cases) {
        // The action travels as a shared pointer in a signal, and QSignalSpy can record such an
        // argument only once its type is registered.
        input::registerGameActionMetaType();
        TImpactStorage storage;
        QSignalSpy actions(&storage, &TImpactStorage::publishGameAction);
        QSignalSpy userChanges(&storage, &TImpactStorage::configurationChangedFromUserInput);
        QSignalSpy highest(&storage, &TImpactStorage::allTimeMaxChanged);
        int64_t now = start;
        for (int amount : testCase.amounts) {
            if (testCase.healing)
                storage.addHealing(amount, now += 100);
            else
                storage.addDamage(amount, fire, now += 100);
        }
        // Stops here on a wrong count, before the recorded actions are examined.
        ASSERT_EQ(actions.count(), testCase.screenshots);
        EXPECT_EQ(userChanges.count(), testCase.screenshots);
        EXPECT_EQ(highest.count(), testCase.screenshots);
        for (const QList<QVariant>& arguments : actions) {
            const auto action = arguments[0].value<std::shared_ptr<input::IGameAction>>();
            // Gives null if the action is of another kind, which the next line catches before the
            // pointer is used. The shared pointer above keeps the action alive meanwhile.
            const auto* screenshot = dynamic_cast<const input::TGameActionTakeAutomaticScreenshot*>(action.get());
            ASSERT_NE(screenshot, nullptr);
            EXPECT_EQ(screenshot->getEventId(), testCase.healing ? 51 : 50);
        }
        const QJsonObject section = storage.saveSection();
        EXPECT_EQ(section.value(testCase.healing ? "maxHealingImpact" : "maxDamageImpact").toInt(), testCase.highest);
        // Clears the session only; the highest value has to outlive it and goes with
        // resetHighestImpacts.
        storage.resetImpactData();
        EXPECT_EQ(testCase.healing ? storage.getHighestHealing() : storage.getHighestDamage(), testCase.highest);
        storage.resetHighestImpacts();
        EXPECT_EQ(storage.getHighestDamage() + storage.getHighestHealing(), 0);
    }
}

TEST(ImpactStorage, FramesRefreshRatesAndGraphsOnlyWithData)
{
    TImpactStorage storage;
    QSignalSpy graphs(&storage, &TImpactStorage::graphValuesChanged);
    QSignalSpy length(&storage, &TImpactStorage::sessionLengthChanged);
    storage.update(start);
    storage.update(start + 10'000);
    // Frames without any hit emit nothing, however far apart they are.
    EXPECT_EQ(graphs.count() + length.count(), 0);

    storage.addDamage(500, fire, start + 10'000);
    // The first frame with data refreshes the graph, and the next refresh needs more than 4000 ms:
    // 10,100 + 4000 = 14,100 is still silent, 14,101 is not. After that nothing is due before
    // 18,101.
    const struct {
        int64_t frame;
        int graphs;
    } frames[] = { { 10'100, 1 }, { 10'400, 1 }, { 14'100, 1 }, { 14'101, 2 }, { 16'000, 2 } };
    for (const auto& frame : frames) {
        storage.update(start + frame.frame);
        EXPECT_EQ(graphs.count(), frame.graphs) << frame.frame;
    }

    storage.setShowSessionValues(true);
    EXPECT_EQ(storage.getDamageGraph()[59], 0.0) << "cleared at once";
    storage.update(start + 16'100);
    // The hit is six seconds old: the 894th of the 900 weights.
    EXPECT_NEAR(storage.getDamageGraph()[59], 500.0 * 2 * 894 / (900.0 * 901), 1e-9);
    // Two more than before: the switch of the mode and the first frame after it.
    EXPECT_EQ(graphs.count(), 4);
    storage.update(start + 46'100);
    EXPECT_EQ(graphs.count(), 4) << "session graphs every 30 s";
    // The last refresh was at 16,100, so 46,100 is exactly the due time and only the millisecond
    // after it refreshes.
    storage.update(start + 46'101);
    EXPECT_EQ(graphs.count(), 5);

    storage.resetImpactData();
    EXPECT_FALSE(storage.hasImpactData());
    EXPECT_EQ(storage.getDamageRecord().session.total, 0);
    EXPECT_EQ(storage.getDamageGraph()[59], 0.0);
    // Taken after the reset, so that only signals from the frame below would count.
    const int before = graphs.count();
    storage.update(start + 100'000);
    EXPECT_EQ(graphs.count(), before);
}

TEST(ImpactStorage, SectionOptions)
{
    // A missing value or one of the wrong type, such as the string "5", gives the default of 100.
    // A real 0 is a number and is raised to the lowest target, 0.1. A negative highest reads as 0,
    // while the largest int passes unchanged.
    const struct {
        QJsonObject section;
        double damageTarget;
        bool graphVisible;
        int highestHealing;
    } cases[] = {
        { {}, 100.0, true, 0 },
        { { { "dpsGaugeTargetValue", 0 }, { "desiredDpsGraphVisible", false }, { "maxHealingImpact", 7 } }, 0.1, false,
            7 },
        { { { "dpsGaugeTargetValue", "5" }, { "maxHealingImpact", -3 } }, 100.0, true, 0 },
        { { { "maxHealingImpact", 2147483647 } }, 100.0, true, std::numeric_limits<int>::max() },
    };
    for (const auto& testCase : cases) {
        TImpactStorage storage;
        storage.loadSection(testCase.section);
        EXPECT_EQ(storage.getDamageGaugeTarget(), testCase.damageTarget);
        EXPECT_EQ(storage.getDamageGraphVisible(), testCase.graphVisible);
        EXPECT_EQ(storage.getHighestHealing(), testCase.highestHealing);
        TImpactStorage copy;
        copy.loadSection(storage.saveSection());
        // Saving what was loaded gives the same section again, so values corrected on loading stay
        // stable.
        EXPECT_EQ(copy.saveSection(), storage.saveSection());
    }
    TImpactStorage storage;
    QSignalSpy userChanges(&storage, &TImpactStorage::configurationChangedFromUserInput);
    // These two values match what a new storage holds, so no change is reported; the three calls
    // after them each change something.
    storage.setDamageTypesVisible(true);
    storage.setHealingGaugeTarget(0.0);
    EXPECT_EQ(userChanges.count(), 0);
    storage.setDamageTypesVisible(false);
    storage.setHealingGaugeTarget(12.5);
    storage.setShowSessionValues(true);
    EXPECT_EQ(userChanges.count(), 3);
}

} // namespace impact
} // namespace quarn::cyclopedia::tests
