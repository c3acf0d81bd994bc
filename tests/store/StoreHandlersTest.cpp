// The store's protocol handler with generated payloads, its game-action handler, the description manager and the
// conversions of open parameters and pictures.
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "game/IGameSession.h"
#include "input/TGameActionRequestTransactionDetailsFromServer.h"
#include "market/TMarketStorage.h"
#include "store/StoreProtocolConversion.h"
#include "store/TGameActionBuyHirelingNameOrSexChange.h"
#include "store/TGameActionOpenStore.h"
#include "store/TQmlStoreOffer.h"
#include "store/TStoreDescriptionManager.h"
#include "store/TStoreGameActionHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

#include "support/TFakeClockService.h"
#include "support/TLogMessageCollector.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::store {
namespace {

namespace pp = protobuf::protocol;

// The object id under which these tests expect the market to count store coins; the fixture puts
// it into the shared id table.
constexpr uint16_t coinId = 22118;

// Joins a real handler to real storages and records what it sends. Tests play the server by
// passing messages straight to the handle methods through the receive helpers, and read the
// answers from the counter and the vectors below.
class StoreHandlers : public ::testing::Test {
protected:
    StoreHandlers()
    {
        // The id table is global to the process. It is saved before the coin id is overwritten and
        // put back in the destructor, so tests that run later in the same program find it as it
        // was.
        savedIds = appearances::specialMeaningAppearanceIds;
        appearances::specialMeaningAppearanceIds.quarnCoinId = coinId;
        // Connections to a lambda without a context object run inside the emitting call, so a test
        // can check the recorded requests right after calling the handler, with no event loop.
        QObject::connect(handler.get(), &TStoreProtocolMessageHandler::sendRequestStoreCategories,
            [this](const pp::GameclientMessageRequestStoreCategories&) { ++categoryRequests; });
        QObject::connect(handler.get(), &TStoreProtocolMessageHandler::sendRequestStoreOffers,
            [this](const pp::GameclientMessageRequestStoreOffers& message) { offerRequests.push_back(message); });
        QObject::connect(handler.get(), &TStoreProtocolMessageHandler::sendTransferCurrency,
            [this](const pp::GameclientMessageTransferCurrency& message) { transfers.push_back(message); });
        QObject::connect(handler.get(), &TStoreProtocolMessageHandler::sendBuyStoreOffer,
            [this](const pp::GameclientMessageBuyStoreOffer& message) { purchases.push_back(message); });
        QObject::connect(handler.get(), &TStoreProtocolMessageHandler::sendGetOfferDescription,
            [this](const pp::GameclientMessageGetOfferDescription& message) {
                descriptionRequests.push_back(message.offer_id());
            });
    }
    ~StoreHandlers() override { appearances::specialMeaningAppearanceIds = savedIds; }

    // Each pair is a category name and its parent's name, with an empty parent for a top-level
    // one. The message is a flat list; nesting is expressed through the parent name alone.
    void receiveCategories(const std::vector<std::pair<std::string, std::string>>& namesAndParents)
    {
        pp::GameserverMessageStoreCategories message;
        for (const auto& [name, parent] : namesAndParents) {
            pp::StoreCategory* category = message.add_categories();
            category->set_name(name);
            category->set_parent_category_name(parent);
        }
        handler->handleStoreCategoriesMessage(message);
    }

    // Adds an offer with one buyable configuration of quantity 1 at price 250. The returned
    // pointer refers into the message, which owns the offer, so a test may adjust it before
    // handling but must not keep it longer than the message.
    static pp::StoreOffer* addOffer(pp::GameserverMessageStoreOffers& message, const std::string& name, TOfferID id)
    {
        pp::StoreOffer* offer = message.add_offers();
        offer->set_name(name);
        // The picture name derives from the offer name, so "Fern Cape" gives "Fern Cape.png" and a
        // test can tell whose picture arrived.
        offer->mutable_visualisation()->set_image_identifier(name + ".png");
        pp::StoreOfferQuantityConfiguration* configuration = offer->add_quantity_configurations();
        configuration->set_store_offer_id(id);
        configuration->set_quantity(1);
        configuration->set_price(250);
        configuration->set_can_be_bought(true);
        return offer;
    }

