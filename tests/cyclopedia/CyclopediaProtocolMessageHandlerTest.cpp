/*
 * Exercises the protocol handler in both directions. Incoming protobuf messages are built by hand
 * and passed to its handle methods, and the result is read from the real storages that the fixture
 * shares with it. For outgoing requests a spy listens to the handler's send signals and the
 * message is taken out of the recorded argument. A fake clock fixes the time, so expiry times and
 * session starts can be compared exactly. A spy belongs to one handler object, so it has to be
 * created after any call to makeHandler.
 */
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"

#include "TTestObjectAppearances.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "cyclopedia/TDamageInputStorage.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

namespace quarn::cyclopedia::tests {
namespace handler {

namespace pp = protobuf::protocol;

// A session's clock: 1,700,000,000 s since the epoch.
constexpr int64_t nowMs = 1'700'000'000'000;
// Both ids lie below firstMarketType and are registered without a market name. They therefore do
// not count among the market types: 900 of those give batches that add up to exactly 900.
constexpr uint16_t shard = 7101;
constexpr uint16_t potion = 7102;
// Market types from here on.
constexpr uint16_t firstMarketType = 8000;

class CyclopediaProtocolMessageHandler : public ::testing::Test {
protected:
    // The default member initialisers further down run before this body, so the clock, the prices
    // and the storages already exist when the handler is built from them.
    CyclopediaProtocolMessageHandler() { makeHandler(900); }

    // Builds the chain in order of dependency: appearances, factory, item tracking, handler. A
    // second call replaces these four objects, while the prices and the other storages stay and
    // keep their contents.
    void makeHandler(int marketTypeCount)
    {
        appearances = std::make_shared<TTestObjectAppearances>();
        appearances->add(shard, "glimmer shard");
        appearances->add(potion, "fern potion");
        for (int i = 0; i < marketTypeCount; ++i)
            appearances->add(static_cast<uint16_t>(firstMarketType + i), {}, QStringLiteral("ware %1").arg(i));
        factory = std::make_shared<appearances::TAppearanceInstanceFactory>(appearances);
        itemTracking = std::make_shared<TItemTrackingStorage>(factory, nullptr, nullptr, nullptr, prices);
        handler = std::make_shared<TCyclopediaProtocolMessageHandler>(factory, clock, itemTracking, prices, gainWaste,
            impact, damageInput, progress, huntingSession, partyHunt, nullptr, nullptr, nullptr, nullptr, nullptr,
            appearances);
    }

