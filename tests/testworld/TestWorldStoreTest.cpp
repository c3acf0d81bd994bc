// The store, and the tournament: its tickets, its cycle and its leaderboard.
#include "TestWorldTest.h"

#include "protobuf/server_balances.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_store.pb.h"
#include "protobuf/server_tournament.pb.h"
#include "shared/TextFormatters.h"
#include "support/TFakeClockService.h"
#include "support/peers/PeerServerMessages.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"
#include <QSignalSpy>
#include <set>

namespace quarn::testworld::test {
namespace {

// The store of the world file: the balance at entry, the categories, a category's offers, an offer's description, a
// purchase the coins pay for and one they do not, a transfer of transferable coins and the history of both.
TEST_F(TestWorldDefaultSession, AnswersTheStoreFromItsWorldFileAndSellsWhatTheCoinsPayFor)
{
    // Entry has to finish first. enterWorld reports its own failures as fatal ones, and without
    // this wrapper a failed entry would let the test run on and fail in misleading places.
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const auto entryBalance = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREDITBALANCE);
    ASSERT_TRUE(entryBalance) << log.join('\n').toStdString();
    // These two figures start the arithmetic of the whole test: 1250 coins in all, of which the
    // cloak bought further down takes 750 and leaves 500.
    EXPECT_EQ(payloadOf<GameserverMessageCreditBalance>(client, *entryBalance).balance().total_coins(), 1250);
    EXPECT_EQ(payloadOf<GameserverMessageCreditBalance>(client, *entryBalance).balance().confirmed_coins(), 500);

    using quarn::testsupport::peers::TPeerMessageBytes;
    // The count of messages so far is the index the next one will get, so a wait from here skips
    // everything already received. Without it, the balance that came at entry would pass for the
    // balance after a purchase. The same mark is taken anew before each request below.
    size_t start = client.messages.size();
    client.send(QByteArray(1, '\xFA'));
    const auto categoriesAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STORECATEGORIES, start);
    ASSERT_TRUE(categoriesAt);
    const auto& categories = payloadOf<GameserverMessageStoreCategories>(client, *categoriesAt);
    ASSERT_EQ(categories.categories_size(), 4);
    EXPECT_EQ(categories.categories(1).parent_category_name(), "Wardrobe");
    EXPECT_EQ(categories.categories(2).image_identifiers(0), "category-tonics.png");