    // Besides ordinary category names, tests pass "Search" and "Home" here, which the handler
    // treats differently: an empty "Search" leaves stored offers alone, and "Home" is not
    // refreshed after a purchase.
    void receiveOffers(const std::string& category, const std::vector<std::pair<std::string, TOfferID>>& offers)
    {
        pp::GameserverMessageStoreOffers message;
        message.set_category_name(category);
        for (const auto& [name, id] : offers)
            addOffer(message, name, id);
        handler->handleStoreOffersMessage(message);
    }

    void receiveBalance(bool valid, int32_t total, int32_t confirmed)
    {
        pp::GameserverMessageCreditBalance message;
        message.set_balance_valid(valid);
        message.mutable_balance()->set_total_coins(total);
        message.mutable_balance()->set_confirmed_coins(confirmed);
        // A fixed nonzero amount, set for invalid balances too, so a test can see both that it is
        // carried over and that an invalid balance wipes it.
        message.mutable_balance()->set_reserved_coins(7);
        handler->handleCreditBalanceMessage(message);
    }

    void receiveStoreError(pp::EStoreError kind)
    {
        pp::GameserverMessageStoreError message;
        message.set_error_type(kind);
        message.set_text("It did not work out.");
        handler->handleStoreErrorMessage(message);
    }

    static TStoreOpenParameters search(const QString& text)
    {
        TStoreOpenParameters parameters;
        parameters.openType = EStoreOpenType::OfferNameSearch;
        parameters.categoryNameOrSearchText = text;
        return parameters;
    }