    // Builds a kill message with one object per type in `drops`. An empty list gives a message
    // without objects, which stands for a kill without loot.
    pp::GameserverMessageKillTracking kill(const std::string& monster, std::vector<uint16_t> drops)
    {
        pp::GameserverMessageKillTracking message;
        message.mutable_creature()->set_name(monster);
        for (uint16_t type : drops)
            message.add_objects()->set_type_id(type);
        return message;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    testsupport::TIdTranslator translator;
    // The clock is set in nanoseconds: 1.7e12 ms times 1,000,000 is 1.7e18, which still fits into
    // a signed 64-bit integer.
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(nowMs * 1'000'000);
    // Members are initialised in order of declaration. The prices must stand before gainWaste and
    // the progress before huntingSession, because the later ones receive the earlier pointers.
    std::shared_ptr<TItemPriceStorage> prices = std::make_shared<TItemPriceStorage>(nullptr, nullptr);
    std::shared_ptr<TGainWasteStorage> gainWaste = std::make_shared<TGainWasteStorage>(prices, nullptr);
    std::shared_ptr<TImpactStorage> impact = std::make_shared<TImpactStorage>();
    std::shared_ptr<TDamageInputStorage> damageInput = std::make_shared<TDamageInputStorage>();
    std::shared_ptr<TProgressStorage> progress = std::make_shared<TProgressStorage>();
    std::shared_ptr<THuntingSessionStorage> huntingSession = std::make_shared<THuntingSessionStorage>(progress);
    std::shared_ptr<TPartyHuntStorage> partyHunt = std::make_shared<TPartyHuntStorage>();
    std::shared_ptr<TTestObjectAppearances> appearances;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory;
    std::shared_ptr<TItemTrackingStorage> itemTracking;
    std::shared_ptr<TCyclopediaProtocolMessageHandler> handler;
};

TEST_F(CyclopediaProtocolMessageHandler, KillsCountAndHandTheirDropsOnTogether)
{
    // Both types are tracked before the first kill. The three kills drop 2, 1 and 0 objects, which
    // makes the three signals expected below.
    itemTracking->trackItem(shard, false, true);
    itemTracking->trackItem(potion, false, true);
    QSignalSpy tracked(itemTracking.get(), &TItemTrackingStorage::itemDropTracked);
    handler->handleKillTrackingMessage(kill("Mire Stalker", { shard, potion }));
    handler->handleKillTrackingMessage(kill("Mire Stalker", { shard }));
    handler->handleKillTrackingMessage(kill("mire stalker", {}));

    const std::map<QString, int> kills { { "Mire Stalker", 2 }, { "mire stalker", 1 } };
    EXPECT_EQ(huntingSession->getKilledMonsters(), kills) << "a kill without loot counts; names are exact";
    ASSERT_EQ(tracked.count(), 3);
    const auto loot = [&tracked](int i) { return tracked.at(i).at(1).value<TDroppedLoot>(); };
    // The two drops of the first kill share an id, and the second kill gets a new one although the
    // monster's name is the same. The id is what tells apart drops that fell together from drops
    // of the same kind of monster.
    EXPECT_EQ(loot(0).killId, loot(1).killId);
    EXPECT_NE(loot(0).killId, loot(2).killId);
    // The two times use different units: the expiry is in milliseconds, 60,000 after the clock's
    // time, and the kill time is in whole seconds.
    EXPECT_EQ(loot(0).expiryTime, nowMs + 60'000);
    EXPECT_EQ(loot(0).killTime, 1'700'000'000);
    EXPECT_EQ(loot(0).monsterName, QString("Mire Stalker"));
}

TEST_F(CyclopediaProtocolMessageHandler, ImpactsGoToImpactAndDamageTaken)
{
    // The last three columns are the expected session figures. A row that fills one of them
    // expects 0 in the other two, which shows that an impact is not booked twice.
    const struct {
        pp::EImpactmessage kind;
        uint32_t amount;
        pp::EDamageType type;
        int damage;
        int healing;
        int taken;
    } cases[] = {
        { pp::IMPACTMESSAGE_DAMAGE_DONE, 500, pp::TYPE_FIRE, 500, 0, 0 },
        { pp::IMPACTMESSAGE_DAMAGE_DONE, 40, pp::TYPE_AGONY, 40, 0, 0 },
        { pp::IMPACTMESSAGE_HEALING, 70, pp::TYPE_DEATH, 0, 70, 0 }, // healing never reads the element
        { pp::IMPACTMESSAGE_DAMAGE_TAKEN, 30, pp::TYPE_ICE, 0, 0, 30 },
        // An unsigned amount beyond the largest int counts as the largest int, never as a negative one.
        { pp::IMPACTMESSAGE_DAMAGE_DONE, std::numeric_limits<uint32_t>::max(), pp::TYPE_FIRE,
            std::numeric_limits<int>::max(), 0, 0 },
    };
    for (const auto& testCase : cases) {
        // The storages outlive a row, so they are emptied first; otherwise the 500 of the first
        // row would be added to the 40 of the second.
        impact->resetImpactData();
        damageInput->resetData();
        pp::GameserverMessageImpactTracking message;
        message.set_impact_type(testCase.kind);
        message.set_amount(testCase.amount);
        message.set_damage_type(testCase.type);
        message.set_source_name("Bog Lurker");
        handler->handleImpactTrackingMessage(message);
        EXPECT_EQ(impact->getDamageRecord().session.total, testCase.damage) << testCase.amount;
        // Damage is looked up under the element that was sent. Healing is looked up under
        // TYPE_HEALING, although its row sends TYPE_DEATH.
        EXPECT_EQ(impact->getDamageRecord().session.perType[testCase.type], testCase.damage) << testCase.amount;
        EXPECT_EQ(impact->getHealingRecord().session.perType[pp::TYPE_HEALING], testCase.healing) << testCase.amount;
        EXPECT_EQ(damageInput->getSessionTotal(), testCase.taken) << testCase.amount;
    }
    // The fourth row put a source in here, and the reset before the fifth removed it. The list
    // must be empty at this point so that front() below can only be the source of the next
    // message.
    ASSERT_EQ(damageInput->getSessionSources().size(), 0u) << "reset";
    pp::GameserverMessageImpactTracking taken;
    taken.set_impact_type(pp::IMPACTMESSAGE_DAMAGE_TAKEN);
    taken.set_amount(12);
    taken.set_damage_type(pp::TYPE_EARTH);
    taken.set_source_name("Bog Lurker");
    handler->handleImpactTrackingMessage(taken);
    EXPECT_EQ(damageInput->getSessionSources().front().name, QString("Bog Lurker"));
}

TEST_F(CyclopediaProtocolMessageHandler, MarketStatisticsKeepOnlyUntieredPrices)
{
    prices->setCurrentWorld("Velmora");
    pp::GameserverMessageMarketStatistics message;
    // With std::nullopt the tier field stays unset, which a protobuf message can tell apart from a
    // tier set to 0. Both forms are expected to count as untiered.
    const auto add = [&message](uint32_t type, uint64_t price, std::optional<uint32_t> tier) {
        pp::AverageMarketPrice* record = message.add_average_prices();
        record->set_type_id(type);
        record->set_average_price(price);
        if (tier)
            record->set_tier(*tier);
    };
    add(shard, 300, 0);
    // The tiered price for the same type comes second on purpose: if it were stored, it would
    // overwrite the 300 that is checked below.
    add(shard, 9000, 1);
    add(potion, 45, std::nullopt);
    handler->handleMarketStatisticsMessage(message);
    EXPECT_EQ(prices->getMarketPrice(shard), 300u);
    EXPECT_EQ(prices->getMarketPrice(potion), 45u);
}

TEST_F(CyclopediaProtocolMessageHandler, LootedAndWastedObjectsReachGainAndWaste)
{
    pp::GameserverMessageItemWasted wasted;
    wasted.set_object_type_id(potion);
    handler->handleItemWastedMessage(wasted);
    // at() throws when the type has no entry, so a message that never reached the storage fails
    // here and not at the later checks.
    const TGainWasteEntry& entry = gainWaste->getWastedEntries().at(potion);
    EXPECT_EQ(entry.totalAmount, 1);
    // The waste message carries just a type id, so the instance has to be created on the way. It
    // is expected to be of the cumulative class.
    ASSERT_NE(dynamic_cast<appearances::TCumulativeObjectAppearanceInstance*>(entry.instance.get()), nullptr);

    pp::GameserverMessageItemLooted looted;
    looted.mutable_object()->set_type_id(shard);
    looted.set_object_name("glimmer shard");
    handler->handleItemLootedMessage(looted);
    EXPECT_EQ(gainWaste->getLootedEntries().at(shard).name, QString("glimmer shard"));
}

TEST_F(CyclopediaProtocolMessageHandler, PartyHuntFiguresStayWholeAndStartOnTheSessionClock)
{
    pp::GameserverMessagePartyHuntAnalyser message;
    message.set_session_duration(100);
    message.set_leader_id(7);
    message.set_loot_price_type(pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    pp::PartyMemberStats* stats = message.add_member_stats();
    stats->set_character_id(7);
    stats->set_is_in_party(true);
    stats->set_gain(1000);
    stats->set_waste(250);
    // The amount is 4,294,967,301. Cut to 32 bits it would become 5, so the check below notices
    // any narrowing on the way; the healing of 6,000,000,000 is also beyond 32 bits.
    stats->set_damage((uint64_t { 1 } << 32) + 5);
    stats->set_healing(6'000'000'000);
    // Names come in a list of their own and are joined to the figures by character id, here 7 in
    // both.
    pp::PartyMemberName* name = message.add_member_names();
    name->set_character_id(7);
    name->set_name("Orlen Vask");
    handler->handlePartyHuntAnalyserMessage(message);

    // The message gives a duration and not a start, so the start is the clock's time in seconds
    // minus 100, which is 1,699,999,900.
    EXPECT_EQ(partyHunt->getSessionStart(), 1'700'000'000 - 100) << "the session's clock, also in a replay";
    EXPECT_TRUE(partyHunt->getLootType());
    EXPECT_EQ(partyHunt->getPartyLeaderID(), 7u);
    const std::vector<TPartyMemberData> members = partyHunt->getMembers();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].name, QString("Orlen Vask"));
    EXPECT_EQ(members[0].damage, (uint64_t { 1 } << 32) + 5);
    EXPECT_EQ(members[0].healing, 6'000'000'000u);
    // The balance is not part of the message; it is the gain minus the waste, 1000 - 250.
    EXPECT_EQ(members[0].balance, 750);
}

TEST_F(CyclopediaProtocolMessageHandler, ExperienceAndDeath)
{
    pp::GameserverMessageXpChanged experience;
    experience.set_base_experience_gained(400);
    experience.set_experience_gained(1000);
    handler->handleXpChangedMessage(experience);
    EXPECT_EQ(progress->getBaseExperienceTracker()->getTotalExperience(), 400);
    EXPECT_EQ(progress->getExperienceTracker()->getTotalExperience(), 1000);
    // The rate is brought up to date by this call, one second after the gain. The average runs
    // over 900 seconds with weights 1 to 900, which add up to 405,450. The newest second has
    // weight 900, so 1000 points count as 1000 * 3600 * 900 / 405,450, about 7,991 per hour.
    progress->update(nowMs + 1000);
    EXPECT_NEAR(progress->getExperienceTracker()->getExperiencePerHour(), 3'600'000.0 * 1800 / (900.0 * 901), 1e-9);

    QSignalSpy close(handler.get(), &TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog);
    // A message with no field set is enough: the death itself asks for the dialog to close.
    handler->handleDeadMessage(pp::GameserverMessageDead());
    EXPECT_EQ(close.count(), 1);
}

TEST_F(CyclopediaProtocolMessageHandler, PartyHuntPricesGoOutInBatchesOfFourHundred)
{
    // Prices follow the mode in mode 1 alone. Mode 0 is sent as average market prices without any
    // batch, and mode 2 is sent as leader prices but also without one. The row with exactly 400
    // types guards the boundary: one full batch and no empty one after it.
    const struct {
        int marketTypes;
        int mode;
        pp::EPartyLootPrice sentMode;
        std::vector<int> batches;
    } cases[] = {
        { 900, 1, pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, { 400, 400, 100 } },
        { 400, 1, pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, { 400 } },
        { 900, 0, pp::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES, {} },
        { 900, 2, pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, {} },
    };
    for (const auto& testCase : cases) {
        // The handler has to be rebuilt before the spy is made, because the number of market types
        // is fixed in the appearances it receives, and a spy on the previous handler would record
        // nothing.
        makeHandler(testCase.marketTypes);
        QSignalSpy sent(handler.get(), &TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser);
        handler->setPartyHuntPriceMode(testCase.mode);
        // One message sets the mode and comes first; the batches follow it, so batch i is message
        // i + 1. The assertion stops the test before at() could read past the end.
        ASSERT_EQ(sent.count(), 1 + static_cast<int>(testCase.batches.size())) << testCase.marketTypes;
        const auto message
            = [&sent](int i) { return sent.at(i).at(0).value<pp::GameclientMessagePartyHuntAnalyser>(); };
        EXPECT_EQ(message(0).action(), pp::PARTY_HUNT_ACTION_SET_PRICE_MODE);
        EXPECT_EQ(message(0).price_mode(), testCase.sentMode);
        for (size_t i = 0; i < testCase.batches.size(); ++i) {
            EXPECT_EQ(message(static_cast<int>(i) + 1).action(), pp::PARTY_HUNT_ACTION_UPDATE_PRICES);
            EXPECT_EQ(message(static_cast<int>(i) + 1).prices_size(), testCase.batches[i]);
        }
    }
    QSignalSpy sent(handler.get(), &TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser);
    // An empty list is split into no batches at all, so not even an empty message goes out.
    handler->sendPartyHuntPrices({});
    EXPECT_EQ(sent.count(), 0);
}

TEST_F(CyclopediaProtocolMessageHandler, HouseTownRequests)
{
    // The sent town name is empty both for the own houses and for an empty input; other names pass
    // unchanged.
    const struct {
        QString town;
        std::string sent;
    } cases[] = { { "houses_my_houses_town_name", "" }, { "Thornwick", "Thornwick" }, { "", "" } };
    for (const auto& testCase : cases) {
        QSignalSpy sent(handler.get(), &TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction);
        // The translator gives "houses_my_houses_town_name %1 %2 %3" for the own houses' name.
        handler->requestHouseDataForTown(
            testCase.town == "houses_my_houses_town_name" ? qtTrId("houses_my_houses_town_name") : testCase.town);
        ASSERT_EQ(sent.count(), 1);
        const auto message = sent.front().front().value<pp::GameclientMessageCyclopediaHouseAction>();
        EXPECT_EQ(message.action(), pp::HOUSE_ACTION_REQUESTHOUSEDATA);
        EXPECT_EQ(message.town_name(), testCase.sent);
    }
}

TEST_F(CyclopediaProtocolMessageHandler, HouseActionsCarryTheirFields)
{
    using THandler = TCyclopediaProtocolMessageHandler;
    // Each row wraps one request in a function, so a single loop can check the whole message.
    // Fields that a request does not use are expected at the protobuf defaults, 0 and an empty
    // string, which catches a value written into the wrong field. Mind the order for a transfer:
    // the call takes date, receiver, gold, while the table lists gold, date, receiver.
    const struct {
        std::function<void(THandler&)> request;
        pp::EHouseAction action;
        uint64_t gold;
        uint32_t date;
        std::string receiver;
    } cases[] = {
        { [](THandler& h) { h.sendHouseBid(41, 90'000); }, pp::HOUSE_ACTION_BID, 90'000, 0, "" },
        { [](THandler& h) { h.sendHouseMoveOut(41, 1'700'035'200); }, pp::HOUSE_ACTION_MOVEOUT, 0, 1'700'035'200, "" },
        { [](THandler& h) { h.sendHouseTransfer(41, 1'700'035'200, "Orlen Vask", 5'000); }, pp::HOUSE_ACTION_TRANSFER,
            5'000, 1'700'035'200, "Orlen Vask" },
        { [](THandler& h) { h.sendHouseCancelMoveOut(41); }, pp::HOUSE_ACTION_CANCELMOVEOUT, 0, 0, "" },
        { [](THandler& h) { h.sendHouseCancelTransfer(41); }, pp::HOUSE_ACTION_CANCELTRANSFER, 0, 0, "" },
        { [](THandler& h) { h.sendHouseAcceptTransfer(41); }, pp::HOUSE_ACTION_ACCEPTTRANSFER, 0, 0, "" },
        { [](THandler& h) { h.sendHouseRejectTransfer(41); }, pp::HOUSE_ACTION_REJECTTRANSFER, 0, 0, "" },
    };
    for (const auto& testCase : cases) {
        // A new spy per row starts at zero, so front() is the message of this row.
        QSignalSpy sent(handler.get(), &THandler::sendCyclopediaHouseAction);
        testCase.request(*handler);
        ASSERT_EQ(sent.count(), 1);
        const auto message = sent.front().front().value<pp::GameclientMessageCyclopediaHouseAction>();
        EXPECT_EQ(message.action(), testCase.action);
        EXPECT_EQ(message.house_id(), 41u);
        EXPECT_EQ(message.gold(), testCase.gold);
        EXPECT_EQ(message.date(), testCase.date);
        EXPECT_EQ(message.receiver_name(), testCase.receiver);
    }
}

TEST_F(CyclopediaProtocolMessageHandler, CharacterInformationRequests)
{
    QSignalSpy sent(handler.get(), &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo);
    // One page request for the general stats sends two messages: the stats with the page size of
    // 23, then the account information for the same character. The second has no page size, and
    // has_entries_per_page() tells that apart from a size of 0.
    handler->requestCharacterInfoPage(31, ECharacterInfoDataType::GENERAL_STATS, 23, 1);
    ASSERT_EQ(sent.count(), 2);
    const auto message
        = [&sent](int i) { return sent.at(i).at(0).value<pp::GameclientMessageOpenCyclopediaCharacterInfo>(); };
    EXPECT_EQ(message(0).data_type(), pp::CHARACTERINFO_DATA_GENERALSTATS);
    EXPECT_EQ(message(0).entries_per_page(), 23u);
    EXPECT_EQ(message(1).data_type(), pp::CHARACTERINFO_DATA_ACCOUNTINFOS);
    EXPECT_EQ(message(1).character_id(), 31u);
    EXPECT_FALSE(message(1).has_entries_per_page());

    // 13 is not an accepted data type here. The exception has to come before anything is sent, so
    // the count stays at 2.
    EXPECT_THROW(handler->requestCharacterInfo(31, static_cast<ECharacterInfoDataType>(13)), std::runtime_error);
    EXPECT_EQ(sent.count(), 2);
}

} // namespace handler
} // namespace quarn::cyclopedia::tests
