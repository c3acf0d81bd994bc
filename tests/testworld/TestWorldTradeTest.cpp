// Trading: the market, the NPC trader, another player and the character auction.
#include "TestWorldTest.h"

#include "protobuf/server_balances.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_market.pb.h"
#include "protobuf/server_trade.pb.h"
#include "support/peers/PeerServerMessages.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include <QDateTime>
#include <QJsonArray>
#include <algorithm>
#include <set>

namespace quarn::testworld::test {
namespace {

TEST_F(TestWorldDefaultSession, OpensTheMarketAtItsObjectAndAnswersBrowseCreateAcceptCancelAndLeave)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    using quarn::testsupport::peers::TPeerMessageBytes;
    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(1000).u16(995).u8(7).u16(102).u8(2).u8(0));
    const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETENTER, start);
    ASSERT_TRUE(entered) << log.join('\n').toStdString();
    const auto& enter = payloadOf<GameserverMessageMarketEnter>(client, *entered);
    EXPECT_EQ(enter.active_offer_count(), 1u);
    ASSERT_EQ(enter.depot_objects_size(), 2);
    EXPECT_EQ(enter.depot_objects(0).count(), 3u);
    EXPECT_EQ(enter.depot_objects(1).count(), 400u);
    // The backpacks and active offers that the depot tells anew after message `from`; -1 when it was not told.
    const auto depotAfter = [this](size_t from) {
        const auto told = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETENTER, from);
        if (!told)
            return std::make_pair(-1, -1);
        const auto& depot = payloadOf<GameserverMessageMarketEnter>(client, *told);
        return std::make_pair(int(depot.depot_objects(0).count()), int(depot.active_offer_count()));
    };
    // The bank's (0) and the carried gold (1) as the balances from message `from` on last name them.
    std::map<int, uint64_t> gold;
    const auto readGold = [this, &gold](size_t from) {
        for (size_t index = from; index < client.messages.size(); ++index)
            if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) {
                const auto& balance = payloadOf<GameserverMessageResourceBalance>(client, index);
                gold[int(balance.resource_type())] = balance.amount();
            }
    };
    // They come first, for the offers' limits.
    ASSERT_LT(start, *entered);
    readGold(start);
    EXPECT_EQ(gold[0], 1'234'567u);
    EXPECT_EQ(gold[1], 830u);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF5).u8(3).u16(2854));
    const auto detailAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETDETAIL, start);
    const auto browseAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(detailAt && browseAt);
    const auto& detail = payloadOf<GameserverMessageMarketDetail>(client, *detailAt);
    EXPECT_EQ(detail.asset_info().description(), "Stitched from oiled canvas");
    EXPECT_EQ(detail.sell_offer_statistics_size(), 3);
    const auto& offers = payloadOf<GameserverMessageMarketBrowse>(client, *browseAt);
    ASSERT_EQ(offers.buy_offers_size(), 2);
    EXPECT_EQ(offers.buy_offers(0).bidder(), "Orla Fenwright");
    EXPECT_EQ(offers.sell_offers_size(), 2);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF6).u8(1).u16(2854).u16(1).u64(240).u8(0));
    const auto created = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(created);
    const auto& withOwn = payloadOf<GameserverMessageMarketBrowse>(client, *created);
    ASSERT_EQ(withOwn.sell_offers_size(), 3);
    EXPECT_EQ(withOwn.sell_offers(2).bidder(), "Tamsin Oakhollow");
    // It ends thirty days from now.
    const auto now = QDateTime::currentSecsSinceEpoch();
    EXPECT_NEAR(double(withOwn.sell_offers(2).offer_id().termination_timestamp()), double(now + 30 * 86400), 60);
    const auto text = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, start);
    ASSERT_TRUE(text);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *text).mode(), CHATMESSAGE_MODE_MARKET);
    // The offered backpack leaves the depot, and the offer's fee of 20 gold (at least that, of one percent of 240)
    // leaves the carried gold.
    EXPECT_EQ(depotAfter(start), std::make_pair(2, 2));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start));
    readGold(start);
    EXPECT_EQ(gold[0], 1'234'567u);
    EXPECT_EQ(gold[1], 810u);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF8).u32(2'000'000'000).u16(1).u16(1));
    const auto accepted = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(payloadOf<GameserverMessageMarketBrowse>(client, *accepted).buy_offers(0).amount(), 1u);
    // The piece sold to the buy offer brings its price into the bank, leaves the depot, and the sale is told.
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start));
    readGold(start);
    EXPECT_EQ(gold[0], 1'234'567u + offers.buy_offers(0).piece_price());
    EXPECT_EQ(gold[1], 810u);
    EXPECT_EQ(depotAfter(start), std::make_pair(1, 2));
    // The first market text from message `from` on (the world's scripted texts may come between).
    const auto marketText = [&](size_t from) {
        std::optional<size_t> told;
        waitUntil([&] {
            for (size_t index = from; index < client.messages.size() && !told; ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                    && payloadOf<GameserverMessageMessage>(client, index).mode() == CHATMESSAGE_MODE_MARKET)
                    told = index;
            return told.has_value();
        });
        return told ? payloadOf<GameserverMessageMessage>(client, *told).text() : std::string();
    };
    EXPECT_EQ(marketText(start), "You sold 1 piece for 150 gold.");
    // Two backpacks cannot be offered from a depot that holds one.
    client.send(TPeerMessageBytes(0xF6).u8(1).u16(2854).u16(2).u64(240).u8(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("market create sell 2854 refused: not in the depot"); }))
        << log.join('\n').toStdString();

    // A buy offer holds the gold it offers and pays its fee, from the carried gold first; one the gold cannot pay is
    // refused.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF6).u8(0).u16(2854).u16(2).u64(500).u8(0));
    const auto bidding = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(bidding && client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start))
        << log.join('\n').toStdString();
    readGold(start);
    const uint64_t held = 1'234'567u + offers.buy_offers(0).piece_price() + 810u;
    EXPECT_EQ(gold[0] + gold[1], held - 1000u - 20u);
    EXPECT_EQ(gold[1], 0u);
    // Cancelled, it gives the offered gold back, not the fee, and says so.
    const auto& bids = payloadOf<GameserverMessageMarketBrowse>(client, *bidding);
    const auto own = std::find_if(bids.buy_offers().begin(), bids.buy_offers().end(),
        [](const auto& offer) { return offer.bidder() == "Tamsin Oakhollow"; });
    ASSERT_NE(own, bids.buy_offers().end());
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF7).u32(own->offer_id().termination_timestamp()).u16(own->offer_id().unique_identifier()));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, start)) << log.join('\n').toStdString();
    readGold(start);
    EXPECT_EQ(gold[0] + gold[1], held - 20u);
    EXPECT_EQ(marketText(start), "Your offer has been cancelled.");
    client.send(TPeerMessageBytes(0xF6).u8(0).u16(2854).u16(1000).u64(1'000'000'000).u8(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("market create buy 2854 refused: not paid for"); }))
        << log.join('\n').toStdString();

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF7)
                    .u32(withOwn.sell_offers(2).offer_id().termination_timestamp())
                    .u16(withOwn.sell_offers(2).offer_id().unique_identifier()));
    const auto cancelled = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(payloadOf<GameserverMessageMarketBrowse>(client, *cancelled).browse_type(), ACTIVE_OFFER);
    EXPECT_EQ(payloadOf<GameserverMessageMarketBrowse>(client, *cancelled).sell_offers_size(), 0);
    // The cancelled offer's backpack is back in the depot.
    EXPECT_EQ(depotAfter(start), std::make_pair(2, 1));

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF5).u8(1));
    const auto historyAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(historyAt);
    const auto& history = payloadOf<GameserverMessageMarketBrowse>(client, *historyAt);
    ASSERT_EQ(history.sell_offers_size(), 2) << "the piece sold to a buy offer and the cancelled offer";
    EXPECT_EQ(history.sell_offers(0).end_state(), MARKET_OFFER_EXECUTED);
    EXPECT_EQ(history.sell_offers(1).end_state(), MARKET_OFFER_CANCELLED);
    ASSERT_EQ(history.buy_offers_size(), 1) << "the cancelled buy offer";
    // Each line ended now, and each is an entry of its own.
    std::set<uint32_t> counters;
    for (const auto* side : { &history.sell_offers(), &history.buy_offers() })
        for (const auto& line : *side) {
            EXPECT_NEAR(double(line.offer_id().termination_timestamp()), double(now), 60);
            counters.insert(line.offer_id().unique_identifier());
        }
    EXPECT_EQ(counters.size(), 3u);

    start = client.messages.size();
    client.send(QByteArray(1, '\xF4'));
    EXPECT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETLEAVE, start));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    for (const char* line : { "market entered", "market browse 2854", "market create sell 2854 x1 at 240",
             "market fee 20", "market accept 2000000000/1 x1", "market create buy 2854 x2 at 500", "market history",
             "market left" })
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