    appearances::TSpecialMeaningAppearanceIds savedIds;
    // Storage and market stand before the handler because members are initialised in the order of
    // their declaration and the handler's initialiser passes both on.
    std::shared_ptr<TStoreStorage> storage = std::make_shared<TStoreStorage>();
    std::shared_ptr<market::TMarketStorage> market = std::make_shared<market::TMarketStorage>(nullptr, nullptr);
    std::shared_ptr<TStoreProtocolMessageHandler> handler
        = std::make_shared<TStoreProtocolMessageHandler>(storage, market);
    int categoryRequests = 0;
    std::vector<pp::GameclientMessageRequestStoreOffers> offerRequests;
    std::vector<pp::GameclientMessageTransferCurrency> transfers;
    std::vector<pp::GameclientMessageBuyStoreOffer> purchases;
    std::vector<TOfferID> descriptionRequests;
};

TEST_F(StoreHandlers, OpeningTwiceRequestsTheCategoriesOnlyOnce)
{
    handler->requestStoreCategoriesAndOffers({});
    receiveCategories({ { "Wardrobe", "" } });
    // Both openings ask for offers, which makes two offer requests, but the categories that
    // arrived in between are kept, so the category count stays at 1.
    handler->requestStoreCategoriesAndOffers({});
    EXPECT_EQ(categoryRequests, 1);
    ASSERT_EQ(offerRequests.size(), 2u);
    EXPECT_EQ(offerRequests[1].open_parameters().open_target(), pp::STORE_MAIN_PAGE);
}

TEST_F(StoreHandlers, AnEmptyCategoryListIsAskedForAgain)
{
    handler->requestStoreCategoriesAndOffers({});
    // An answer without categories does not count as loaded. Were it treated as loaded, the second
    // opening would send no category request and the store would stay without categories.
    receiveCategories({});
    handler->requestStoreCategoriesAndOffers({});
    EXPECT_EQ(categoryRequests, 2);
}

TEST_F(StoreHandlers, CategoryOffersArriveWithTheirReasonsAndOpenTheStore)
{
    receiveCategories({ { "Wardrobe", "" }, { "Cloaks", "Wardrobe" } });
    pp::GameserverMessageStoreOffers message;
    message.set_category_name("Cloaks");
    // Configurations refer to reasons by position in this list, so index 0 stands for this text.
    // The line break inside it must survive as part of one reason.
    message.add_disabled_reasons("Too heavy\nfor you");
    pp::StoreOffer* blocked = addOffer(message, "Thistle Cape", 501);
    blocked->mutable_quantity_configurations(0)->set_can_be_bought(false);
    blocked->mutable_quantity_configurations(0)->add_disabled_reason_indexes(0);
    // An index the message does not hold is passed over with one warning.
    blocked->mutable_quantity_configurations(0)->add_disabled_reason_indexes(9);
    // The list has a single entry, so 9 and 12 both lie past its end, yet the two together must
    // log one warning, not two.
    blocked->mutable_quantity_configurations(0)->add_disabled_reason_indexes(12);
    pp::StoreOffer* buyable = addOffer(message, "Fern Cape", 502);
    // This index is valid, but the configuration can be bought, so the handler is expected to drop
    // the reason instead of attaching it.
    buyable->mutable_quantity_configurations(0)->add_disabled_reason_indexes(0);
    QSignalSpy opened(handler.get(), &TStoreProtocolMessageHandler::requestOpenStoreDialog);
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    handler->handleStoreOffersMessage(message);

    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(warnings.messages().size(), 1) << warnings.text().toStdString();
    const TStoreOffer* thistle = storage->findOfferContainingOfferID(501);
    const TStoreOffer* fern = storage->findOfferContainingOfferID(502);
    // Stops the test here if either lookup gave null, since the next lines read through both
    // pointers.
    ASSERT_TRUE(thistle && fern);
    EXPECT_EQ(thistle->quantityConfigurations[0].disabledReasons, std::vector<QString> { "Too heavy\nfor you" });
    EXPECT_TRUE(fern->quantityConfigurations[0].disabledReasons.empty()) << "buyable: no reasons";
    EXPECT_EQ(fern->visualisation.imageIdentifier, "Fern Cape.png");
}

// A highlight only marks: a category or an offer of one the protocol does not declare is kept and marked with none.
TEST_F(StoreHandlers, AnUndeclaredHighlightMarksNothingAndKeepsWhatItCameWith)
{
    pp::GameserverMessageStoreCategories categories;
    // State 9 matches no declared highlight and becomes None, while 2 becomes Sale. Checking for
    // two stored categories shows that the odd state did not cost the category its place.
    for (const auto& [name, state] : { std::pair { "Wardrobe", 9 }, std::pair { "Tonics", 2 } }) {
        pp::StoreCategory* category = categories.add_categories();
        category->set_name(name);
        category->set_highlight_state(static_cast<pp::EStoreOfferState>(state));
    }
    handler->handleStoreCategoriesMessage(categories);
    ASSERT_EQ(storage->getCategories().size(), 2u);
    EXPECT_EQ(storage->getCategories()[0].highlightState, EStoreHighlightState::None);
    EXPECT_EQ(storage->getCategories()[1].highlightState, EStoreHighlightState::Sale);

    pp::GameserverMessageStoreOffers offers;
    offers.set_category_name("Wardrobe");
    addOffer(offers, "Thistle Cape", 501)
        ->mutable_quantity_configurations(0)
        ->set_highlight_state(static_cast<pp::EStoreOfferState>(9));
    addOffer(offers, "Fern Cape", 502)->mutable_quantity_configurations(0)->set_highlight_state(pp::STORE_OFFER_STATE_NEW);
    handler->handleStoreOffersMessage(offers);
    const TStoreOffer* thistle = storage->findOfferContainingOfferID(501);
    const TStoreOffer* fern = storage->findOfferContainingOfferID(502);
    ASSERT_TRUE(thistle && fern);
    EXPECT_EQ(thistle->quantityConfigurations[0].highlightState, EStoreHighlightState::None);
    // The price of 250 set by addOffer shows that the rest of the configuration was still taken
    // over although its highlight was unknown.
    EXPECT_EQ(thistle->quantityConfigurations[0].price, 250u);
    EXPECT_EQ(fern->quantityConfigurations[0].highlightState, EStoreHighlightState::New);
}

TEST_F(StoreHandlers, AnEmptySearchKeepsTheOffersAndStillOpensTheStore)
{
    receiveCategories({ { "Tonics", "" } });
    receiveOffers("Tonics", { { "Brisk Tonic", 11 } });
    // Both spies are created after the "Tonics" offers arrived. Those offers open the store as
    // well, so an earlier spy would count 2 instead of 1.
    QSignalSpy empty(storage.get(), &TStoreStorage::emptySearchResultReceived);
    QSignalSpy opened(handler.get(), &TStoreProtocolMessageHandler::requestOpenStoreDialog);
    receiveOffers("Search", {});
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(opened.count(), 1);
    // Offer 11 came with "Tonics". Finding it still shows that the empty result was signalled
    // without replacing the offers already stored.
    EXPECT_NE(storage->findOfferContainingOfferID(11), nullptr);
}

TEST_F(StoreHandlers, APurchaseErrorInASearchRepeatsTheSearch)
{
    handler->setRefreshAfterPurchase(true);
    // The search has to go through the handler first: the offers message built below names just
    // "Search", so the text "lantern" for the repeat can come from nowhere but this request.
    handler->requestStoreCategoriesAndOffers(search("lantern"));
    receiveOffers("Search", { { "Gleaming Lantern", 21 } });
    // Drops the player's own request, so that the single entry expected below is the repeat caused
    // by the error.
    offerRequests.clear();
    receiveStoreError(pp::STORE_ERROR_PURCHASE_ERROR);
    ASSERT_EQ(offerRequests.size(), 1u);
    EXPECT_EQ(offerRequests[0].open_parameters().search_text(), "lantern");
    EXPECT_EQ(offerRequests[0].open_parameters().deeplink_source(), pp::STORE_DEEPLINK_SOURCE_STORE);
    EXPECT_TRUE(handler->isAutomaticRefresh());
    // The automatic mark stays set after the repeat until the player asks for something again;
    // this new search clears it.
    handler->requestStoreCategoriesAndOffers(search("charm"));
    EXPECT_FALSE(handler->isAutomaticRefresh());
}

TEST_F(StoreHandlers, PurchaseResultsRefreshACategoryButNeitherHomeNorATransfer)
{
    handler->setRefreshAfterPurchase(true);
    receiveCategories({ { "Tonics", "" } });
    // The page last received decides whether a purchase leads to a refresh. With "Home" showing,
    // the success message below sends nothing.
    receiveOffers("Home", { { "Brisk Tonic", 11 } });
    pp::GameserverMessageStoreSuccess success;
    success.set_success_type(pp::STORE_SUCCESS_PURCHASE);
    handler->handleStoreSuccessMessage(success);
    EXPECT_TRUE(offerRequests.empty()) << "home page";

    receiveOffers("Tonics", { { "Brisk Tonic", 11 } });
    // The transfer is tried before the purchase while the request list is still empty, so the one
    // request found at the end can belong to the purchase alone.
    success.set_success_type(pp::STORE_SUCCESS_TRANSFER);
    handler->handleStoreSuccessMessage(success);
    EXPECT_TRUE(offerRequests.empty()) << "a transfer";

    success.set_success_type(pp::STORE_SUCCESS_PURCHASE);
    handler->handleStoreSuccessMessage(success);
    ASSERT_EQ(offerRequests.size(), 1u);
    // This test never requests a category itself, so the handler must have taken "Tonics" from the
    // offers message it received last.
    EXPECT_EQ(offerRequests[0].open_parameters().category_and_filter().category_name(), "Tonics");
}

TEST_F(StoreHandlers, TheBalanceReachesTheMarketAndAnInvalidOneZeroesIt)
{
    QSignalSpy marketCounts(market.get(), &market::TMarketStorage::objectCountsChanged);
    receiveBalance(true, 900, 300);
    // The market gets the 300 confirmed coins and not the total of 900, counted under the coin id
    // the fixture placed in the global table.
    EXPECT_EQ(market->getObjectCount(coinId), 300u);
    EXPECT_EQ(storage->getBalance().reserved, 7);
    // The same amounts again, now marked invalid: they must be ignored, so the market falls from
    // 300 to 0 and even the reserved 7 is gone from the stored balance.
    receiveBalance(false, 900, 300);
    EXPECT_EQ(market->getObjectCount(coinId), 0u);
    const TStoreBalance invalid = storage->getBalance();
    EXPECT_FALSE(invalid.valid);
    EXPECT_EQ(invalid.total + invalid.confirmed + invalid.reserved + invalid.tournament, 0);
    // One change signal for the step to 300 and one for the step back to 0.
    EXPECT_EQ(marketCounts.count(), 2);
}

TEST_F(StoreHandlers, OnlyAWholeNumberOfPacketsWithinTheTransferableCoinsIsSent)
{
    pp::GameserverMessageLoginSuccess login;
    // The packet size comes with the login message, so it has to be handled before a transfer is
    // tried. Here an amount must be a multiple of 25.
    login.set_coin_transfer_packet_size(25);
    handler->handleLoginSuccessMessage(login);
    // Total and confirmed differ on purpose: 125 is a multiple of 25 and below the total of 500,
    // but above the 100 confirmed coins, so its refusal shows which of the two is the limit.
    receiveBalance(true, 500, 100);
    // Beyond the plain limits, 0 and -25 are multiples of 25 and must still be refused. The large
    // amount, 4294967321, would turn into 25 if cut to 32 bits, so it has to be checked at full
    // width before it is converted for the message. A recipient of blanks counts as none.
    const struct {
        QString recipient;
        TStoreCredits amount;
        bool sent;
    } cases[] = {
        { "Mirela Stonebrook", 25, true },
        { "Mirela Stonebrook", 100, true },
        { "Mirela Stonebrook", 24, false },
        { "Mirela Stonebrook", 125, false },
        { "Mirela Stonebrook", 0, false },
        { "Mirela Stonebrook", -1, false },
        { "Mirela Stonebrook", -25, false },
        { "Mirela Stonebrook", (TStoreCredits(1) << 32) + 25, false },
        { "  ", 25, false },
    };
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.amount);
        // Emptied for each case, so that the size check and the first entry below speak of this
        // case alone.
        transfers.clear();
        EXPECT_EQ(handler->transferCoins(testCase.recipient, testCase.amount), testCase.sent);
        ASSERT_EQ(transfers.size(), testCase.sent ? 1u : 0u);
        if (testCase.sent) {
            EXPECT_EQ(transfers[0].amount(), static_cast<uint32_t>(testCase.amount));
        }
    }
}

