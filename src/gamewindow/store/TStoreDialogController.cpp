/*
 * Drives the store dialog: it turns signals of the session's store handler and store storage into
 * lists and indices for QML, and the user's clicks into requests to that handler. Category and
 * offer objects are rebuilt from the storage as whole lists, and old ones are deleted only after
 * QML was told of the new. A purchase starts in buyOffer, may pass through an input or
 * confirmation dialog, and ends in onPurchaseConfirmed, which picks the request by
 * m_pendingPurchaseKind. That kind and its input must therefore be stored before a confirmation
 * opens. close returns all of this to the closed state.
 */
#include "gamewindow/store/TStoreDialogController.h"

#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "creatures/TCreature.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/store/THirelingConfigurationDialogController.h"
#include "gamewindow/store/TCharacterWorldTransferDialogController.h"
#include "gamewindow/store/TMainCharacterChangeDialogController.h"
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionOpenTradeCharacterDialog.h"
#include "input/TGameActionRequestOutfitsFromServer.h"
#include "input/TGameActionRequestTransactionDetailsFromServer.h"
#include "input/TGameActionSimple.h"
#include "qmlcomponents/TDynamicallyLoadedImageManager.h"
#include "shared/IClockService.h"
#include "shared/TRandomNumberGenerator.h"
#include "store/TQmlStoreCategory.h"
#include "store/TQmlStoreOffer.h"
#include "store/TQmlStoreTransactionHistoryPage.h"
#include "store/TStoreDescriptionManager.h"
#include "store/TStoreOpenParameters.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

#include <QColor>

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

namespace {

const QUrl storeDialogUrl(QStringLiteral("qrc:/qml/StoreDialog.qml"));
// Not translated, because it is also a key: selectCategory and the view timer compare category
// names with it.
const QString storeHomeCategoryName = QStringLiteral("Home");
constexpr int32_t openGetCoinsPageActionType = 174;
// Another dialog took over configuring the order.
constexpr int32_t orderConfigurationTakenOverActionType = 224;
constexpr int32_t systemChatTextMessageType = 157;
constexpr int32_t worldMapCentreTextMessageType = 158;
const QColor storeMessageColour(24, 114, 195);
// Who asks the server for store pages: a dialog of the client, or the store itself.
constexpr int32_t storeDeepLinkSourceClient = 0;
constexpr int32_t storeDeepLinkSourceStore = 1;
constexpr int storeNewCharacterNameMaxLength = 29;
// The outfit window's kinds that try an offered outfit on: the player's (mounts too) or a hireling's.
constexpr int32_t tryPlayerOutfitWindowType = 1;
constexpr int32_t tryHirelingOutfitWindowType = 3;

QStringList storeImageIdentifierList(const std::vector<QString>& identifiers)
{
    return QStringList(identifiers.begin(), identifiers.end());
}

// A top-level category with its direct subcategories; deeper levels are not shown.
store::TQmlStoreCategory* makeStoreCategoryQml(const store::TStoreCategory& category)
{
    QList<QObject*> subcategories;
    for (const store::TStoreCategory& subcategory : category.subcategories)
        subcategories.append(
            new store::TQmlStoreCategory(subcategory.name, storeImageIdentifierList(subcategory.imageIdentifiers), {}));
    // The object gets no parent here. The controller keeps it in m_categoryList and deletes it
    // with qDeleteAll.
    return new store::TQmlStoreCategory(
        category.name, storeImageIdentifierList(category.imageIdentifiers), std::move(subcategories));
}

bool sameStoreCategoryLists(const QList<QObject*>& left, const QList<QObject*>& right)
{
    // Passing both end iterators makes lists of different length unequal. Categories are compared
    // by value, not by pointer, and the casts hold because these lists contain TQmlStoreCategory
    // objects only.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](QObject* a, QObject* b) {
        return *static_cast<store::TQmlStoreCategory*>(a) == *static_cast<store::TQmlStoreCategory*>(b);
    });
}

// Recognises an entry by its translated text, so the sort order model must be built from the same
// text ids. An entry that matches neither name nor newest counts as popularity.
store::EStoreSortOrder storeSortOrderOfEntry(const QString& entry)
{
    if (entry == qtTrId("store_sort_name"))
        return store::EStoreSortOrder::Name;
    if (entry == qtTrId("store_sort_newest"))
        return store::EStoreSortOrder::Newest;
    return store::EStoreSortOrder::Popularity;
}

// Stands in for the whole offer when it is looked up in the storage again, as each quantity has
// its own id. An offer without quantities gives 0, which this controller uses for no offer.
store::TOfferID firstOfferIDOf(const QObject* qmlOffer)
{
    const auto& configurations = static_cast<const store::TQmlStoreOffer*>(qmlOffer)->offer().quantityConfigurations;
    return configurations.empty() ? 0 : configurations.front().offerID;
}

} // namespace

