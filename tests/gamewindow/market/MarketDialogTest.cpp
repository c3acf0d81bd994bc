// The market dialog with its real QML against a session's market storage and protocol handler: the category and
// name filters with the classification drop-downs, item selection and its browse request, the offer rows with
// their texts, limits and lifetime, the offer requests, the price texts, closing and the links to the store.
#include "gamewindow/market/TDisplayMarketOffer.h"
#include "gamewindow/market/TMarketController.h"

#include "../DialogTestSupport.h"
#include "MarketTestSupport.h"

#include "appearances/EObjectCategory.h"
#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearancesManager.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "store/TGameActionOpenStore.h"
#include "store/TStoreStorage.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"

#include <QJSValue>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace quarn::market::dialogtests {
namespace {

namespace pp = protobuf::protocol;
using namespace markettest;

// Sell statistics of `transactions` over `days` trading days around an average of `average`.
TMarketTransactionStatistics sellSide(uint32_t transactions, size_t days, uint64_t average)
{
    // The average is not stored but follows from the total and the count: an average of 100 over
    // 20 transactions is stored as a total of 2,000. The result serves as buy statistics too,
    // where a test needs them.
    TMarketTransactionStatistics statistics;
    statistics.transactionCount = transactions;
    statistics.totalPrice = average * transactions;
    // There are seven day slots, so `days` must not exceed 7. A day counts as traded by its single
    // transaction, and the days' counts need not add up to `transactions`.
    statistics.days.resize(7);
    for (size_t day = 0; day < days; ++day)
        statistics.days[day].transactionCount = 1;
    return statistics;
}

// The first (longest) variant of a display-variants text.
QString firstVariant(const QString& variants)
{
    // The variants are separated by the character 0x9C. Splitting an empty text still gives one
    // empty entry, so front() is valid for it too.
    return variants.split(QChar(0x9C)).front();
}

class MarketDialog : public ::testing::Test {
protected:
    MarketDialog()
    {
        // The controller is already built at this point, but its document is created on opening,
        // so registering here comes before the first open().
        client::registerQmlComponentTypes();
        window.resize(1000, 700);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        QObject::connect(&market, &TMarketController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        // The handler's send signals are where messages leave the client. Recording them lets the
        // tests inspect the protobuf messages without a connection.
        QObject::connect(session->handler.get(), &TMarketProtocolMessageHandler::sendMarketBrowse,
            [this](const pp::GameclientMessageMarketBrowse& message) { browses.push_back(message); });
        QObject::connect(session->handler.get(), &TMarketProtocolMessageHandler::sendMarketCreate,
            [this](const pp::GameclientMessageMarketCreate& message) { creates.push_back(message); });
        QObject::connect(session->handler.get(), &TMarketProtocolMessageHandler::sendMarketAccept,
            [this](const pp::GameclientMessageMarketAccept& message) { accepts.push_back(message); });
        QObject::connect(session->handler.get(), &TMarketProtocolMessageHandler::sendMarketCancel,
            [this](const pp::GameclientMessageMarketCancel& message) { cancels.push_back(message); });
        QObject::connect(session->handler.get(), &TMarketProtocolMessageHandler::sendMarketLeave,
            [this](const pp::GameclientMessageMarketLeave&) { ++leaves; });
        // Comes last, so that whatever the controller publishes or sends while taking the session
        // is recorded as well.
        market.setGameSession(session);
    }

    QQuickItem* open()
    {
        // Opens the dialog the way the session does, through the handler's signal. The connection
        // is direct, so the item exists when emit returns, and a null result means that opening
        // failed.
        emit session->handler->requestOpenMarketDialog();
        return market.getQmlItem();
    }
    void selectCategory(EObjectCategory category)
    {
        market.onMarketCategorySelected(static_cast<int>(category), false, false, false, false, false);
    }
    // The rows of a list property of the document (a JavaScript array once QML holds it).
    QList<QObject*> shown(const char* property) const
    {
        QVariant value = market.getQmlItem()->property(property);
        // A list that went through JavaScript has to be unwrapped first. It then arrives either as
        // the object list itself or as a list of variants, and the two branches below handle one
        // form each.
        if (value.userType() == qMetaTypeId<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        if (value.userType() == qMetaTypeId<QList<QObject*>>())
            return value.value<QList<QObject*>>();
        QList<QObject*> objects;
        // An entry that is no object becomes null instead of being skipped, so the positions and
        // the size stay those of the document's list.
        for (const QVariant& entry : value.toList())
            objects.append(entry.value<QObject*>());
        return objects;
    }
    TDisplayMarketOffer* shownOffer(const char* property, int index) const
    {
        // An index past the end gives null and not a crash here, but the caller must check the
        // size or the pointer before using the row.
        return qobject_cast<TDisplayMarketOffer*>(shown(property).value(index));
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TMarketSession> session = std::make_shared<TMarketSession>();
    // Declared after the options, the engine, the window and the session, so it is destroyed while
    // they all still exist.
    TMarketController market { options, &engine, window.contentItem() };
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::vector<pp::GameclientMessageMarketBrowse> browses;
    std::vector<pp::GameclientMessageMarketCreate> creates;
    std::vector<pp::GameclientMessageMarketAccept> accepts;
    std::vector<pp::GameclientMessageMarketCancel> cancels;
    int leaves = 0;
};

TEST_F(MarketDialog, OpensWithItsViewsAndAnEmptyItemListUntilACategoryIsChosen)
{
    QQuickItem* dialog = open();
    // The search for the views walks down from this item, so the test cannot go on without it.
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    for (const char* name : { "marketCategorySelection", "marketOffersView", "marketDetailsView", "marketHistoryView",
             "marketOwnOffersView" })
        EXPECT_EQ(dialogtest::findItems(dialog, name).size(), 1) << name;
    EXPECT_EQ(market.itemList().rowCount(), 0);

    // The session's appearances hold exactly one type in this category, the slate helmet.
    selectCategory(EObjectCategory::CATEGORY_HELMETS_AND_HATS);
    ASSERT_EQ(market.itemList().rowCount(), 1);
    EXPECT_EQ(market.selectedCategoryName(), qtTrId("market_category_helmets"));
}

TEST_F(MarketDialog, ShowsTheTransferableCoinsOfTheBalanceHelper)
{
    // Local to the test and therefore destroyed before the fixture's engine, which only holds a
    // pointer to it. The name has to be in the context before the dialog opens, for the bindings
    // to find it.
    gamewindow::TStoreAndResourceBalanceHelperController balances;
    engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &balances);
    balances.setGameSession(session);
    session->store->setBalance({ 2'500, 1'200, 0, 0, true });
    QQuickItem* dialog = open();
    ASSERT_TRUE(dialog);
    QQuickItem* coins = dialogtest::findItems(dialog, "marketTransferableCoins").value(0);
    ASSERT_TRUE(coins);
    // Reads the text anew on each call, so the second check sees what the binding made of the
    // later balance.
    const auto amount = [coins] { return coins->property("amountText").value<QObject*>()->property("text"); };
    EXPECT_EQ(amount().toString(), "1,200") << "the confirmed coins, not the total";
    // The balance changes while the dialog is open, so the shown amount has to follow without a
    // reopening.
    session->store->setBalance({ 2'600, 1'300, 0, 0, true });
    EXPECT_EQ(amount().toString(), "1,300");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    // The dialog is closed and the context name cleared while `balances` is still alive. Otherwise
    // the document's bindings would outlast the object they read.
    market.closeDialog();
    engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), nullptr);
}

TEST_F(MarketDialog, ClassificationDropDownsFollowTheCategory)
{
    open();
    selectCategory(EObjectCategory::CATEGORY_HELMETS_AND_HATS);
    EXPECT_FALSE(market.filters()->enableTierAndClassificationSelection());
    EXPECT_EQ(market.filters()->indexOfSelectedClassification(), -1);
    EXPECT_EQ(market.filters()->indexOfSelectedTier(), -1);
    EXPECT_EQ(market.filters()->availableClassifications(), QStringList { QString() });

    // The glimmer mail in this category has classification 2, which switches the drop-downs on and
    // selects their first entries.
    selectCategory(EObjectCategory::CATEGORY_ARMORS);
    EXPECT_TRUE(market.filters()->enableTierAndClassificationSelection());
    EXPECT_EQ(market.filters()->indexOfSelectedClassification(), 0);
    EXPECT_EQ(market.filters()->indexOfSelectedTier(), 0);

    // Selecting a category anew would put the index back to 0, so a choice of 1 shows whether the
    // repeated category is recognised.
    market.filters()->setIndexOfSelectedClassification(1);
    selectCategory(EObjectCategory::CATEGORY_ARMORS);
    EXPECT_EQ(market.filters()->indexOfSelectedClassification(), 1) << "the same category keeps the choice";
}

TEST_F(MarketDialog, ANameClearsTheCategoryAndAnEmptyNameTheItem)
{
    open();
    selectCategory(EObjectCategory::CATEGORY_POTIONS);
    // The potion brings up the link to the store, which the name filter below has to take away
    // again.
    market.onMarketCategoryItemSelected(murkDraught, 0);
    EXPECT_TRUE(market.showStoreDeeplink());

    // The name is searched across the categories, and only "cinder rune" matches. The list now
    // lacks the potion, so its selection is dropped along with the category.
    market.onMarketFilterSelected("rune", false, false, false, false, false);
    EXPECT_EQ(market.selectedCategoryName(), qtTrId("market_category_unknown"));
    EXPECT_FALSE(market.showStoreDeeplink());
    ASSERT_EQ(market.itemList().rowCount(), 1);
    EXPECT_EQ(market.selectedItem().typeId, 0) << "the potion is not in the list any more";

    market.onMarketCategoryItemSelected(cinderRune, 0);
    // The earlier name has already cleared the category, so an empty name leaves no filter that
    // could list the rune, and the selection goes back to type 0.
    market.onMarketFilterSelected("", false, false, false, false, false);
    EXPECT_EQ(market.selectedItem().typeId, 0);
}

TEST_F(MarketDialog, SelectingAnItemBrowsesItWithATierOnlyWhenItsTypeIsClassified)
{
    open();
    // Three selections in a row: a classified type with tier 0, an unclassified one whose tier 3
    // must not be sent, and type 0, which clears the selection.
    market.onMarketCategoryItemSelected(glimmerMail, 0);
    market.onMarketCategoryItemSelected(slateHelmet, 3);
    market.onMarketCategoryItemSelected(0, 0);

    ASSERT_EQ(browses.size(), 2u) << "type 0 browses nothing";
    EXPECT_EQ(browses[0].object_type().type_id(), glimmerMail);
    EXPECT_TRUE(browses[0].object_type().has_tier()) << "tier 0 of a classified type is a tier";
    EXPECT_EQ(browses[1].object_type().type_id(), slateHelmet);
    EXPECT_FALSE(browses[1].object_type().has_tier());
    EXPECT_EQ(market.getQmlItem()->property("selectedAppearanceTypeID").toInt(), 0);
}

TEST_F(MarketDialog, OfferRowsShowTheirTextsLimitsAndDubiousPrices)
{
    open();
    // The two limits on accepting come from here: the gold bounds what can be bought from sell
    // offers, and the three helmets bound what can be handed over to buy offers.
    session->player->setBankGold(1'000);
    session->storage->setObjectCounts({ { { slateHelmet, 0 }, 3 } });
    TMarketItemDetails details;
    details.item.typeId = slateHelmet;
    // The average of 100 with enough transactions and days lets prices be judged. Of the two buy
    // offers below, 74 is dubious and 76 is not, the last dubious buy price being 75.
    details.sellStatistics = sellSide(20, 6, 100);
    session->storage->setMarketItemDetails(details);
    TMarketOfferList offers;
    offers.buyOffers
        = { offer(MARKET_OFFER_KIND_BUY, slateHelmet, 5, 76), offer(MARKET_OFFER_KIND_BUY, slateHelmet, 2, 74) };
    // Given with the dearer offer first, so that the order of the rows shows the sorting by price.
    offers.sellOffers
        = { offer(MARKET_OFFER_KIND_SELL, slateHelmet, 50, 30), offer(MARKET_OFFER_KIND_SELL, slateHelmet, 10, 0) };
    session->storage->setMarketOffers(offers);

    // The rows are dereferenced below, so both sizes must hold before going on.
    ASSERT_EQ(shown("buyOffersModel").size(), 2);
    ASSERT_EQ(shown("sellOffersModel").size(), 2);
    TDisplayMarketOffer* buyAt76 = shownOffer("buyOffersModel", 0);
    TDisplayMarketOffer* buyAt74 = shownOffer("buyOffersModel", 1);
    EXPECT_FALSE(buyAt76->isDubious());
    EXPECT_TRUE(buyAt74->isDubious());
    // The limit is the smaller of the offered amount and the stock: min(5, 3) is 3 here and min(2,
    // 3) is 2 for the next row.
    EXPECT_EQ(buyAt76->maximumAcceptAmount(), 3) << "the depot holds three";
    EXPECT_EQ(buyAt74->maximumAcceptAmount(), 2);
    // The cheapest sell offer comes first.
    EXPECT_EQ(shownOffer("sellOffersModel", 0)->maximumAcceptAmount(), 0) << "a price of 0 accepts nothing";
    // The gold divided by the price, rounded down: 1,000 / 30 is 33, below the 50 offered. The
    // price of 0 above allows no such division and gives 0.
    EXPECT_EQ(shownOffer("sellOffersModel", 1)->maximumAcceptAmount(), 33) << "1,000 gold buys 33 at 30";
    EXPECT_EQ(buyAt76->itemName(), "slate helmet");
    EXPECT_EQ(buyAt76->bidder(), "Orvy Tallow");
    // Five pieces at 76 make 380.
    EXPECT_EQ(firstVariant(buyAt76->totalPriceText()), "380");
    EXPECT_EQ(buyAt76->auctionStatus(), qtTrId("market_status_active"));

    // A QPointer turns null when its object is deleted. No events are processed before the check,
    // so the deletion has to happen within setMarketOffers() itself. The plain row pointers taken
    // above must not be used after it.
    QPointer<QObject> row = buyAt74;
    session->storage->setMarketOffers({});
    EXPECT_TRUE(row.isNull()) << "a rebuilt list deletes its rows";
    session->storage->setMarketOffers(offers);
    row = shownOffer("sellOffersModel", 0);
    market.destroyQmlItem();
    EXPECT_TRUE(row.isNull()) << "the dialog's end deletes its rows";
}

TEST(MarketDubiousPrice, NeedsTenTransactionsOnFiveDays)
{
    struct TCase {
        EMarketOfferKind kind;
        uint64_t price;
        uint32_t transactions;
        size_t days;
        bool dubious;
    };
    // The average is 100 throughout. A buy price is dubious up to 75 and a sell price from 125 on,
    // both limits included. Nine transactions or four days are too few, while ten on five days
    // suffice. The largest price checks that the comparison does not overflow.
    const TCase cases[] = {
        { MARKET_OFFER_KIND_BUY, 74, 20, 6, true },
        { MARKET_OFFER_KIND_BUY, 75, 20, 6, true },
        { MARKET_OFFER_KIND_BUY, 76, 20, 6, false },
        { MARKET_OFFER_KIND_BUY, 74, 9, 6, false },
        { MARKET_OFFER_KIND_BUY, 74, 20, 4, false },
        { MARKET_OFFER_KIND_SELL, 125, 10, 5, true },
        { MARKET_OFFER_KIND_SELL, 124, 10, 5, false },
        { MARKET_OFFER_KIND_SELL, std::numeric_limits<uint64_t>::max(), 10, 5, true },
    };
    for (const TCase& each : cases)
        EXPECT_EQ(
            isDubiousMarketPrice(each.kind, each.price, sellSide(each.transactions, each.days, 100)), each.dubious)
            << each.price << " after " << each.transactions << " on " << each.days << " days";
    // Twenty transactions with a total of 0 pass the other conditions, so only the missing average
    // can prevent the judgement.
    EXPECT_FALSE(isDubiousMarketPrice(MARKET_OFFER_KIND_BUY, 0, sellSide(20, 6, 0))) << "no average, no judgement";
}

TEST(MarketDisplayOffer, StatesAndTotalsKeepWithinTheirRange)
{
    // These tests run without the fixture, so the translator is created here, ahead of the table,
    // which already looks up texts.
    testsupport::TIdTranslator translator;
    // Besides the named unknown state, the unlisted number 7 has to give "unknown" as well.
    const std::pair<uint32_t, QString> states[]
        = { { 0, qtTrId("market_status_active") }, { 1, qtTrId("market_status_canceled") }, { 2, qtTrId("expired") },
              { 3, qtTrId("market_status_sold") }, { MARKET_OFFER_STATE_UNKNOWN, "unknown" }, { 7, "unknown" } };
    for (const auto& [state, text] : states)
        EXPECT_EQ(
            TDisplayMarketOffer(offer(MARKET_OFFER_KIND_SELL, slateHelmet, 1, 1, state), {}, 0, false).auctionStatus(),
            text);
    // State 3 is the one whose text depends on the side: the same number reads as sold for a sell
    // offer and as bought for a buy offer.
    EXPECT_EQ(TDisplayMarketOffer(offer(MARKET_OFFER_KIND_BUY, slateHelmet, 1, 1, 3), {}, 0, false).auctionStatus(),
        qtTrId("market_status_bought"));

    const TDisplayMarketOffer huge(
        offer(MARKET_OFFER_KIND_SELL, slateHelmet, 64'000, std::numeric_limits<uint64_t>::max()), {}, 0, false);
    EXPECT_EQ(firstVariant(huge.totalPriceText()), "9,223,372,036,854,775,807") << "saturated, not wrapped";
    // The piece price alone already exceeds the signed 64-bit range, so it is held at the maximum
    // even without a multiplication.
    EXPECT_EQ(firstVariant(huge.piecePriceText()), "9,223,372,036,854,775,807");
    // A negative amount stops at minus the maximum, not at the type's minimum, so the range is
    // symmetric and the result can be negated without overflow.
    EXPECT_EQ(saturatedMarketTotal(-2, std::numeric_limits<uint64_t>::max()), -std::numeric_limits<int64_t>::max());
    EXPECT_EQ(saturatedMarketTotal(3, 1'000'000'000'000ull), 3'000'000'000'000);
}

TEST_F(MarketDialog, PriceFeeAndTotalTexts)
{
    EXPECT_EQ(firstVariant(market.getMarketFeeMultistring(0, 1'000)), "20") << "amount 0 costs the fee of one piece";
    EXPECT_EQ(firstVariant(market.getMarketFeeMultistring(5, 0)), "0");
    // The total is 10 × 50,000 = 500,000 and the fee 5,000. A seller gets the total less the fee,
    // 495,000, and a buyer pays both, 505,000.
    EXPECT_EQ(firstVariant(market.getTotalPriceOrProfitMultistring("sell", 10, 50'000)), "495,000");
    EXPECT_EQ(firstVariant(market.getTotalPriceOrProfitMultistring("buy", 10, 50'000)), "505,000");
    EXPECT_EQ(firstVariant(market.getPriceOrProfitMultistring(2, std::numeric_limits<qlonglong>::max())),
        "9,223,372,036,854,775,807");
    // The total is at its maximum before the fee is added, so the sum must saturate again instead
    // of wrapping to a negative number.
    EXPECT_EQ(firstVariant(market.getTotalPriceOrProfitMultistring("buy", 2, std::numeric_limits<qlonglong>::max())),
        "9,223,372,036,854,775,807");
}

TEST_F(MarketDialog, AnUnknownOfferTypeFromQmlIsIgnored)
{
    QQuickItem* dialog = open();
    market.onMarketCategoryItemSelected(slateHelmet, 0);
    // With helmets in the depot and gold in the bank a known offer type would get a limit above 0,
    // so the 0 below can only come from the unknown type.
    session->storage->setObjectCounts({ { { slateHelmet, 0 }, 3 } });
    session->player->setBankGold(1'000);
    // A planted value that shows that the request really writes 0 and does not just leave the
    // property alone.
    dialog->setProperty("maximumOfferCreationAmount", 7);

    market.onMarketOfferMaximumAmountRequest("barter", 10);
    EXPECT_EQ(dialog->property("maximumOfferCreationAmount").toInt(), 0);
    EXPECT_TRUE(market.getTotalPriceOrProfitMultistring("barter", 1, 10).isEmpty());
    market.onMarketOfferCreate("barter", 1, 10, false);
    EXPECT_TRUE(creates.empty());

    // The same request with a known type gives the three helmets of the depot, whatever the price.
    market.onMarketOfferMaximumAmountRequest("sell", 10);
    EXPECT_EQ(dialog->property("maximumOfferCreationAmount").toInt(), 3);
    market.onMarketOfferCreate("sell", 2, 10, true);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].offer_type(), pp::OFFER_TYPE_SELL);
    EXPECT_EQ(creates[0].object_type().type_id(), slateHelmet);
    EXPECT_EQ(creates[0].amount(), 2u);
    EXPECT_EQ(creates[0].piece_price(), 10u);
    EXPECT_TRUE(creates[0].anonymous());
}

TEST_F(MarketDialog, AcceptCancelHistoryAndOwnOffersLeaveThroughTheHandler)
{
    open();
    // An offer is named by its timestamp and counter, and the amount to accept comes last. The
    // cancelling call names its offer in the same way.
    market.onMarketOfferAccept(1'800'000'000, 4, 2);
    market.onMarketOfferCancel(1'800'000'000, 5);
    market.onMarketHistoryOpened();
    market.onMarketOwnOffersOpened();

    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].amount(), 2u);
    ASSERT_EQ(cancels.size(), 1u);
    // No item was selected in this test, so both browse messages come from the history and the own
    // offers, which are requested by the same message.
    ASSERT_EQ(browses.size(), 2u);
}

TEST_F(MarketDialog, TheActiveOfferLimitAllowsOneMoreAt99)
{
    QQuickItem* dialog = open();
    // The limit is 100 active offers: with 99 there is room for one more, with 100 there is none.
    session->storage->setActiveOfferCount(99);
    EXPECT_TRUE(dialog->property("canCreateNewOffer").toBool());
    session->storage->setActiveOfferCount(100);
    EXPECT_FALSE(dialog->property("canCreateNewOffer").toBool());
}

TEST_F(MarketDialog, DetailsAndStatisticsBecomeLines)
{
    QQuickItem* dialog = open();
    selectCategory(EObjectCategory::CATEGORY_HELMETS_AND_HATS);
    TMarketItemDetails details;
    details.item.typeId = slateHelmet;
    // The texts are addressed by position: 0 is the armour line and 4 the description. The others
    // stay empty and must leave no lines in the model.
    details.texts[0] = "4";
    details.texts[4] = "a grey helmet";
    details.buyStatistics = sellSide(2, 1, 1'500);
    session->storage->setMarketItemDetails(details);

    // The closing full stop is added by the dialog, since the description was passed without one.
    EXPECT_EQ(dialog->property("itemDetailsModel").toString(),
        qtTrId("market_stats_armor").arg("4") + "\n" + qtTrId("market_stats_description").arg("a grey helmet") + ".");
    const QStringList statistics = dialog->property("itemStatisticsModel").toString().split('\n');
    // Two blocks of five lines, each a heading followed by indented values, so the headings are at
    // 0 and 5.
    ASSERT_EQ(statistics.size(), 10);
    EXPECT_EQ(statistics[0], qtTrId("market_buy_offers_nocount"));
    EXPECT_TRUE(statistics[1].startsWith("  ")) << statistics[1].toStdString();
    EXPECT_EQ(statistics[5], qtTrId("market_sell_offers_nocount"));
}

TEST_F(MarketDialog, TheServersLeaveClosesSilentlyAndTheCloseButtonSendsALeave)
{
    open();
    // Here the server ends the dialog, so no leave message may go back to it.
    emit session->handler->requestCloseMarketDialog();
    EXPECT_FALSE(market.getQmlItem());
    EXPECT_EQ(leaves, 0);

    // Opening again after a close has to build a new item, which the close button then takes down
    // with exactly one leave message.
    open();
    market.onCloseButtonPressed();
    EXPECT_FALSE(market.getQmlItem());
    EXPECT_EQ(leaves, 1);
}

TEST_F(MarketDialog, StoreLinksForPotionsAndRunesAndTheCoinPage)
{
    open();
    selectCategory(EObjectCategory::CATEGORY_HELMETS_AND_HATS);
    // Helmets have no page in the store, so the click must publish nothing.
    market.onStoreDeeplinkClicked();
    EXPECT_TRUE(published.empty());
    // Each category is paired with the number of its store page, 3 for potions and 4 for runes.
    // The second round finds the first round's action already recorded, so the page number is what
    // tells the two apart.
    for (const auto& [category, deepLink] :
        { std::pair { EObjectCategory::CATEGORY_POTIONS, 3 }, std::pair { EObjectCategory::CATEGORY_RUNES, 4 } }) {
        selectCategory(category);
        market.onStoreDeeplinkClicked();
        ASSERT_FALSE(published.empty());
        const auto action = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published.back());
        ASSERT_TRUE(action);
        EXPECT_EQ(action->getOpenParameters().openType, store::EStoreOpenType::CategoryDeepLink);
        EXPECT_EQ(action->getOpenParameters().categoryDeepLink, deepLink);
    }
    market.onGetCoinsButtonClicked();
    EXPECT_EQ(published.back()->getType(), 174);
}

TEST_F(MarketDialog, TheShowLockerOnlyOptionAndTheListFollowEachOther)
{
    options->setBoolOption(config::EClientOption::MarketShowLockerOnly, true);
    // The options announce their market area on the next turn of the event loop.
    testsupport::settleTimers(30);
    EXPECT_TRUE(market.showLockerOnly());
    // The last flag is the locker-only one. The first call agrees with the option, so the second
    // is a real change from on to off, which has to be written back to the options.
    market.onMarketFilterSelected("helmet", false, false, false, false, true);
    market.onMarketFilterSelected("helmet", false, false, false, false, false);
    EXPECT_FALSE(market.showLockerOnly());
    EXPECT_FALSE(options->getBoolOption(config::EClientOption::MarketShowLockerOnly));
}

} // namespace
} // namespace quarn::market::dialogtests