TEST_F(StoreHandlers, PurchaseKindsFillTheirOwnFields)
{
    handler->buyOffer(1);
    // The last argument is the sex, and 2 arrives in the message as female.
    handler->buyHireling(2, "Tamsin", 2);
    handler->buyTournamentTicket(3, "North", 4, "Harbour");
    ASSERT_EQ(purchases.size(), 3u);
    EXPECT_EQ(purchases[0].offer_type(), pp::REGULAR_OFFER);
    // A regular purchase leaves the name field unset, which the message can tell apart from a name
    // that is set but empty.
    EXPECT_FALSE(purchases[0].has_new_name());
    EXPECT_EQ(purchases[1].hireling_sex(), pp::CREATURE_SEX_FEMALE);
    EXPECT_EQ(purchases[1].new_name(), "Tamsin");
    EXPECT_EQ(purchases[2].vocation(), 4);
    // Vocation 4 was accepted above, while 5 is refused, as is the sex 0 in the next line. Both
    // throw before anything is sent, so the number of purchases stays at 3.
    EXPECT_THROW(handler->buyTournamentTicket(3, "North", 5, "Harbour"), std::runtime_error);
    EXPECT_THROW(handler->buyHireling(2, "Tamsin", 0), std::runtime_error);
    EXPECT_EQ(purchases.size(), 3u);
}

