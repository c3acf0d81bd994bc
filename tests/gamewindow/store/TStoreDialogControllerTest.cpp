// The store window with its real documents, offscreen: the category column, the page that follows each arrival,
// the banners, filter and sort, the delayed view report, the history and what closing reports and resets.
#include "gamewindow/store/TStoreDialogController.h"

#include "../DialogTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "input/IGameAction.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionRequestOutfitsFromServer.h"
#include "input/TGameActionRequestTransactionDetailsFromServer.h"
#include "market/TMarketStorage.h"
#include "qmlcomponents/TDynamicallyLoadedImageManager.h"
#include "store/TQmlStoreCategory.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMap>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;
using store::TStoreOffer;

// Session in which the storage is shared by the dialog and the protocol handler. A test plays the
// server by writing to the storage or emitting the handler's request signals, and sees what the
// dialog sends through the handler's send signals.
class TStoreDialogTestSession : public game::IGameSession {
public:
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return storage; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return handler;
    }
    // Hands out a weak pointer, so the creature is reachable just as long as the member below, or
    // someone else, owns it.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }

    std::shared_ptr<store::TStoreStorage> storage = std::make_shared<store::TStoreStorage>();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    // Must stay below the storage, because members are initialised in the order of their
    // declaration and this one is built from it.
    std::shared_ptr<store::TStoreProtocolMessageHandler> handler
        = std::make_shared<store::TStoreProtocolMessageHandler>(
            storage, std::make_shared<market::TMarketStorage>(nullptr, nullptr));
};

// Makes one offer with one quantity configuration per id, each for 25 coins. The ids { 21, 22 }
// are therefore a single entry in the offer list that can be bought in two ways, not two entries.
TStoreOffer storeTestOffer(const QString& name, std::vector<store::TOfferID> offerIDs, const QString& filterTag = {})
{
    TStoreOffer offer;
    offer.name = name;
    offer.filterTag = filterTag;
    for (const store::TOfferID id : offerIDs) {
        store::TStoreOfferQuantityConfiguration configuration;
        configuration.offerID = id;
        configuration.quantity = 1;
        configuration.price = 25;
        offer.quantityConfigurations.push_back(configuration);
    }
    return offer;
}

// The picture name is derived from the category name in lower case, so "Tonics" gets "tonics.png".
// Subcategories are taken over by move and may be left out.
store::TStoreCategory storeTestCategory(const QString& name, std::vector<store::TStoreCategory> subcategories = {})
{
    store::TStoreCategory category;
    category.name = name;
    category.imageIdentifiers = { name.toLower() + ".png" };
    category.subcategories = std::move(subcategories);
    return category;
}

// Reads the names through the property system, as QML does, so the objects need no cast to their
// type.
QStringList storeCategoryNames(const QList<QObject*>& categories)
{
    QStringList names;
    for (const QObject* category : categories)
        names.append(category->property("name").toString());
    return names;
}

