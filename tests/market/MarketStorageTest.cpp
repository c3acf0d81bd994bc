// The market storage: how offer lists replace and sort, the offer limits that decide what a player may offer
// and pay, and the coin object's count.
#include "market/TMarketStorage.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "game/TPlayerData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <tuple>

using namespace quarn;
using namespace quarn::market;

namespace {

constexpr uint16_t pebbleId = 7101; // stackable
constexpr uint16_t gauntletId = 7102; // not stackable
// Not registered in the appearances below, so the coin's count must come from the coin balance and
// cannot depend on looking up its type.
constexpr uint16_t coinId = 7103; // the store's coin object

// Two object types are enough for the limits; the real manager would need an asset.
class TTwoTypesAppearances : public appearances::TAppearancesManager {
public:
    // Makes one type for each stacking behaviour. Only the pebble is marked cumulative; the
    // gauntlet keeps the value an empty appearance type starts with, and its limit of 2,000 shows
    // that this is not stackable.
    TTwoTypesAppearances()
    {
        m_types.emplace(pebbleId, appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, pebbleId));
        m_types.at(pebbleId).cumulative = true;
        m_types.emplace(
            gauntletId, appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, gauntletId));
    }
    // Ignores the kind and throws std::out_of_range for an id that was not registered, such as 0
    // or the coin. Code under test has to ask hasAppearanceType first.
    const appearances::TAppearanceType& getAppearanceType(appearances::EAppearanceKind, uint16_t id) const override
    {
        return m_types.at(id);
    }
    bool hasAppearanceType(appearances::EAppearanceKind kind, uint16_t id) const override
    {
        return kind == appearances::EAppearanceKind::OBJECT && m_types.count(id) != 0;
    }

private:
    // Returned references point into this map. Its entries stay where they are after the
    // constructor, so the references hold as long as the object lives.
    std::map<uint16_t, appearances::TAppearanceType> m_types;
};

// Sets just the fields that replacing and sorting are tested on. Item, character name and state
// keep their defaults.
TMarketOffer offer(EMarketOfferKind kind, uint32_t timestamp, int32_t counter, uint32_t amount, uint64_t price)
{
    TMarketOffer made;
    made.kind = kind;
    made.offerTimestamp = timestamp;
    made.offerCounter = counter;
    made.amount = amount;
    made.piecePrice = price;
    return made;
}

// (timestamp, counter, amount) of each offer, in order.
std::vector<std::tuple<uint32_t, int32_t, uint32_t>> ids(const std::vector<TMarketOffer>& offers)
{
    std::vector<std::tuple<uint32_t, int32_t, uint32_t>> result;
    for (const TMarketOffer& each : offers)
        result.emplace_back(each.offerTimestamp, each.offerCounter, each.amount);
    return result;
}

// The piece prices in list order, for checking the sort by price, which the result of ids() does
// not show.
std::vector<uint64_t> prices(const std::vector<TMarketOffer>& offers)
{
    std::vector<uint64_t> result;
    for (const TMarketOffer& each : offers)
        result.push_back(each.piecePrice);
    return result;
}

class MarketStorageTest : public ::testing::Test {
protected:
    MarketStorageTest()
    {
        // The special ids are a global shared by all tests in the program. They are copied before
        // the change and put back by the destructor, so the coin id of these tests does not leak
        // into others.
        savedIds = appearances::specialMeaningAppearanceIds;
        // The storage member already exists when this body runs, so the storage must read the coin
        // id later, when it is used, and not keep it from its construction.
        appearances::specialMeaningAppearanceIds.quarnCoinId = coinId;
    }
    ~MarketStorageTest() override { appearances::specialMeaningAppearanceIds = savedIds; }

    // The storage holds the same player data object, so the next limit it computes uses this gold.
    void setGold(int64_t gold) { playerData->setBankGold(gold); }

    appearances::TSpecialMeaningAppearanceIds savedIds;
    // Must stay declared before the storage, whose initializer passes it on.
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    TMarketStorage storage { std::make_shared<TTwoTypesAppearances>(), playerData };
};