// The shared pointers are moved into members, so the purchase confirmation is built from the
// members, not from the emptied parameters. Members are initialised in the order of their
// declaration, so image manager and clock must stay declared before the confirmation dialog.
TStoreDialogController::TStoreDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<::shared::IClockService> pClock,
    QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_pImageManager(std::move(pImageManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
    , m_pDescriptionManager(std::make_shared<store::TStoreDescriptionManager>())
    , m_pPurchaseConfirmation(
          std::make_unique<TStorePurchaseConfirmationDialogController>(m_pImageManager, m_pClock, engine, parentItem))
    , m_pNewNameInput(std::make_unique<TGenericEnterTextDialogController>(qtTrId("enter_text_new_character_caption"),
          qtTrId("enter_text_new_character_description"), storeNewCharacterNameMaxLength, engine, parentItem, nullptr))
    , m_pWorldTransfer(std::make_unique<TCharacterWorldTransferDialogController>(engine, parentItem))
    , m_pMainCharacterChange(std::make_unique<TMainCharacterChangeDialogController>(engine, parentItem))
    , m_pHirelingConfiguration(std::make_unique<THirelingConfigurationDialogController>(engine, parentItem))
    , m_pExtraConfirmationBox(std::make_unique<TMessageDialogController>(engine, parentItem, nullptr))
    , m_pTransferCredits(std::make_unique<TTransferCreditsDialogController>(engine, parentItem))
    , m_pInformationBox(std::make_unique<TMessageDialogController>(engine, parentItem, nullptr))
    , m_pSearchBox(std::make_unique<TMessageDialogController>(engine, parentItem, nullptr))
    , m_pPurchaseSuccess(std::make_unique<TStorePurchaseSuccessDialogController>(engine, parentItem))
    , m_pTransactionDetails(std::make_unique<TMarketCoinTransactionDetailsDialogController>(engine, parentItem))
    , m_selectedCategoryName(storeHomeCategoryName)
    , m_sortOrderModel { qtTrId("store_sort_popularity"), qtTrId("store_sort_name"), qtTrId("store_sort_newest") }
    , m_pSearchResultCategory(std::make_unique<store::TQmlStoreCategory>(
          qtTrId("store_search_result_catergory_name"), QStringList {}, QList<QObject*> {}))
{
    // The information and search boxes close themselves on a button click. The extra confirmation
    // box is not set up this way, so its two click handlers close it.
    m_pInformationBox->closeOnButtonClick = true;
    m_pInformationBox->textCentered = true;
    m_pSearchBox->closeOnButtonClick = true;
    // A child, so that tests can find it and fire it instead of waiting two seconds.
    m_viewTimer.setParent(this);
    m_viewTimer.setObjectName(QStringLiteral("storeOfferViewTimer"));
    // One report per selection: the timer runs once and is started again by setSelectedOfferIndex.
    m_viewTimer.setSingleShot(true);
    m_viewTimer.setInterval(viewReportDelayMs);
    connect(&m_viewTimer, &QTimer::timeout, this, &TStoreDialogController::onViewEventTimeoutElapsed);
    // The controller owns these dialogs for its whole life, so their connections are made once and
    // stay out of m_connections, which is emptied on each session change.
    connect(m_pNewNameInput.get(), &TGenericEnterTextDialogController::textEntered, this,
        &TStoreDialogController::onNewCharacterNameEntered);
    connect(m_pWorldTransfer.get(), &TCharacterWorldTransferDialogController::targetWorldConfirmed, this,
        &TStoreDialogController::onCharacterWorldTransferWorldEntered);
    connect(m_pMainCharacterChange.get(), &TMainCharacterChangeDialogController::mainCharChangeConfirmed, this,
        &TStoreDialogController::onMainCharChangeConfigurationFinished);
    connect(m_pHirelingConfiguration.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone, this,
        &TStoreDialogController::onHirelingConfigurationFinished);
    connect(m_pPurchaseConfirmation.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase, this,
        &TStoreDialogController::onPurchaseConfirmed);
    connect(m_pTransferCredits.get(), &TTransferCreditsDialogController::transferRequested, this,
        &TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified);
    connect(m_pExtraConfirmationBox.get(), &TMessageDialogController::acceptClicked, this,
        &TStoreDialogController::onExtraConfirmDialogClickedOK);
    connect(m_pExtraConfirmationBox.get(), &TMessageDialogController::discardClicked, this,
        &TStoreDialogController::onExtraConfirmDialogClickedNotOK);
}

TStoreDialogController::~TStoreDialogController()
{
    // Runs while the members still exist, so an open dialog is torn down and its open time
    // reported before the sub-dialogs and lists go away.
    close();
}

void TStoreDialogController::createQmlItem()
{
    createQmlItemFromUrl(storeDialogUrl);
}

void TStoreDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Must come before the session is replaced: close reports the open time to the old session's
    // handler and resets the old session's storage.
    close();
    // After this, signals of the old session can no longer reach the controller. m_connections
    // holds only connections to session objects.
    m_connections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    m_pDescriptionManager->setGameSession(m_pGameSession);
    if (!m_pGameSession)
        return;
    using Handler = store::TStoreProtocolMessageHandler;
    // Handler and storage are connected independently: a session without a handler still gets its
    // storage connections, and one without a storage still opens the dialog on request.
    if (const auto handler = m_pGameSession->getStoreProtocolMessageHandler()) {
        m_connections.addConnection(
            connect(handler.get(), &Handler::requestOpenStoreDialog, this, &TStoreDialogController::showDialog));
        m_connections.addConnection(connect(handler.get(), &Handler::storeImageBaseUrlChanged, this,
            &TStoreDialogController::onStoreImageBaseUrlChanged));
        m_connections.addConnection(connect(handler.get(), &Handler::requestCharacterNameChangeInputDialog, this,
            &TStoreDialogController::onNewCharacterNameRequested));
        m_connections.addConnection(connect(handler.get(), &Handler::requestCharacterWorldChangeInputDialog, this,
            &TStoreDialogController::onCharacterWorldTransferWorldRequested));
        m_connections.addConnection(connect(handler.get(), &Handler::requestHirelingInputDialog, this,
            &TStoreDialogController::onHirelingConfigurationRequested));
        m_connections.addConnection(connect(handler.get(), &Handler::requestMainCharacterChangeInputDialog, this,
            &TStoreDialogController::onMainCharChangeRequested));
        m_connections.addConnection(connect(handler.get(), &Handler::requestConfirmationDialog, this,
            &TStoreDialogController::onConfirmationDialogRequested));
        m_connections.addConnection(connect(handler.get(), &Handler::requestPurchaseSuccessNotification, this,
            &TStoreDialogController::onPurchaseSuccessNotification));
        m_connections.addConnection(connect(handler.get(), &Handler::requestTransferSuccessNotification, this,
            &TStoreDialogController::onTransferSuccessNotification));
        m_connections.addConnection(connect(handler.get(), &Handler::requestPurchaseErrorNotification, this,
            &TStoreDialogController::onPurchaseErrorNotification));
        m_connections.addConnection(connect(handler.get(), &Handler::requestTransferErrorNotification, this,
            &TStoreDialogController::onTransferErrorNotification));
        m_connections.addConnection(connect(handler.get(), &Handler::requestTransactionHistoryErrorNotification, this,
            &TStoreDialogController::onTransactionHistoryErrorNotification));
        m_connections.addConnection(connect(handler.get(), &Handler::requestInformationNotification, this,
            &TStoreDialogController::onInformationNotification));
    }
    m_pStorage = m_pGameSession->getStoreStorage();
    if (!m_pStorage)
        return;
    using Storage = store::TStoreStorage;
    const Storage* storage = m_pStorage.get();
    m_connections.addConnection(
        connect(storage, &Storage::offersChanged, this, &TStoreDialogController::onOffersChanged));
    m_connections.addConnection(
        connect(storage, &Storage::homePageChanged, this, &TStoreDialogController::onHomePageChanged));
    m_connections.addConnection(
        connect(storage, &Storage::searchResultsChanged, this, &TStoreDialogController::onSearchResultsChanged));
    m_connections.addConnection(connect(
        storage, &Storage::emptySearchResultReceived, this, &TStoreDialogController::onEmptySearchResultReceived));
    m_connections.addConnection(connect(
        storage, &Storage::transactionHistoryChanged, this, &TStoreDialogController::onTransactionHistoryChanged));
    // Forwarded straight to the property's signal, because selectedSortOrderIndex computes its
    // value from the storage on every read.
    m_connections.addConnection(
        connect(storage, &Storage::sortOrderChanged, this, &TStoreDialogController::selectedSortOrderIndexChanged));
    m_connections.addConnection(
        connect(storage, &Storage::activeFilterTagChanged, this, &TStoreDialogController::onActiveFilterTagChanged));
    m_connections.addConnection(connect(
        storage, &Storage::transactionDetailsLoaded, this, &TStoreDialogController::onTransactionDetailsLoaded));
}

// Also runs when the dialog is already open, for example on a second open request. Then it only
// refreshes the categories and repeats the refresh setting, and it leaves the item and m_openTime
// alone, so the reported time covers the whole visit.
void TStoreDialogController::showDialog()
{
    onCategoriesChanged();
    if (!getQmlItem()) {
        createQmlItem();
        show();
        m_openTime = m_pClock->nanoseconds();
    }
    if (m_pGameSession)
        if (const auto handler = m_pGameSession->getStoreProtocolMessageHandler())
            handler->setRefreshAfterPurchase(true);
}

void TStoreDialogController::closeDialog()
{
    close();
}

void TStoreDialogController::requestClose()
{
    close();
}

// Safe to call when nothing is open, as setGameSession and the destructor do: dialogClosed is then
// not emitted and no open time is reported, but the lists are still emptied and the sub-dialogs
// closed.
void TStoreDialogController::close()
{
    m_pDescriptionManager->clearDescriptions();
    // The page, the categories and the offers are first taken out of the members and announced as
    // gone, while the old objects stay alive in locals. Deleting them earlier would leave QML
    // bindings with pointers to freed objects.
    const std::unique_ptr<store::TQmlStoreTransactionHistoryPage> pOldPage = std::move(m_pTransactionPage);
    emit transactionPageChanged();
    m_transactionHistoryLoading = false;
    const QList<QObject*> oldCategories = std::exchange(m_categoryList, {});
    emit categoryListChanged();
    const QList<QObject*> oldOffers = std::exchange(m_availableOffers, {});
    emit availableOffersChanged();
    m_selectedOfferIndex = -1;
    m_offerViewReported = false;
    // A name typed for an earlier request must not find an offer any more: 0 stands for no offer.
    m_nameChangeOfferID = 0;
    m_viewTimer.stop();
    if (getQmlItem()) {
        destroyQmlItem();
        emit dialogClosed();
    }
    m_pPurchaseConfirmation->close();
    m_pNewNameInput->close();
    m_pWorldTransfer->close();
    m_pMainCharacterChange->close();
    m_pHirelingConfiguration->close();
    m_pTransferCredits->close();
    m_pInformationBox->close();
    m_pSearchBox->close();
    m_pPurchaseSuccess->close();
    m_pExtraConfirmationBox->close();
    // Only now, with the dialog item destroyed and the sub-dialogs closed, are the old objects
    // deleted. The old transaction page follows when the function returns.
    qDeleteAll(oldCategories);
    qDeleteAll(oldOffers);
    if (m_pStorage) {
        m_pStorage->setCategoriesLoaded(false);
        // The sort order belongs to one visit, so the next opening starts with popularity again.
        m_pStorage->setSortOrder(store::EStoreSortOrder::Popularity);
    }
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (handler) {
        // A value of 0 means that no visit is running. Otherwise nanoseconds become whole seconds
        // in two divisions: 90500000000 gives 90500 ms and then 90 s. A clock that went backwards
        // gives 0 instead of a huge unsigned number.
        if (m_openTime != 0) {
            const int64_t openMs = std::max<int64_t>((m_pClock->nanoseconds() - m_openTime) / 1000000, 0);
            handler->reportStoreClosed(static_cast<uint32_t>(openMs / 1000));
        }
        handler->setRefreshAfterPurchase(false);
    }
    // Marks the visit as ended, so a second close does not report it again.
    m_openTime = 0;
    // A link hovered in the store would otherwise keep the pointing hand after the store is gone.
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->setPointingHand(false);
    m_pTransactionDetails->close();
}

QObject* TStoreDialogController::transactionPage() const
{
    return m_pTransactionPage.get();
}

QObject* TStoreDialogController::dynamicallyLoadedImageManager() const
{
    return m_pImageManager.get();
}

QObject* TStoreDialogController::searchResultCategory() const
{
    return m_pSearchResultCategory.get();
}

bool TStoreDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

void TStoreDialogController::setSelectedCategoryName(const QString& name)
{
    if (m_selectedCategoryName == name)
        return;
    m_selectedCategoryName = name;
    emit selectedCategoryChanged();
}

void TStoreDialogController::onCategoriesChanged()
{
    // The home entry is made here and does not come from the storage, so the list has at least
    // this one entry. After close has emptied m_categoryList, the comparison below therefore finds
    // a difference and the list is filled again.
    QList<QObject*> categories { new store::TQmlStoreCategory(storeHomeCategoryName, {}, {}) };
    if (m_pStorage)
        for (const store::TStoreCategory& category : m_pStorage->getCategories())
            categories.append(makeStoreCategoryQml(category));
    // An unchanged list keeps its old objects, and QML does not rebuild its view. The new objects
    // were made only for the comparison and are deleted at once.
    if (sameStoreCategoryLists(categories, m_categoryList)) {
        qDeleteAll(categories);
        return;
    }
    // The member is replaced and announced first and the old objects are deleted last, because QML
    // may use them until it has handled the signal.
    const QList<QObject*> old = std::exchange(m_categoryList, categories);
    emit categoryListChanged();
    qDeleteAll(old);
}

// Rebuilds the offer list from the storage and selects its first entry. Besides the tag change it
// serves new offers, search results, the home page and a new sort order, so a caller that wants
// another selection must make it afterwards.
void TStoreDialogController::onActiveFilterTagChanged()
{
    QList<QObject*> offers;
    if (m_pStorage)
        for (const store::TStoreOffer& offer : m_pStorage->getOffers())
            offers.append(new store::TQmlStoreOffer(offer, m_pDescriptionManager, m_pClock));
    const QList<QObject*> old = std::exchange(m_availableOffers, offers);
    emit filterTagsChanged();
    emit selectedFilterTagIndexChanged();
    emit availableOffersChanged();
    qDeleteAll(old);
    if (!m_availableOffers.isEmpty()) {
        // Even if the index was 0 before, this restarts the view timer, since another offer may
        // now stand in that place.
        setSelectedOfferIndex(0);
    } else if (m_selectedOfferIndex != -1) {
        // An empty list has no valid index. setSelectedOfferIndex refuses -1, so the member is set
        // directly.
        m_selectedOfferIndex = -1;
        emit selectedOfferIndexChanged();
    }
}

void TStoreDialogController::onHomePageChanged()
{
    if (!m_pStorage)
        return;
    // The name is set before the offers are rebuilt. The rebuild starts the view timer, whose
    // handler reports nothing while the home category is selected.
    setSelectedCategoryName(storeHomeCategoryName);
    onActiveFilterTagChanged();
    updateFeaturedOffers();
}

// Needs m_pStorage to be set. onHomePageChanged checks that before the call.
void TStoreDialogController::updateFeaturedOffers()
{
    // The banners' addresses join as the server's own pages do, through the image manager's escaping join.
    const auto& featured = m_pStorage->getFeaturedOffers();
    m_featuredOffers.clear();
    for (const store::TStoreFeaturedOffer& offer : featured)
        m_featuredOffers.append(
            store::TDynamicallyLoadedImageManager::joinUrl(m_pImageManager->imageBaseUrl(), offer.imageIdentifier)
                .toString(QUrl::FullyEncoded));
    emit featuredOffersChanged();
    // The storage's time is multiplied by 1000 and cut to an int, so 2.5 becomes 2500.
    m_displayTimePerFeature = static_cast<int>(m_pStorage->getDisplayTimePerFeature() * 1000);
    emit displayTimePerFeatureChanged();
    // Starts at a random banner, with the first and last index as bounds, or at -1 if there are
    // none. The list was filled and announced before, so the index QML reads next belongs to the
    // new banners.
    m_featuredOfferIndex = featured.empty()
        ? -1
        : ::shared::getRandomNumberGenerator()->randomInt(0, static_cast<int>(featured.size()) - 1);
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::getNextFeaturedOffer()
{
    // -1 means that there are no banners, and the modulo below would divide by zero.
    if (m_featuredOfferIndex == -1)
        return;
    // Wraps at the end: with three banners, index 2 is followed by (2 + 1) % 3 = 0.
    m_featuredOfferIndex = (m_featuredOfferIndex + 1) % static_cast<int>(m_featuredOffers.size());
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::getPreviousFeaturedOffer()
{
    if (m_featuredOfferIndex == -1)
        return;
    const int count = static_cast<int>(m_featuredOffers.size());
    // Adding count before subtracting keeps the left side from going negative. With three banners,
    // index 0 gives (0 + 3 - 1) % 3 = 2, whereas (0 - 1) % 3 would be -1 in C++.
    m_featuredOfferIndex = (m_featuredOfferIndex + count - 1) % count;
    emit featuredOfferIndexChanged();
}

void TStoreDialogController::onFeaturedOfferClicked()
{
    if (!m_pGameSession || !m_pStorage || m_featuredOfferIndex == -1)
        return;
    const auto& featured = m_pStorage->getFeaturedOffers();
    // The index was chosen for the banners copied by updateFeaturedOffers, but the target is read
    // from the storage's current list, which may be shorter by now.
    if (m_featuredOfferIndex >= static_cast<int>(featured.size()))
        return;
    if (const auto handler = m_pGameSession->getStoreProtocolMessageHandler())
        handler->requestStoreCategoriesAndOffers(featured[static_cast<size_t>(m_featuredOfferIndex)].target);
}

void TStoreDialogController::onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl)
{
    m_pImageManager->setImageBaseUrl(StoreImageBaseUrl);
}

// The single way from this controller to a store page. It only sends the request: selected
// category and offers change when the storage signals the answer. Without a session or handler
// nothing happens.
void TStoreDialogController::requestStore(
    int openType, const QString& text, store::TOfferID offerID, int32_t deepLinkSource)
{
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    store::TStoreOpenParameters parameters;
    parameters.openType = static_cast<store::EStoreOpenType>(openType);
    parameters.categoryNameOrSearchText = text;
    parameters.offerID = offerID;
    parameters.deepLinkSource = deepLinkSource;
    handler->requestStoreCategoriesAndOffers(parameters);
}

void TStoreDialogController::selectCategory(QString CategoryName)
{
    // The home entry exists only in this client's list, so it is asked for as the main page and
    // not by category name.
    if (CategoryName == storeHomeCategoryName)
        requestStore(static_cast<int>(store::EStoreOpenType::MainPage), {}, 0, storeDeepLinkSourceStore);
    else
        requestStore(static_cast<int>(store::EStoreOpenType::CategoryName), CategoryName, 0, storeDeepLinkSourceStore);
}

void TStoreDialogController::requestSearch(QString SearchString)
{
    requestStore(static_cast<int>(store::EStoreOpenType::OfferNameSearch), SearchString, 0, storeDeepLinkSourceStore);
}

void TStoreDialogController::requestJumpToOfferWithID(int QmlOfferID)
{
    requestStore(static_cast<int>(store::EStoreOpenType::OfferID), {}, static_cast<store::TOfferID>(QmlOfferID),
        storeDeepLinkSourceStore);
}

// A new category page arrived. The rebuild selects the first offer, so the wanted one is selected
// after it, in this order of preference: the id that came with the signal, the one remembered from
// a purchase, and else the first stays.
void TStoreDialogController::onOffersChanged(store::TOfferID PreselectedOfferID)
{
    if (!m_pStorage)
        return;
    // Without a current category the previous name stays selected.
    if (const store::TStoreCategory* category = m_pStorage->getCurrentCategory())
        setSelectedCategoryName(category->name);
    onActiveFilterTagChanged();
    if (PreselectedOfferID != 0)
        selectOfferContainingOfferID(PreselectedOfferID);
    else if (m_preselectOfferID != 0)
        selectOfferContainingOfferID(m_preselectOfferID);
}

// Works like onOffersChanged, but under the name of the search result entry, and only an offer
// remembered from a purchase can be preselected.
void TStoreDialogController::onSearchResultsChanged(bool MoreResultsAvailable)
{
    if (!m_pStorage)
        return;
    setSelectedCategoryName(qtTrId("store_search_result_catergory_name"));
    onActiveFilterTagChanged();
    if (m_preselectOfferID != 0)
        selectOfferContainingOfferID(m_preselectOfferID);
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    // An automatic refresh repeats a search the user did not just make, so the hint about further
    // results is left out then.
    if (MoreResultsAvailable && handler && !handler->isAutomaticRefresh())
        m_pSearchBox->showMessage(qtTrId("store_information"),
            qtTrId("store_search_result_more_results_available").arg(m_pStorage->getLastSearchText()),
            TMessageDialogButton::createOkButtons());
}

void TStoreDialogController::onEmptySearchResultReceived()
{
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    // An empty result leaves no page to show, so the main page is requested instead. The message
    // below tells the user why, unless the search was an automatic refresh.
    requestStore(static_cast<int>(store::EStoreOpenType::MainPage), {}, 0, storeDeepLinkSourceClient);
    if (!handler->isAutomaticRefresh())
        m_pSearchBox->showMessage(qtTrId("store_information"),
            qtTrId("store_search_result_empty").arg(m_pStorage ? m_pStorage->getLastSearchText() : QString()),
            TMessageDialogButton::createOkButtons());
}

// Searches the offers currently listed for QML, not the whole storage, so it must run after the
// list was rebuilt. An offer matches if any of its quantities has the id: with quantities 11 and
// 12, both ids select the same entry.
void TStoreDialogController::selectOfferContainingOfferID(store::TOfferID offerID)
{
    const auto found = std::find_if(m_availableOffers.begin(), m_availableOffers.end(), [offerID](QObject* offer) {
        const auto& configurations = static_cast<store::TQmlStoreOffer*>(offer)->offer().quantityConfigurations;
        return std::any_of(configurations.begin(), configurations.end(),
            [offerID](const store::TStoreOfferQuantityConfiguration& c) { return c.offerID == offerID; });
    });
    if (found != m_availableOffers.end())
        setSelectedOfferIndex(static_cast<int>(found - m_availableOffers.begin()));
    // Used up whether or not the offer was found, so that a later page is not searched for an old
    // purchase.
    m_preselectOfferID = 0;
}

int TStoreDialogController::selectedSortOrderIndex() const
{
    if (!m_pStorage)
        return 0;
    const auto sortOrder = m_pStorage->getSortOrder();
    // The index is not stored but looked up from the storage's sort order, so it follows a change
    // made elsewhere, such as the reset in close. An order without an entry gives 0.
    const auto found = std::find_if(m_sortOrderModel.begin(), m_sortOrderModel.end(),
        [sortOrder](const QString& entry) { return storeSortOrderOfEntry(entry) == sortOrder; });
    return found == m_sortOrderModel.end() ? 0 : static_cast<int>(found - m_sortOrderModel.begin());
}

void TStoreDialogController::setSelectedSortOrderIndex(int index)
{
    if (index < 0 || index >= m_sortOrderModel.size() || !m_pStorage)
        return;
    const auto sortOrder = storeSortOrderOfEntry(m_sortOrderModel[index]);
    m_pStorage->setSortOrder(sortOrder);
    if (m_pGameSession)
        if (const auto handler = m_pGameSession->getStoreProtocolMessageHandler())
            handler->reportSortUsed(sortOrder);
    // The storage's offers are read again after the new order is set, which also moves the
    // selection back to the first offer.
    onActiveFilterTagChanged();
}

QString TStoreDialogController::filterTagEntry(const QString& tag) const
{
    return qtTrId("store_filter_tag").arg(tag);
}

QStringList TStoreDialogController::filterTagsModel() const
{
    // Entry 0 stands for no filter, so the storage's tags start at 1: with the tags New and Sale,
    // Sale has index 2. The two index functions below rely on this.
    QStringList model { qtTrId("store_filter_tag_all") };
    if (m_pStorage)
        for (const QString& tag : m_pStorage->getFilterTags())
            model.append(filterTagEntry(tag));
    return model;
}

int TStoreDialogController::selectedFilterTagIndex() const
{
    if (!m_pStorage || m_pStorage->getActiveFilterTag().isEmpty())
        return 0;
    // Looks for the full entry text, built the same way as in the model. A tag that is active but
    // not among the storage's tags gives -1, which becomes 0, the entry for all offers.
    const int index = filterTagsModel().indexOf(filterTagEntry(m_pStorage->getActiveFilterTag()));
    return std::max(index, 0);
}

void TStoreDialogController::setSelectedFilterTagIndex(int index)
{
    const QStringList model = filterTagsModel();
    if (index < 0 || index >= model.size() || !m_pStorage)
        return;
    if (index == 0) {
        m_pStorage->setActiveFilterTag({});
    } else {
        // The tag is what the entry holds in place of the text's "%1".
        const QString pattern = filterTagEntry(QStringLiteral("%1"));
        // If the text were "Tag: %1!", the prefix would be "Tag: " and the suffix "!". The entry
        // "Tag: New!" has 9 characters, so mid(5, 9 - 5 - 1) returns "New". A text without a
        // placeholder yields an empty tag.
        const int placeholder = pattern.indexOf(QStringLiteral("%1"));
        const QString prefix = placeholder < 0 ? pattern : pattern.left(placeholder);
        const QString suffix = placeholder < 0 ? QString() : pattern.mid(placeholder + 2);
        const QString& entry = model[index];
        const QString tag = entry.mid(prefix.size(), entry.size() - prefix.size() - suffix.size());
        m_pStorage->setActiveFilterTag(tag);
        if (m_pGameSession)
            if (const auto handler = m_pGameSession->getStoreProtocolMessageHandler())
                handler->reportFilterUsed(tag);
    }
    // Called directly so that the offers are rebuilt for the chosen entry in any case, also when
    // index 0 cleared the filter. The clearing is not reported to the handler as a used filter.
    onActiveFilterTagChanged();
}

void TStoreDialogController::setSelectedOfferIndex(int index)
{
    // An index outside the list is ignored and keeps the present selection, so -1 cannot be used
    // to clear it.
    if (index < 0 || index >= m_availableOffers.size())
        return;
    if (index != m_selectedOfferIndex) {
        m_selectedOfferIndex = index;
        emit selectedOfferIndexChanged();
    }
    // Done even if the index did not change, because after a rebuild the same index can mean
    // another offer. Starting a running timer begins its delay anew, so an offer that is passed
    // over quickly is not reported as viewed.
    m_offerViewReported = false;
    m_viewTimer.start();
}

void TStoreDialogController::onViewEventTimeoutElapsed()
{
    // Checked when the timer fires, as list and category may have changed since it started. The
    // home page does not count as viewing an offer, and neither does the transaction history,
    // which is marked by an empty category name.
    if (m_selectedOfferIndex < 0 || m_selectedOfferIndex >= m_availableOffers.size() || m_offerViewReported
        || m_selectedCategoryName.isEmpty() || m_selectedCategoryName == storeHomeCategoryName)
        return;
    sendOfferViewedEvents(firstOfferIDOf(m_availableOffers[m_selectedOfferIndex]));
    m_offerViewReported = true;
}

// Viewing an offer means viewing all of its quantities, so each quantity's id is reported,
// whichever of them was passed in. An offer no longer in the storage is skipped.
void TStoreDialogController::sendOfferViewedEvents(store::TOfferID offerID)
{
    if (!m_pStorage || !m_pGameSession)
        return;
    const auto handler = m_pGameSession->getStoreProtocolMessageHandler();
    const store::TStoreOffer* offer = m_pStorage->findOfferContainingOfferID(offerID);
    if (!handler || !offer)
        return;
    for (const store::TStoreOfferQuantityConfiguration& configuration : offer->quantityConfigurations)
        handler->reportOfferViewed(configuration.offerID);
}

void TStoreDialogController::openTransactionHistory()
{
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    handler->openTransactionHistory(transactionHistoryEntriesPerPage);
    // Switches to the history view at once with what the storage holds now. This call also clears
    // the loading flag, so the flag can be set only after it. The answer then comes through the
    // same function and clears it again.
    onTransactionHistoryChanged();
    m_transactionHistoryLoading = true;
    emit transactionHistoryLoadingChanged();
}

void TStoreDialogController::nextTransactionPage()
{
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    // Counts from the page the storage holds and not from a counter of its own, so a second click
    // before the page changes asks for the same page again.
    if (handler && m_pStorage)
        handler->requestTransactionHistoryPage(
            transactionHistoryEntriesPerPage, m_pStorage->getTransactionHistory().currentPage + 1);
}

void TStoreDialogController::previousTransactionPage()
{
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (handler && m_pStorage)
        handler->requestTransactionHistoryPage(
            transactionHistoryEntriesPerPage, m_pStorage->getTransactionHistory().currentPage - 1);
}

void TStoreDialogController::onTransactionHistoryChanged()
{
    // The old page lives until QML has let go of it.
    std::unique_ptr<store::TQmlStoreTransactionHistoryPage> pOldPage;
    if (m_pStorage)
        pOldPage = std::exchange(m_pTransactionPage,
            std::make_unique<store::TQmlStoreTransactionHistoryPage>(m_pStorage->getTransactionHistory()));
    // The empty category name marks the history view: no category appears selected, the view timer
    // reports nothing, and a successful transfer knows that the page needs a refresh.
    setSelectedCategoryName({});
    m_transactionHistoryLoading = false;
    emit transactionHistoryLoadingChanged();
    emit transactionPageChanged();
}

void TStoreDialogController::onTransactionHistoryErrorNotification(QString ErrorMessage)
{
    showInformation(qtTrId("store_history_error"), ErrorMessage);
    m_transactionHistoryLoading = false;
    emit transactionHistoryLoadingChanged();
    // The details dialog opens before its data arrives, so after an error it would stay open with
    // nothing to show.
    m_pTransactionDetails->close();
}

// The dialog opens first and is filled by onTransactionDetailsLoaded. The id is remembered before
// the request goes out, so that the answer can be matched with it.
void TStoreDialogController::requestTransactionDetailsAndShowPage(int TransactionID)
{
    m_pTransactionDetails->showDialog();
    m_transactionDetailsID = static_cast<uint32_t>(TransactionID);
    emit publishGameAction(std::make_shared<input::TGameActionRequestTransactionDetailsFromServer>(m_transactionDetailsID));
}

void TStoreDialogController::onTransactionDetailsLoaded()
{
    // Details for another id, such as a late answer to an earlier request, are ignored. The last
    // requested transaction wins.
    if (m_pStorage && m_pStorage->getTransactionDetails().transactionID == m_transactionDetailsID)
        m_pTransactionDetails->showTransactionDetails(m_pStorage->getTransactionDetails());
}

void TStoreDialogController::showInformation(const QString& caption, const QString& message)
{
    m_pInformationBox->showMessage(caption, message, TMessageDialogButton::createOkButtons());
}

void TStoreDialogController::showProcessingMessage()
{
    showInformation(qtTrId("store_processing_order_caption"), qtTrId("store_processing_order"));
}

// Takes one of three ways: offers that need input go to the server first, others go to the
// confirmation dialog if the option asks for it, and the rest are bought at once. An id the
// storage does not know does nothing.
void TStoreDialogController::buyOffer(int QmlOfferID)
{
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    const auto offerID = static_cast<store::TOfferID>(QmlOfferID);
    const store::TStoreOffer* offer = m_pStorage ? m_pStorage->findOfferContainingOfferID(offerID) : nullptr;
    if (!handler || !offer)
        return;
    if (offer->needsUserConfiguration) {
        // The server asks for the missing input in answer.
        handler->buyOffer(offerID);
        // This box stays until a request for input arrives, whose handler closes it, or until
        // another dialog takes the order over, which handleGameAction hears of.
        showInformation(qtTrId("store_configuring_order_caption"), qtTrId("store_configuring_order"));
    } else if (m_pClientOptions->getBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts)) {
        // Set explicitly, because an earlier purchase with input that was cancelled may have left
        // its own kind behind.
        m_pendingPurchaseKind = store::EBuyStoreOfferType::RegularOffer;
        m_pPurchaseConfirmation->showDialog(offerID, *offer, m_pDescriptionManager, smoothTextureFiltering(), true);
    } else {
        // A quick purchase can come before the view timer has fired. The view is then reported
        // now, so that it precedes the purchase.
        if (!m_offerViewReported)
            sendOfferViewedEvents(offerID);
        handler->buyOffer(offerID);
        showProcessingMessage();
        resetAfterPurchase(offerID);
    }
}

void TStoreDialogController::tryOutfitForCurrentOffer()
{
    if (m_selectedOfferIndex < 0 || m_selectedOfferIndex >= m_availableOffers.size() || !m_pStorage || !m_pGameSession)
        return;
    // The QML offer only supplies an id. The offer itself is taken from the storage, where it may
    // be gone by now.
    const store::TStoreOffer* offer
        = m_pStorage->findOfferContainingOfferID(firstOfferIDOf(m_availableOffers[m_selectedOfferIndex]));
    if (!offer)
        return;
    const store::TStoreVisualisation& visualisation = offer->visualisation;
    // Visualisation and try-on type are checked separately: the first gives the look, the second
    // decides whose outfit window opens. If either is of another kind, no request is sent.
    uint16_t appearance = 0;
    switch (visualisation.type) {
    case store::EStoreVisualisationType::Mount:
    case store::EStoreVisualisationType::Outfit:
        appearance = visualisation.appearanceTypeId;
        break;
    case store::EStoreVisualisationType::BothGenderOutfits:
        // An offer with two looks is tried on in the one it currently shows: 1 selects the male
        // appearance, any other value the female one.
        appearance = visualisation.sexToShow == 1 ? visualisation.maleAppearanceTypeId
                                                  : visualisation.femaleAppearanceTypeId;
        break;
    default:
        return;
    }
    int32_t windowType = 0;
    switch (offer->tryOnType) {
    case store::EStoreTryOnType::PlayerOutfit:
        windowType = tryPlayerOutfitWindowType;
        break;
    case store::EStoreTryOnType::HirelingOutfit:
        windowType = tryHirelingOutfitWindowType;
        break;
    default:
        return;
    }
    emit publishGameAction(std::make_shared<input::TGameActionRequestOutfitsFromServer>(windowType, appearance, 0));
}

// The common end of all confirmed purchases, reached from the confirmation dialog and from the
// extra confirmation box. The caller must have set m_pendingPurchaseKind and the matching pending
// values, because only the offer id comes with the signal.
void TStoreDialogController::onPurchaseConfirmed(
    store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases)
{
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    if (!m_offerViewReported)
        sendOfferViewedEvents(OfferIDToPurchase);
    // Each kind has its own request with its own extra values. The name change and the hireling
    // share m_pendingName, which holds since only one purchase is pending at a time.
    switch (m_pendingPurchaseKind) {
    case store::EBuyStoreOfferType::RegularOffer:
        handler->buyOffer(OfferIDToPurchase);
        break;
    case store::EBuyStoreOfferType::CharacterNameChange:
        handler->buyCharacterNameChange(OfferIDToPurchase, m_pendingName);
        break;
    case store::EBuyStoreOfferType::CharacterWorldChange:
        handler->buyCharacterWorldChange(OfferIDToPurchase, m_pendingWorldName);
        break;
    case store::EBuyStoreOfferType::Hireling:
        handler->buyHireling(OfferIDToPurchase, m_pendingName, m_pendingHirelingSex);
        break;
    case store::EBuyStoreOfferType::MainCharacterChange:
        handler->buyMainCharacterChange(OfferIDToPurchase, m_pendingMainCharacterName);
        break;
    case store::EBuyStoreOfferType::ConfirmationNeeded:
        handler->buyOfferWithConfirmation(OfferIDToPurchase);
        break;
    default:
        break;
    }
    showProcessingMessage();
    // Must follow the switch, as it sets the pending kind back to a regular offer.
    resetAfterPurchase(OfferIDToPurchase);
    // Keeps the user's choice for later calls of buyOffer: false makes it buy offers that need no
    // input without asking.
    m_pClientOptions->setBoolOption(
        config::EClientOption::StoreAskBeforeBuyingProducts, AskForConfirmationAgainForOtherPurchases);
}

// Prepares for the page that follows a purchase: the filter tag is kept and the bought offer is
// remembered, so that the next offers or search results select it again.
// onPurchaseErrorNotification undoes both.
void TStoreDialogController::resetAfterPurchase(store::TOfferID offerID)
{
    m_pendingPurchaseKind = store::EBuyStoreOfferType::RegularOffer;
    m_offerViewReported = false;
    m_viewTimer.stop();
    if (m_pStorage)
        m_pStorage->setKeepActiveFilterTag(true);
    m_preselectOfferID = offerID;
}

void TStoreDialogController::onNewCharacterNameRequested(store::TOfferID OfferIDForNameChange)
{
    // Replaces the box that buyOffer opened while the order was being configured.
    m_pInformationBox->close();
    // The text dialog's signal carries only the entered name, so the offer has to be remembered
    // here. The other input dialogs pass the offer id through and need no such member.
    m_nameChangeOfferID = OfferIDForNameChange;
    m_pNewNameInput->showWithText({});
}

void TStoreDialogController::onCharacterWorldTransferWorldRequested(
    store::TOfferID OfferIDForWorldChange, store::TWorldTransferInformation WorldTransferInformation)
{
    m_pInformationBox->close();
    if (!m_pGameSession)
        return;
    // The session hands out a weak pointer, so the creature may be gone. The dialog then gets an
    // empty character name.
    const auto playerCreature = m_pGameSession->getPlayerCreature().lock();
    m_pWorldTransfer->showDialog(OfferIDForWorldChange, playerCreature ? playerCreature->getName() : QString(),
        std::move(WorldTransferInformation));
}

void TStoreDialogController::onMainCharChangeRequested(
    store::TOfferID OfferIDForMainCharChange, std::vector<store::TPossibleMainCharacterInformation> PossibleMainCharInfo)
{
    m_pInformationBox->close();
    if (!m_pGameSession)
        return;
    m_pMainCharacterChange->showDialog(OfferIDForMainCharChange, std::move(PossibleMainCharInfo));
}

void TStoreDialogController::onHirelingConfigurationRequested(store::TOfferID OfferIDForHireling)
{
    m_pInformationBox->close();
    m_pHirelingConfiguration->showDialog(OfferIDForHireling);
}

// Looks the offer up again once the user has finished the input, since the storage may have
// changed meanwhile. Null ends the purchase silently. The result points into the storage, so it is
// used at once and not kept.
const store::TStoreOffer* TStoreDialogController::findOfferForPurchaseInput(store::TOfferID offerID) const
{
    return m_pGameSession && m_pStorage ? m_pStorage->findOfferContainingOfferID(offerID) : nullptr;
}

void TStoreDialogController::confirmPurchaseWithInput(store::TOfferID offerID, const store::TStoreOffer& offer)
{
    m_pPurchaseConfirmation->showDialog(offerID, offer, m_pDescriptionManager, smoothTextureFiltering(), false);
}

void TStoreDialogController::onNewCharacterNameEntered(QString NewName)
{
    const store::TStoreOffer* offer = findOfferForPurchaseInput(m_nameChangeOfferID);
    if (!offer)
        return;
    // Kind and name are stored before the confirmation opens, because onPurchaseConfirmed receives
    // neither of them.
    m_pendingPurchaseKind = store::EBuyStoreOfferType::CharacterNameChange;
    m_pendingName = NewName;
    confirmPurchaseWithInput(m_nameChangeOfferID, *offer);
}

void TStoreDialogController::onCharacterWorldTransferWorldEntered(
    store::TOfferID OfferIDForWorldChange, QString WorldName)
{
    const store::TStoreOffer* offer = findOfferForPurchaseInput(OfferIDForWorldChange);
    if (!offer)
        return;
    // As with a new name, the input waits in a member until the confirmation comes. The dialog
    // passes on only the offer id.
    m_pendingPurchaseKind = store::EBuyStoreOfferType::CharacterWorldChange;
    m_pendingWorldName = WorldName;
    confirmPurchaseWithInput(OfferIDForWorldChange, *offer);
}

void TStoreDialogController::onMainCharChangeConfigurationFinished(
    store::TOfferID OfferIDForMainCharChange, QString ChosenCharacter)
{
    const store::TStoreOffer* offer = findOfferForPurchaseInput(OfferIDForMainCharChange);
    if (!offer)
        return;
    m_pendingPurchaseKind = store::EBuyStoreOfferType::MainCharacterChange;
    m_pendingMainCharacterName = ChosenCharacter;
    confirmPurchaseWithInput(OfferIDForMainCharChange, *offer);
}

void TStoreDialogController::onHirelingConfigurationFinished(
    store::TOfferID OfferIDForHireling, QString HirelingName, protobuf::protocol::ECreatureSex Sex)
{
    const store::TStoreOffer* offer = findOfferForPurchaseInput(OfferIDForHireling);
    if (!offer)
        return;
    // Name and sex are both kept for the request. The sex also goes to the confirmation dialog,
    // which is why hirelings use their own show method instead of confirmPurchaseWithInput.
    m_pendingPurchaseKind = store::EBuyStoreOfferType::Hireling;
    m_pendingName = HirelingName;
    m_pendingHirelingSex = Sex;
    m_pPurchaseConfirmation->showHirelingPurchaseDialog(
        OfferIDForHireling, *offer, Sex, m_pDescriptionManager, smoothTextureFiltering(), false);
}

void TStoreDialogController::onConfirmationDialogRequested(store::TOfferID OfferID, QString Message)
{
    m_pInformationBox->close();
    if (!m_pGameSession)
        return;
    // The box reports its buttons through two signals without an offer id, so the id is kept in
    // m_extraConfirmationOfferID. The escape key is bound to the cancel button.
    m_pExtraConfirmationBox->showMessage(qtTrId("store_extra_confirmation_caption"), Message,
        { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"), 0),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey) });
    m_extraConfirmationOfferID = OfferID;
}

void TStoreDialogController::onExtraConfirmDialogClickedOK()
{
    m_pendingPurchaseKind = store::EBuyStoreOfferType::ConfirmationNeeded;
    // The server already asked for this confirmation, so the purchase goes on without the regular
    // dialog. Passing the option's present value means that writing it back in onPurchaseConfirmed
    // changes nothing.
    if (m_pStorage && m_pStorage->findOfferContainingOfferID(m_extraConfirmationOfferID))
        onPurchaseConfirmed(m_extraConfirmationOfferID,
            m_pClientOptions->getBoolOption(config::EClientOption::StoreAskBeforeBuyingProducts));
    m_pExtraConfirmationBox->close();
}

void TStoreDialogController::onExtraConfirmDialogClickedNotOK()
{
    m_pExtraConfirmationBox->close();
}

// Ends the processing message and reports the success either as a dialog or, during a fight, as
// text messages. Without player data the fight state is unknown, and the message is not shown.
void TStoreDialogController::onPurchaseSuccessNotification(QString SuccessMessage)
{
    m_pInformationBox->close();
    const auto playerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!playerData)
        return;
    if (!playerData->isFighting()) {
        m_pPurchaseSuccess->showDialog(SuccessMessage.trimmed());
        return;
    }
    // A dialog would get in the way of the fight: the message goes to the chat instead.
    if (m_pClientOptions->getBoolOption(config::EClientOption::GameWindowShowStoreMessages))
        emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
            worldMapCentreTextMessageType, SuccessMessage.trimmed(), storeMessageColour));
    // The chat message is sent in any case, so the purchase leaves a trace even if messages over
    // the game window are turned off.
    emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
        systemChatTextMessageType, SuccessMessage.trimmed(), storeMessageColour));
}