// Runs the dialog with its real QML in an offscreen window and records everything it sends or
// publishes in the vectors below. Nothing leaves the process: the send signals of the handler end
// in the recorders.
class StoreDialog : public ::testing::Test {
protected:
    StoreDialog()
    {
        // The component types have to be known to QML before the dialog creates its first
        // document.
        client::registerQmlComponentTypes();
        // The stack is one shared instance for the whole process, so each test puts in its own and
        // the destructor takes it out again.
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        window.resize(1000, 700);
        // Gathers what QML complains about while documents load and bindings run; tests that must
        // be free of warnings check this list at their end.
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                warnings << error.toString();
        });
        using Handler = store::TStoreProtocolMessageHandler;
        // The recorders are connected before the dialog gets its session, so a message sent while
        // attaching would be caught as well.
        QObject::connect(session->handler.get(), &Handler::sendRequestStoreOffers,
            [this](const pp::GameclientMessageRequestStoreOffers& message) { offerRequests.push_back(message); });
        QObject::connect(session->handler.get(), &Handler::sendStoreEvent,
            [this](const pp::GameclientMessageStoreEvent& message) { events.push_back(message); });
        QObject::connect(session->handler.get(), &Handler::sendBuyStoreOffer,
            [this](const pp::GameclientMessageBuyStoreOffer& message) { buys.push_back(message); });
        QObject::connect(session->handler.get(), &Handler::sendOpenTransactionHistory,
            [this](const pp::GameclientMessageOpenTransactionHistory& message) {
                // Only the page size asked for is kept, because the tests compare nothing else of
                // this message.
                historyOpenings.push_back(message.entries_per_page());
            });
        QObject::connect(session->handler.get(), &Handler::sendTransferCurrency,
            [this](const pp::GameclientMessageTransferCurrency& message) { transfers.push_back(message); });
        QObject::connect(&dialog, &TStoreDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        dialog.setGameSession(session);
    }
    ~StoreDialog() override
    {
        // Detaches the dialog while the session and the dialog stack both still exist; the stack
        // goes only after that.
        dialog.setGameSession(nullptr);
        TDialogStackController::instance().reset();
    }

    // Offers of a category arrive; the handler then opens the store, as it does after every arrival.
    void arriveCategory(const QString& name, std::vector<TStoreOffer> offers)
    {
        // Offers need a category to belong to, so a missing one is added at the top level. A test
        // that wants subcategories adds the category itself beforehand, and it is then left as it
        // is.
        if (!session->storage->findCategory(name))
            session->storage->addOrUpdateCategory(storeTestCategory(name), {});
        // The offers go into the storage before the signal, so that the store opens on data that
        // is already there.
        session->storage->setCategoryOffers(name, std::move(offers), 0, store::EStoreSortOrder::Popularity);
        emit session->handler->requestOpenStoreDialog();
    }

    // Finds the loader of the store page by its object name and returns the object name of the
    // page it holds. The result is empty when the dialog has no loader or the loader has no item.
    QString pageName() const
    {
        const auto loaders = dialogtest::findItems(dialog.getQmlItem(), QStringLiteral("storePageLoader"));
        auto* loader = loaders.isEmpty() ? nullptr : loaders.front();
        const auto* page = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
        return page ? page->objectName() : QString();
    }

    // Picks the events of one type in the order they were sent. The record is not cleared between
    // steps, so counts cover the whole test so far.
    std::vector<pp::GameclientMessageStoreEvent> eventsOf(pp::EStoreEventType type) const
    {
        std::vector<pp::GameclientMessageStoreEvent> matching;
        for (const auto& event : events)
            if (event.event_type() == type)
                matching.push_back(event);
        return matching;
    }

    // The shown dialog item of that name over the window, or null.
    QQuickItem* shownDialog(const QString& objectName) const
    {
        // Hidden items of the same name are passed over, so null means that no such dialog can be
        // seen, even if an item still exists.
        for (QQuickItem* item : dialogtest::findItems(window.contentItem(), objectName))
            if (item->isVisible())
                return item;
        return nullptr;
    }

    // The texts of the message boxes currently shown over the window.
    QStringList shownMessages() const { return shownMessageBoxes().keys(); }
    // Walks all items of the window and takes a visible one with a "message" property for a
    // message box. The map is keyed by the text, so two boxes with the same text count as one and
    // the box visited last is returned.
    QMap<QString, QQuickItem*> shownMessageBoxes() const
    {
        QMap<QString, QQuickItem*> boxes;
        // A std::function rather than a plain lambda, because the visitor has to call itself for
        // the children.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->isVisible() && item->property("message").isValid())
                boxes.insert(item->property("message").toString(), item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(window.contentItem());
        return boxes;
    }

    // Declared first, so it is built before and destroyed after everything that shows translated
    // text.
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList warnings;
    // The time moves only when a test advances it, so the seconds reported on closing are exact
    // and need no waiting.
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(5'000'000'000);
    std::shared_ptr<store::TDynamicallyLoadedImageManager> images = store::TDynamicallyLoadedImageManager::create();
    std::shared_ptr<TStoreDialogTestSession> session = std::make_shared<TStoreDialogTestSession>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    // Stands below the images, options, clock, engine and window, since its constructor takes them
    // all and members are built in this order.
    TStoreDialogController dialog { images, options, clock, &engine, window.contentItem() };
    std::vector<pp::GameclientMessageBuyStoreOffer> buys;
    std::vector<pp::GameclientMessageRequestStoreOffers> offerRequests;
    std::vector<pp::GameclientMessageStoreEvent> events;
    std::vector<uint32_t> historyOpenings;
    std::vector<pp::GameclientMessageTransferCurrency> transfers;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(StoreDialog, ArrivingOffersOpenTheStoreOnTheirCategoryWithoutWarnings)
{
    // Only the top level of the tree appears in the category column; "Small Flasks" has to turn up
    // inside its parent.
    session->storage->addOrUpdateCategory(storeTestCategory("Tonics", { storeTestCategory("Small Flasks") }), {});
    session->storage->addOrUpdateCategory(storeTestCategory("Steeds"), {});
    arriveCategory("Tonics", { storeTestOffer("Amber Draught", { 11 }), storeTestOffer("Cinder Brew", { 21, 22 }) });

    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), qtTrId("store_caption"));
    // "Home" comes first although nobody added it to the storage, which puts the first stored
    // category at index 1.
    EXPECT_EQ(storeCategoryNames(dialog.categoryList()), (QStringList { "Home", "Tonics", "Steeds" }));
    const auto* tonics = qobject_cast<store::TQmlStoreCategory*>(dialog.categoryList()[1]);
    EXPECT_EQ(storeCategoryNames(tonics->subcategoryList()), (QStringList { "Small Flasks" }));
    EXPECT_EQ(dialog.selectedCategoryName(), "Tonics");
    EXPECT_EQ(dialog.availableOffers().size(), 2);
    // An arrival with offers selects the first of them without a click.
    EXPECT_EQ(dialog.selectedOfferIndex(), 0);
    EXPECT_EQ(pageName(), "storeOfferPage");

    // Another arrival with the same tree keeps the category objects, and with them QML's state.
    QSignalSpy categories(&dialog, &TStoreDialogController::categoryListChanged);
    // "Steeds" is already in the tree, so this arrival changes the offers alone and the category
    // list must not be announced again.
    arriveCategory("Steeds", {});
    EXPECT_EQ(categories.count(), 0);
    EXPECT_EQ(dialog.selectedCategoryName(), "Steeds");
    EXPECT_EQ(dialog.selectedOfferIndex(), -1) << "no offers, none selected";

    // The page changes as soon as the home page is stored; the store is open already and no
    // further open request is emitted.
    session->storage->setHomePage(
        {}, 0, { storeTestOffer("Amber Draught", { 11 }) }, store::EStoreSortOrder::Popularity);
    EXPECT_EQ(pageName(), "storeMainPage");
    dialog.openTransactionHistory();
    EXPECT_EQ(pageName(), "storeTransactionHistoryPage");
    // Lets deferred work of the QML items run first, so that a late warning is still counted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(StoreDialog, NavigationAsksTheServerFromTheStore)
{
    // None of these calls changes the page by itself; each one sends a request, and the page
    // follows when the answer arrives. The category need not be known either, as the storage holds
    // no "Tonics" here.
    dialog.selectCategory("Home");
    dialog.selectCategory("Tonics");
    dialog.requestSearch("glimmer");
    dialog.requestJumpToOfferWithID(77);
    ASSERT_EQ(offerRequests.size(), 4u);
    // Whatever the target, a request made from inside the store names the store as its source.
    for (const auto& request : offerRequests)
        EXPECT_EQ(request.open_parameters().deeplink_source(), pp::STORE_DEEPLINK_SOURCE_STORE);
    EXPECT_EQ(offerRequests[0].open_parameters().open_target(), pp::STORE_MAIN_PAGE);
    EXPECT_EQ(offerRequests[1].open_parameters().open_target(), pp::STORE_CATEGORY_NAME_DEEPLINK);
    EXPECT_EQ(offerRequests[1].open_parameters().category_and_filter().category_name(), "Tonics");
    EXPECT_EQ(offerRequests[2].open_parameters().search_text(), "glimmer");
    EXPECT_EQ(offerRequests[3].open_parameters().store_offer_id(), 77u);
}

TEST_F(StoreDialog, AnOfferIsReportedOnceAfterStayingSelectedForTwoSeconds)
{
    // The timer is found by its object name, which lets the test trigger it by hand instead of
    // waiting two real seconds.
    auto* viewTimer = dialog.findChild<QTimer*>(QStringLiteral("storeOfferViewTimer"));
    ASSERT_NE(viewTimer, nullptr);
    EXPECT_EQ(viewTimer->interval(), 2000);
    EXPECT_TRUE(viewTimer->isSingleShot());
    // Acts out the end of the wait: a running timer is stopped, as a single shot would stop
    // itself, and its timeout is raised. A timer that is not running stays silent.
    const auto elapse = [&] {
        if (viewTimer->isActive()) {
            viewTimer->stop();
            QMetaObject::invokeMethod(viewTimer, "timeout");
        }
    };

    arriveCategory("Tonics", { storeTestOffer("Amber Draught", { 11 }), storeTestOffer("Cinder Brew", { 21, 22 }) });
    // The arrival had selected index 0 and started its wait. Selecting index 1 replaces that wait,
    // so offer 11 is never reported.
    dialog.setSelectedOfferIndex(1);
    EXPECT_TRUE(viewTimer->isActive()) << "each selection waits its two seconds anew";
    EXPECT_TRUE(eventsOf(pp::STORE_EVENT_TYPE_VIEWOFFER).empty());
    elapse();
    auto views = eventsOf(pp::STORE_EVENT_TYPE_VIEWOFFER);
    ASSERT_EQ(views.size(), 2u) << "one report per quantity of the last selection";
    EXPECT_EQ(views[0].offer_id(), 21u);
    EXPECT_EQ(views[1].offer_id(), 22u);
    // Raises the timeout once more without a new selection, which must find nothing left to
    // report.
    QMetaObject::invokeMethod(viewTimer, "timeout");
    EXPECT_EQ(eventsOf(pp::STORE_EVENT_TYPE_VIEWOFFER).size(), 2u) << "an offer is reported once";

    // Nothing on the home page.
    session->storage->setHomePage(
        {}, 0, { storeTestOffer("Amber Draught", { 11 }) }, store::EStoreSortOrder::Popularity);
    elapse();
    // Raised directly as well, since elapse() does nothing when the home page has not started the
    // timer.
    QMetaObject::invokeMethod(viewTimer, "timeout");
    EXPECT_EQ(eventsOf(pp::STORE_EVENT_TYPE_VIEWOFFER).size(), 2u);
}

TEST_F(StoreDialog, BannersWrapBothWaysAndTheirAddressesJoinWithOneSlash)
{
    // The base address already ends with a slash, so joining must not add a second one; the space
    // in "spring sale" has to come out as %20.
    emit session->handler->storeImageBaseUrlChanged(QUrl("http://pictures.test/store/"));
    std::vector<store::TStoreFeaturedOffer> banners(3);
    banners[0].imageIdentifier = "spring sale";
    banners[1].imageIdentifier = "b.png";
    banners[2].imageIdentifier = "c.png";
    banners[2].target.openType = store::EStoreOpenType::OfferID;
    banners[2].target.offerID = 5;
    // The display time is stored as 4 seconds, while the dialog offers it to QML as 4000
    // milliseconds.
    session->storage->setHomePage(banners, 4, {}, store::EStoreSortOrder::Popularity);

    EXPECT_EQ(dialog.selectedCategoryName(), "Home");
    EXPECT_EQ(dialog.featuredOffers(),
        (QStringList { "http://pictures.test/store/spring%20sale", "http://pictures.test/store/b.png",
            "http://pictures.test/store/c.png" }));
    EXPECT_EQ(dialog.displayTimePerFeature(), 4000);
    // The test does not rely on a particular first banner, only on an index from 0 to 2, and then
    // steps to the one it needs.
    ASSERT_GE(dialog.featuredOfferIndex(), 0);
    ASSERT_LE(dialog.featuredOfferIndex(), 2);
    // Ends after two steps at the latest, because the index wraps through the three banners.
    while (dialog.featuredOfferIndex() != 2)
        dialog.getNextFeaturedOffer();
    // The click follows the target of the banner shown, here offer 5, and sends the same kind of
    // request as a jump to an offer.
    dialog.onFeaturedOfferClicked();
    ASSERT_FALSE(offerRequests.empty());
    EXPECT_EQ(offerRequests.back().open_parameters().store_offer_id(), 5u);
    // From the last banner the next one is 0, and from 0 the previous one is 2.
    dialog.getNextFeaturedOffer();
    EXPECT_EQ(dialog.featuredOfferIndex(), 0);
    dialog.getPreviousFeaturedOffer();
    EXPECT_EQ(dialog.featuredOfferIndex(), 2);

    session->storage->setHomePage({}, 4, {}, store::EStoreSortOrder::Popularity);
    // With no banners the index is -1, and stepping or clicking must leave it there instead of
    // reaching into an empty list.
    EXPECT_EQ(dialog.featuredOfferIndex(), -1);
    QSignalSpy index(&dialog, &TStoreDialogController::featuredOfferIndexChanged);
    dialog.getNextFeaturedOffer();
    dialog.getPreviousFeaturedOffer();
    dialog.onFeaturedOfferClicked();
    EXPECT_EQ(index.count(), 0);
}

TEST_F(StoreDialog, AnEmptySearchReturnsHomeAndNamesTheSearch)
{
    arriveCategory("Tonics", { storeTestOffer("Amber Draught", { 11 }) });
    // The results arrive without the text searched for, so the dialog has to remember it from this
    // call to name it in the message.
    dialog.requestSearch("glimmer");
    session->storage->setSearchResults({}, store::EStoreSortOrder::Popularity, false);
    ASSERT_FALSE(offerRequests.empty());
    // An empty result leaves nothing to show, so the dialog itself asks for the main page. That
    // request carries the generic dialog source, not the store source of a player's own
    // navigation.
    EXPECT_EQ(offerRequests.back().open_parameters().open_target(), pp::STORE_MAIN_PAGE);
    EXPECT_EQ(offerRequests.back().open_parameters().deeplink_source(), pp::STORE_DEEPLINK_SOURCE_GENERICCLIENTDIALOG);
    EXPECT_TRUE(shownMessages().contains(qtTrId("store_search_result_empty").arg("glimmer")));
}

TEST_F(StoreDialog, SearchResultsShowUnderTheirOwnCategoryAndSayWhenThereAreMore)
{
    dialog.requestSearch("brew");
    // The last argument says that the server has more results than it sent, which brings up the
    // message checked below.
    session->storage->setSearchResults(
        { storeTestOffer("Cinder Brew", { 21 }) }, store::EStoreSortOrder::Popularity, true);
    EXPECT_EQ(dialog.selectedCategoryName(), qtTrId("store_search_result_catergory_name"));
    EXPECT_EQ(dialog.searchResultCategory()->property("name").toString(), dialog.selectedCategoryName());
    EXPECT_EQ(dialog.availableOffers().size(), 1);
    EXPECT_TRUE(shownMessages().contains(qtTrId("store_search_result_more_results_available").arg("brew")));
}

TEST_F(StoreDialog, FilterIndexZeroClearsTheFilterWithoutReportingIt)
{
    // The model starts with the entry for all offers, followed by the stored tags in their order.
    // Model index n therefore stands for tag n - 1.
    session->storage->setFilterTags({ "Swift", "Sturdy" });
    arriveCategory(
        "Steeds", { storeTestOffer("Dune Strider", { 31 }, "Swift"), storeTestOffer("Moss Ox", { 32 }, "Sturdy") });
    EXPECT_EQ(dialog.filterTagsModel(),
        (QStringList { qtTrId("store_filter_tag_all"), qtTrId("store_filter_tag").arg("Swift"),
            qtTrId("store_filter_tag").arg("Sturdy") }));

    // Index 2 is the second tag, "Sturdy", so of the two offers only "Moss Ox" is left.
    dialog.setSelectedFilterTagIndex(2);
    EXPECT_EQ(session->storage->getActiveFilterTag(), "Sturdy");
    EXPECT_EQ(dialog.selectedFilterTagIndex(), 2);
    ASSERT_EQ(dialog.availableOffers().size(), 1);
    EXPECT_EQ(dialog.availableOffers()[0]->property("name").toString(), "Moss Ox");
    auto filters = eventsOf(pp::STORE_EVENT_TYPE_FILTER_USED);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].filter_tag(), "Sturdy");

    // The model has three entries, so 2 is the last valid index.
    dialog.setSelectedFilterTagIndex(3);
    EXPECT_EQ(dialog.selectedFilterTagIndex(), 2) << "outside the model: ignored";
    dialog.setSelectedFilterTagIndex(0);
    EXPECT_TRUE(session->storage->getActiveFilterTag().isEmpty());
    EXPECT_EQ(dialog.selectedFilterTagIndex(), 0);
    EXPECT_EQ(dialog.availableOffers().size(), 2);
    // Still the one report from choosing "Sturdy": neither the ignored index nor clearing the
    // filter adds another.
    EXPECT_EQ(eventsOf(pp::STORE_EVENT_TYPE_FILTER_USED).size(), 1u);
}

