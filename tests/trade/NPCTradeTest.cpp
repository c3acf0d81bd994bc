/*
 * Covers trading with an NPC, from the offers the server sends to the amounts a player can buy.
 * The fixture wires a protocol handler to a storage that also draws on player data, worn equipment
 * and sidebar options; messages and setters go in, and signals, getters and recorded requests are
 * checked. Buying and selling share one list of offers, filtered by the current direction. The
 * last two tests need no fixture and call the price and amount functions directly with numbers
 * worked out by hand.
 */
#include "TradeTestAssets.h"

#include "config/TSidebarOptions.h"
#include "container/TInventoryContainer.h"
#include "game/TPlayerData.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "trade/NPCTradeAmounts.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::trade::tests {
namespace {

using namespace protobuf::protocol;

// Declaration order matters here: the storage is built from the player data, inventory and
// options, and the handler from the storage and factory. Tests keep the shared pointers, so they
// can change an input behind the storage and watch what it does.
class NPCTrade : public ::testing::Test {
protected:
    NPCTrade()
    {
        handler.connect(&handler, &TNPCTradeProtocolMessageHandler::sendBuyObject,
            [this](const GameclientMessageBuyObject& message) { bought.push_back(message); });
        handler.connect(&handler, &TNPCTradeProtocolMessageHandler::sendSellObject,
            [this](const GameclientMessageSellObject& message) { sold.push_back(message); });
    }

    // The data value is used for two types: as the count of the arrows and as the liquid of the
    // jug. For other types it is ignored. A price of 0 means the offer doesn't exist in that
    // direction.
    static void addOffer(GameserverMessageNPCOffer& message, uint16_t typeId, uint32_t sell, uint32_t buy,
        uint32_t weight = 100, uint32_t data = 0)
    {
        auto* offer = message.add_offers();
        offer->mutable_object()->set_type_id(typeId);
        if (typeId == reedArrowId)
            offer->mutable_object()->MutableExtension(cumulative_object)->set_count(data);
        if (typeId == clayJugId)
            offer->mutable_object()->MutableExtension(liquid_object)->set_liquid_type(data);
        offer->set_name("good");
        offer->set_sell_price(sell);
        offer->set_buy_price(buy);
        offer->set_weight(weight);
    }

    // The four offers cover the combinations of prices: the helm can only be bought, the arrows
    // only sold, the jug both, and the altar neither. Tests rely on this order when they pick
    // offers by index.
    GameserverMessageNPCOffer traderOffers(uint32_t currencyType = 0, const std::string& currencyName = {})
    {
        GameserverMessageNPCOffer message;
        message.set_npc_name("Ysolde Marrow");
        addOffer(message, tinHelmId, 0, 40);
        addOffer(message, reedArrowId, 100, 0, 10, 7);
        addOffer(message, clayJugId, 5, 8, 900, 3);
        addOffer(message, stoneAltarId, 0, 0);
        message.set_currency_object_type(currencyType);
        message.set_currency_name(currencyName);
        return message;
    }

    void setGoods(std::initializer_list<std::pair<const uint16_t, uint16_t>> goods)
    {
        GameserverMessagePlayerGoods message;
        for (const auto& [type, count] : goods) {
            auto* entry = message.add_goods();
            entry->set_type_id(type);
            entry->set_count(count);
        }
        // Sends the whole list as one message, so the goods arrive the way the server would report
        // them and not through a storage setter.
        handler.handlePlayerGoodsMessage(message);
    }

    void equip(int32_t slot, uint16_t typeId)
    {
        inventory->setObject(slot, factory->createObjectInstance(typeId, { 0, 0, 0 }, { 0 }));
    }

