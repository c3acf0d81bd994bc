/*
 * Checks which of several prices an item gets: NPC trade data from invented types, a market table
 * kept per world, or the player's own value, which counts only with premium. The fixture builds
 * the storage on a map of types and a premium storage with a fake clock, and sets the global coin
 * ids for the length of a test. Tests change the storage through its setters and read prices back,
 * while signal spies count requests and announcements. The last two tests take the settings
 * through JSON.
 */
#include "cyclopedia/data/TItemPriceStorage.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "game/TPremiumTimeStorage.h"
#include "support/TFakeClockService.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace quarn::cyclopedia::tests {
namespace {

using appearances::TAppearanceType;
using appearances::TNpcTradeData;

// Object types kept in a map, as the loaded asset would give them; unknown ids throw as the real one does.
class TTradeAppearances : public appearances::TAppearancesManager {
public:
    // An empty list still gives a non-null npcTradeData, so a type can be known and yet have no
    // trades.
    void add(uint16_t id, std::vector<TNpcTradeData> trades)
    {
        TAppearanceType type;
        type.id = id;
        type.npcTradeData = std::make_shared<std::vector<TNpcTradeData>>(std::move(trades));
        m_types[id] = type;
    }
    // Only this lookup is overridden; the base class's other queries do not see m_types.
    const TAppearanceType& getAppearanceType(appearances::EAppearanceKind kind, uint16_t id) const override
    {
        const auto found = m_types.find(id);
        if (kind != appearances::EAppearanceKind::OBJECT || found == m_types.end())
            throw std::invalid_argument("unknown type");
        return found->second;
    }

private:
    std::map<uint16_t, TAppearanceType> m_types;
};

// Mind the order: sale is what the NPC asks, buy is what the NPC pays. Without a currency the
// entry counts as gold.
TNpcTradeData trade(
    const QString& npc, uint32_t sale, uint32_t buy, std::optional<trade::TNPCTradeCurrency> currency = {})
{
    return { npc, {}, sale, buy, std::move(currency) };
}

// Ids of the invented object types below.
constexpr uint16_t lanternMoss = 3101;
constexpr uint16_t emberPlate = 3102;
constexpr uint16_t tokenOnlyCharm = 3103;
constexpr uint16_t untradedPebble = 3104;
// Never added to the map, so looking it up throws and the storage has to turn that into a price of
// 0.
constexpr uint16_t unknownType = 3999;

class ItemPriceStorage : public ::testing::Test {
protected:
    ItemPriceStorage()
    {
        // The ids are a global that outlives the fixture. They must be saved before the first
        // assignment below, or the destructor would put back the test's values.
        savedIds = appearances::specialMeaningAppearanceIds;
        appearances::specialMeaningAppearanceIds.goldCoinId = 3031;
        appearances::specialMeaningAppearanceIds.platinumCoinId = 3035;
        appearances::specialMeaningAppearanceIds.crystalCoinId = 3043;
        // The best prices come from different NPCs: 90 from the first entry, 40 from the second.
        // The maximum is therefore taken for each direction on its own.
        tradeAppearances->add(lanternMoss, { trade("Orvil", 90, 25), trade("Wenna", 0, 40) });
        tradeAppearances->add(emberPlate, { trade("Orvil", 7'000, 1'500) });
        // Both entries name a currency other than gold, so neither the 50 nor the 30 may show up
        // as a price.
        tradeAppearances->add(tokenOnlyCharm,
            { trade("Kessa", 50, 30, trade::TQuestFlagCurrency { "pilgrim token" }),
                trade("Kessa", 0, 12, trade::TObjectTypeCurrency { 77 }) });
        tradeAppearances->add(untradedPebble, {});
        // The coins trade with NPCs too: their sale price follows that, their buy price their face value.
        tradeAppearances->add(3035, { trade("Orvil", 105, 0) });
    }
    ~ItemPriceStorage() override { appearances::specialMeaningAppearanceIds = savedIds; }

    // The storage shares this premium object, so a change shows in the next value it returns.
    void setPremium(bool premium) { premiumStorage->setPremiumData(premium, 0); }