TEST_F(StoreDialog, SortOrderIndexFollowsTheStorageAndReportsItsUse)
{
    arriveCategory("Steeds", { storeTestOffer("Moss Ox", { 32 }), storeTestOffer("Dune Strider", { 31 }) });
    // NoChange is no order of its own, so the index stays on 0, which belongs to the popularity
    // order the offers arrived with.
    session->storage->setSortOrder(store::EStoreSortOrder::NoChange);
    EXPECT_EQ(dialog.selectedSortOrderIndex(), 0);

    QSignalSpy sortIndex(&dialog, &TStoreDialogController::selectedSortOrderIndexChanged);
    dialog.setSelectedSortOrderIndex(1);
    EXPECT_EQ(session->storage->getSortOrder(), store::EStoreSortOrder::Name);
    EXPECT_EQ(dialog.selectedSortOrderIndex(), 1);
    EXPECT_GE(sortIndex.count(), 1);
    // The offers arrived with "Moss Ox" in front; sorting by name moves "Dune Strider" to the top,
    // which shows that the list itself was rebuilt.
    EXPECT_EQ(dialog.availableOffers()[0]->property("name").toString(), "Dune Strider");
    auto sorts = eventsOf(pp::STORE_EVENT_TYPE_SORT_USED);
    ASSERT_EQ(sorts.size(), 1u);
    EXPECT_EQ(sorts[0].sort_order(), pp::STORE_SORT_ORDER_NAME);

    // One index past the end and one before the start: both leave the order as it is and send no
    // report.
    dialog.setSelectedSortOrderIndex(3);
    dialog.setSelectedSortOrderIndex(-1);
    EXPECT_EQ(dialog.selectedSortOrderIndex(), 1);
    EXPECT_EQ(eventsOf(pp::STORE_EVENT_TYPE_SORT_USED).size(), 1u);
}