TEST_F(StoreHandlers, ARestrictedTicketOfferAsksForItsChoicesAsRestrictedStoreRegions)
{
    // Collects the choices passed to the dialog. The expectations inside the lambda run only if
    // the signal is emitted, so the later check for exactly one entry is what catches a signal
    // that never comes.
    std::vector<TTournamentInfoTicketConfigurationData> asked;
    QObject::connect(handler.get(), &TStoreProtocolMessageHandler::requestTournamentTicketConfigurationDialog,
        [&asked](TOfferID offer, const QString& character, const TTournamentInfoTicketConfigurationData& choices,
            bool late) {
            EXPECT_EQ(offer, 41u);
            EXPECT_EQ(character, "Odo Marrowfield");
            EXPECT_TRUE(late);
            asked.push_back(choices);
        });
    pp::GameserverMessageRequestPurchaseData message;
    message.set_offer_id(41);
    message.set_offer_type(pp::TOURNAMENT_TICKET);
    auto& ticket = *message.mutable_tournament_ticket_data();
    ticket.set_character_name("Odo Marrowfield");
    ticket.add_regions("Vellan Reach");
    ticket.add_regions("Brindlecoast");
    ticket.add_vocations(pp::VOCATION_DRUID);
    ticket.add_vocations(pp::VOCATION_KNIGHT);
    ticket.add_starting_locations("Aldwater");
    ticket.set_late_registration(true);
    handler->handleRequestPurchaseDataMessage(message);
    ASSERT_EQ(asked.size(), 1u);
    // The regions were added in the other order; as sets they compare regardless of it. Both
    // belong to the restricted regions, and the regular ones must stay empty.
    EXPECT_EQ(asked[0].restrictedRegions, (std::set<QString> { "Brindlecoast", "Vellan Reach" }));
    EXPECT_TRUE(asked[0].regularRegions.empty());
    EXPECT_EQ(asked[0].vocations, (std::set<uint8_t> { 1, 4 }));
    EXPECT_EQ(asked[0].startingLocations, std::set<QString> { "Aldwater" });
}

