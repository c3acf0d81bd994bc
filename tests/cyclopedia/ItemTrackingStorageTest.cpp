/*
 * Exercises the item tracker with invented object types, three coins and made-up kills. Drops
 * enter through trackLootDrops and are either handled at once or parked until market prices arrive
 * or a limit is reached. Handling a drop raises the count of its tracked item, brings that item to
 * the front and announces the kill in the server log and the status text. The fixture supplies the
 * collaborators, and the tests control time by stamping the kills and passing frame times to
 * update.
 */
#include "cyclopedia/TItemTrackingStorage.h"

#include "TTestObjectAppearances.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "chat/text/TTextStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/TPremiumTimeStorage.h"
#include "input/IGameAction.h"
#include "input/TGameActionTakeAutomaticScreenshot.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace quarn::cyclopedia::tests {
namespace itemtracking {

constexpr int64_t start = 1'700'000'000'000;
constexpr uint16_t goldCoin = 5031;
constexpr uint16_t platinumCoin = 5035;
constexpr uint16_t crystalCoin = 5043;
// Invented object types 5101 to 5160; 5101 to 5104 have names.
constexpr uint16_t firstType = 5101;

// The three coins and 60 invented types; the first four have names.
std::shared_ptr<TTestObjectAppearances> makeAppearances()
{
    auto appearances = std::make_shared<TTestObjectAppearances>();
    // The coins have no name; the tests use only their ids.
    for (uint16_t id : { goldCoin, platinumCoin, crystalCoin })
        appearances->add(id, {});
    const char* names[] = { "amber fang", "ember plate", "mire pearl", "sable quill" };
    // Covers 5101 to 5160, more than the premium limit of 50, so a refusal at that limit cannot be
    // mistaken for an unknown type.
    for (uint16_t id = firstType; id < firstType + 60; ++id)
        appearances->add(id, id - firstType < 4 ? names[id - firstType] : "");
    return appearances;
}

// The server log as lines.
class TServerLog : public chat::TChatChannelStorage {
public:
    TServerLog()
        : TChatChannelStorage(
            10, std::make_shared<chat::TClientChatEntryFactory>(std::make_shared<testsupport::TFakeClockService>()))
    {
    }
    // Keeps only the text and drops the time and colour, so the tests can compare whole lines.
    void addEntryToServerLog(const QDateTime&, const QColor&, const QString& text) override { lines.append(text); }
    QStringList lines;
};

class ItemTrackingStorage : public ::testing::Test {
protected:
    ItemTrackingStorage()
    {
        // The ids live in a global object, so they are saved before the invented ones overwrite
        // them and put back by the destructor.
        savedIds = appearances::specialMeaningAppearanceIds;
        appearances::specialMeaningAppearanceIds.goldCoinId = goldCoin;
        appearances::specialMeaningAppearanceIds.platinumCoinId = platinumCoin;
        appearances::specialMeaningAppearanceIds.crystalCoinId = crystalCoin;
        prices->setCurrentWorld("Velmora");
        // The storage is built without premium information and gets it here; the number of items
        // it may track depends on it.
        storage.setPremiumTimeStorage(premium);
        // Without this registration QSignalSpy could not record the actions that are published as
        // shared pointers.
        input::registerGameActionMetaType();
    }
    ~ItemTrackingStorage() override { appearances::specialMeaningAppearanceIds = savedIds; }

    void setPremium(bool isPremium) { premium->setPremiumData(isPremium, 0); }