TEST_F(StoreDialog, ClosingReportsWholeSecondsOpenAndResetsTheStore)
{
    arriveCategory("Tonics", { storeTestOffer("Amber Draught", { 11 }) });
    session->storage->setCategoriesLoaded(true);
    session->storage->setSortOrder(store::EStoreSortOrder::Newest);
    // 1900 ms are one whole second and a rest. The rest is cut off and not rounded, so the report
    // below says 1 and not 2.
    clock->advanceMilliseconds(1900);
    QSignalSpy closed(&dialog, &TDialogControllerBase::dialogClosed);
    // Closing destroys the QML item and empties what the dialog shows, while the storage lives on
    // with the session. That is why the loaded flag and the sort order have to be put back
    // explicitly.
    dialog.requestClose();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.categoryList().isEmpty());
    EXPECT_TRUE(dialog.availableOffers().isEmpty());
    EXPECT_EQ(dialog.selectedOfferIndex(), -1);
    EXPECT_FALSE(session->storage->categoriesLoaded()) << "the next opening asks for the categories again";
    EXPECT_EQ(session->storage->getSortOrder(), store::EStoreSortOrder::Popularity);
    auto closings = eventsOf(pp::STORE_EVENT_TYPE_STORECLOSED);
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_EQ(closings[0].store_open_seconds(), 1u);

    // A clock that went backwards reports 0; a close while closed reports nothing.
    emit session->handler->requestOpenStoreDialog();
    // The difference becomes -3000 ms, which must be capped at 0, because the seconds are sent as
    // an unsigned number.
    clock->advanceMilliseconds(-3000);
    dialog.closeDialog();
    dialog.closeDialog();
    closings = eventsOf(pp::STORE_EVENT_TYPE_STORECLOSED);
    ASSERT_EQ(closings.size(), 2u);
    EXPECT_EQ(closings[1].store_open_seconds(), 0u);
}