    // An offer's deep link (the warding spirit's blessing, 7) opens its category with the offer chosen; a link that no
    // offer has opens the home page.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFB).u8(3).u8(7).u8(0).u8(0));
    const auto linkedAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(linkedAt);
    const auto& linked = payloadOf<GameserverMessageStoreOffers>(client, *linkedAt);
    EXPECT_EQ(linked.category_name(), "Blessings");
    // The link's number (7) and the offer's id (7203) are different numbers: the request carries
    // the first, the answer chooses by the second.
    EXPECT_EQ(linked.preselected_offer_id(), 7203u);
    ASSERT_EQ(linked.offers_size(), 6);
    EXPECT_EQ(linked.offers(2).name(), "Warding Spirit");
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFB).u8(3).u8(12).u8(0).u8(0));
    const auto unlinkedAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(unlinkedAt);
    EXPECT_EQ(payloadOf<GameserverMessageStoreOffers>(client, *unlinkedAt).category_name(), "Home");
    // Presence is asked for, not a value: an unset protobuf number reads as its default, so
    // comparing the id with 0 could not tell "none chosen" from an offer numbered 0.
    EXPECT_FALSE(payloadOf<GameserverMessageStoreOffers>(client, *unlinkedAt).has_preselected_offer_id());

    start = client.messages.size();
    // Here the first byte is 2 and a category name follows, where the link requests above have 3
    // and a number.
    client.send(TPeerMessageBytes(0xFB).u8(2).string("Tonics").string("").u8(0).u8(1));
    const auto offersAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(offersAt);
    const auto& offers = payloadOf<GameserverMessageStoreOffers>(client, *offersAt);
    EXPECT_EQ(offers.category_name(), "Tonics");
    ASSERT_EQ(offers.offers_size(), 2);
    EXPECT_EQ(offers.offers(0).visualisation().image_identifier(), "brisk-tonic.png");
    EXPECT_TRUE(offers.offers(0).quantity_configurations(0).can_be_bought());
    EXPECT_FALSE(offers.offers(1).quantity_configurations(0).can_be_bought());
    // The reasons are one list for the whole answer, and a quantity that cannot be bought points
    // into it by index, as the cloak does further down.
    EXPECT_EQ(offers.disabled_reasons(0), "Only one lantern sprite per character.");

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xE8).u32(7101));
    const auto describedAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_OFFERDESCRIPTION, start);
    ASSERT_TRUE(describedAt);
    EXPECT_EQ(payloadOf<GameserverMessageOfferDescription>(client, *describedAt).offer_id(), 7101u);
    EXPECT_EQ(payloadOf<GameserverMessageOfferDescription>(client, *describedAt).description(),
        "A sharp draught of nettle and mint: you walk faster for an hour.");

    start = client.messages.size();
    // The cloak costs 750 of the 1250 coins. The success and the new balance are both looked for
    // from the same mark, so the test does not depend on which of them the world sends first.
    client.send(TPeerMessageBytes(0xFC).u32(7001).u8(0));
    const auto boughtAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STORESUCCESS, start);
    const auto newBalance = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREDITBALANCE, start);
    ASSERT_TRUE(boughtAt && newBalance);
    EXPECT_EQ(payloadOf<GameserverMessageStoreSuccess>(client, *boughtAt).text(), "You have bought Thistledown Cloak.");
    EXPECT_EQ(payloadOf<GameserverMessageCreditBalance>(client, *newBalance).balance().total_coins(), 500);

    // The 500 coins left pay for the hood (400) but not for another cloak (750): that one is offered disabled.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFB).u8(2).string("Cloaks").string("").u8(0).u8(1));
    const auto cloaksAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(cloaksAt);
    const auto& cloaks = payloadOf<GameserverMessageStoreOffers>(client, *cloaksAt);
    ASSERT_EQ(cloaks.offers_size(), 2);
    EXPECT_EQ(cloaks.offers(0).name(), "Thistledown Cloak");
    EXPECT_FALSE(cloaks.offers(0).quantity_configurations(0).can_be_bought());
    // The count is a fatal check because the next line reads the first index: reading past the end
    // of a repeated field is undefined.
    ASSERT_EQ(cloaks.offers(0).quantity_configurations(0).disabled_reason_indexes_size(), 1);
    EXPECT_EQ(cloaks.disabled_reasons(int(cloaks.offers(0).quantity_configurations(0).disabled_reason_indexes(0))),
        "You do not have enough coins.");
    // The hood in the same answer stays open, so the world weighs each price against the balance:
    // 400 is within the 500 left, 750 is not.
    EXPECT_TRUE(cloaks.offers(1).quantity_configurations(0).can_be_bought());

    // The parent category lists the offers of its subcategory.
    start = client.messages.size();
    // The cloaks asked for above are this category's too. The answer must carry the name that was
    // asked for, the parent's, along with the two offers.
    client.send(TPeerMessageBytes(0xFB).u8(2).string("Wardrobe").string("").u8(0).u8(1));
    const auto wardrobeAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREOFFERS, start);
    ASSERT_TRUE(wardrobeAt);
    const auto& wardrobe = payloadOf<GameserverMessageStoreOffers>(client, *wardrobeAt);
    EXPECT_EQ(wardrobe.category_name(), "Wardrobe");
    ASSERT_EQ(wardrobe.offers_size(), 2);
    EXPECT_EQ(wardrobe.offers(1).name(), "Fernweave Hood");

    start = client.messages.size();
    // The same bytes that bought the cloak before: with 500 coins left against a price of 750, the
    // purchase now has to be refused by the world itself, whatever the disabled offer told the
    // client.
    client.send(TPeerMessageBytes(0xFC).u32(7001).u8(0));
    const auto refusedAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STOREERROR, start);
    ASSERT_TRUE(refusedAt);
    EXPECT_EQ(payloadOf<GameserverMessageStoreError>(client, *refusedAt).error_type(), STORE_ERROR_PURCHASE_FAILED);

    start = client.messages.size();
    // The transfer comes after the purchase on purpose of the history below, which is checked for
    // its order.
    client.send(TPeerMessageBytes(0xEF).string("Orla Fenwright").u32(100));
    const auto transferredAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_STORESUCCESS, start);
    ASSERT_TRUE(transferredAt);
    EXPECT_EQ(payloadOf<GameserverMessageStoreSuccess>(client, *transferredAt).success_type(), STORE_SUCCESS_TRANSFER);

    start = client.messages.size();
    client.send(TPeerMessageBytes(0xFD).u8(10));
    const auto historyAt = client.waitFor(GAMESERVER_MESSAGE_TYPE_TRANSACTIONHISTORY, start);
    ASSERT_TRUE(historyAt);
    const auto& history = payloadOf<GameserverMessageTransactionHistory>(client, *historyAt);
    // Three bookings were tried and two went through. A count of 2 therefore also says that the
    // refused second cloak left no entry.
    ASSERT_EQ(history.entries_size(), 2);
    EXPECT_EQ(history.entries(0).balance_change(), -100) << "the newest first";
    EXPECT_EQ(history.entries(1).description(), "Thistledown Cloak");
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    // QStringList::contains compares whole lines, so each text must match a logged line exactly,
    // numbers and names included. The purchase was sent twice, but one matching line is enough
    // here.
    for (const char* line : { "store categories", "store offer link 7", "store opened by link 3 (12)",
             "store offers of Tonics", "store description of 7101",
             "store buy 7001 kind 0", "store transfer 100 to Orla Fenwright", "store history" })
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.join('\n').toStdString();
}