    appearances::TSpecialMeaningAppearanceIds savedIds;
    std::shared_ptr<TTradeAppearances> tradeAppearances = std::make_shared<TTradeAppearances>();
    std::shared_ptr<game::TPremiumTimeStorage> premiumStorage
        = std::make_shared<game::TPremiumTimeStorage>(std::make_shared<testsupport::TFakeClockService>());
    // Must be declared after the two members it is built from. It also exists before the
    // constructor body adds the types and sets the coin ids, so it has to read both when asked,
    // not when constructed.
    TItemPriceStorage storage { tradeAppearances, premiumStorage };
};

TEST_F(ItemPriceStorage, NpcPricesTakeTheLargestGoldEntryAndCoinsTheirFaceValue)
{
    struct TCase {
        uint16_t type;
        uint32_t buy;
        uint32_t sale;
    };
    // The coins 3031 and 3043 have no type in the map, so their sale price is 0 while the face
    // value still answers for buying. Coin 3035 has an entry with sale 105 and buy 0: the sale
    // price follows it, the buy price stays at the face value of 100.
    for (const TCase& c : std::vector<TCase> {
             { lanternMoss, 40, 90 },
             { emberPlate, 1'500, 7'000 },
             { tokenOnlyCharm, 0, 0 },
             { untradedPebble, 0, 0 },
             { unknownType, 0, 0 },
             { 3031, 1, 0 },
             { 3035, 100, 105 },
             { 3043, 10'000, 0 },
         }) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(storage.getNpcBuyPrice(c.type), c.buy);
        EXPECT_EQ(storage.getNpcSalePrice(c.type), c.sale);
    }
}

TEST_F(ItemPriceStorage, MarketPricesAreRequestedOncePerWorldAndKeptAcrossWorlds)
{
    QSignalSpy requested(&storage, &TItemPriceStorage::requestMarketStatistics);
    QSignalSpy available(&storage, &TItemPriceStorage::marketPricesAvailable);
    storage.setCurrentWorld("Thornvale");
    // Reading a price is what triggers the request. The second read finds one pending and sends
    // nothing.
    EXPECT_EQ(storage.getMarketPrice(tokenOnlyCharm), 0u);
    EXPECT_EQ(storage.getMarketPrice(emberPlate), 0u);
    EXPECT_EQ(requested.count(), 1) << "no answer yet: no second request";

    storage.setMarketPrices({ { tokenOnlyCharm, 480 } });
    EXPECT_EQ(available.count(), 1);
    EXPECT_EQ(storage.getMarketPrice(tokenOnlyCharm), 480u);
    // An item missing from an existing table is worth 0 and causes no new request, which the final
    // count of 2 confirms.
    EXPECT_EQ(storage.getMarketPrice(emberPlate), 0u);
    storage.setMarketPrices({ { tokenOnlyCharm, 999 } });
    EXPECT_EQ(storage.getMarketPrice(tokenOnlyCharm), 480u) << "a second answer keeps the first table";
    EXPECT_EQ(available.count(), 2) << "but is announced again";

    storage.setCurrentWorld("Saltmarch");
    // Tables belong to a world: this one has none yet, while the first world's table is kept for
    // the switch back.
    EXPECT_FALSE(storage.hasMarketPrices());
    storage.requestMarketPricesIfMissing();
    storage.requestMarketPricesIfMissing();
    EXPECT_EQ(requested.count(), 2) << "a new world asks once more";
    storage.setCurrentWorld("Thornvale");
    EXPECT_EQ(available.count(), 3) << "a world with a table announces it at once";
    storage.setCurrentWorld("Thornvale");
    EXPECT_EQ(available.count(), 3) << "the same world again does nothing";
    EXPECT_EQ(requested.count(), 2);
}

TEST_F(ItemPriceStorage, LootValueFallsBackBetweenSourcesAndCountsOwnValuesOnlyWithPremium)
{
    storage.setCurrentWorld("Thornvale");
    QSignalSpy requested(&storage, &TItemPriceStorage::requestMarketStatistics);
    // The market is chosen but has no table yet, so the value falls back to the NPC buy price.
    // Reading it also asks for the table, once for both reads.
    storage.setPrimaryLootValueSource(emberPlate, EPrimaryLootValueSource::MARKET);
    EXPECT_EQ(storage.getLootValue(emberPlate), 1'500u) << "no market table: the NPC price";
    EXPECT_EQ(storage.getLootValue(emberPlate), 1'500u);
    EXPECT_EQ(requested.count(), 1);
    storage.setMarketPrices({ { emberPlate, 2'200 }, { tokenOnlyCharm, 480 } });
    EXPECT_EQ(storage.getLootValue(emberPlate), 2'200u);
    // The fallback works the other way too: this type is still on the default NPC source, whose
    // gold price is 0.
    EXPECT_EQ(storage.getLootValue(tokenOnlyCharm), 480u) << "no NPC buys it for gold: the market price";
    // Here the waste value is the market's 2'200, not the 7'000 an NPC asks. The next type is
    // missing from the table and gets the NPC sale price of 90, not the buy price of 40.
    EXPECT_EQ(storage.getWasteValue(emberPlate), 2'200u);
    EXPECT_EQ(storage.getWasteValue(lanternMoss), 90u);

    // The own value is accepted and stored without premium; premium is only checked when the loot
    // value is read, so it can switch the same stored value on and off.
    EXPECT_TRUE(storage.setCustomPrice(lanternMoss, 5'000));
    EXPECT_EQ(storage.getCustomPrice(lanternMoss), 5'000u);
    EXPECT_EQ(storage.getLootValue(lanternMoss), 40u) << "own values count only with premium";
    setPremium(true);
    EXPECT_EQ(storage.getLootValue(lanternMoss), 5'000u);
    EXPECT_EQ(storage.getWasteValue(lanternMoss), 90u) << "waste ignores own values";
    setPremium(false);
    EXPECT_EQ(storage.getLootValue(lanternMoss), 40u);
}

TEST_F(ItemPriceStorage, ValueTiersFollowTheLootValueBounds)
{
    storage.setCurrentWorld("Thornvale");
    // Pairs such as 999 and 1'000 sit on both sides of a bound, which makes each lower bound
    // inclusive. The last value does not fit a signed 32-bit integer and must still land in the
    // top tier.
    const std::vector<std::pair<uint64_t, int>> cases { { 0, 0 }, { 1, 1 }, { 999, 1 }, { 1'000, 2 }, { 9'999, 2 },
        { 10'000, 3 }, { 999'999, 4 }, { 1'000'000, 5 }, { 4'000'000'000ull, 5 } };
    TItemPriceStorage::TPriceTable table;
    // These ids have no appearance type, so their NPC price is 0 and the market price alone
    // decides the loot value, even with the default source.
    for (size_t i = 0; i < cases.size(); ++i)
        table[static_cast<uint16_t>(4000 + i)] = cases[i].first;
    storage.setMarketPrices(table);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(storage.getValueTier(static_cast<uint16_t>(4000 + i)), cases[i].second);
    }
    EXPECT_EQ(storage.getValueTierColor(0).name(), "#f0f0f0");
    EXPECT_EQ(storage.getValueTierColor(3).name(), "#20a0ff");
    EXPECT_EQ(storage.getValueTierColor(5).name(), "#f0f000");
    // Tiers run from 0 to 5; a number outside that range gives black instead of reading past the
    // colors.
    EXPECT_EQ(storage.getValueTierColor(6), QColor(Qt::black));
    EXPECT_EQ(storage.getValueTierColor(-1), QColor(Qt::black));
    // Id 4007 is the case at index 7, worth 1'000'000 and so tier 5. The other item is worth its
    // NPC price of 40, tier 1.
    EXPECT_EQ(storage.formatWithValueColor(4007, "Ember Plate"), "{#f0f000|Ember Plate}");
    EXPECT_EQ(storage.formatWithValueColor(lanternMoss, "Lantern Moss"), "{#aaaaaa|Lantern Moss}");
}

TEST_F(ItemPriceStorage, ChangesAreAnnouncedOnlyWhenSomethingChanged)
{
    QSignalSpy changed(&storage, &TItemPriceStorage::configurationChangedFromUserInput);
    EXPECT_FALSE(storage.setCustomPrice(emberPlate, 0)) << "a missing value counts as 0";
    EXPECT_TRUE(storage.setCustomPrice(emberPlate, 10));
    EXPECT_FALSE(storage.setCustomPrice(emberPlate, 10));
    EXPECT_TRUE(storage.setPrimaryLootValueSource(emberPlate, EPrimaryLootValueSource::NPC))
        << "a first entry is stored even for the default";
    EXPECT_FALSE(storage.setPrimaryLootValueSource(emberPlate, EPrimaryLootValueSource::NPC));
    EXPECT_TRUE(storage.setPrimaryLootValueSource(emberPlate, EPrimaryLootValueSource::MARKET));
    EXPECT_EQ(storage.getPrimaryLootValueSource(emberPlate), EPrimaryLootValueSource::MARKET);
    EXPECT_EQ(storage.getPrimaryLootValueSource(lanternMoss), EPrimaryLootValueSource::NPC);
    // One signal for each call that returned true: the price of 10, the first source entry and the
    // switch to MARKET. The refused calls emit nothing.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(ItemPriceStorage, SectionKeepsOnlyMarketSourcesAndNonZeroValues)
{
    EXPECT_EQ(storage.getSectionName(), "itemprices");
    storage.setPrimaryLootValueSource(emberPlate, EPrimaryLootValueSource::MARKET);
    // Stored as an entry but left out when saving, because NPC is what a missing entry means.
    storage.setPrimaryLootValueSource(lanternMoss, EPrimaryLootValueSource::NPC);
    storage.setCustomPrice(lanternMoss, 4'000'000'000u);
    storage.setCustomPrice(emberPlate, 12);
    // Setting 0 takes the earlier 12 out of the saved section.
    storage.setCustomPrice(emberPlate, 0);
    const QJsonObject saved = storage.saveSection();
    // Type ids are written as text keys, and QJsonObject keeps its keys sorted, so the compact
    // text can be compared directly.
    EXPECT_EQ(QJsonDocument(saved).toJson(QJsonDocument::Compact),
        R"({"customSalePrices":{"3101":4000000000},"primaryLootValueSources":{"3102":"market"}})");

    // Saving, loading and reading own values work without a premium storage. The value set before
    // loading has to be gone afterwards.
    TItemPriceStorage loaded(tradeAppearances, nullptr);
    loaded.setCustomPrice(untradedPebble, 8);
    loaded.loadSection(saved);
    EXPECT_EQ(loaded.saveSection(), saved) << "loading replaces what was there";
    EXPECT_EQ(loaded.getCustomPrice(lanternMoss), 4'000'000'000u);
    EXPECT_EQ(loaded.getCustomPrice(untradedPebble), 0u);
}

TEST_F(ItemPriceStorage, LoadingSkipsUnreadableMembers)
{
    // Each bad member is dropped alone and its neighbours still load: id 0, keys that are not
    // numbers, and values of the wrong JSON type. Key 68639 is readable and wraps: 68639 - 65536 =
    // 3103.
    const QJsonObject section = QJsonDocument::fromJson(R"({
        "primaryLootValueSources": {"3101": "npc", "3102": "market", "0": "market", "moss": "market",
                                    "3104": 1, "68639": "market"},
        "customSalePrices": {"3101": 0, "3102": 77, "x": 5, "0": 9, "3104": "lots"}
    })")
                                    .object();
    storage.loadSection(section);
    EXPECT_EQ(storage.getPrimaryLootValueSource(lanternMoss), EPrimaryLootValueSource::NPC);
    EXPECT_EQ(storage.getPrimaryLootValueSource(emberPlate), EPrimaryLootValueSource::MARKET);
    EXPECT_EQ(storage.getPrimaryLootValueSource(untradedPebble), EPrimaryLootValueSource::NPC);
    EXPECT_EQ(storage.getPrimaryLootValueSource(tokenOnlyCharm), EPrimaryLootValueSource::MARKET)
        << "68639 keeps its low 16 bits, 3103";
    EXPECT_EQ(storage.getCustomPrice(emberPlate), 77u);
    EXPECT_EQ(QJsonDocument(storage.saveSection()).toJson(QJsonDocument::Compact),
        R"({"customSalePrices":{"3102":77},"primaryLootValueSources":{"3102":"market","3103":"market"}})");

    // An array or a number in place of an object reads as empty. The load still replaces the
    // earlier entries, and both members are written even with nothing in them.
    storage.loadSection(QJsonDocument::fromJson(R"({"primaryLootValueSources": [1], "customSalePrices": 3})").object());
    EXPECT_EQ(storage.saveSection(),
        (QJsonObject { { "customSalePrices", QJsonObject() }, { "primaryLootValueSources", QJsonObject() } }));
}

} // namespace
} // namespace quarn::cyclopedia::tests