TEST_F(StoreDialog, ClosingTakesThePointingHandOfAHoveredLinkAway)
{
    // The window system's cursors, whose shapes tell the cursors apart.
    options->setBoolOption(config::EClientOption::MouseSystemCursor, true);
    // The cursor controller is reached through a shared instance, so it has to be in place before
    // the dialog closes.
    auto cursor = std::make_shared<TMouseCursorController>(&engine, options, clock);
    TMouseCursorController::instance() = cursor;
    arriveCategory("Tonics", { storeTestOffer("Amber Draught", { 11 }) });
    // Puts the cursor in the state of hovering a link at the moment the window goes away.
    cursor->setPointingHand(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    dialog.requestClose();
    // An override cursor stays in place after closing; only its shape must no longer be the hand.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_NE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // The instance and the local pointer both own the controller, so both are let go before the
    // overrides are removed.
    TMouseCursorController::instance().reset();
    cursor.reset();
    // Override cursors belong to the application and are stacked, so every one left is taken off
    // before the next test runs.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

TEST_F(StoreDialog, TheHistoryLoadsItsPagesAndEndsLoadingOnAnError)
{
    // Opens the store without any arrival, which is enough for the history page.
    emit session->handler->requestOpenStoreDialog();
    dialog.openTransactionHistory();
    // Opening the history asks for its pages at once, with 26 entries on each.
    EXPECT_EQ(historyOpenings, (std::vector<uint32_t> { 26 }));
    // The history belongs to no category, so nothing in the category column may stay selected.
    EXPECT_TRUE(dialog.selectedCategoryName().isEmpty());
    EXPECT_TRUE(dialog.transactionHistoryLoading());

    store::TStoreTransactionHistoryPage page;
    page.currentPage = 0;
    page.numberOfPages = 2;
    store::TStoreTransactionHistoryEntry entry;
    entry.transactionID = 9;
    entry.description = "Amber Draught";
    entry.amount = -25;
    page.entries = { entry };
    // Storing a page is what ends the loading state; the dialog takes the number of pages from it.
    session->storage->setTransactionHistory(page);
    EXPECT_FALSE(dialog.transactionHistoryLoading());
    ASSERT_NE(dialog.transactionPage(), nullptr);
    EXPECT_EQ(dialog.transactionPage()->property("numberOfPages").toInt(), 2);

    // Asks again although a page is already stored, so the dialog counts as loading until an
    // answer or an error comes.
    dialog.openTransactionHistory();
    EXPECT_TRUE(dialog.transactionHistoryLoading());
    // An error brings no page, so it has to end the loading state itself, or the history would
    // seem to load for good.
    emit session->handler->requestTransactionHistoryErrorNotification("The ledger is closed.");
    EXPECT_FALSE(dialog.transactionHistoryLoading());
    EXPECT_TRUE(shownMessages().contains("The ledger is closed."));
}

TEST_F(StoreDialog, WithoutASessionNothingIsAskedAndTheButtonsStillPublish)
{
    // The recorders stay connected to the old handler, so a message still sent through it would
    // show up in the checks below.
    dialog.setGameSession(nullptr);
    dialog.selectCategory("Tonics");
    dialog.requestSearch("glimmer");
    dialog.openTransactionHistory();
    dialog.nextTransactionPage();
    dialog.setSelectedSortOrderIndex(1);
    dialog.setSelectedFilterTagIndex(0);
    EXPECT_TRUE(offerRequests.empty());
    EXPECT_TRUE(historyOpenings.empty());
    EXPECT_TRUE(events.empty());
    // Without a storage there are no tags, and the model keeps just its entry for all offers.
    EXPECT_EQ(dialog.filterTagsModel(), (QStringList { qtTrId("store_filter_tag_all") }));

    // These two go out as game actions of the dialog and not through the session's handler, so
    // they work without a session.
    dialog.openGetCoinsUrl();
    dialog.requestTradeCharacter();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0]->getType(), 174);
    EXPECT_EQ(published[1]->getType(), 286);
}

TEST_F(StoreDialog, ADirectPurchaseReportsTheViewFirstAndSelectsTheOfferAgainOnTheNextArrival)
{
    // With this option off, buying sends the order directly and no confirmation dialog comes in
    // between.
    options->setBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts, false);
    const std::vector<TStoreOffer> offers { storeTestOffer("Amber Draught", { 11 }),
        storeTestOffer("Cinder Brew", { 21, 22 }) };
    arriveCategory("Tonics", offers);
    // 22 is the second quantity of the second offer, so the id is looked up in all quantities of
    // all offers. That offer was never selected, yet its view is reported for both quantities, 21
    // and 22, without waiting for the timer.
    dialog.buyOffer(22);

    auto views = eventsOf(pp::STORE_EVENT_TYPE_VIEWOFFER);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].offer_id(), 21u);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].offer_id(), 22u);
    EXPECT_EQ(buys[0].offer_type(), pp::REGULAR_OFFER);
    EXPECT_TRUE(shownMessages().contains(qtTrId("store_processing_order")));
    EXPECT_EQ(shownDialog("storePurchaseConfirmationDialog"), nullptr);

    // An arrival normally selects index 0. After a purchase the dialog remembers the offer, so the
    // same list comes back with index 1 selected.
    arriveCategory("Tonics", offers);
    EXPECT_EQ(dialog.selectedOfferIndex(), 1) << "the bought offer is selected again";
    dialog.buyOffer(99);
    EXPECT_EQ(buys.size(), 1u) << "no offer has that id";
}

TEST_F(StoreDialog, TheConfirmationSendsOnlyWhenConfirmedAndKeepsTheAskAgainChoice)
{
    options->setBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts, true);
    arriveCategory("Tonics", { storeTestOffer("Amber Draught", { 11 }) });
    // With the option on, buyOffer only opens the dialog; the order waits for its answer.
    dialog.buyOffer(11);
    QQuickItem* confirmation = shownDialog("storePurchaseConfirmationDialog");
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(buys.empty());
    // The tests act on a dialog through the controller its QML item exposes, which is the path its
    // buttons take too.
    auto* controller = confirmation->property("controller").value<QObject*>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->property("showAskAgainCheckbox").toBool());
    EXPECT_EQ(controller->property("offerToPurchase").value<QObject*>()->property("name").toString(), "Amber Draught");

    // The argument is the state of the ask-again choice. False confirms this purchase and also
    // switches the option off for later ones.
    QMetaObject::invokeMethod(controller, "purchaseRequested", Q_ARG(bool, false));
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].offer_id(), 11u);
    EXPECT_FALSE(options->getBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts));
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(StoreDialog, AnOfferThatNeedsInputIsSentAtOnceWithoutConfirmationOrViewReport)
{
    options->setBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts, true);
    TStoreOffer nameChange = storeTestOffer("New Name", { 41 });
    // The flag wins over the option set above: there is nothing to confirm yet, because the server
    // first has to ask for the name.
    nameChange.needsUserConfiguration = true;
    arriveCategory("Services", { nameChange });
    dialog.buyOffer(41);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].offer_type(), pp::REGULAR_OFFER);
    EXPECT_TRUE(eventsOf(pp::STORE_EVENT_TYPE_VIEWOFFER).empty());
    EXPECT_EQ(shownDialog("storePurchaseConfirmationDialog"), nullptr);
    EXPECT_TRUE(shownMessages().contains(qtTrId("store_configuring_order")));
}

TEST_F(StoreDialog, TheServersExtraConfirmationSendsTheConfirmedTypeWithoutAnotherDialog)
{
    options->setBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts, true);
    arriveCategory("Tonics", { storeTestOffer("Cinder Brew", { 21 }) });
    // The question comes from the server for an offer id, without a preceding buyOffer in this
    // test, so the id in the signal must be enough to order.
    emit session->handler->requestConfirmationDialog(21, "Buy it although your depot is full?");
    ASSERT_TRUE(shownMessages().contains("Buy it although your depot is full?"));
    QQuickItem* box = shownMessageBoxes().value("Buy it although your depot is full?");
    ASSERT_NE(box, nullptr);
    // Button 0 is the one that agrees, and pressing it sends the order.
    QMetaObject::invokeMethod(box->property("controller").value<QObject*>(), "onDialogButtonClicked",
        Q_ARG(QVariant, QVariant(0)), Q_ARG(bool, false));
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].offer_id(), 21u);
    // The type tells the server that its question has been answered; a regular order would not
    // carry that.
    EXPECT_EQ(buys[0].offer_type(), pp::CONFIRMATION_NEEDED);
    EXPECT_EQ(shownDialog("storePurchaseConfirmationDialog"), nullptr);
    // This answer concerns a single purchase, so the player's general choice to be asked stays on.
    EXPECT_TRUE(options->getBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts));
}