using Ids = std::vector<std::tuple<uint32_t, int32_t, uint32_t>>;

} // namespace

// A browse reply carries the whole list it names, browsed again or not: an offer it leaves out was cancelled, bought
// out or has expired, and an offer of amount 0 is left out too.
TEST_F(MarketStorageTest, EachBrowseReplyReplacesItsWholeList)
{
    // The buy offers are already in price order (40, 30, 20), so what this checks is the dropping
    // of the offer with amount 0.
    storage.setMarketOffers(
        { { offer(MARKET_OFFER_KIND_BUY, 100, 1, 5, 40), offer(MARKET_OFFER_KIND_BUY, 100, 2, 6, 30),
              offer(MARKET_OFFER_KIND_BUY, 100, 3, 0, 20) },
            { offer(MARKET_OFFER_KIND_SELL, 100, 4, 1, 50) } });
    EXPECT_EQ(ids(storage.getMarketOffers().buyOffers), (Ids { { 100, 1, 5 }, { 100, 2, 6 } }));

    // Created after the first reply, so it counts the second one alone: replacing both sides has
    // to give one signal, not one per side.
    QSignalSpy changed(&storage, &TMarketStorage::marketOffersChanged);
    // The same item again: the sell offer was bought out whole, the second buy offer shrank.
    storage.setMarketOffers(
        { { offer(MARKET_OFFER_KIND_BUY, 100, 2, 4, 30), offer(MARKET_OFFER_KIND_BUY, 200, 7, 4, 10) }, {} });
    EXPECT_EQ(ids(storage.getMarketOffers().buyOffers), (Ids { { 100, 2, 4 }, { 200, 7, 4 } }));
    EXPECT_TRUE(storage.getMarketOffers().sellOffers.empty()) << "the bought-out offer is gone";
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the new list itself, equal to what the getter returns by then.
    EXPECT_EQ(ids(changed.at(0).at(0).value<TMarketOfferList>().buyOffers), ids(storage.getMarketOffers().buyOffers));

    // The own offers after one of them was cancelled, and the history, each right after itself.
    storage.setMarketOwnOffers(
        { {}, { offer(MARKET_OFFER_KIND_SELL, 50, 1, 2, 1), offer(MARKET_OFFER_KIND_SELL, 50, 2, 2, 1) } });
    storage.setMarketOwnOffers({ {}, { offer(MARKET_OFFER_KIND_SELL, 50, 2, 2, 1) } });
    EXPECT_EQ(ids(storage.getMarketOwnOffers().sellOffers), (Ids { { 50, 2, 2 } })) << "the cancelled offer is gone";
    storage.setMarketHistory({ { offer(MARKET_OFFER_KIND_BUY, 10, 1, 1, 1) }, {} });
    // All prices are equal and the later timestamp comes first. The market's sort by end time
    // would turn these two around, so the result shows that the history is not sorted.
    storage.setMarketHistory(
        { { offer(MARKET_OFFER_KIND_BUY, 20, 1, 1, 1), offer(MARKET_OFFER_KIND_BUY, 10, 1, 1, 1) }, {} });
    EXPECT_EQ(ids(storage.getMarketHistory().buyOffers), (Ids { { 20, 1, 1 }, { 10, 1, 1 } }))
        << "in the reply's order";
}