TEST_F(StoreHandlers, GameActionsOpenTheStoreAndAskForDetails)
{
    TStoreGameActionHandler actions(handler);
    QSignalSpy details(handler.get(), &TStoreProtocolMessageHandler::sendRequestTransactionDetails);
    // This action carries its own open parameters. As no categories were received yet, opening the
    // store through it also sends the one category request checked below.
    actions.handleGameAction(std::make_shared<input::TGameActionBuyHirelingNameOrSexChange>());
    ASSERT_EQ(offerRequests.size(), 1u);
    EXPECT_EQ(categoryRequests, 1) << "categories not loaded yet";
    EXPECT_EQ(offerRequests[0].open_parameters().category_deeplink(), pp::STORE_CATEGORY_DEEPLINK_HOUSE_EXTRA_SERVICES);
    actions.handleGameAction(input::makeOpenStoreGameAction(search("cape")));
    ASSERT_EQ(offerRequests.size(), 2u);
    EXPECT_EQ(offerRequests[1].open_parameters().search_text(), "cape");
    actions.handleGameAction(std::make_shared<input::TGameActionRequestTransactionDetailsFromServer>(77));
    EXPECT_EQ(details.count(), 1);
    // Number 224 lies between the 223 and 225 of the two opening actions. The handler must not
    // take it for either, so the count of offer requests remains 2.
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(224));
    EXPECT_EQ(offerRequests.size(), 2u);
}