TEST_F(StoreDialog, SuccessShowsItsDialogExceptInAFightWhereTheChatTellsIt)
{
    emit session->handler->requestOpenStoreDialog();
    // The blanks around the text are there to show that it is trimmed before it is displayed.
    emit session->handler->requestPurchaseSuccessNotification("  The cloak is yours.  ");
    QQuickItem* success = shownDialog("storePurchaseSuccessDialog");
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->property("controller").value<QObject*>()->property("message").toString(), "The cloak is yours.");
    EXPECT_TRUE(published.empty());

    // The first dialog has to be gone before the loop, since the loop expects that none is shown.
    QMetaObject::invokeMethod(success->property("controller").value<QObject*>(), "requestClose");
    QCoreApplication::processEvents();
    // With this state set on the player the success is told by text messages, and the dialog must
    // not cover the game.
    session->playerData->setPlayerStates({ 7 });
    // With the option on, two messages are published, types 158 and 157 in this order; with it
    // off, only 157 remains.
    for (const bool onMap : { true, false }) {
        published.clear();
        options->setBoolOption(config::EClientOption::GameWindowShowStoreMessages, onMap);
        emit session->handler->requestPurchaseSuccessNotification(" The hood is yours. ");
        EXPECT_EQ(shownDialog("storePurchaseSuccessDialog"), nullptr);
        std::vector<int32_t> types;
        for (const auto& action : published) {
            types.push_back(action->getType());
            // The static cast relies on each action being a text message; the comparison of the
            // types after the loop checks that.
            EXPECT_EQ(
                std::static_pointer_cast<input::TGameActionAddTextMessage>(action)->getText(), "The hood is yours.");
        }
        EXPECT_EQ(types, onMap ? (std::vector<int32_t> { 158, 157 }) : (std::vector<int32_t> { 157 }));
    }
}

TEST_F(StoreDialog, APurchaseErrorIsShownAndDropsTheReselection)
{
    options->setBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts, false);
    const std::vector<TStoreOffer> offers { storeTestOffer("Amber Draught", { 11 }),
        storeTestOffer("Cinder Brew", { 21 }) };
    arriveCategory("Tonics", offers);
    dialog.buyOffer(21);
    // Offer 21 stands at index 1 and would be selected again on the next arrival. The error drops
    // that memory, so the arrival below selects index 0.
    emit session->handler->requestPurchaseErrorNotification("Not enough coins.");
    EXPECT_TRUE(shownMessages().contains("Not enough coins."));
    arriveCategory("Tonics", offers);
    EXPECT_EQ(dialog.selectedOfferIndex(), 0);
}

TEST_F(StoreDialog, ACoinGiftNeedsOnePacketOfConfirmedCoinsAndSendsWhatTheDialogAsks)
{
    emit session->handler->requestOpenStoreDialog();
    session->storage->setCreditPacketSize(25);
    store::TStoreBalance balance;
    // The total is far above one packet, but only confirmed coins may be given, and 24 of them are
    // one short of the 25 in a packet.
    balance.total = 500;
    balance.confirmed = 24;
    balance.valid = true;
    session->storage->setBalance(balance);
    dialog.requestTransferCredits();
    EXPECT_EQ(shownDialog("transferCreditsDialog"), nullptr);
    EXPECT_TRUE(shownMessages().contains(qtTrId("store_not_enough_coins_for_transfer")));

    balance.confirmed = 25;
    session->storage->setBalance(balance);
    dialog.requestTransferCredits();
    QQuickItem* gift = shownDialog("transferCreditsDialog");
    ASSERT_NE(gift, nullptr) << "exactly one packet may be given";
    auto* controller = gift->property("controller").value<QObject*>();
    EXPECT_EQ(controller->property("transferableCredits").toInt(), 25);
    EXPECT_EQ(controller->property("creditPacketSize").toInt(), 25);

    // Answers in the place of the gift dialog; the dialog passes name and amount on to the handler
    // as they are.
    QMetaObject::invokeMethod(controller, "requestTransfer", Q_ARG(QString, "Orla Fenwick"), Q_ARG(int, 25));
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].recipient_name(), "Orla Fenwick");
    EXPECT_EQ(transfers[0].amount(), 25u);

    emit session->handler->requestTransferSuccessNotification("The coins are on their way.");
    EXPECT_TRUE(shownMessages().contains("The coins are on their way."));
    // Success and failure use the same kind of message box, so the caption is what tells them
    // apart.
    EXPECT_EQ(shownMessageBoxes().value("The coins are on their way.")->property("caption").toString(),
        qtTrId("store_success_caption"));
    emit session->handler->requestTransferErrorNotification("No such character.");
    EXPECT_EQ(shownMessageBoxes().value("No such character.")->property("caption").toString(),
        qtTrId("store_transfer_failed"));

    // Opens another gift dialog to show that it cannot outlive the store window it was opened
    // from.
    dialog.requestTransferCredits();
    ASSERT_NE(shownDialog("transferCreditsDialog"), nullptr);
    dialog.requestClose();
    EXPECT_EQ(shownDialog("transferCreditsDialog"), nullptr) << "closing the store closes the gift";
}

// The server asks for input with one of its requests; the player answers in the dialog it opens.
struct TStoreInputCase {
    // Only used for the trace, so a failure names the case it happened in.
    const char* name;
    store::TOfferID offerID;
    // Plays the server by emitting the handler's request for the case's offer.
    std::function<void(TStoreDialogTestSession&)> request;
    const char* dialogName;
    // Gives the player's answer by calling the dialog's controller, with the method that this
    // dialog uses.
    std::function<void(QObject& inputController)> answer;
    pp::EStoreOfferType sentType;
    // Each purchase type fills different fields of the message. This picks the ones of the case
    // and turns them into one string, so a single comparison serves all cases.
    std::function<std::string(const pp::GameclientMessageBuyStoreOffer&)> sentInput;
    std::string expectedInput;
};