// Runs a tournament world with a single voucher and takes it through its ticket and reward
// requests. The client sends raw requests, the world's answers are handed to the real protocol
// handler, and the checks read the storage that the handler fills, so both the world's bytes and
// the client's reading of them are covered. The steps build on one another: the ticket, the
// voucher balance and the claimed items carry over from one request to the next.
TEST(TestWorldDescription, ATournamentWorldSellsTheTicketForAVoucherThenConfiguresItAndHandsOutClaimedItems)
{
    // The tournament is patched into the text of the world file in memory, so the file on disk
    // stays as it is. One voucher is just enough for one ticket, which lets the steps below see
    // the balance go from 1 to 0.
    const QByteArray tournamentWorld
        = readSourceFile("tools/testworld/world.json")
              .replace(R"("worldType": 1,)", R"("worldType": 1, "tournament": { "type": 1, "vouchers": 1 },)");
    TTestWorldServer server(TTestWorldDescription::fromJson(tournamentWorld));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
    client.send(QByteArray(1, '\x0F'));
    // The exchanges begin once the player's basic data has come. Other messages of the entry may
    // still follow, which is why the waits below have to sort the balances.
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    auto clock = std::make_shared<quarn::testsupport::TFakeClockService>();
    // Shared with the handler: the handler writes what the messages tell, the test reads it back
    // from this same object.
    auto information = std::make_shared<quarn::tournament::TTournamentInformationStorage>(clock);
    quarn::tournament::TTournamentProtocolMessageHandler handler(information,
        std::make_shared<quarn::tournament::TTournamentLeaderboardStorage>(),
        std::make_shared<quarn::tournament::TTournamentLeaderboardWidgetStorage>());
    // Sends a request and hands every tournament information and balance message up to its last answer (for a
    // balance: the vouchers', not one of those the world sends after the entry) to the real handler.
    const auto exchange = [&](const QByteArray& request, EGameserverMessageType lastAnswer) {
        // Taken before the request is sent, so that an answer cannot slip in ahead of the mark.
        const size_t start = client.messages.size();
        client.send(request);
        auto last = client.waitFor(lastAnswer, start);
        // A balance of another resource is passed over by searching again from the message after
        // it. If the messages since the mark are another balance, the tournament information and
        // the vouchers' balance, the first wait stops at the first, the second at the third, and
        // all three are then in the range handed on.
        while (last && lastAnswer == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE
            && payloadOf<GameserverMessageResourceBalance>(client, *last).resource_type()
                != RESOURCE_TOURNAMENT_TICKET_VOUCHERS)
            last = client.waitFor(lastAnswer, *last + 1);
        // The messages go to the handler in the order received, the last answer included. When the
        // wait ran out, last is empty: nothing is handed on and the caller gets false. What
        // arrives after the last answer is not handed on by this call.
        for (size_t index = start; last && index <= *last; ++index) {
            const auto type = client.messages[index]->message_type();
            if (type == GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION)
                handler.handleTournamentInformationMessage(
                    payloadOf<GameserverMessageTournamentInformation>(client, index));
            if (type == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE)
                handler.handleResourceBalanceMessage(payloadOf<GameserverMessageResourceBalance>(client, index));
            if (type == GAMESERVER_MESSAGE_TYPE_MESSAGE)
                handler.handleMessageMessage(payloadOf<GameserverMessageMessage>(client, index));
        }
        return last.has_value();
    };
    // A spy records signals from its creation on, so it has to exist before the first request that
    // might show a message.
    QSignalSpy told(&handler, &quarn::tournament::TTournamentProtocolMessageHandler::requestShowTournamentMessage);
    using quarn::testsupport::peers::TPeerMessageBytes;
    // Builds a ticket request: the action, then the region, vocation and starting location chosen.
    // In the steps below action 1 buys the ticket and action 3 changes the choice of one already
    // held.
    const auto ticketAction = [](uint8_t action, const char* region, uint8_t vocation, const char* location) {
        return TPeerMessageBytes(0xC8).u8(action).string(region).u8(vocation).string(location);
    };
    using quarn::tournament::ETournamentPossibleTicketAction;
    using quarn::tournament::ETournamentTicketPurchaseState;

    // The vouchers are the account's balance of resource 40 too.
    ASSERT_TRUE(exchange(TPeerMessageBytes(0xED).u8(40), GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE));
    // The starting point of the steps: the one voucher set in the patched world, not yet spent.
    EXPECT_EQ(information->getTicketVoucherBalance(), 1);

    // No ticket to configure yet; a voucher pays for one, which may then be configured but not bought again.
    const struct {
        // The rows run in order against one world, so each expects what the earlier ones left. The
        // first is refused for want of a ticket and costs nothing; the second spends the voucher
        // and stores its choice; the third is refused, so the region and vocation stay those of
        // the second; the fourth replaces them without touching the balance.
        QByteArray request;
        ETournamentTicketPurchaseState state;
        int vouchers;
        QString region;
        uint8_t vocation;
    } steps[] {
        { ticketAction(3, "Cindervale", 4, "Hollowmere"),
            ETournamentTicketPurchaseState::TournamentTicketPurchaseStateNoTicket, 1, "", 0 },
        { ticketAction(1, "Mirefold Marches", 2, "Brackwater Ford"),
            ETournamentTicketPurchaseState::TournamentTicketPurchaseStateRegularPurchased, 0, "Mirefold Marches", 2 },
        { ticketAction(0, "Cindervale", 1, "Hollowmere"),
            ETournamentTicketPurchaseState::TournamentTicketPurchaseStateRegularPurchased, 0, "Mirefold Marches", 2 },
        { ticketAction(3, "Cindervale", 4, "Hollowmere"),
            ETournamentTicketPurchaseState::TournamentTicketPurchaseStateRegularPurchased, 0, "Cindervale", 4 },
    };
    for (const auto& step : steps) {
        // Names the failing step by its request bytes in hex, as the checks in the loop are the
        // same for every step.
        SCOPED_TRACE(step.request.toHex().toStdString());
        // A refused action has to be answered with the vouchers' balance too, or the first and
        // third steps would stop the test here. Waiting for that balance also means that the
        // information sent before it has reached the storage.
        ASSERT_TRUE(exchange(step.request, GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE)) << log.join('\n').toStdString();
        const auto purchase = information->getPurchaseData();
        ASSERT_TRUE(purchase);
        EXPECT_EQ(purchase->ticketPurchaseState, step.state);
        // The possible action follows from the state: without a ticket one can be bought, with one
        // it can be configured. Deriving it here spares the table a column that could contradict
        // the state.
        EXPECT_EQ(purchase->possibleTicketAction,
            step.state == ETournamentTicketPurchaseState::TournamentTicketPurchaseStateNoTicket
                ? ETournamentPossibleTicketAction::TournamentPossibleTicketActionCanBuyAndConfigureTicket
                : ETournamentPossibleTicketAction::TournamentPossibleTicketActionCanConfigureTicket);
        EXPECT_EQ(information->getTicketVoucherBalance(), step.vouchers);
        const auto choice = information->getTicketConfigurationData();
        // The storage may hold no choice as yet, so a default region and vocation 0 take its place
        // instead of reading an absent value.
        EXPECT_EQ(choice ? choice->currentRegion : QString(), step.region);
        EXPECT_EQ(choice ? choice->currentVocation : 0, step.vocation);
    }
    // filter matches part of a line, whatever the rest of it says. The two refusals are the first
    // and the third step.
    EXPECT_EQ(log.filter("tournament ticket action refused").size(), 2) << log.join('\n').toStdString();

    // A claimed item joins the claimed ones, and the player is told where it went; an item claimed twice is refused.
    ASSERT_TRUE(exchange(TPeerMessageBytes(0xC3).u8(2), GAMESERVER_MESSAGE_TYPE_MESSAGE));
    // The spy has been counting since before the ticket steps, so exactly one also means that none
    // of them showed the player a message.
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), "Your backpack has been sent to your inbox.");
    ASSERT_TRUE(exchange(TPeerMessageBytes(0xC3).u8(2), GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION));
    const auto regular = information->getRegularCharacterData();
    ASSERT_TRUE(regular);
    std::vector<uint8_t> unclaimed;
    for (const auto& item : regular->unclaimedItems)
        unclaimed.push_back(item.itemId);
    // Item 2 has left the list, and the items before and after it remain in their order.
    EXPECT_EQ(unclaimed, (std::vector<uint8_t> { 1, 255 }));
    // Read after the second claim of item 2: had that one been carried out as well, a third entry
    // would stand here. The size is checked first because the next line reads the second entry.
    ASSERT_EQ(regular->claimedItems.size(), 2u);
    EXPECT_EQ(std::make_pair(regular->claimedItems[1].appearanceTypeId, regular->claimedItems[1].amount),
        std::make_pair(uint16_t { 2854 }, 1u));
    // Both lines are needed: the same request has to be logged once as claimed and once as
    // refused.
    EXPECT_TRUE(log.contains("tournament reward 2 claimed") && log.contains("tournament reward 2 refused"))
        << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// Compares two worlds made from the same file. The regular one is asked for the tournament and its