// The sword is upgradeable: its tier follows its type id on the wire. Browsed at tier 2, the world names that tier in
// the details and the offers, which the client's reader then reads whole, and the details' texts describe the sword
// of that tier (its class, its tier, and what every tier of it shares); a buy offer for it keeps its tier in the
// player's own offers, and the depot the market tells anew names its types as the reader expects.
TEST_F(TestWorldDefaultSession, NamesTheTierOfAnUpgradeableTypeInTheMarketsDetailsAndOffers)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    using quarn::testsupport::peers::TPeerMessageBytes;
    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(1000).u16(995).u8(7).u16(102).u8(2).u8(0));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETENTER, start)) << log.join('\n').toStdString();

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF5).u8(3).u16(3300).u8(2));
    const auto detailAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETDETAIL, start);
    const auto browseAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(detailAt && browseAt) << client.readErrors.join("; ").toStdString();
    const auto& detail = payloadOf<GameserverMessageMarketDetail>(client, *detailAt);
    EXPECT_EQ(detail.object_type().type_id(), 3300u);
    EXPECT_EQ(detail.object_type().tier(), 2u);
    EXPECT_EQ(detail.asset_info().tier(), "2");
    EXPECT_EQ(detail.asset_info().classification(), "1");
    EXPECT_EQ(detail.asset_info().weight(), "35.00 oz");
    EXPECT_EQ(payloadOf<GameserverMessageMarketBrowse>(client, *browseAt).object_type().tier(), 2u);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF6).u8(0).u16(3300).u8(2).u16(1).u64(300).u8(0));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETENTER, start)) << log.join('\n').toStdString();
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xF5).u8(2));
    const auto ownAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETBROWSE, start);
    ASSERT_TRUE(ownAt) << client.readErrors.join("; ").toStdString();
    const auto& own = payloadOf<GameserverMessageMarketBrowse>(client, *ownAt);
    ASSERT_EQ(own.buy_offers_size(), 1);
    EXPECT_EQ(own.buy_offers(0).object_type().type_id(), 3300u);
    EXPECT_EQ(own.buy_offers(0).object_type().tier(), 2u);
    EXPECT_EQ(own.buy_offers(0).piece_price(), 300u);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    for (const char* line : { "market browse 3300 tier 2", "market create buy 3300 x1 at 300" })
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