// One case for each kind of input. The ids 41 to 44 must match the services the test below puts on
// offer, or the answer would find nothing to buy.
std::vector<TStoreInputCase> storeInputCases()
{
    store::TWorldTransferInformation worlds;
    // The list is copied into the lambda of its case, since that lambda is called after this
    // function has returned.
    worlds.targetWorlds.push_back({ "Emberfall", false, false, 0 });
    return {
        { "new name", 41, [](TStoreDialogTestSession& s) { emit s.handler->requestCharacterNameChangeInputDialog(41); },
            "genericEnterTextDialog",
            [](QObject& c) { QMetaObject::invokeMethod(&c, "onOkClicked", Q_ARG(QString, "Brisk Tamsin")); },
            pp::CHARACTER_NAME_CHANGE, [](const auto& m) { return m.new_name(); }, "Brisk Tamsin" },
        { "world transfer", 42,
            [worlds](TStoreDialogTestSession& s) { emit s.handler->requestCharacterWorldChangeInputDialog(42, worlds); },
            "characterWorldTransferDialog",
            [](QObject& c) { QMetaObject::invokeMethod(&c, "requestWorldTransfer", Q_ARG(QString, "Emberfall")); },
            pp::CHARACTER_WORLD_CHANGE, [](const auto& m) { return m.world_name(); }, "Emberfall" },
        { "hireling", 43, [](TStoreDialogTestSession& s) { emit s.handler->requestHirelingInputDialog(43); },
            "hirelingConfigurationDialog",
            [](QObject& c) {
                // A hireling needs a name and a sex, so the reader joins both: "Pell Rusk" and 2
                // become "Pell Rusk/2".
                QMetaObject::invokeMethod(&c, "requestHireling", Q_ARG(QString, "Pell Rusk"), Q_ARG(int, 2));
            },
            pp::HIRELING, [](const auto& m) { return m.new_name() + "/" + std::to_string(m.hireling_sex()); },
            "Pell Rusk/2" },
        { "main character", 44,
            [](TStoreDialogTestSession& s) {
                emit s.handler->requestMainCharacterChangeInputDialog(
                    44, { { "Orla Fenwick", "Emberfall", "Knight", 80 } });
            },
            "mainCharacterChangeDialog",
            [](QObject& c) { QMetaObject::invokeMethod(&c, "requestMainCharChange", Q_ARG(QString, "Orla Fenwick")); },
            pp::MAIN_CHARACTER_CHANGE, [](const auto& m) { return m.main_character_name(); }, "Orla Fenwick" },
    };
}

TEST_F(StoreDialog, InputTheServerAsksForIsConfirmedWithoutAskAgainAndSentWithItsPurchaseType)
{
    options->setBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts, true);
    session->player->setName("Tamsin Vell");
    std::vector<TStoreOffer> services;
    // One offer per case, each flagged as needing input, so that buying sends it without a
    // confirmation first.
    for (const store::TOfferID id : { 41u, 42u, 43u, 44u }) {
        TStoreOffer service = storeTestOffer(QString("Service %1").arg(id), { id });
        service.needsUserConfiguration = true;
        services.push_back(service);
    }
    arriveCategory("Services", services);
    for (const TStoreInputCase& testCase : storeInputCases()) {
        SCOPED_TRACE(testCase.name);
        // Starts the count anew, so in each case the first order is the purchase itself and the
        // second one carries the input.
        buys.clear();
        dialog.buyOffer(static_cast<int>(testCase.offerID));
        ASSERT_EQ(buys.size(), 1u) << "bought at once; the server asks for the rest";
        EXPECT_TRUE(shownMessages().contains(qtTrId("store_configuring_order")));

        testCase.request(*session);
        EXPECT_FALSE(shownMessages().contains(qtTrId("store_configuring_order"))) << "the request closes the notice";
        QQuickItem* input = shownDialog(testCase.dialogName);
        ASSERT_NE(input, nullptr);
        QObject* inputController = input->property("controller").value<QObject*>();
        ASSERT_NE(inputController, nullptr);
        // This is the dialog that shows whose transfer it is; the name comes from the creature of
        // the session.
        if (QString(testCase.dialogName) == "characterWorldTransferDialog") {
            EXPECT_EQ(inputController->property("characterName").toString(), "Tamsin Vell");
        }
        testCase.answer(*inputController);
        QQuickItem* confirmation = shownDialog("storePurchaseConfirmationDialog");
        ASSERT_NE(confirmation, nullptr);
        auto* confirmationController = confirmation->property("controller").value<QObject*>();
        // The player has already chosen what to enter, and the dialog offers no way to skip this
        // confirmation, even though the option is on.
        EXPECT_FALSE(confirmationController->property("showAskAgainCheckbox").toBool());
        EXPECT_EQ(buys.size(), 1u) << "nothing more is sent before the confirmation";

        // False is passed here as well, but the option stays on for the following cases, which
        // still expect a confirmation.
        QMetaObject::invokeMethod(confirmationController, "purchaseRequested", Q_ARG(bool, false));
        ASSERT_EQ(buys.size(), 2u);
        EXPECT_EQ(buys[1].offer_id(), testCase.offerID);
        EXPECT_EQ(buys[1].offer_type(), testCase.sentType);
        EXPECT_EQ(testCase.sentInput(buys[1]), testCase.expectedInput);
        EXPECT_TRUE(shownMessages().contains(qtTrId("store_processing_order")));
    }
}

TEST_F(StoreDialog, AHirelingPurchaseShowsTheChosenSexAndAnEmptyNameBuysNothing)
{
    TStoreOffer hireling = storeTestOffer("Hireling", { 43 });
    hireling.visualisation.type = store::EStoreVisualisationType::BothGenderOutfits;
    hireling.visualisation.maleAppearanceTypeId = 300;
    hireling.visualisation.femaleAppearanceTypeId = 301;
    // The offer is shown with sex 1 at first, so the female picture below can only come from the
    // choice made in the input dialog.
    hireling.visualisation.sexToShow = 1;
    TStoreOffer nameChange = storeTestOffer("New Name", { 41 });
    arriveCategory("Services", { hireling, nameChange });

    emit session->handler->requestHirelingInputDialog(43);
    // The answer passes sex 2, which must select appearance 301 and not 300.
    QMetaObject::invokeMethod(shownDialog("hirelingConfigurationDialog")->property("controller").value<QObject*>(),
        "requestHireling", Q_ARG(QString, "Pell Rusk"), Q_ARG(int, 2));
    QQuickItem* confirmation = shownDialog("storePurchaseConfirmationDialog");
    ASSERT_NE(confirmation, nullptr);
    const QObject* offer
        = confirmation->property("controller").value<QObject*>()->property("offerToPurchase").value<QObject*>();
    const QObject* picture = offer->property("visualisation").value<QObject*>();
    EXPECT_EQ(picture->property("appearanceTypeForGenderToShow").toInt(), 301) << "the female hireling";
    // Turns the purchase down. The dialog has to be gone before the next step, where its absence
    // is what shows that no confirmation was opened.
    QMetaObject::invokeMethod(confirmation->property("controller").value<QObject*>(), "closeRequested");
    QCoreApplication::processEvents();
    ASSERT_EQ(shownDialog("storePurchaseConfirmationDialog"), nullptr);

    // An empty name ends the input without a confirmation.
    emit session->handler->requestCharacterNameChangeInputDialog(41);
    QMetaObject::invokeMethod(shownDialog("genericEnterTextDialog")->property("controller").value<QObject*>(),
        "onOkClicked", Q_ARG(QString, QString()));
    EXPECT_EQ(shownDialog("genericEnterTextDialog"), nullptr);
    EXPECT_EQ(shownDialog("storePurchaseConfirmationDialog"), nullptr);
    EXPECT_TRUE(buys.empty());
}