TEST_F(MarketStorageTest, OffersSortBestPriceFirstThenByEndTime)
{
    // Three buy offers share the price 5, so the tie rules decide: the earlier timestamp 90 comes
    // before 100, and within 90 counter 3 comes before 4, although 4 was sent first. The offer at
    // price 3 comes last despite its lowest counter.
    storage.setMarketOffers(
        { { offer(MARKET_OFFER_KIND_BUY, 100, 1, 1, 3), offer(MARKET_OFFER_KIND_BUY, 100, 2, 1, 5),
              offer(MARKET_OFFER_KIND_BUY, 90, 4, 1, 5), offer(MARKET_OFFER_KIND_BUY, 90, 3, 1, 5) },
            { offer(MARKET_OFFER_KIND_SELL, 100, 5, 1, 5), offer(MARKET_OFFER_KIND_SELL, 100, 6, 1, 3) } });
    EXPECT_EQ(prices(storage.getMarketOffers().buyOffers), (std::vector<uint64_t> { 5, 5, 5, 3 }));
    EXPECT_EQ(
        ids(storage.getMarketOffers().buyOffers), (Ids { { 90, 3, 1 }, { 90, 4, 1 }, { 100, 2, 1 }, { 100, 1, 1 } }));
    // The best price for a buyer is the lowest, so sell offers run upwards where buy offers run
    // downwards.
    EXPECT_EQ(prices(storage.getMarketOffers().sellOffers), (std::vector<uint64_t> { 3, 5 }));
}

TEST_F(MarketStorageTest, ResetForgetsTheVisitButKeepsDepotAndCoins)
{
    storage.setObjectCounts({ { { pebbleId, 0 }, 12 } });
    storage.setTransferableCoinBalance(250);
    storage.setActiveOfferCount(4);
    storage.setMarketOffers({ { offer(MARKET_OFFER_KIND_BUY, 1, 1, 1, 1) }, {} });
    // Clears what belongs to one visit, the active offer count and the offers. Depot counts and
    // the coin balance are set through calls of their own and have to survive.
    storage.resetMarketData();
    EXPECT_EQ(storage.getActiveOfferCount(), 0);
    EXPECT_TRUE(storage.getMarketOffers().buyOffers.empty());
    EXPECT_EQ(storage.getObjectCount(pebbleId), 12u);
    EXPECT_EQ(storage.getObjectCount(coinId), 250u);
}