void TStoreDialogController::onTransferSuccessNotification(QString SuccessMessage)
{
    showInformation(qtTrId("store_success_caption"), SuccessMessage);
    // The shown history would leave the gift out: it asks for its page again.
    const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    // Asks again only if the history is what the user sees: the dialog is open, a page exists and
    // the category name is empty. The page number stays the same.
    if (handler && m_pStorage && getQmlItem() && m_pTransactionPage && m_selectedCategoryName.isEmpty())
        handler->requestTransactionHistoryPage(
            transactionHistoryEntriesPerPage, m_pStorage->getTransactionHistory().currentPage);
}

void TStoreDialogController::onTransferErrorNotification(QString ErrorMessage)
{
    showInformation(qtTrId("store_transfer_failed"), ErrorMessage);
}

void TStoreDialogController::requestTransferCredits()
{
    if (!m_pStorage)
        return;
    // Only the confirmed coins may be given away.
    const store::TStoreCredits transferable = m_pStorage->getBalance().confirmed;
    const store::TStoreCredits packetSize = m_pStorage->getCreditPacketSize();
    // At least one full packet is needed: with a packet size of 25, 24 confirmed coins give the
    // message and 25 open the dialog.
    if (transferable < packetSize) {
        showInformation(
            qtTrId("store_not_enough_coins_for_transfer_caption"), qtTrId("store_not_enough_coins_for_transfer"));
        return;
    }
    m_pTransferCredits->showDialog(transferable, packetSize);
}

void TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified(
    QString Receipient, store::TStoreCredits TransferAmount)
{
    // Confirmed coins and packet size were checked when the dialog opened. Recipient and amount
    // are passed on unchanged, and the outcome arrives through one of the two transfer
    // notifications.
    if (const auto handler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr)
        handler->transferCoins(Receipient, TransferAmount);
}

void TStoreDialogController::onPurchaseErrorNotification(QString ErrorMessage)
{
    showInformation(qtTrId("store_purchase_failed"), ErrorMessage);
    // Takes back what resetAfterPurchase prepared. No page of bought offers will follow, so
    // neither the filter tag nor the offer must carry over to the next page.
    if (m_pStorage)
        m_pStorage->setKeepActiveFilterTag(false);
    m_preselectOfferID = 0;
}

void TStoreDialogController::onInformationNotification(QString InformationMessage)
{
    showInformation(qtTrId("store_information"), InformationMessage);
}

void TStoreDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Compares the type only and reacts to this one action. Null and all other actions are
    // ignored.
    if (pGameAction && pGameAction->getType() == orderConfigurationTakenOverActionType)
        m_pInformationBox->close();
}

void TStoreDialogController::openGetCoinsUrl()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(openGetCoinsPageActionType));
}

void TStoreDialogController::requestTradeCharacter()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenTradeCharacterDialog>());
}

} // namespace quarn::gamewindow