    // One kill of a "Mire Stalker" at the given time dropping these types.
    std::vector<TDroppedLoot> kill(
        std::vector<uint16_t> types, int64_t timeMs = start, const QString& monster = "Mire Stalker")
    {
        // One id for all drops of a call marks them as one kill, which is what groups them into
        // one notification; another call is another kill.
        const QUuid id = QUuid::createUuid();
        // A drop is a stack of 2, so a single drop raises an item's count by 2, not by 1.
        std::vector<TDroppedLoot> drops;
        for (uint16_t type : types)
            drops.push_back(TDroppedLoot::make(
                id, factory->createCumulativeObjectInstance(type, 2, {}), monster, nullptr, timeMs, 1'700'000'000));
        return drops;
    }

    // Gives the tracked ids in list order, front first. The result is a copy, so the list may
    // change while a caller walks through it.
    std::vector<uint16_t> trackedTypes() const
    {
        std::vector<uint16_t> types;
        for (const TTrackedItem& item : storage.getTrackedItems())
            types.push_back(item.typeId);
        return types;
    }

    testsupport::TIdTranslator translator;
    appearances::TSpecialMeaningAppearanceIds savedIds;
    std::shared_ptr<TTestObjectAppearances> appearances = makeAppearances();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(appearances);
    std::shared_ptr<TServerLog> serverLog = std::make_shared<TServerLog>();
    std::shared_ptr<chat::TTextStorage> texts
        = std::make_shared<chat::TTextStorage>(std::make_shared<testsupport::TFakeClockService>(), 10, 9);
    std::shared_ptr<TItemPriceStorage> prices = std::make_shared<TItemPriceStorage>(nullptr, nullptr);
    std::shared_ptr<game::TPremiumTimeStorage> premium
        = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<testsupport::TFakeClockService>());
    // Must stay below the members it is built from, since members are initialised in the order of
    // their declaration.
    TItemTrackingStorage storage { factory, serverLog, texts, nullptr, prices };
};

TEST_F(ItemTrackingStorage, TrackedItemsAreLimitedByPremium)
{
    // The index equal to the limit is the first refused: without premium 5101 to 5105 fit and 5106
    // does not.
    const struct {
        bool premium;
        int limit;
    } cases[] = { { false, 5 }, { true, 50 } };
    for (const auto& testCase : cases) {
        setPremium(testCase.premium);
        // Empties the list between the cases. The loop runs over a copy, so untracking inside it
        // does not disturb the iteration.
        for (const uint16_t type : trackedTypes())
            storage.untrackItem(type);
        for (int i = 0; i < testCase.limit; ++i)
            EXPECT_TRUE(storage.trackItem(static_cast<uint16_t>(firstType + i), false, true)) << i;
        EXPECT_FALSE(storage.trackItem(static_cast<uint16_t>(firstType + testCase.limit), false, true));
        EXPECT_FALSE(storage.trackItem(firstType, false, true)) << "already tracked";
    }
    // Frees one of the 50 places, so the refusal of 9999 below is due to the unknown type and not
    // to a full list; tracking 5101 again then succeeds.
    EXPECT_TRUE(storage.untrackItem(firstType));
    EXPECT_FALSE(storage.trackItem(9999, false, true)) << "an unknown type";
    EXPECT_TRUE(storage.trackItem(firstType, false, true));
}

TEST_F(ItemTrackingStorage, AKillWithTwoTrackedTypesGivesOneNotificationNewestFirst)
{
    for (uint16_t type : { firstType, uint16_t(firstType + 1), uint16_t(firstType + 2), uint16_t(firstType + 3) })
        storage.trackItem(type, false, true);
    QSignalSpy dropped(&storage, &TItemTrackingStorage::itemDropTracked);
    QSignalSpy actions(&storage, &TItemTrackingStorage::publishGameAction);
    QSignalSpy recent(&storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    storage.trackLootDrops(kill({ firstType + 2, 4999 /* untracked */, firstType + 1 }));

    // The untracked 4999 between the two tracked types gives no signal and leaves no recent drop.
    EXPECT_EQ(dropped.count(), 2);
    ASSERT_EQ(serverLog->lines.size(), 1);
    // Both names share one line, with ember plate first although mire pearl was dropped first.
    EXPECT_EQ(
        serverLog->lines.front(), QString("loottracker_itemdrop_notification ember plate, mire pearl Mire Stalker %3"));
    EXPECT_EQ(texts->getStatusMessageText(), serverLog->lines.front());
    // Each drop brings its item to the front, the others rotating with it: A B C D, then C D A B, then B C D A.
    const std::vector<uint16_t> order { firstType + 1, firstType + 2, firstType + 3, firstType };
    EXPECT_EQ(trackedTypes(), order);
    // One drop of a stack of 2.
    EXPECT_EQ(storage.getTrackedItems().front().dropCount, 2);
    EXPECT_EQ(storage.getRecentDrops().size(), 2u);

    // Called by hand, because no event loop runs here to fire a timer. The two drops together then
    // give one screenshot action and one change of the recent drops.
    storage.onUpdateSignalTimerExpired();
    ASSERT_EQ(actions.count(), 1);
    const auto action = actions.front().front().value<std::shared_ptr<input::IGameAction>>();
    // The cast to a reference throws if the action is of another kind, which fails the test.
    EXPECT_EQ(dynamic_cast<const input::TGameActionTakeAutomaticScreenshot&>(*action).getEventId(), 52);
    EXPECT_EQ(recent.count(), 1);
}

TEST_F(ItemTrackingStorage, ServerNamesStartNoCodingsOrMarkup)
{
    storage.trackItem(firstType, false, true);
    // The name holds both a colour coding and HTML, the two notations that could change how the
    // message is displayed.
    storage.trackLootDrops(kill({ firstType }, start, "{#ff0000|<b>Imp</b>}"));
    const QString text = texts->getStatusMessageText();
    EXPECT_FALSE(text.contains("<")) << "no markup at all: " << text.toStdString();
    EXPECT_TRUE(text.contains("&lt;b&gt;")) << text.toStdString();
    // The log text must not contain the start of the coding in a form that would still be read as
    // one.
    EXPECT_FALSE(serverLog->lines.front().contains(QRegularExpression("\\{#ff0000\\|")));
}

TEST_F(ItemTrackingStorage, AutomaticTrackingWaitsForMarketPrices)
{
    setPremium(true);
    // A threshold switches automatic tracking on, and that needs prices to judge a drop by.
    storage.setAutoTrackThreshold(1000);
    QSignalSpy requests(prices.get(), &TItemPriceStorage::requestMarketStatistics);
    storage.trackLootDrops(kill({ firstType, crystalCoin }));
    storage.trackLootDrops(kill({ goldCoin, platinumCoin, firstType + 1 }));
    // The second kill waits for the request already made and does not send another.
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(storage.getTrackedItems().empty()) << "parked";

    // The threshold is inclusive: 1000 is enough and 999 is not. Gold and platinum are priced
    // above it to show that their exclusion does not depend on the price.
    prices->setMarketPrices(
        { { firstType, 1000 }, { firstType + 1, 999 }, { goldCoin, 5000 }, { platinumCoin, 5000 } });
    // Crystal coins count by face value (10,000); gold and platinum coins are never tracked on their own.
    const std::vector<uint16_t> tracked { crystalCoin, firstType };
    // The crystal coin dropped after 5101 in the same kill, so it was brought to the front last.
    EXPECT_EQ(trackedTypes(), tracked);
    EXPECT_EQ(serverLog->lines.size(), 1) << "one notification for the first kill; the second dropped nothing tracked";
    EXPECT_TRUE(storage.getTrackedItems().front().automaticallyTracked);
    EXPECT_TRUE(storage.saveSection().value("trackedItems").toArray().isEmpty()) << "automatic items are not saved";

    // Their last drops expire a minute later: the items go.
    storage.update(start + 60'000);
    // At exactly 60,000 ms both items remain; one millisecond more removes them.
    EXPECT_EQ(storage.getTrackedItems().size(), 2u);
    storage.update(start + 60'001);
    EXPECT_TRUE(storage.getTrackedItems().empty());
}

TEST_F(ItemTrackingStorage, ParkedDropsStopWaitingAfterThirtySecondsOrTwoHundredDrops)
{
    // The wait ends at exactly 30,000 ms, or as soon as 200 drops are parked: 99 kills hold 198
    // and still wait, while 100 kills reach the limit without any time passing.
    const struct {
        int kills;
        int64_t frameLater;
        bool handled;
    } cases[] = {
        { 1, 29'999, false }, { 1, 30'000, true }, { 99, 0, false }, { 100, 0, true }, // two drops a kill
    };
    for (const auto& testCase : cases) {
        // A storage of its own per case, so that drops parked in one case do not count towards the
        // limit in the next.
        TItemTrackingStorage waiting(factory, serverLog, texts, nullptr, prices);
        waiting.setPremiumTimeStorage(premium);
        setPremium(true);
        waiting.setAutoTrackThreshold(1000);
        // Tracked by hand, so a handled kill gives a notification even without prices.
        waiting.trackItem(firstType, false, true);
        // The log is shared by all cases and has to start empty for the count below.
        serverLog->lines.clear();
        for (int i = 0; i < testCase.kills; ++i)
            waiting.trackLootDrops(kill({ firstType, firstType + 1 }));
        waiting.update(start + testCase.frameLater);
        // One line for each kill, because the calls to kill use different ids.
        EXPECT_EQ(serverLog->lines.size(), testCase.handled ? testCase.kills : 0) << testCase.kills;
        // Only the item tracked by hand is left: type 5102 has no price, so it cannot reach the
        // threshold.
        EXPECT_EQ(waiting.getTrackedItems().size(), 1u) << "nothing is tracked automatically without prices";
    }
}

TEST_F(ItemTrackingStorage, UntrackingRemovesTheRecentDropsOfThatType)
{
    storage.trackItem(firstType, false, true);
    storage.trackItem(firstType + 1, false, true);
    storage.trackLootDrops(kill({ firstType, firstType + 1, firstType }));
    EXPECT_EQ(storage.getRecentLootDropsOfType(firstType).size(), 2u);
    QSignalSpy recent(&storage, &TItemTrackingStorage::recentLootDropAddedOrRemoved);
    // Two drops disappear but the change is announced once, and the repeated call for a type no
    // longer tracked adds no signal.
    EXPECT_TRUE(storage.untrackItem(firstType));
    EXPECT_FALSE(storage.untrackItem(firstType));
    EXPECT_EQ(recent.count(), 1);
    EXPECT_TRUE(storage.getRecentLootDropsOfType(firstType).empty());
    EXPECT_EQ(storage.getRecentDrops().size(), 1u);
}

TEST_F(ItemTrackingStorage, SectionKeepsTheItemsThePlayerChose)
{
    storage.trackItem(firstType + 3, false, true);
    storage.trackItem(firstType, false, true);
    storage.setAutoTrackThreshold(2500);
    // Moves 5101 ahead of 5104 with a count of 2, so the loaded section can be checked for both
    // order and count.
    storage.trackLootDrops(kill({ firstType }));
    TItemTrackingStorage loaded(factory, serverLog, texts, nullptr, prices);
    const QJsonObject section = storage.saveSection();
    loaded.loadSection(section);
    ASSERT_EQ(loaded.getTrackedItems().size(), 2u);
    EXPECT_EQ(loaded.getTrackedItems()[0].typeId, firstType);
    EXPECT_EQ(loaded.getTrackedItems()[0].dropCount, 2);
    EXPECT_EQ(loaded.getAutoTrackThreshold(), 2500u);
    // Saving the loaded storage gives an identical section, so nothing is lost on the way through.
    EXPECT_EQ(loaded.saveSection(), section);

    // Loading replaces the list. The unknown type 9999 and the entry without timestamp and count
    // are skipped, and the valid entry after them is still read.
    loaded.loadSection(QJsonObject { { "trackedItems",
        QJsonArray { QJsonObject { { "objectType", 9999 }, { "recordStartTimestamp", 1 }, { "dropCount", 1 } },
            QJsonObject { { "objectType", firstType } },
            QJsonObject { { "objectType", firstType + 2 }, { "recordStartTimestamp", 1 }, { "dropCount", 3 } } } } });
    ASSERT_EQ(loaded.getTrackedItems().size(), 1u);
    EXPECT_EQ(loaded.getTrackedItems()[0].typeId, firstType + 2);
    EXPECT_EQ(loaded.getAutoTrackThreshold(), 2500u) << "kept when the section has none";
}

TEST_F(ItemTrackingStorage, DropCountsStopAtTheLargestIntInsteadOfWrapping)
{
    constexpr int largest = std::numeric_limits<int>::max();
    // Loading a section is the quick way to a count close to the limit.
    storage.loadSection(QJsonObject { { "trackedItems",
        QJsonArray { QJsonObject {
            { "objectType", firstType }, { "recordStartTimestamp", 1 }, { "dropCount", largest - 150 } } } } });
    ASSERT_EQ(storage.getTrackedItems().size(), 1u);
    const QUuid killId = QUuid::createUuid();
    // Stacks of 100 are added to a count 150 below the limit: the first leaves 50 free, the second
    // would go 50 over and stops at the limit, and the third stays there.
    for (int expected : { largest - 50, largest, largest }) {
        storage.trackLootDrops({ TDroppedLoot::make(killId, factory->createCumulativeObjectInstance(firstType, 100, {}),
            "Mire Stalker", nullptr, start, 1'700'000'000) });
        EXPECT_EQ(storage.getTrackedItems()[0].dropCount, expected);
    }
}

} // namespace itemtracking
} // namespace quarn::cyclopedia::tests