    // Gives the types in the order the storage lists them. The comparisons below therefore check
    // the order as well as the filter.
    std::vector<uint16_t> tradableTypes() const
    {
        std::vector<uint16_t> types;
        for (const TNPCTradeOffer& offer : storage->getTradableOffers())
            types.push_back(offer.object->getAppearanceType().id);
        return types;
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = makeTradeTestFactory();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<container::TInventoryContainer> inventory = std::make_shared<container::TInventoryContainer>();
    std::shared_ptr<config::TSidebarOptions> options = std::make_shared<config::TSidebarOptions>();
    std::shared_ptr<TNPCTradeStorage> storage = std::make_shared<TNPCTradeStorage>(playerData, inventory, options);
    TNPCTradeProtocolMessageHandler handler { storage, factory, std::make_shared<testsupport::TFakeClockService>() };
    std::vector<GameclientMessageBuyObject> bought;
    std::vector<GameclientMessageSellObject> sold;
};

TEST_F(NPCTrade, OffersListOnlyInTheirDirectionAndANewListOpensInBuyMode)
{
    QSignalSpy open(&handler, &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    handler.handleNPCOfferMessage(traderOffers());
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(storage->getTraderInventory().npcName, "Ysolde Marrow");
    // The altar has no price either way, so it is missing from both lists although the message
    // carried it.
    EXPECT_EQ(tradableTypes(), (std::vector<uint16_t> { tinHelmId, clayJugId }));
    storage->setTradeDirection(TNPCTradeStorage::directionSell);
    EXPECT_EQ(tradableTypes(), (std::vector<uint16_t> { reedArrowId, clayJugId }));
    // Sent while the storage is in sell mode, to show that new offers switch it back to buying.
    handler.handleNPCOfferMessage(traderOffers());
    EXPECT_EQ(storage->getTradeDirection(), TNPCTradeStorage::directionBuy);
}

TEST_F(NPCTrade, CurrencyOfTheOfferMessage)
{
    struct TCase {
        uint32_t typeId;
        std::string name;
        std::optional<TNPCTradeCurrency> expected;
    };
    // The coin type counts as ordinary money, so it gives no special currency even when a name
    // comes with it. For another type the object wins and the name is ignored; a name without a
    // type means a quest flag currency.
    const TCase cases[] {
        { 0, "", std::nullopt },
        { glimmerCoinId, "", std::nullopt },
        { glimmerCoinId, "pilgrim marks", std::nullopt },
        { mossTokenId, "pilgrim marks", TObjectTypeCurrency { mossTokenId } },
        { 0, "pilgrim marks", TQuestFlagCurrency { "pilgrim marks" } },
    };
    for (const TCase& test : cases) {
        handler.handleNPCOfferMessage(traderOffers(test.typeId, test.name));
        EXPECT_EQ(storage->getTradeCurrency(), test.expected) << test.typeId << " " << test.name;
        // Index 0 of the variant is the object type and 1 the quest flag. With no currency, both
        // questions must answer false.
        EXPECT_EQ(storage->hasObjectTypeCurrency(), test.expected && test.expected->index() == 0);
        EXPECT_EQ(storage->hasQuestFlagCurrency(), test.expected && test.expected->index() == 1);
    }
}

TEST_F(NPCTrade, SellableAmountSubtractsEquippedPiecesUnlessTheyMayBeSold)
{
    // Of 5 helms owned 2 are worn, which leaves 3 to sell. Of the 3 jugs, 5 slots are filled with
    // one.
    setGoods({ { tinHelmId, 5 }, { clayJugId, 3 } });
    equip(1, tinHelmId);
    equip(2, tinHelmId);
    for (int32_t slot = 3; slot <= 7; ++slot)
        equip(slot, clayJugId);
    EXPECT_EQ(storage->getSellableAmount(tinHelmId), 3);
    // More equipped than the server counts as owned leaves nothing, not a wrapped 16-bit count.
    EXPECT_EQ(storage->getSellableAmount(clayJugId), 0);
    // A type the server never listed among the goods counts as none owned.
    EXPECT_EQ(storage->getSellableAmount(reedArrowId), 0);
    // The settings come as a value, so the change takes effect when they are set again. After that
    // worn pieces no longer count against the amount, and the full 5 and 3 can be sold.
    config::TNpcTradeSettings settings = options->npcTradeOptions();
    settings.allowSellingEquippedItems = true;
    options->setNpcTradeOptions(settings);
    EXPECT_EQ(storage->getSellableAmount(tinHelmId), 5);
    EXPECT_EQ(storage->getSellableAmount(clayJugId), 3);
}

TEST_F(NPCTrade, RepeatedValuesAreSilent)
{
    QSignalSpy traderChanged(storage.get(), &TNPCTradeStorage::traderInventoryChanged);
    QSignalSpy currencyChanged(storage.get(), &TNPCTradeStorage::tradeCurrencyChanged);
    QSignalSpy balanceChanged(storage.get(), &TNPCTradeStorage::questFlagCurrencyBalanceChanged);
    QSignalSpy goodsChanged(storage.get(), &TNPCTradeStorage::playerInventoryChanged);
    // The first pass changes each value and the second repeats it, so a count of 1 below means
    // that the repeat was silent.
    for (int i = 0; i < 2; ++i) {
        storage->setTradeDirection(TNPCTradeStorage::directionSell);
        storage->setTradeCurrency(TQuestFlagCurrency { "pilgrim marks" });
        storage->setQuestFlagCurrencyBalance(12);
        setGoods({ { tinHelmId, 2 }, { reedArrowId, 300 } });
    }
    EXPECT_EQ(traderChanged.count(), 1);
    EXPECT_EQ(currencyChanged.count(), 1);
    EXPECT_EQ(balanceChanged.count(), 1);
    EXPECT_EQ(goodsChanged.count(), 1);
    storage->setTradeCurrency(TQuestFlagCurrency { "river marks" });
    storage->setTradeCurrency(std::nullopt);
    // One from the loop, one for the other name and one for dropping the currency. Two quest flag
    // currencies with different names are thus not equal.
    EXPECT_EQ(currencyChanged.count(), 3);
}

TEST_F(NPCTrade, DeathKeepsTheOffersAndCloseClearsThem)
{
    handler.handleNPCOfferMessage(traderOffers());
    QSignalSpy close(&handler, &TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    // Dying asks for the window to close but leaves the four offers in the storage. The close
    // message from the server does both, which brings the count of requests to 2.
    handler.handleDeadMessage({});
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(storage->getTraderInventory().offers.size(), 4u);
    handler.handleCloseNPCTradeMessage({});
    EXPECT_EQ(close.count(), 2);
    EXPECT_TRUE(storage->getTraderInventory().offers.empty());
    // A cleared storage holds this placeholder as the name, not an empty text.
    EXPECT_EQ(storage->getTraderInventory().npcName, "dummy_unknown");
}

TEST_F(NPCTrade, OnlyTheQuestFlagResourceSetsTheBalance)
{
    GameserverMessageResourceBalance message;
    message.set_resource_type(RESOURCE_BANK_GOLD_BALANCE);
    message.set_amount(500);
    message.set_signed_amount(500);
    handler.handleResourceBalanceMessage(message);
    EXPECT_EQ(storage->getQuestFlagCurrencyBalance(), 0);
    message.set_resource_type(RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT);
    // The unsigned amount still says 500 from before, so a balance of -4 shows that the signed
    // field is the one read.
    message.set_signed_amount(-4);
    handler.handleResourceBalanceMessage(message);
    EXPECT_EQ(storage->getQuestFlagCurrencyBalance(), -4);
}

TEST_F(NPCTrade, RequestsNameTheObjectByTypeAndDataByte)
{
    handler.handleNPCOfferMessage(traderOffers());
    const auto& offers = storage->getTraderInventory().offers;
    // The arguments after the amount are whether to ignore capacity and whether to buy in
    // backpacks. The two calls to buyObject() set them the opposite way round, so swapped flags
    // would be noticed.
    handler.buyObject(offers[2].object, 4, true, false);
    handler.sellObject(offers[1].object, 250, true);
    handler.buyObject(offers[0].object, 1, false, true);
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[0].object().type_id(), clayJugId);
    // The subtype repeats the data the offer came with: liquid 3 for the jug, count 7 for the
    // arrows. The 250 arrows to sell travel separately as the amount, and the helm has no such
    // data and sends 0.
    EXPECT_EQ(bought[0].object().subtype(), 3u);
    EXPECT_EQ(bought[0].amount(), 4u);
    EXPECT_TRUE(bought[0].ignore_capacity());
    EXPECT_FALSE(bought[0].buy_in_backpacks());
    EXPECT_EQ(bought[1].object().subtype(), 0u);
    EXPECT_TRUE(bought[1].buy_in_backpacks());
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0].object().type_id(), reedArrowId);
    EXPECT_EQ(sold[0].object().subtype(), 7u);
    EXPECT_TRUE(sold[0].ignore_equipped());
    int closed = 0;
    handler.connect(&handler, &TNPCTradeProtocolMessageHandler::sendCloseNPCTrade, [&closed] { ++closed; });
    // Closing from the player's side tells the server and clears the offers at once, without
    // waiting for an answer.
    handler.closeNPCTrade();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(storage->getTraderInventory().offers.empty());
}

TEST_F(NPCTrade, FreeCapacityChangesAnnounceOnlyWhileBuying)
{
    QSignalSpy traderChanged(storage.get(), &TNPCTradeStorage::traderInventoryChanged);
    playerData->setFreeCapacity(12'000);
    // The storage may take over the new capacity a little later, so the test lets the event loop
    // run until it shows.
    EXPECT_TRUE(testsupport::waitUntil([&] { return storage->getFreeCapacity() == 12'000u; }));
    EXPECT_EQ(traderChanged.count(), 1);
    storage->setTradeDirection(TNPCTradeStorage::directionSell);
    playerData->setFreeCapacity(9'000);
    EXPECT_TRUE(testsupport::waitUntil([&] { return storage->getFreeCapacity() == 9'000u; }));
    // The second announcement comes from the change of direction. The drop to 9,000 adds none,
    // since capacity doesn't limit selling, though the storage still takes the value over.
    EXPECT_EQ(traderChanged.count(), 2);
}

// The amount is the smallest of several bounds: the money, the capacity unless ignored, and a
// fixed limit of 10,000 for stackable objects or 100 for others. Bags add their own price and
// weight. With 215 gold, 19 helms at 10 and one bag at 20 cost 210, while a 20th would need 220.
TEST(NPCTradeAmounts, MaximumBuyAmount)
{
    const auto factory = makeTradeTestFactory();
    struct TCase {
        uint16_t typeId;
        uint32_t price;
        uint32_t weight;
        // Wider than the price, because some cases need a balance of several times the largest
        // 32-bit number.
        uint64_t money;
        uint32_t capacity;
        bool ignoreCapacity;
        bool bags;
        uint16_t expected;
    };
    constexpr uint32_t maxPrice = 4'294'967'295u;
    // Three cases worth tracing: 1,000 gold at 30 buys 33 helms, the rest being too little for
    // another. A capacity of 1,000 holds 4 pieces of weight 250, although the money would reach
    // further. Weightless pieces in bags stop at 40, which is two full bags of 20, because a third
    // bag no longer fits.
    const TCase cases[] {
        { reedArrowId, 10, 1, 25'000, 0, true, false, 2500 },
        // One full bag of 2,000 costs 20,020; the 4,960 it leaves, less a second bag, buy 496 more.
        { reedArrowId, 10, 1, 25'000, 0, true, true, 2496 },
        { tinHelmId, 30, 1, 1'000, 0, true, false, 33 },
        { tinHelmId, 10, 1, 215, 0, true, true, 19 },
        { reedArrowId, 1, 1, 10'000'000, 0, true, false, 10'000 },
        { tinHelmId, 1, 1, 10'000'000, 0, true, false, 100 },
        // Weight 0 sets no capacity bound without bags; with bags their own weight does.
        { tinHelmId, 1, 0, 1'000, 0, false, false, 100 },
        { tinHelmId, 1, 0, 1'000, 3'700, false, true, 40 },
        { tinHelmId, 1, 250, 1'000, 1'000, false, false, 4 },
        // A price of 0 sets no money bound.
        { reedArrowId, 0, 1, 0, 0, true, false, 10'000 },
        // Prices near the 32-bit limit neither wrap the bag's cost nor the balance's quotient.
        { reedArrowId, maxPrice, 1, uint64_t { maxPrice } * 3, 0, true, false, 3 },
        { tinHelmId, maxPrice - 5, 1, uint64_t { maxPrice } * 25, 0, true, true, 25 },
        { tinHelmId, maxPrice, 1, 100, 0, true, true, 0 },
    };
    for (const TCase& test : cases) {
        const TNPCTradeOffer offer { factory->createObjectInstance(test.typeId, { 0, 0, 0 }, { 0 }), "good", 0,
            test.price, test.weight };
        EXPECT_EQ(
            maximumNpcTradeAmount(offer, test.money, test.capacity, test.ignoreCapacity, test.bags), test.expected)
            << test.typeId << " at " << test.price << " with " << test.money;
    }
    // An offer without an object gives 0, even though its price of 0 sets no money bound and
    // capacity is ignored.
    EXPECT_EQ(maximumNpcTradeAmount({}, 1'000, 1'000, true, false), 0);
}

// The price is the pieces times their unit price, plus 20 for each bag begun. So 21 pieces at 40
// cost 840 and two bags 40, which makes 880.
TEST(NPCTradeAmounts, PriceOfAnAmount)
{
    EXPECT_EQ(npcTradePrice(3, 40, false, false), 120u);
    // 21 pieces need two bags; 2,001 stackable pieces are 21 stacks and need two as well.
    EXPECT_EQ(npcTradePrice(21, 40, false, true), 880u);
    // A bag holds 20 stacks of 100, so the two bags add 40 to the 2,001 for the pieces.
    EXPECT_EQ(npcTradePrice(2'001, 1, true, true), 2'041u);
    // The true product is far beyond 32 bits. The result stops at the largest value instead of
    // wrapping round to a small price.
    EXPECT_EQ(npcTradePrice(10'000, 4'294'967'295u, true, false), 4'294'967'295u);
}

} // namespace
} // namespace quarn::trade::tests