TEST_F(StoreDialog, InputForAnOfferNoLongerShownOrWithoutASessionGoesNowhere)
{
    arriveCategory("Services", { storeTestOffer("New Name", { 41 }) });
    // The input dialog opens for an unknown id too; the offer is looked up when the player
    // answers, and there the purchase ends.
    emit session->handler->requestCharacterWorldChangeInputDialog(99, {});
    QQuickItem* worldTransfer = shownDialog("characterWorldTransferDialog");
    ASSERT_NE(worldTransfer, nullptr);
    QMetaObject::invokeMethod(
        worldTransfer->property("controller").value<QObject*>(), "requestWorldTransfer", Q_ARG(QString, "Emberfall"));
    EXPECT_EQ(shownDialog("storePurchaseConfirmationDialog"), nullptr) << "no offer has that id";

    // The handler still exists and emits, but a detached dialog must not react to it.
    dialog.setGameSession(nullptr);
    emit session->handler->requestMainCharacterChangeInputDialog(41, {});
    EXPECT_EQ(shownDialog("mainCharacterChangeDialog"), nullptr);
    EXPECT_TRUE(buys.empty());
}

TEST_F(StoreDialog, TransactionDetailsWaitForTheRequestedTransactionOnly)
{
    emit session->handler->requestOpenStoreDialog();
    dialog.openTransactionHistory();
    // The details dialog opens at once and shows itself as not loaded until the data arrives.
    dialog.requestTransactionDetailsAndShowPage(9);
    QQuickItem* details = shownDialog("marketCoinTransactionDetailsDialog");
    ASSERT_NE(details, nullptr);
    QObject* controller = details->property("controller").value<QObject*>();
    EXPECT_FALSE(controller->property("transactionLoaded").toBool());
    // The request for the details leaves as a game action with the transaction id, not as a signal
    // of the handler.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), 280);
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionRequestTransactionDetailsFromServer>(published[0])
                  ->getTransactionId(),
        9u);

    store::TStoreTransactionDetails other;
    // Details of transaction 8 must not fill a dialog that waits for 9, so the id decides and not
    // the order of arrival.
    other.transactionID = 8;
    other.single.characterName = "Someone Else";
    session->storage->setTransactionDetails(other);
    EXPECT_FALSE(controller->property("transactionLoaded").toBool()) << "details of another transaction";

    store::TStoreTransactionDetails requested;
    requested.transactionID = 9;
    requested.single.characterName = "Pell Rusk";
    session->storage->setTransactionDetails(requested);
    EXPECT_TRUE(controller->property("transactionLoaded").toBool());
    EXPECT_EQ(controller->property("singleTransactionCharacterName").toString(), "Pell Rusk");

    // The details depend on the history, so its error closes their dialog too, even though the
    // details are already loaded.
    emit session->handler->requestTransactionHistoryErrorNotification("The ledger is closed.");
    EXPECT_EQ(shownDialog("marketCoinTransactionDetailsDialog"), nullptr) << "a history error closes the details";
    dialog.requestTransactionDetailsAndShowPage(9);
    ASSERT_NE(shownDialog("marketCoinTransactionDetailsDialog"), nullptr);
    dialog.requestClose();
    EXPECT_EQ(shownDialog("marketCoinTransactionDetailsDialog"), nullptr) << "closing the store closes the details";
}

TEST_F(StoreDialog, TryingAnOfferOnAsksForTheOutfitWindowOfItsKindWithItsAppearance)
{
    using Type = store::EStoreVisualisationType;
    using TryOn = store::EStoreTryOnType;
    // One combination of picture kind and try-on type, with the request it should lead to.
    struct TCase {
        const char* name;
        Type type;
        TryOn tryOn;
        int32_t sexToShow;
        // The kind of the request and the appearance it carries; empty where trying on must
        // publish nothing.
        std::optional<std::pair<int32_t, uint16_t>> request;
    };
    // The expected kind is 1 for the player's outfit window and 3 for the hireling's. Pictures and
    // objects are no outfits, so they publish nothing even when the try-on type would allow it.
    const std::vector<TCase> cases {
        { "outfit", Type::Outfit, TryOn::PlayerOutfit, 1, std::make_pair(1, uint16_t { 200 }) },
        { "mount", Type::Mount, TryOn::PlayerOutfit, 1, std::make_pair(1, uint16_t { 200 }) },
        { "hireling, female", Type::BothGenderOutfits, TryOn::HirelingOutfit, 2, std::make_pair(3, uint16_t { 302 }) },
        { "both sexes, male", Type::BothGenderOutfits, TryOn::PlayerOutfit, 1, std::make_pair(1, uint16_t { 301 }) },
        { "not to be tried", Type::Outfit, TryOn::Disabled, 1, std::nullopt },
        { "a picture", Type::ImageIdentifier, TryOn::PlayerOutfit, 1, std::nullopt },
        { "an object", Type::Object, TryOn::PlayerOutfit, 1, std::nullopt },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TStoreOffer offer = storeTestOffer("Cloak", { 51, 52 });
        offer.visualisation.type = testCase.type;
        // The three appearances differ, so the look type in the request shows which field it was
        // taken from: 200 for a single outfit or mount, 301 for male and 302 for female.
        offer.visualisation.appearanceTypeId = 200;
        offer.visualisation.maleAppearanceTypeId = 301;
        offer.visualisation.femaleAppearanceTypeId = 302;
        offer.visualisation.sexToShow = testCase.sexToShow;
        offer.tryOnType = testCase.tryOn;
        // The arrival selects the only offer, which makes it the current one that is tried on.
        arriveCategory("Wardrobe", { offer });
        // Cleared after the arrival, so that only what the try-on publishes is counted.
        published.clear();
        dialog.tryOutfitForCurrentOffer();
        if (!testCase.request) {
            EXPECT_TRUE(published.empty());
            continue;
        }
        ASSERT_EQ(published.size(), 1u);
        // The dynamic cast gives null for any other action, which the next check turns into a
        // plain failure instead of a crash.
        const auto request = std::dynamic_pointer_cast<input::TGameActionRequestOutfitsFromServer>(published[0]);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->getRequestKind(), testCase.request->first);
        EXPECT_EQ(request->getLookType(), testCase.request->second);
    }

    // Nothing is selected: nothing to try.
    arriveCategory("Wardrobe", {});
    published.clear();
    dialog.tryOutfitForCurrentOffer();
    EXPECT_TRUE(published.empty());
}

} // namespace
} // namespace quarn::gamewindow::tests
