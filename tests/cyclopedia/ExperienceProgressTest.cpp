/*
 * Checks how experience gains become hourly rates, first on a bare TExperienceChangeTracker, then
 * through TProgressStorage, which passes the two amounts of a gain on to two trackers. Time enters
 * through update calls and gain timestamps, so the tests step it by hand from a common start. A
 * gain counts once its second is over, with the highest weight at first and less each second until
 * it leaves the 900-second window. Rate and graph expectations share one weight formula; the JSON
 * options are checked with a table of sections.
 */
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TProgressStorage.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QVector2D>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace quarn::cyclopedia::tests {
namespace experienceprogress {

constexpr int64_t start = 1'700'000'000'000;

// The weight of the k-th of n samples, oldest first.
double weight(int k, int n)
{
    // The weights for k = 1 to n sum to 1, because 1 + ... + n is n(n + 1) / 2. With n = 900 the
    // newest sample weighs 1800 / 810900, about 0.00222, and the oldest 1 / 900 of that.
    return 2.0 * k / (double(n) * (n + 1));
}

TEST(ExperienceChangeTracker, OneSecondOfGainWalksThroughTheWeights)
{
    TExperienceChangeTracker tracker;
    tracker.update(start);
    tracker.addExperience(1000);
    EXPECT_EQ(tracker.getExperiencePerHour(), 0.0) << "the running second does not count yet";
    EXPECT_EQ(tracker.getTotalExperience(), 1000);

    // 1000 in one second is 3'600'000 an hour before weighting. After s seconds the gain holds
    // weight index 901 - s: 900 after one second, 1 after 900, none after 901.
    const struct {
        int64_t secondsLater;
        double perHour;
    } cases[] = {
        { 1, 3'600'000 * weight(900, 900) }, // about 7991
        { 2, 3'600'000 * weight(899, 900) },
        { 900, 3'600'000 * weight(1, 900) }, // about 8.9
        { 901, 0.0 },
    };
    // One tracker runs through the whole table, so secondsLater has to rise from row to row. The
    // jump from 2 to 900 also shows that skipped seconds age the gain.
    for (const auto& testCase : cases) {
        tracker.update(start + testCase.secondsLater * 1000);
        EXPECT_NEAR(tracker.getExperiencePerHour(), testCase.perHour, 1e-9) << testCase.secondsLater;
        EXPECT_NEAR(tracker.getExperiencePerMinute(), testCase.perHour / 60, 1e-9) << testCase.secondsLater;
    }
    // These two lines tie weight to fixed numbers, since the table takes its expectations from
    // that same function.
    EXPECT_NEAR(3'600'000 * weight(900, 900), 7991.12, 0.01);
    EXPECT_NEAR(3'600'000 * weight(1, 900), 8.88, 0.01);
    EXPECT_EQ(tracker.getTotalExperience(), 1000);
}

TEST(ExperienceChangeTracker, AConstantRateGivesItsHourlyFigure)
{
    for (const int64_t rate : { 1, 7, 250 }) {
        TExperienceChangeTracker tracker;
        tracker.update(start);
        // 900 seconds fill the window exactly; with fewer, empty samples would pull the rate down.
        // Each gain is added before the update that closes its second, so the last one counts too.
        for (int second = 1; second <= 15 * 60; ++second) {
            tracker.addExperience(rate);
            tracker.update(start + second * 1000);
        }
        EXPECT_NEAR(tracker.getExperiencePerHour(), 3600.0 * rate, 1e-9 * rate) << rate;
    }
}

TEST(ExperienceChangeTracker, SecondsMoveOnlyForward)
{
    const struct {
        int64_t nextUpdate; // ms after the gain's second began
        // What update returns: true when the time differs from the last one, even if no second
        // ended. 300 ms later or 5 seconds back gives true while the rate stays 0.
        bool changed;
        double perHour;
    } cases[] = {
        { 0, false, 0.0 },
        { 300, true, 0.0 }, // the same second
        { -5000, true, 0.0 }, // a step back moves nothing
        { 1000, true, 3'600'000 * weight(900, 900) },
        { 3000, true, 3'600'000 * weight(898, 900) },
    };
    for (const auto& testCase : cases) {
        TExperienceChangeTracker tracker;
        tracker.update(start);
        tracker.addExperience(1000);
        EXPECT_EQ(tracker.update(start + testCase.nextUpdate), testCase.changed) << testCase.nextUpdate;
        EXPECT_NEAR(tracker.getExperiencePerHour(), testCase.perHour, 1e-9) << testCase.nextUpdate;
    }
}

TEST(ExperienceChangeTracker, AResetForgetsTheGainsButKeepsTheTime)
{
    TExperienceChangeTracker tracker;
    tracker.update(start);
    tracker.addExperience(1000);
    tracker.resetExperience();
    EXPECT_EQ(tracker.getTotalExperience(), 0);
    // False, because the time set before the reset still stands.
    EXPECT_FALSE(tracker.update(start));
    // Closes the second of the dropped gain, which would now show as about 7991 an hour if the
    // reset had left it in the running sample.
    tracker.update(start + 1000);
    EXPECT_EQ(tracker.getExperiencePerHour(), 0.0);
}

TEST(ExperienceChangeTracker, TotalsStopAtTheEndsOfTheRangeInsteadOfWrapping)
{
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    constexpr int64_t smallest = std::numeric_limits<int64_t>::min();
    const struct {
        // Applied in order, with each step clipped: largest + largest stays at largest, and -5
        // then gives largest - 5. Clipping just the final sum would give largest.
        std::vector<int64_t> gains;
        int64_t total;
    } cases[] = {
        { { largest, 1 }, largest },
        { { largest, largest, -5 }, largest - 5 },
        { { smallest, -1 }, smallest },
        { { largest - 10, 4, 6 }, largest },
        { { 1000, -400 }, 600 },
    };
    for (const auto& c : cases) {
        TProgressStorage storage;
        for (const int64_t gain : c.gains)
            storage.onExperienceGained(gain, gain, ::shared::TMilliseconds(start));
        EXPECT_EQ(storage.getExperienceTracker()->getTotalExperience(), c.total) << c.gains.front();
        EXPECT_EQ(storage.getBaseExperienceTracker()->getTotalExperience(), c.total) << c.gains.front();
    }
}

// A progress storage that gained 1000 experience at the start and was then moved on; windows of 900 seconds
// that end a minute apart overlap, so one second of gain shows in up to 15 points.
struct TGraphCase {
    int64_t secondsLater;
    int pointCount;
    std::map<int, int> weightOfPoint; // point index to the weight index of the gain in its window
};

TEST(ProgressStorage, GraphPointsEndOneMinuteApart)
{
    // Point i of p ends p - 1 - i minutes before the last one, so the gain has weight index 901 -
    // secondsLater + 60 * (p - 1 - i) there, if that lies in 1 to 900. At 61 seconds point 60 gets
    // 840 and point 59 gets 900, while point 58 would need 960 and stays 0. At 4500 seconds point
    // 0 gets 901 - 4500 + 3600 = 1.
    const TGraphCase cases[] = {
        { 1, 1, { { 0, 900 } } }, { 1, 61, { { 60, 900 } } }, { 61, 61, { { 59, 900 }, { 60, 840 } } },
        { 4500, 61, { { 0, 1 } } }, // the oldest second kept, at the oldest window's edge
        { 4501, 61, {} }, // gone from the history
        { 1, 62, { { 61, 900 } } }, // the first point would reach before the history
    };
    for (const TGraphCase& testCase : cases) {
        TProgressStorage storage;
        storage.onExperienceGained(400, 1000, ::shared::TMilliseconds(start));
        storage.update(start + testCase.secondsLater * 1000);
        QVariantList points;
        // The points go in alike, with a y that no expected rate can have, so a point left
        // unwritten fails below.
        for (int i = 0; i < testCase.pointCount; ++i)
            points.append(QVector2D(10.0f, -1.0f));
        double maximum = 0.0;
        storage.updateExperienceGraphValues(points, maximum);
        ASSERT_EQ(points.size(), testCase.pointCount);
        double largest = 0.0;
        for (int i = 0; i < testCase.pointCount; ++i) {
            const QVector2D point = points[i].value<QVector2D>();
            EXPECT_EQ(point.x(), 10.0f + i);
            const auto found = testCase.weightOfPoint.find(i);
            const double expected
                = found == testCase.weightOfPoint.end() ? 0.0 : 3'600'000 * weight(found->second, 900);
            // The points hold floats, which near 7991 are about 0.0005 apart, hence a wider
            // tolerance than for the trackers' doubles.
            EXPECT_NEAR(point.y(), expected, 1e-3) << testCase.secondsLater << " " << i;
            largest = std::max(largest, expected);
        }
        // A fifth above the highest point, rounded up: 1.2 * 7991.12 = 9589.3 gives 9590.
        EXPECT_EQ(maximum, largest > 0 ? std::ceil(1.2 * largest) : 0.0) << testCase.secondsLater;
    }
}

TEST(ProgressStorage, ExperienceGainsFeedBothTrackersAndAResetClearsThem)
{
    TProgressStorage storage;
    QSignalSpy changed(&storage, &TProgressStorage::experienceDataChanged);
    QSignalSpy reset(&storage, &TProgressStorage::experienceDataReset);
    storage.onExperienceGained(400, 1000, ::shared::TMilliseconds(start));
    EXPECT_EQ(changed.count(), 2) << "the update to the message's time, then the gain";
    EXPECT_EQ(storage.getBaseExperienceTracker()->getTotalExperience(), 400);
    EXPECT_EQ(storage.getExperienceTracker()->getTotalExperience(), 1000);
    storage.update(start + 1000);
    EXPECT_NEAR(storage.getBaseExperienceTracker()->getExperiencePerHour(), 1'440'000 * weight(900, 900), 1e-9);
    changed.clear();
    storage.update(start + 1000);
    EXPECT_EQ(changed.count(), 0);
    storage.resetExperienceData();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(storage.getExperienceTracker()->getExperiencePerHour(), 0.0);
    EXPECT_EQ(storage.getBaseExperienceTracker()->getTotalExperience(), 0);
}

TEST(ProgressStorage, SectionOptions)
{
    TProgressStorage storage;
    EXPECT_EQ(storage.getExperienceGaugeTarget(), 0.0) << "without a section";
    const struct {
        QJsonObject section;
        double target;
        bool gaugeVisible;
        bool showBase;
    } cases[] = {
        { {}, 100.0, true, false },
        { { { "experienceGaugeTargetValue", 0 } }, 0.1, true, false },
        { { { "experienceGaugeTargetValue", "12" } }, 100.0, true, false },
        { { { "experienceGaugeTargetValue", 1e12 } }, 999999999.9, true, false },
        { { { "experienceGaugeTargetValue", 2.5 }, { "desiredExperienceGaugeVisible", false }, { "showBaseXp", true } },
            2.5, false, true },
        { { { "desiredExperienceGaugeVisible", "no" }, { "showBaseXp", 1 } }, 100.0, true, false },
    };
    // The same storage loads the sections in turn, so an option that is missing or has the wrong
    // type must return to its default: the last row follows one that hid the gauge and turned
    // showBaseXp on.
    for (const auto& testCase : cases) {
        storage.loadSection(testCase.section);
        EXPECT_EQ(storage.getExperienceGaugeTarget(), testCase.target);
        EXPECT_EQ(storage.isExperienceGaugeVisible(), testCase.gaugeVisible);
        EXPECT_EQ(storage.getShowBaseExperience(), testCase.showBase);
        TProgressStorage copy;
        copy.loadSection(storage.saveSection());
        EXPECT_EQ(copy.saveSection(), storage.saveSection());
    }

    QSignalSpy userChanges(&storage, &TProgressStorage::configurationChangedFromUserInput);
    storage.setExperienceGaugeTarget(storage.getExperienceGaugeTarget());
    storage.setExperienceGraphVisible(storage.isExperienceGraphVisible());
    EXPECT_EQ(userChanges.count(), 0);
    storage.setExperienceGaugeTarget(7.5);
    storage.setExperienceGraphVisible(!storage.isExperienceGraphVisible());
    storage.setExperienceGaugeVisible(!storage.isExperienceGaugeVisible());
    EXPECT_EQ(userChanges.count(), 3);
    EXPECT_EQ(storage.saveSection().value("experienceGaugeTargetValue").toDouble(), 7.5);
}

} // namespace experienceprogress
} // namespace quarn::cyclopedia::tests