TEST_F(MarketStorageTest, MaximumOfferAmountDependsOnStacking)
{
    // Type 0 has no appearance type and gives 0 rather than a failing lookup.
    EXPECT_EQ(storage.getMaximumOfferAmount(0), 0u);
    EXPECT_EQ(storage.getMaximumOfferAmount(pebbleId), 64'000u);
    EXPECT_EQ(storage.getMaximumOfferAmount(gauntletId), 2'000u);
}

TEST_F(MarketStorageTest, MaximumOfferCreationAmount)
{
    constexpr uint64_t maxU64 = std::numeric_limits<uint64_t>::max();
    // One row for each bound on the amount: the type's limit, the depot, the gold and the total
    // value. The result is the smallest bound that applies.
    struct TCase {
        const char* name;
        uint16_t typeId;
        std::optional<uint8_t> tier;
        EMarketOfferKind kind;
        uint64_t piecePrice;
        // Signed like the bank gold itself, so a row can hold a negative balance. Converted to
        // unsigned without a check, -5 would turn into a huge fortune.
        int64_t gold;
        uint32_t pieces; // in the depot, under the tier given (0 without)
        uint32_t expected;
    };
    // The rows pin the fee. Selling needs at least 20 gold, so 19 allows nothing. One piece bought
    // at 1,000 costs 1,020. With 20,200,000 gold, 20,100 pieces at 1,000 cost 20,100,000 and leave
    // exactly 100,000 for the fee, its upper bound. At a price of 10^11, nine pieces pass, while a
    // tenth would bring the value to 10^12. A price of 2^63 is one more than the largest gold
    // amount, so nothing can be bought.
    const TCase cases[] = {
        { "sell with 19 gold", pebbleId, std::nullopt, MARKET_OFFER_KIND_SELL, 10, 19, 100, 0 },
        { "sell with 20 gold", pebbleId, std::nullopt, MARKET_OFFER_KIND_SELL, 10, 20, 100, 100 },
        { "sell with 50 gold: the depot bounds", pebbleId, std::nullopt, MARKET_OFFER_KIND_SELL, 10, 50, 100, 100 },
        { "sell with 50 gold: the fee bounds", pebbleId, std::nullopt, MARKET_OFFER_KIND_SELL, 10, 50, 1'000, 490 },
        { "sell with 1,000,000 gold", gauntletId, std::nullopt, MARKET_OFFER_KIND_SELL, 10, 1'000'000, 70, 70 },
        { "sell beyond the type's limit", pebbleId, std::nullopt, MARKET_OFFER_KIND_SELL, 10, 1'000'000, 90'000,
            64'000 },
        { "sell a tier", pebbleId, 2, MARKET_OFFER_KIND_SELL, 10, 1'000'000, 7, 7 },
        { "sell beyond the value bound", pebbleId, std::nullopt, MARKET_OFFER_KIND_SELL, 100'000'000'000, 1'000'000,
            100, 9 },
        { "buy at 1,000 with 1,020", gauntletId, std::nullopt, MARKET_OFFER_KIND_BUY, 1'000, 1'020, 0, 1 },
        { "buy at 1,000 with 1,019", gauntletId, std::nullopt, MARKET_OFFER_KIND_BUY, 1'000, 1'019, 0, 0 },
        { "buy with the fee's upper bound", pebbleId, std::nullopt, MARKET_OFFER_KIND_BUY, 1'000, 20'200'000, 0,
            20'100 },
        { "buy at price 0", pebbleId, std::nullopt, MARKET_OFFER_KIND_BUY, 0, 1'000'000, 0, 0 },
        { "sell at price 0", pebbleId, std::nullopt, MARKET_OFFER_KIND_SELL, 0, 1'000'000, 100, 0 },
        { "buy at 1 with 10^12: a quotient above 32 bits", pebbleId, std::nullopt, MARKET_OFFER_KIND_BUY, 1,
            1'000'000'000'000, 0, 64'000 },
        { "buy at 2^63", pebbleId, std::nullopt, MARKET_OFFER_KIND_BUY, 1ull << 63, std::numeric_limits<int64_t>::max(),
            0, 0 },
        { "sell at the largest price", pebbleId, std::nullopt, MARKET_OFFER_KIND_SELL, maxU64, 1'000'000, 100, 0 },
        { "negative gold buys nothing", pebbleId, std::nullopt, MARKET_OFFER_KIND_BUY, 1, -5, 0, 0 },
        { "no type", 0, std::nullopt, MARKET_OFFER_KIND_BUY, 1, 1'000'000, 0, 0 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        setGold(c.gold);
        // Replaces the whole depot, so no pieces of an earlier row remain. A row without a tier is
        // counted under tier 0, where the limit has to look for it.
        storage.setObjectCounts({ { { c.typeId, c.tier.value_or(0) }, c.pieces } });
        EXPECT_EQ(storage.getMaximumOfferCreationAmount({ c.typeId, c.tier }, c.kind, c.piecePrice), c.expected);
    }
}

TEST_F(MarketStorageTest, CoinObjectCountsTheTransferableBalance)
{
    QSignalSpy countsChanged(&storage, &TMarketStorage::objectCountsChanged);
    storage.setTransferableCoinBalance(1'234);
    // Setting the same balance again must not signal, as listeners would refresh for nothing.
    storage.setTransferableCoinBalance(1'234);
    EXPECT_EQ(countsChanged.count(), 1);
    EXPECT_EQ(storage.getObjectCount(coinId), 1'234u);
    // The coin balance knows no tiers, so asking for tier 3 gives the full balance, where an
    // ordinary object would be looked up under that tier.
    EXPECT_EQ(storage.getObjectCount(coinId, 3), 1'234u);
    // An object without a depot entry counts 0.
    EXPECT_EQ(storage.getObjectCount(pebbleId), 0u);

    QSignalSpy activeChanged(&storage, &TMarketStorage::activeOfferCountChanged);
    storage.setActiveOfferCount(3);
    storage.setActiveOfferCount(3);
    EXPECT_EQ(activeChanged.count(), 1);
}