// A minimal session whose one purpose is to hand out the fixture's handler, because the
// description manager is given a session and not the handler itself. It shares ownership of the
// handler.
class TDescriptionSession : public game::IGameSession {
public:
    // Parameter and member have the same name. In the initialiser the name inside the parentheses
    // means the parameter, so the member is filled from it and not from itself.
    explicit TDescriptionSession(std::shared_ptr<TStoreProtocolMessageHandler> handler)
        : handler(std::move(handler))
    {
    }
    std::shared_ptr<TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override { return handler; }
    std::shared_ptr<TStoreProtocolMessageHandler> handler;
};

TEST_F(StoreHandlers, ADescriptionIsRequestedOnceUntilItArrivesOrTheStoreCloses)
{
    TStoreDescriptionManager descriptions;
    descriptions.setGameSession(std::make_shared<TDescriptionSession>(handler));
    QSignalSpy loaded(&descriptions, &TStoreDescriptionManager::offerDescriptionLoaded);
    descriptions.requestDescription(31);
    // The first request is still unanswered, so this one must not be sent: the list holds 31 once.
    descriptions.requestDescription(31);
    EXPECT_EQ(descriptionRequests, std::vector<TOfferID> { 31 });

    pp::GameserverMessageOfferDescription message;
    message.set_offer_id(31);
    message.set_description("Keeps the rain out.");
    handler->handleOfferDescriptionMessage(message);
    // A second text for the same offer replaces the first and is announced again, which makes two
    // loaded signals.
    message.set_description("Keeps the rain and snow out.");
    handler->handleOfferDescriptionMessage(message);
    EXPECT_EQ(loaded.count(), 2);
    EXPECT_EQ(descriptions.findDescription(31).value_or(QString()), "Keeps the rain and snow out.");
    descriptions.requestDescription(31);
    EXPECT_EQ(descriptionRequests.size(), 1u) << "already here";

    descriptions.requestDescription(32);
    // At this point 31 has its text and 32 is still waiting. Clearing must forget both states,
    // since a leftover waiting mark would block 32 from being asked for again. The requests
    // therefore run 31, 32, 31, 32.
    descriptions.clearDescriptions();
    descriptions.requestDescription(31);
    descriptions.requestDescription(32);
    EXPECT_EQ(descriptionRequests, (std::vector<TOfferID> { 31, 32, 31, 32 }));
    // Asking again does not bring the old text back; until a new answer arrives there is none.
    EXPECT_FALSE(descriptions.findDescription(31).has_value());
}

TEST_F(StoreHandlers, AnOfferAsksForItsDescriptionOnceAndShowsItEscaped)
{
    auto descriptions = std::make_shared<TStoreDescriptionManager>();
    descriptions->setGameSession(std::make_shared<TDescriptionSession>(handler));
    TStoreOffer record;
    record.name = "Rain cape";
    // One offer sold in two amounts, each with its own id. The description is requested under the
    // first id, 41, alone.
    record.quantityConfigurations.resize(2);
    record.quantityConfigurations[0].offerID = 41;
    record.quantityConfigurations[1].offerID = 42;
    TQmlStoreOffer offer(record, descriptions, std::make_shared<testsupport::TFakeClockService>());
    QSignalSpy changed(&offer, &TQmlStoreOffer::descriptionChanged);
    // Reading the description is what triggers the request. The first read sends it, and the later
    // two show the loading text again without sending another.
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(offer.description(), qtTrId("store_description_loading"));
    EXPECT_EQ(descriptionRequests, std::vector<TOfferID> { 41 });

    pp::GameserverMessageOfferDescription message;
    // Nobody asked for 42, but it is the id of the offer's second amount, so the offer still
    // reports a change.
    message.set_offer_id(42);
    message.set_description("other amount");
    handler->handleOfferDescriptionMessage(message);
    EXPECT_EQ(changed.count(), 1) << "any of its amounts";
    message.set_offer_id(41);
    message.set_description("<b>Dry</b>\nalways");
    handler->handleOfferDescriptionMessage(message);
    EXPECT_EQ(changed.count(), 2);
    // The markup is escaped and the line break becomes a tag. That tag has to be inserted after
    // the escaping, or it would be escaped too and shown as text.
    EXPECT_EQ(offer.description(), "&lt;b&gt;Dry&lt;/b&gt;<br/>always");
    EXPECT_EQ(descriptionRequests.size(), 1u);
}