// The NPC with goods opens its trade when the player asks for it, not with its greeting, naming what the player carries
// of her goods; buying puts the goods into the backpack and selling takes them from what the player carries (worn
// ones only when asked to), each logged and answered with the goods, the gold they leave and a trade message that
// names it; a purchase the gold or the backpack cannot take is refused with a reason.
TEST_F(TestWorldDefaultSession, TradesWithItsNpcWhenAskedToTrade)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE));
    // One step west keeps the roaming NPC within hearing.
    client.send(QByteArray(1, '\x68'));
    ASSERT_TRUE(waitUntil([&] { return log.contains("step west"); }));

    using quarn::testsupport::peers::TPeerMessageBytes;
    const size_t beforeGreeting = client.messages.size();
    client.send(TPeerMessageBytes(0xEE).u32(*server->map().creatureNamed("Orla Fenwick")));
    // Her greeting arrives, and with it no trade.
    const auto greeted = [&] {
        for (size_t index = beforeGreeting; index < client.messages.size(); ++index)
            if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_TALK
                && payloadOf<GameserverMessageTalk>(client, index).mode() == CHATMESSAGE_MODE_NPC_FROM_START_BLOCK)
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(greeted)) << log.join('\n').toStdString();
    // Whatever the world sent with the greeting has come by now.
    quarn::testsupport::settleTimers(200);
    // Her keyword, said in her channel, opens the trade; nothing before it did.
    const size_t beforeAsking = client.messages.size();
    for (size_t index = 0; index < beforeAsking; ++index)
        EXPECT_NE(client.messages[index]->message_type(), GAMESERVER_MESSAGE_TYPE_NPCOFFER) << "unasked, at " << index;
    EXPECT_FALSE(log.contains("trade with Orla Fenwick"));
    client.send(TPeerMessageBytes(0x96).u8(12).string("trade"));
    const auto offers = client.waitFor(GAMESERVER_MESSAGE_TYPE_NPCOFFER, beforeAsking);
    ASSERT_TRUE(offers) << log.join('\n').toStdString();
    const auto& npc = payloadOf<GameserverMessageNPCOffer>(client, *offers);
    EXPECT_EQ(npc.npc_name(), "Orla Fenwick");
    ASSERT_EQ(npc.offers_size(), 2);
    EXPECT_EQ(npc.offers(0).object().type_id(), 2921u);
    EXPECT_EQ(npc.offers(0).buy_price(), 25u);
    EXPECT_EQ(npc.offers(0).sell_price(), 8u);
    EXPECT_EQ(npc.offers(1).weight(), 3500u);
    // The player carries a torch in the backpack and wears a sword.
    const auto ownedIn = [&](size_t index) {
        std::map<uint32_t, uint32_t> owned;
        for (const auto& entry : payloadOf<GameserverMessagePlayerGoods>(client, index).goods())
            owned[entry.type_id()] = entry.count();
        return owned;
    };
    const auto openingGoods = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, *offers);
    ASSERT_TRUE(openingGoods);
    EXPECT_EQ(ownedIn(*openingGoods), (std::map<uint32_t, uint32_t> { { 2921, 1 }, { 3300, 1 } }));
    // The backpack's window shows where the goods go and whence they come.
    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x82).u16(0xFFFF).u16(3).u8(0).u16(2854).u8(3).u8(0));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CONTAINER, start));

    const auto goodsAfter = [&](const QByteArray& request) -> std::map<uint32_t, uint32_t> {
        start = client.messages.size();
        client.send(request);
        const auto goods = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERGOODS, start);
        return goods ? ownedIn(*goods) : std::map<uint32_t, uint32_t> {};
    };
    // The text of the first message of that mode since the last request.
    const auto toldSinceRequest = [&](EChatmessageMode mode) -> std::string {
        const auto told = [&]() -> std::optional<size_t> {
            for (size_t index = start; index < client.messages.size(); ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                    && payloadOf<GameserverMessageMessage>(client, index).mode() == mode)
                    return index;
            return std::nullopt;
        };
        if (!waitUntil([&] { return told().has_value(); }))
            return {};
        return payloadOf<GameserverMessageMessage>(client, *told()).text();
    };
    const auto objectsPut = [&](EGameserverMessageType type) {
        int count = 0;
        for (size_t index = start; index < client.messages.size(); ++index)
            count += client.messages[index]->message_type() == type ? 1 : 0;
        return count;
    };

    // The carried gold (resource 1) of the last balance that arrived.
    const auto carriedGold = [&]() -> int64_t {
        for (auto message = client.messages.rbegin(); message != client.messages.rend(); ++message)
            if ((*message)->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) {
                const auto& balance = (*message)->GetExtension(GameserverMessageResourceBalance::payload);
                if (balance.resource_type() == RESOURCE_INVENTORY_GOLD_BALANCE)
                    return static_cast<int64_t>(balance.amount());
            }
        return -1;
    };
    EXPECT_EQ(carriedGold(), 830);
    EXPECT_EQ(goodsAfter(TPeerMessageBytes(0x7A).u16(2921).u8(0).u16(3).u8(1).u8(0)),
        (std::map<uint32_t, uint32_t> { { 2921, 4 }, { 3300, 1 } }));
    EXPECT_EQ(toldSinceRequest(CHATMESSAGE_MODE_TRADE_NPC), "Bought 3x torch for 75 gold, put into your backpack.");
    EXPECT_EQ(objectsPut(GAMESERVER_MESSAGE_TYPE_CREATEINCONTAINER), 3) << "three torches in the backpack";
    ASSERT_TRUE(waitUntil([&] { return carriedGold() == 830 - 3 * 25; })) << carriedGold();
    EXPECT_EQ(goodsAfter(TPeerMessageBytes(0x7B).u16(2921).u8(0).u16(2).u8(1)),
        (std::map<uint32_t, uint32_t> { { 2921, 2 }, { 3300, 1 } }));
    EXPECT_EQ(toldSinceRequest(CHATMESSAGE_MODE_TRADE_NPC), "Sold 2x torch for 16 gold.");
    EXPECT_EQ(objectsPut(GAMESERVER_MESSAGE_TYPE_DELETEINCONTAINER), 2) << "two torches out of the backpack";
    ASSERT_TRUE(waitUntil([&] { return carriedGold() == 830 - 3 * 25 + 2 * 8; })) << carriedGold();
    // The worn sword is sold only when worn goods may be.
    EXPECT_EQ(goodsAfter(TPeerMessageBytes(0x7B).u16(3300).u8(0).u16(1).u8(1)),
        (std::map<uint32_t, uint32_t> { { 2921, 2 }, { 3300, 1 } }));
    EXPECT_EQ(toldSinceRequest(CHATMESSAGE_MODE_FAILURE), "You have nothing of this kind to sell.");
    EXPECT_EQ(goodsAfter(TPeerMessageBytes(0x7B).u16(3300).u8(0).u16(1).u8(0)),
        (std::map<uint32_t, uint32_t> { { 2921, 2 } }));
    EXPECT_EQ(objectsPut(GAMESERVER_MESSAGE_TYPE_DELETEINVENTORY), 1) << "the sword off the hand";
    ASSERT_TRUE(waitUntil([&] { return carriedGold() == 830 - 3 * 25 + 2 * 8 + 150; })) << carriedGold();
    // Four objects lie in the backpack's eight slots: five more torches do not fit, and cost nothing.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x7A).u16(2921).u8(0).u16(5).u8(1).u8(0));
    EXPECT_EQ(toldSinceRequest(CHATMESSAGE_MODE_FAILURE), "You cannot put more objects in this container.");
    EXPECT_TRUE(log.contains("buy 5 of 2921 (ignore capacity 1, bags 0) refused"));
    EXPECT_EQ(carriedGold(), 830 - 3 * 25 + 2 * 8 + 150);
    // 4,000 swords cost more than the bank and the purse hold together.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0x7A).u16(3300).u8(0).u16(4000).u8(1).u8(0));
    ASSERT_TRUE(waitUntil([&] { return log.contains("buy 4000 of 3300 (ignore capacity 1, bags 0) refused"); }));
    EXPECT_FALSE(toldSinceRequest(CHATMESSAGE_MODE_FAILURE).empty()) << "the refusal says why";
    client.send(TPeerMessageBytes(0x7C));
    ASSERT_TRUE(waitUntil([&] { return log.contains("close NPC trade"); }));
    EXPECT_TRUE(log.contains("trade with Orla Fenwick"));
    EXPECT_TRUE(log.contains("buy 3 of 2921 (ignore capacity 1, bags 0)"));
    EXPECT_TRUE(log.contains("sell 2 of 2921 (ignore equipped 1)"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// What each trader of the world sells and buys is in the installation's object types as well, where the
// cyclopedia's item page reads who trades an object: the same trader (in gold) at the same prices.
TEST(TestWorldTraders, TradeInTheAssetsAsTheyTradeInTheWorld)
{
    std::map<uint32_t, const protobuf::appearances::Appearance*> objects;
    const protobuf::appearances::Appearances appearances = syntheticassets::TSyntheticAssetSet::appearances();
    for (const auto& object : appearances.object())
        objects[object.id()] = &object;
    int offers = 0;
    const QByteArray file = readSourceFile("tools/testworld/world.json");
    for (const QJsonValue creature : QJsonDocument::fromJson(file).object().value("creatures").toArray()) {
        const std::string trader = creature.toObject().value("name").toString().toStdString();
        for (const QJsonValue value : creature.toObject().value("npcTrade").toObject().value("offers").toArray()) {
            const QJsonObject offer = value.toObject();
            ++offers;
            SCOPED_TRACE(trader + " trading " + offer.value("name").toString().toStdString());
            const auto object = objects.find(offer.value("id").toInt());
            ASSERT_NE(object, objects.end());
            const auto& entries = object->second->flags().npcsaledata();
            const auto entry = std::find_if(
                entries.begin(), entries.end(), [&](const auto& candidate) { return candidate.name() == trader; });
            ASSERT_NE(entry, entries.end()) << "the object names no such trader";
            // What the player buys for, the trader sells for, and the other way round.
            EXPECT_EQ(entry->sale_price(), uint32_t(offer.value("buy").toInt()));
            EXPECT_EQ(entry->buy_price(), uint32_t(offer.value("sell").toInt()));
            EXPECT_FALSE(entry->has_currency_quest_flag_display_name());
            EXPECT_TRUE(!entry->has_currency_object_type_id()
                || entry->currency_object_type_id() == syntheticassets::TSyntheticAssetSet::GoldCoinId);
        }
    }
    EXPECT_GE(offers, 2);
}

// An object offered to another player is answered with the own offer and the scripted partner's counter offer;
// looks are logged, and accepting or rejecting ends the trade.
TEST_F(TestWorldDefaultSession, AnswersAnOfferedObjectWithThePartnersCounterOffer)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE));

    using quarn::testsupport::peers::TPeerMessageBytes;
    // The torch of the backpack (container 0, slot 0) to the creature 0x10000077.
    const auto offerTorch = [&] {
        const size_t before = client.messages.size();
        client.send(TPeerMessageBytes(0x7D).u16(0xFFFF).u16(0x40).u8(0).u16(2921).u8(0).u32(0x10000077));
        return before;
    };
    size_t before = offerTorch();
    const auto own = client.waitFor(GAMESERVER_MESSAGE_TYPE_OWNOFFER, before);
    ASSERT_TRUE(own) << log.join('\n').toStdString();
    const auto& ownOffer = payloadOf<GameserverMessageOwnOffer>(client, *own);
    EXPECT_EQ(ownOffer.character_name(), "Tamsin Oakhollow");
    ASSERT_EQ(ownOffer.objects_size(), 1);
    EXPECT_EQ(ownOffer.objects(0).type_id(), 2921u);
    const auto counter = client.waitFor(GAMESERVER_MESSAGE_TYPE_COUNTEROFFER, *own);
    ASSERT_TRUE(counter);
    const auto& counterOffer = payloadOf<GameserverMessageCounterOffer>(client, *counter);
    EXPECT_EQ(counterOffer.character_name(), "Wendeline Marsh");
    ASSERT_EQ(counterOffer.objects_size(), 2);
    EXPECT_EQ(counterOffer.objects(0).type_id(), 2854u);
    EXPECT_EQ(counterOffer.objects(1).type_id(), 2921u);
    EXPECT_TRUE(log.contains("trade 2921 with 0x10000077"));

    client.send(TPeerMessageBytes(0x7E).u8(1).u8(0));
    before = client.messages.size();
    client.send(TPeerMessageBytes(0x7F));
    EXPECT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CLOSETRADE, before));
    EXPECT_TRUE(log.contains("look at trade side 1 index 0"));
    EXPECT_TRUE(log.contains("accept trade"));

    before = offerTorch();
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_COUNTEROFFER, before));
    before = client.messages.size();
    client.send(TPeerMessageBytes(0x80));
    EXPECT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CLOSETRADE, before));
    EXPECT_TRUE(log.contains("reject trade"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The character auction's four requests: the base data and the highlights come in the five configuration kinds, a
// checked configuration gets the fee, and the check and the confirmation are logged with the player's choice.
TEST_F(TestWorldDefaultSession, AnswersTheCharacterAuctionsRequests)
{
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE));

    using quarn::testsupport::peers::TPeerMessageBytes;
    // The configurations that arrive after sending `request`, once `count` have.
    const auto configurationsAfter = [&](const QByteArray& request, int count) {
        std::vector<const GameserverMessageCharacterTradeConfiguration*> received;
        const size_t before = client.messages.size();
        client.send(request);
        size_t from = before;
        for (int i = 0; i < count; ++i) {
            const auto next = client.waitFor(GAMESERVER_MESSAGE_TYPE_CHARACTER_TRADE_CONFIGURATION, from);
            if (!next)
                break;
            received.push_back(&payloadOf<GameserverMessageCharacterTradeConfiguration>(client, *next));
            from = *next + 1;
        }
        return received;
    };
    const auto base = configurationsAfter(TPeerMessageBytes(0x76).u8(0), 1);
    ASSERT_EQ(base.size(), 1u) << log.join('\n').toStdString();
    EXPECT_EQ(base[0]->data_type(), BASE_DATA);
    EXPECT_EQ(base[0]->base_data().name(), "Tamsin Oakhollow");
    EXPECT_EQ(base[0]->base_data().lowest_minimum_bid(), 57u);
    EXPECT_EQ(base[0]->base_data().sell_conditions_size(), 2);
    EXPECT_LT(
        base[0]->base_data().minimum_auction_end_timestamp(), base[0]->base_data().maximum_auction_end_timestamp());

    const auto highlights = configurationsAfter(TPeerMessageBytes(0x76).u8(1), 3);
    ASSERT_EQ(highlights.size(), 3u);
    EXPECT_EQ(highlights[0]->data_type(), HIGHLIGHTS_ITEMS_DATA);
    ASSERT_EQ(highlights[0]->highlights_items_data().items_size(), 1);
    EXPECT_EQ(highlights[0]->highlights_items_data().items(0).type_id(), 2921u);
    EXPECT_EQ(highlights[1]->data_type(), HIGHLIGHTS_STORE_ITEMS_DATA);
    ASSERT_EQ(highlights[1]->highlights_items_data().items_size(), 1);
    EXPECT_EQ(highlights[1]->highlights_items_data().items(0).amount(), 2u);
    EXPECT_EQ(highlights[2]->data_type(), HIGHLIGHTS_TEXTUAL_DATA);
    ASSERT_EQ(highlights[2]->highlights_textual_data().categories_size(), 1);
    EXPECT_EQ(highlights[2]->highlights_textual_data().categories(0).highlights_size(), 2);

    // Minimum bid 100, the end, one object, one store object and one highlight.
    const auto choice = [](uint8_t step) {
        TPeerMessageBytes request(0x76);
        request.u8(step).u32(100).u32(1'900'000'000);
        return request.u8(1).u16(2921).u8(1).u16(2854).u8(1).u16(40);
    };
    const auto summary = configurationsAfter(choice(2), 1);
    ASSERT_EQ(summary.size(), 1u) << log.join('\n').toStdString();
    EXPECT_EQ(summary[0]->data_type(), SUMMARY);
    EXPECT_EQ(summary[0]->summary_data().auction_fee(), 50u);
    EXPECT_EQ(summary[0]->summary_data().errors_size(), 0);
    EXPECT_TRUE(log.contains("auction check: bid 100, items [2921], store items [2854], highlights [40]"));
    client.send(choice(3));
    EXPECT_TRUE(waitUntil([&] {
        return log.contains("auction confirmed: bid 100, items [2921], store items [2854], highlights [40]");
    })) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

} // namespace
} // namespace quarn::testworld::test