// ranking and must give both without the player in them; the one patched to be a tournament world
// must add the player's character, the vouchers and the player's row. Its answers go through the
// real handler into the real storages, which the later parts share, and the leaderboard is then
// asked by page, by name, by own place and by widget subscription.
TEST(TestWorldDescription, ATournamentWorldRunsACycleWithATwentyRowLeaderboardAndARegularWorldTellsOfTheCycle)
{
    const QByteArray defaultWorld = readSourceFile("tools/testworld/world.json");
    // replace edits the array it is called on, so it works on a copy: the unpatched text is still
    // needed for the regular world below.
    const QByteArray tournamentWorld
        = QByteArray(defaultWorld)
              .replace(R"("worldType": 1,)", R"("worldType": 1, "tournament": { "type": 2, "vouchers": 3 },)");
    // replace leaves the text as it was when it does not find the pattern. This stops the test
    // then, before a regular world is taken for the tournament world.
    ASSERT_NE(tournamentWorld, defaultWorld);
    using quarn::testsupport::peers::TPeerMessageBytes;
    const QByteArray informationRequest(1, '\xC4');
    // The first byte after the opcode tells the kind of request: 0 for a page here, and further
    // down 1 for a search by name and 2 for the player's own place. The 20 at the end is the
    // number of rows wanted.
    const QByteArray pageRequest = TPeerMessageBytes(0xC7).u8(0).string("Lanternfall").u16(1).u8(20);

    // The default world stays no tournament world, as its login says; it tells of the tournament that its tickets
    // are for, and its account has no tournament character.
    {
        // The block ends this server and its client before the tournament world is started, so the
        // two sessions never run side by side and their logs stay apart.
        TTestWorldServer server(TTestWorldDescription::fromJson(defaultWorld));
        QStringList log;
        QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
        // The login's success is the first message of the session, hence index 0. Type 0 marks a
        // regular world; the patched one must say 2 at the same place.
        EXPECT_EQ(payloadOf<GameserverMessageLoginSuccess>(client, 0).tournament_world_type(), 0);
        auto information = std::make_shared<quarn::tournament::TTournamentInformationStorage>(
            std::make_shared<quarn::testsupport::TFakeClockService>());
        quarn::tournament::TTournamentProtocolMessageHandler handler(information,
            std::make_shared<quarn::tournament::TTournamentLeaderboardStorage>(),
            std::make_shared<quarn::tournament::TTournamentLeaderboardWidgetStorage>());
        const size_t from = client.messages.size();
        client.send(informationRequest);
        // The balance serves as the sign that the answer is complete: the loop below hands on what
        // has arrived by then, so the information must have come before it.
        ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, from)) << log.join('\n').toStdString();
        for (size_t index = from; index < client.messages.size(); ++index)
            if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION)
                handler.handleTournamentInformationMessage(
                    payloadOf<GameserverMessageTournamentInformation>(client, index));
        EXPECT_TRUE(log.contains("tournament information request")) << log.join('\n').toStdString();
        ASSERT_TRUE(information->getPhaseData());
        EXPECT_EQ(information->getPhaseData()->currentTournamentPhase,
            quarn::tournament::ETournamentPhase::TournamentPhaseRunning);
        EXPECT_TRUE(information->getPurchaseData());
        EXPECT_TRUE(information->getConfigurationData());
        EXPECT_TRUE(information->getTicketConfigurationData());
        // Here the two worlds part: the phase, prices, configuration and choices are told in both,
        // a character of the account in the tournament world alone.
        EXPECT_FALSE(information->getRegularCharacterData());
        EXPECT_FALSE(information->getRestrictedCharacterData());
        // Nor is the player in the ranking, which has its twenty rows all the same.
        const auto* page = answerTo<GameserverMessageTournamentLeaderboard>(
            client, pageRequest, GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD);
        ASSERT_NE(page, nullptr) << log.join('\n').toStdString();
        // The row count is checked along with the names, since an empty page would pass the loop
        // below without comparing anything.
        EXPECT_EQ(page->entries_size(), 20);
        for (const auto& row : page->entries())
            EXPECT_NE(row.name(), "Tamsin Oakhollow") << "rank " << row.rank();
        EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    }

    TTestWorldServer server(TTestWorldDescription::fromJson(tournamentWorld));
    QStringList log;
    QObject::connect(&server, &TTestWorldServer::logged, [&log](const QString& line) { log.append(line); });
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
    EXPECT_EQ(payloadOf<GameserverMessageLoginSuccess>(client, 0).tournament_world_type(), 2);
    client.send(QByteArray(1, '\x0F'));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));

    // The answers reach the real tournament storages.
    auto clock = std::make_shared<quarn::testsupport::TFakeClockService>();
    // Held by the test as well as by the handler, and passed on to the widget's handler near the
    // end.
    auto information = std::make_shared<quarn::tournament::TTournamentInformationStorage>(clock);
    auto leaderboard = std::make_shared<quarn::tournament::TTournamentLeaderboardStorage>();
    quarn::tournament::TTournamentProtocolMessageHandler handler(
        information, leaderboard, std::make_shared<quarn::tournament::TTournamentLeaderboardWidgetStorage>());
    // The check below captures this variable by reference and counts from wherever it stands, so
    // it must not be called again once the mark is moved for the next request.
    size_t start = client.messages.size();
    client.send(informationRequest);
    // Five parts of the information and the voucher balance, among whatever else the world sends meanwhile.
    const auto answered = [&] {
        // Both results start afresh on every call. The check is polled while messages come in, and
        // a count kept between calls would take the same message for several parts.
        int parts = 0;
        bool vouchers = false;
        for (size_t index = start; index < client.messages.size(); ++index) {
            const auto type = client.messages[index]->message_type();
            parts += type == GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION ? 1 : 0;
            vouchers = vouchers
                || (type == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE
                    && payloadOf<GameserverMessageResourceBalance>(client, index).resource_type()
                        == RESOURCE_TOURNAMENT_TICKET_VOUCHERS);
        }
        // Exactly five: with a sixth part the condition would never hold, and the wait would run
        // out.
        return parts == 5 && vouchers;
    };
    ASSERT_TRUE(waitUntil(answered, 5000)) << log.join('\n').toStdString();
    // Balances of other resources are handed over here too, so the voucher count of 3 checked
    // below also depends on the handler keeping them apart.
    for (size_t index = start; index < client.messages.size(); ++index) {
        if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION)
            handler.handleTournamentInformationMessage(
                payloadOf<GameserverMessageTournamentInformation>(client, index));
        if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE)
            handler.handleResourceBalanceMessage(payloadOf<GameserverMessageResourceBalance>(client, index));
    }
    ASSERT_TRUE(information->getPhaseData());
    EXPECT_EQ(information->getPhaseData()->currentTournamentPhase,
        quarn::tournament::ETournamentPhase::TournamentPhaseRunning);
    ASSERT_TRUE(information->getPurchaseData());
    EXPECT_TRUE(information->getPurchaseData()->restrictedTicketCoinPriceAvailable);
    ASSERT_TRUE(information->getConfigurationData());
    EXPECT_TRUE(information->getConfigurationData()->sharedExperienceActive);
    // The number patched into the world, not the 1 of the test above.
    EXPECT_EQ(information->getTicketVoucherBalance(), 3);
    const auto choices = information->getTicketConfigurationData();
    ASSERT_TRUE(choices);
    // Sets are compared, so the order in which the world lists the regions does not matter. The
    // parentheses are needed because the preprocessor would split the macro's arguments at the
    // comma inside the braces; the single region of the next line needs none.
    EXPECT_EQ(choices->regularRegions, (std::set<QString> { "Cindervale", "Mirefold Marches" }));
    EXPECT_EQ(choices->restrictedRegions, std::set<QString> { "Glimmerstrand" });
    EXPECT_EQ(choices->vocations, (std::set<uint8_t> { 1, 2, 3, 4 }));
    EXPECT_EQ(choices->startingLocations, (std::set<QString> { "Brackwater Ford", "Hollowmere" }));
    // A choice is already there although this session has sent no ticket action yet.
    EXPECT_EQ(choices->currentRegion, "Cindervale");
    EXPECT_EQ(choices->currentVocation, 3);
    EXPECT_EQ(choices->currentStartingLocation, "Hollowmere");
    // The account's regular tournament character with its reward items; no restricted-store character.
    EXPECT_FALSE(information->getRestrictedCharacterData());
    const auto regular = information->getRegularCharacterData();
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->name, "Tamsin Oakhollow");
    EXPECT_EQ(regular->highestRank, 42u);
    EXPECT_EQ(regular->highestRankDetail, "of 1,204");
    // 50 hours and 20 minutes: 180000 + 1200 = 181200 seconds.
    EXPECT_EQ(regular->totalPlaytimeSeconds, 50u * 3600 + 20 * 60);
    // The expected values carry explicit types because make_tuple takes each element's type from
    // its argument; bare literals would make them int and compare values of different types.
    EXPECT_EQ(std::make_tuple(regular->outfitTypeId, regular->headColor, regular->detailColor, regular->secondAddon),
        std::make_tuple(uint16_t { 128 }, uint8_t { 12 }, uint8_t { 78 }, true));
    ASSERT_EQ(regular->unclaimedItems.size(), 3u);
    // The item's id, by which it is claimed, is not the id of its appearance: 255 here against
    // 3300 on the next line.
    EXPECT_EQ(regular->unclaimedItems[2].itemId, 255u);
    EXPECT_EQ(regular->unclaimedItems[2].appearanceTypeId, 3300);
    ASSERT_EQ(regular->claimedItems.size(), 1u);
    EXPECT_EQ(regular->claimedItems[0].amount, 4u);

    start = client.messages.size();
    client.send(pageRequest);
    const auto page = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
    ASSERT_TRUE(page);
    handler.handleTournamentLeaderboardMessage(payloadOf<GameserverMessageTournamentLeaderboard>(client, *page));
    const auto& rows = leaderboard->getEntries();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(leaderboard->getSelectedWorld(), "Lanternfall");
    // A page asked for by number marks no row, not even when the player is on it, as at index 6
    // below. The request for the player's own place further down is what marks it.
    EXPECT_EQ(leaderboard->getSelectedIndex(), -1);
    EXPECT_EQ(rows[0].tournamentCoins, 2000);
    EXPECT_EQ(rows[0].rewardItemId, 300);
    // The coins fall with the rank: 2000 for the first, 1000 for the fifth, 250 for the twentieth.
    EXPECT_EQ(rows[4].tournamentCoins, 1000);
    EXPECT_EQ(rows[19].tournamentCoins, 250);
    EXPECT_EQ(rows[6].characterName, "Tamsin Oakhollow");
    EXPECT_EQ(rows[6].vocation, ::shared::getVocationDisplayName(false, 1)) << "the player's own row: a knight";
    // Starts at the second row, as each is compared with the one before it. The comparison is
    // strict, so two equal scores would fail.
    for (size_t index = 1; index < rows.size(); ++index)
        EXPECT_LT(rows[index].score, rows[index - 1].score);

    // The player's own place marks the player's row; a search for nobody finds nothing.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xC7).u8(2).u8(20));
    const auto ownPlace = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
    ASSERT_TRUE(ownPlace);
    // The index counts from 0 within the rows sent: 6 is the seventh row, the one that bore the
    // player's name on the page.
    EXPECT_EQ(payloadOf<GameserverMessageTournamentLeaderboard>(client, *ownPlace).selected_index(), 6);
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xC7).u8(1).string("Nobody Atall").string("Lanternfall").u8(20));
    const auto nobody = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
    ASSERT_TRUE(nobody);
    // A search without a result is still answered by a leaderboard message, with the outcome in
    // its error code, so the client is not left waiting.
    EXPECT_EQ(payloadOf<GameserverMessageTournamentLeaderboard>(client, *nobody).error_code(),
        TOURNAMENT_LEADERBOARD_NAME_SEARCH_RETURNED_NO_RESULT);
    client.send(TPeerMessageBytes(0xC8).u8(1).string("Cindervale").u8(4).string("Brackwater Ford"));
    // What is checked here is the world's log and not an answer, so it is polled until the world
    // has read the request.
    EXPECT_TRUE(waitUntil(
        [&] {
            return log.contains(
                R"(tournament ticket action 1: region "Cindervale", vocation 4, starting location "Brackwater Ford")");
        },
        5000))
        << log.join('\n').toStdString();

    // Each widget subscription is answered with the rows of its range, which reach the widget's storage; ending one
    // is only noted.
    auto widgetRows = std::make_shared<quarn::tournament::TTournamentLeaderboardWidgetStorage>();
    // A second handler with an empty widget storage: the rows found in it can have come from the
    // subscriptions below and from nothing before them.
    quarn::tournament::TTournamentProtocolMessageHandler widgetHandler(information, leaderboard, widgetRows);
    const struct {
        // Kind 1 covers the ranks 5 to 9, kind 2 the ranks 1 to 10. The player, seventh in the
        // ranking, is in both.
        uint8_t kind;
        uint32_t firstRank;
        size_t rows;
    } ranges[] { { 1, 5, 5 }, { 2, 1, 10 } };
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.kind);
        start = client.messages.size();
        client.send(TPeerMessageBytes(0xC6).boolean(true).u8(range.kind));
        const auto subscribed = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
        ASSERT_TRUE(subscribed);
        EXPECT_TRUE(log.contains(QString("tournament subscription %1: on").arg(range.kind)));
        widgetHandler.handleTournamentLeaderboardMessage(
            payloadOf<GameserverMessageTournamentLeaderboard>(client, *subscribed));
        const auto& shown = widgetRows->getEntries();
        // The same storage takes both answers, so the second size of 10 also shows that new rows
        // replace the old: added to the first five they would make 15.
        ASSERT_EQ(shown.size(), range.rows);
        for (size_t row = 0; row < shown.size(); ++row)
            EXPECT_EQ(shown[row].rank, range.firstRank + row);
        // The dialog's page gave the first rank 2000 coins, so the 0 comes from the kind of
        // message and not from the ranking.
        EXPECT_EQ(shown[0].tournamentCoins, 0) << "the widget's rows carry no rewards";
    }
    // The storage still holds the last range, the ranks 1 to 10, where index 6 is rank 7. With the
    // ranges in the other order there would be five rows and no such index.
    EXPECT_EQ(widgetRows->getEntries()[6].characterName, "Tamsin Oakhollow") << "the player's own row";
    // Taken before the subscription is ended, not after: an answer to that request would then be
    // the first leaderboard message found, and its kind would not be the dialog's.
    start = client.messages.size();
    client.send(TPeerMessageBytes(0xC6).boolean(false).u8(2));
    // The page asked for next is the first leaderboard message after it.
    client.send(pageRequest);
    const auto afterEnd = client.waitFor(GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD, start);
    ASSERT_TRUE(afterEnd);
    EXPECT_EQ(payloadOf<GameserverMessageTournamentLeaderboard>(client, *afterEnd).leaderboard_kind(),
        LEADERBOARD_DIALOG);
    EXPECT_TRUE(log.contains("tournament subscription 2: off"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

} // namespace
} // namespace quarn::testworld::test
