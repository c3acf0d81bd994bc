/*
 * Feeds hits with hand-made timestamps into the damage storage and checks its session and recent
 * figures, its graph and its saved options. Time enters solely through update() and the time in a
 * hit, so a test moves the clock by choosing those numbers. Some figures, such as the graph, show
 * a hit after a later update(), while the session totals change at once.
 */
#include "cyclopedia/TDamageInputStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace quarn::cyclopedia::tests {
namespace damageinput {

// A whole number of seconds, so offsets below 1000 ms stay within the same second.
constexpr int64_t start = 1'700'000'000'000;
constexpr int fire = 1;
constexpr int earth = 2;

// Keeps the order of the sources, so the result can be compared both for content and for ranking.
std::vector<QString> namesOf(const std::vector<TDamageSource>& sources)
{
    std::vector<QString> names;
    for (const TDamageSource& source : sources)
        names.push_back(source.name);
    return names;
}

TEST(DamageInputStorage, HitsOfOneSourceWithinOneSecondAddUp)
{
    TDamageInputStorage storage;
    storage.update(start);
    storage.addDamageTaken({ 100, fire, "Bog Lurker", start + 100 });
    storage.addDamageTaken({ 50, earth, "Bog Lurker", start + 300 });
    EXPECT_EQ(storage.getSessionTotal(), 150);
    EXPECT_EQ(storage.getHighestSecond(), 150);
    ASSERT_EQ(storage.getSessionSources().size(), 1u);
    const TDamageSource& source = storage.getSessionSources().front();
    EXPECT_EQ(source.amount, 150);
    const std::map<int, int> perType { { fire, 100 }, { earth, 50 } };
    EXPECT_EQ(source.amountPerType, perType);
    EXPECT_EQ(storage.getSessionAmountPerType(), perType);

    storage.update(start + 1500);
    // The hit comes 1300 ms after the last one. Added to the same second it would give 270; on its
    // own 120 stays below the highest second of 150.
    storage.addDamageTaken({ 120, fire, "Bog Lurker", start + 1600 });
    EXPECT_EQ(storage.getHighestSecond(), 150) << "another second";
}

TEST(DamageInputStorage, RecentFiguresKeepFiveMinutes)
{
    // The window is 300,000 ms and its end still counts: a hit exactly that old is kept, while one
    // 101 ms older is gone. The session figures hold it in all three rows.
    const struct {
        int64_t frameLater; // ms after the hit
        int recentTotal;
        size_t recentSources;
    } cases[] = {
        { 1000, 70, 1 },
        { 300'000, 70, 1 },
        { 300'101, 0, 0 },
    };
    for (const auto& testCase : cases) {
        TDamageInputStorage storage;
        storage.update(start);
        storage.addDamageTaken({ 70, fire, "Cinder Wisp", start + 100 });
        storage.update(start + 100 + testCase.frameLater);
        EXPECT_EQ(storage.getRecentTotal(), testCase.recentTotal) << testCase.frameLater;
        EXPECT_EQ(storage.getRecentSources().size(), testCase.recentSources) << testCase.frameLater;
        // One source with one element gives equal counts, so recentSources serves for both. After
        // expiry the element's entry must be gone, not left behind with 0.
        EXPECT_EQ(storage.getRecentAmountPerType().size(), testCase.recentSources) << testCase.frameLater;
        EXPECT_EQ(storage.getSessionTotal(), 70);
        EXPECT_EQ(storage.getSessionSources().size(), 1u);
    }
}

TEST(DamageInputStorage, TopSourcesByNameOrByStrength)
{
    // The second row has six sources for five places, so Frost Moth with 5 drops out. The tie at
    // 20 lists Bog Lurker before Ember Newt.
    const struct {
        std::vector<std::pair<QString, int>> hits;
        std::vector<QString> top;
    } cases[] = {
        { { { "Cinder Wisp", 10 }, { "Ash Hound", 30 }, { "Bog Lurker", 20 } },
            { "Ash Hound", "Bog Lurker", "Cinder Wisp" } },
        { { { "Cinder Wisp", 10 }, { "Ash Hound", 30 }, { "Bog Lurker", 20 }, { "Dune Crawler", 60 },
              { "Ember Newt", 20 }, { "Frost Moth", 5 } },
            { "Dune Crawler", "Ash Hound", "Bog Lurker", "Ember Newt", "Cinder Wisp" } },
    };
    for (const auto& testCase : cases) {
        TDamageInputStorage storage;
        storage.update(start);
        for (const auto& [name, amount] : testCase.hits)
            storage.addDamageTaken({ amount, fire, name, start + 10 });
        storage.update(start + 500);
        EXPECT_EQ(namesOf(storage.getTopSources()), testCase.top);
        std::vector<QString> recent = namesOf(storage.getRecentSources());
        std::vector<QString> top = testCase.top;
        std::sort(recent.begin(), recent.end());
        std::sort(top.begin(), top.end());
        EXPECT_EQ(recent, top) << "the same five, in any order";
    }
}

TEST(DamageInputStorage, FramesRefreshWithoutDamageAndTheGraphFollows)
{
    TDamageInputStorage storage;
    QSignalSpy data(&storage, &TDamageInputStorage::damageTakenDataChanged);
    QSignalSpy graph(&storage, &TDamageInputStorage::damageTakenGraphChanged);
    // Frames come every 16 ms, so an interval of 402 ms is first reached after 26 frames, at 416
    // ms. Signals at 0, 416 and so on up to 3744 make ten.
    for (int64_t frame = 0; frame < 4000; frame += 16)
        storage.update(start + frame);
    EXPECT_EQ(data.count(), 10) << "every 402 ms";
    EXPECT_EQ(graph.count(), 1);
    storage.addDamageTaken({ 240'000, fire, "Ash Hound", start + 4020 });
    storage.update(start + 4100);
    EXPECT_EQ(graph.count(), 2);
    // The weights 1 to 15 add up to 120, so the newest second counts 15/120, and 240,000 / 8 is
    // 30,000.
    EXPECT_EQ(storage.getGraph()[59], 30'000u) << "with the newest of the 15 weights, 30 / 240";

    storage.setShowSessionValues(true);
    // Switching to session values empties the graph until the next frame. With 900 weights the
    // same hit then gives 240,000 * 899 / 405,450, cut to 532.
    EXPECT_EQ(storage.getGraph()[59], 0u);
    storage.update(start + 4200);
    // The frame moved the history one second on: the hit has the 899th of the 900 weights.
    EXPECT_EQ(storage.getGraph()[59], static_cast<unsigned>(240'000.0 * 2 * 899 / (900.0 * 901)));
    storage.resetData();
    EXPECT_EQ(storage.getSessionTotal(), 0);
    EXPECT_TRUE(storage.getSessionSources().empty());
}

TEST(DamageInputStorage, HugeAmountsNeverMakeNegativeTotals)
{
    TDamageInputStorage storage;
    constexpr int largest = std::numeric_limits<int>::max();
    storage.addDamageTaken({ largest, fire, "Ash Hound", start });
    // Adding the second hit as plain int would overflow, so the sums stop at the largest int. The
    // negative hit counts as 0 but still lists its source.
    storage.addDamageTaken({ largest, fire, "Ash Hound", start });
    storage.addDamageTaken({ -20, fire, "Bog Lurker", start });
    EXPECT_EQ(storage.getSessionTotal(), largest);
    EXPECT_EQ(storage.getHighestSecond(), largest);
    EXPECT_EQ(storage.getSessionSources().front().amount, largest);
    EXPECT_EQ(storage.getSessionSources().back().amount, 0);
}

TEST(DamageInputStorage, SectionOptions)
{
    TDamageInputStorage storage;
    // The 3 stands for an option saved as a number; any non-zero number reads as true.
    storage.loadSection({ { "showSessionValues", true }, { "showDamageTypes", false }, { "showDamageGraph", 3 } });
    EXPECT_TRUE(storage.getShowSessionValues());
    EXPECT_FALSE(storage.getShowDamageTypes());
    EXPECT_TRUE(storage.getShowDamageGraph());
    TDamageInputStorage copy;
    copy.loadSection(storage.saveSection());
    EXPECT_EQ(copy.saveSection(), storage.saveSection());
    QSignalSpy userChanges(&storage, &TDamageInputStorage::configurationChangedFromUserInput);
    // Three calls give two signals: the sources are already shown, so the first call changes
    // nothing, while the other two each turn an option off.
    storage.setShowDamageSources(true);
    storage.setShowDamageSources(false);
    storage.setShowSessionValues(false);
    EXPECT_EQ(userChanges.count(), 2);
}

} // namespace damageinput
} // namespace quarn::cyclopedia::tests