TEST(StoreProtocolConversion, OpenParametersSurviveTheRoundTrip)
{
    // Each case fills the fields that belong to its own open type and leaves the others at their
    // defaults. The comparison covers the whole set, so a value that strayed into another field on
    // the way would fail.
    std::vector<TStoreOpenParameters> cases(5);
    cases[0].openType = EStoreOpenType::CategoryDeepLink;
    cases[0].categoryDeepLink = 7;
    cases[1].openType = EStoreOpenType::CategoryName;
    cases[1].categoryNameOrSearchText = "Cloaks";
    cases[1].filter = "capes";
    cases[2].openType = EStoreOpenType::OfferDeepLink;
    cases[2].offerDeepLink = 15;
    cases[3].openType = EStoreOpenType::OfferID;
    cases[3].offerID = 4000000001u;
    cases[4].openType = EStoreOpenType::OfferNameSearch;
    cases[4].categoryNameOrSearchText = "lantern";
    for (TStoreOpenParameters& parameters : cases) {
        SCOPED_TRACE(static_cast<int>(parameters.openType));
        // Sort order and source apply to each of the open types, so they get values other than the
        // default; a conversion that lost them would return the default and be noticed.
        parameters.sortOrder = EStoreSortOrder::Name;
        parameters.deepLinkSource = 3;
        EXPECT_EQ(protocol::convertProtocolStoreOpenParameters(protocol::convertClientStoreOpenParameters(parameters)),
            parameters);
    }
    TStoreOpenParameters unknown;
    // OfferNameSearch is 5, so 6 lies just beyond it. Such a type must be refused with an
    // exception instead of being sent as some other target.
    unknown.openType = static_cast<EStoreOpenType>(6);
    EXPECT_THROW(protocol::convertClientStoreOpenParameters(unknown), std::runtime_error);
}

TEST(StoreProtocolConversion, ABothGenderPictureShowsTheSexTheServerNames)
{
    pp::StoreVisualisation record;
    record.set_visualisation_type(pp::STORE_VISUALISATION_BOTH_GENDER_OUTFIT);
    record.mutable_both_gender_outfits()->set_male_outfit_id(610);
    record.mutable_both_gender_outfits()->set_female_outfit_id(611);
    // Both outfit ids are kept whatever is named here; the value just selects which one to show
    // and arrives as 2, the same number buyHireling takes for female.
    record.mutable_both_gender_outfits()->set_gender_to_show(pp::CREATURE_SEX_FEMALE);
    record.mutable_both_gender_outfits()->mutable_colors()->set_legs(12);
    const TStoreVisualisation visualisation = protocol::convertProtocolStoreVisualisation(record);
    EXPECT_EQ(visualisation.type, EStoreVisualisationType::BothGenderOutfits);
    EXPECT_EQ(visualisation.maleAppearanceTypeId, 610);
    EXPECT_EQ(visualisation.femaleAppearanceTypeId, 611);
    EXPECT_EQ(visualisation.sexToShow, 2);
    EXPECT_EQ(visualisation.legsColor, 12);
    // The record sets no addons, yet a picture of this kind is expected to show both.
    EXPECT_TRUE(visualisation.addon1 && visualisation.addon2);
}

} // namespace
} // namespace quarn::store
