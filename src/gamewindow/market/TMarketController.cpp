/*
 * Runs the market dialog between QML and the game session. Choices made in QML adjust the item
 * list's filters or go to the protocol handler as requests; answers come back as signals of the
 * market storage and are written to the QML item as properties. Offer rows are raw pointers held
 * in six lists, so QML has to drop a list before its rows are deleted. The remembered item,
 * category and offer being created last until the dialog is destroyed, and a new session replaces
 * the connections to the old one.
 */
#include "gamewindow/market/TMarketController.h"

#include "appearances/EObjectCategory.h"
#include "appearances/TAppearancesManager.h"
#include "config/TClientOptions.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/records/MarketCategories.h"
#include "gamewindow/itemlists/ClassificationAndTierFilters.h"
#include "gamewindow/market/TDisplayMarketOffer.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "shared/TextFormatters.h"
#include "shared/TradeAmounts.h"
#include "store/TGameActionOpenStore.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace quarn::market {

namespace {

const QUrl marketDialogUrl(QStringLiteral("qrc:/qml/market.qml"));
constexpr int noCategory = -1;
constexpr int potionsCategory = static_cast<int>(appearances::EObjectCategory::CATEGORY_POTIONS);
constexpr int runesCategory = static_cast<int>(appearances::EObjectCategory::CATEGORY_RUNES);
// The store's category deep links of potions and runes.
constexpr int32_t potionsStoreDeepLink = 3;
constexpr int32_t runesStoreDeepLink = 4;
constexpr int32_t openCoinPurchasePageActionType = 174;
// The limit itself is already too many: with 99 active offers another can be created, with 100 it
// cannot.
constexpr TActiveOfferCount activeOfferLimit = 100;
// Both minimums must be met before a price is judged, so a few trades, or many trades on a few
// days, never mark an offer as dubious.
constexpr uint32_t dubiousMinimumTransactions = 10;
constexpr size_t dubiousMinimumDays = 5;
constexpr size_t detailLabelCount = marketDetailTextCount;
// Runs parallel to the texts of TMarketItemDetails: the label at index i introduces text i, so
// both must keep the same order. Surplus labels do not compile, but missing ones would leave null
// pointers at the end. QT_TRID_NOOP merely marks the ids for translation; qtTrId looks them up
// when the details are shown.
constexpr const char* detailLabels[detailLabelCount] = { QT_TRID_NOOP("market_stats_armor"),
    QT_TRID_NOOP("market_stats_attack"), QT_TRID_NOOP("market_stats_capacity"), QT_TRID_NOOP("market_stats_defence"),
    QT_TRID_NOOP("market_stats_description"), QT_TRID_NOOP("market_stats_expires_after"),
    QT_TRID_NOOP("market_stats_protection"), QT_TRID_NOOP("market_stats_minimum_level"),
    QT_TRID_NOOP("market_stats_minimum_magic_level"), QT_TRID_NOOP("market_stats_vocations"),
    QT_TRID_NOOP("market_stats_spell"), QT_TRID_NOOP("market_stats_skill_boost"), QT_TRID_NOOP("market_stats_charges"),
    QT_TRID_NOOP("market_stats_weapon_type"), QT_TRID_NOOP("market_stats_weight"),
    QT_TRID_NOOP("market_stats_imbuement_slots"), QT_TRID_NOOP("market_stats_magic_shield_capacity"),
    QT_TRID_NOOP("market_stats_cleave"), QT_TRID_NOOP("market_stats_damage_reflection"),
    QT_TRID_NOOP("market_stats_maximum_range_bonus"), QT_TRID_NOOP("market_stats_classification"),
    QT_TRID_NOOP("market_stats_tier") };
// Must follow the position of market_stats_description in detailLabels, since this index decides
// which line gets a full stop appended.
constexpr size_t descriptionLabel = 4;

// A price QML passes; a negative one is no price at all.
uint64_t piecePriceOf(qlonglong piecePrice)
{
    return piecePrice < 0 ? 0 : static_cast<uint64_t>(piecePrice);
}

// An amount of zero or less is charged as one piece, so amount 0 at a price of 500 gives the fee
// of a single piece at 500. Without a price there is no fee, and marketFee is not asked.
uint64_t feeOf(int amount, uint64_t piecePrice)
{
    return piecePrice == 0 ? 0 : ::shared::marketFee(amount > 0 ? static_cast<uint32_t>(amount) : 1, piecePrice);
}

QStringList statisticsLines(const TMarketTransactionStatistics& side)
{
    const QString indent = QStringLiteral("  ");
    return { indent + qtTrId("market_stats_number_of_transactions").arg(side.transactionCount),
        indent + qtTrId("market_stats_highest_price").arg(::shared::formatUInt64WithEnglishLocale(side.highestPrice)),
        indent + qtTrId("market_stats_average_price").arg(::shared::formatUInt64WithEnglishLocale(side.averagePrice())),
        indent + qtTrId("market_stats_lowest_price").arg(::shared::formatUInt64WithEnglishLocale(side.lowestPrice)) };
}

void logInvalidOfferType(const QString& text)
{
    qWarning().noquote() << QStringLiteral("Invalid offer type %1").arg(text);
}

} // namespace

// The match is exact and case-sensitive. Callers must handle the empty result, as the text comes
// from QML and need not name a side.
std::optional<EMarketOfferKind> marketOfferKindFromString(const QString& text)
{
    if (text == QLatin1String("buy"))
        return MARKET_OFFER_KIND_BUY;
    if (text == QLatin1String("sell"))
        return MARKET_OFFER_KIND_SELL;
    return std::nullopt;
}

// Offers of both kinds are measured against the sell side's average, with a quarter of it as the
// margin. At an average of 1000 a sell offer is dubious from 1250 upwards and a buy offer from 750
// downwards; the bounds themselves count as dubious.
bool isDubiousMarketPrice(EMarketOfferKind kind, uint64_t piecePrice, const TMarketTransactionStatistics& sellSide)
{
    // Counts the days with at least one transaction, so entries for days without trade do not help
    // to reach the minimum.
    const auto tradedDays = static_cast<size_t>(std::count_if(sellSide.days.begin(), sellSide.days.end(),
        [](const TMarketDayStatistics& day) { return day.transactionCount > 0; }));
    const uint64_t average = sellSide.averagePrice();
    if (sellSide.transactionCount < dubiousMinimumTransactions || tradedDays < dubiousMinimumDays || average == 0)
        return false;
    // The average of ten or more transactions is at most a tenth of the largest total, so the bound cannot wrap.
    if (kind == MARKET_OFFER_KIND_SELL)
        return piecePrice >= average + average / 4;
    return piecePrice <= average - average / 4;
}

// The connections made here concern the controller's own members and the options, so they stay for
// its whole life. Those to session objects are made in setGameSession, which can cut them again.
TMarketController::TMarketController(
    std::shared_ptr<config::TClientOptions> options, QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_options(options)
    , m_categories(gamewindow::buildMarketCategoryList())
    , m_itemList(true, false, true, options)
    , m_messageBox(engine, parentItem, nullptr)
{
    emit categoriesModelChanged();
    connect(&m_messageBox, &gamewindow::TMessageDialogController::acceptClicked, this,
        &TMarketController::onMessageDialogOkay);
    if (m_options)
        connect(m_options.get(), &config::TClientOptions::marketOtpionsChanged, this,
            &TMarketController::onMarketOptionsChagend);
    connect(&m_itemList, &gamewindow::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TMarketController::onShowLockerOnlyChanged);
    connect(&m_filters, &gamewindow::TClassificationAndTierSelection::categoryChosen, this,
        &TMarketController::onMarketCategorySelected);
    connect(&m_filters, &gamewindow::TClassificationAndTierSelection::nameTyped, this,
        &TMarketController::onMarketFilterSelected);
    connect(&m_filters, &gamewindow::TClassificationAndTierSelection::classificationRowChosen, this,
        &TMarketController::onClassificationFilterWasSelected);
    connect(&m_filters, &gamewindow::TClassificationAndTierSelection::tierRowChosen, this,
        &TMarketController::onTierFilterWasSelected);
}

TMarketController::~TMarketController()
{
    // The rows have no QObject parent that would delete them, so the lists have to do it here.
    clearShownOffers();
}

// Replaces everything tied to the previous session. A null session is allowed and leaves the
// dialog closed and the item list empty.
void TMarketController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // This has to run while m_session is still the old session, because destroyQmlItem resets the
    // market data of the storage it finds there.
    destroyQmlItem();
    // Without this the old session's storage and handler could still call into the controller
    // while they live, and their data would mix with the new session's.
    m_connections.disconnectAll();
    m_playerData.reset();
    m_itemList.releaseDataSources();
    m_session = std::move(session);
    m_filters.setGameSession(m_session);
    if (!m_session) {
        m_itemList.typeListModel().setElements({});
        m_itemList.invalidate();
        return;
    }
    if (const auto storage = m_session->getMarketStorage()) {
        m_connections.addConnection(connect(storage.get(), &TMarketStorage::marketItemDetailsChanged, this,
            &TMarketController::onMarketItemDetailsChanged));
        m_connections.addConnection(connect(
            storage.get(), &TMarketStorage::marketOffersChanged, this, &TMarketController::onMarketOffersChanged));
        m_connections.addConnection(connect(
            storage.get(), &TMarketStorage::marketHistoryChanged, this, &TMarketController::onMarketHistoryChanged));
        m_connections.addConnection(connect(storage.get(), &TMarketStorage::marketOwnOffersChanged, this,
            &TMarketController::onMarketOwnOffersChanged));
        m_connections.addConnection(connect(storage.get(), &TMarketStorage::activeOfferCountChanged, this,
            &TMarketController::onActiveOfferCountChanged));
        m_connections.addConnection(connect(storage.get(), &TMarketStorage::objectCountsChanged, this,
            &TMarketController::updateMaximumOfferCreationAmount));
    }
    if (const auto handler = m_session->getMarketProtocolMessageHandler()) {
        m_connections.addConnection(connect(handler.get(), &TMarketProtocolMessageHandler::requestOpenMarketDialog,
            this, &TMarketController::showDialog));
        // The server has already let the player go: nothing is sent back.
        m_connections.addConnection(connect(handler.get(), &TMarketProtocolMessageHandler::requestCloseMarketDialog,
            this, [this] { destroyQmlItem(); }));
        m_connections.addConnection(connect(handler.get(), &TMarketProtocolMessageHandler::requestMarketMessageDialog,
            this, &TMarketController::showMarketMessage));
    }
    // The player data is kept as a member because rebuildSide needs it for each offer row; without
    // it the offer lists stay empty.
    m_playerData = m_session->getPlayerData();
    if (m_playerData)
        m_connections.addConnection(connect(m_playerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TMarketController::updateMaximumOfferCreationAmount));
    giveItemListItsTypes();
    m_itemList.setDataSources(m_playerData, m_session->getItemPriceStorage(), {}, m_session->getMarketStorage());
}

// Called when a session is set and again before each new opening of the dialog, so that the list
// reflects the appearances known by then. If there is no appearances manager, the list keeps what
// it had.
void TMarketController::giveItemListItsTypes()
{
    const auto appearancesManager = m_session ? m_session->getAppearancesManager() : nullptr;
    if (!appearancesManager)
        return;
    m_itemList.typeListModel().setElements(
        gamewindow::buildTieredObjectTypeList(appearancesManager->getMarketAppearanceTypes(), m_session));
    m_itemList.invalidate();
}

// This is the way out chosen on the client's side, so the handler is told to leave the market
// before the dialog goes. A close requested by the handler bypasses this method and calls
// destroyQmlItem directly.
void TMarketController::close()
{
    if (m_session)
        if (const auto handler = m_session->getMarketProtocolMessageHandler())
            handler->leaveMarket();
    TDialogControllerBase::close();
    m_filters.setSelectionEnabled(false, -1);
}

void TMarketController::closeDialog()
{
    close();
}

void TMarketController::onCloseButtonPressed()
{
    close();
}

void TMarketController::createQmlItem()
{
    if (!createQmlItemFromUrl(marketDialogUrl))
        return;
    // An offer count that arrived before the item existed was dropped by setItemProperty, so the
    // stored count is applied now. Otherwise canCreateNewOffer would wait for the next change of
    // the count.
    if (m_session)
        if (const auto storage = m_session->getMarketStorage())
            onActiveOfferCountChanged(storage->getActiveOfferCount());
}

// Takes the dialog down and forgets its state, in an order that matters: QML first gets empty
// models, then the rows are deleted, then the base class destroys the item, and then the storage
// is reset. Deleting the rows earlier would leave QML with pointers to dead objects.
void TMarketController::destroyQmlItem()
{
    emit disconnectFromControllerRequest();
    if (getQmlItem())
        for (const char* name : { "buyOffersModel", "sellOffersModel", "historicBuyOffersModel",
                 "historicSellOffersModel", "ownBuyOffersModel", "ownSellOffersModel" })
            setItemProperty(name, QVariant::fromValue(QList<QObject*>()));
    clearShownOffers();
    m_creationKind.reset();
    // The change is noted here but announced at the very end, so that listeners to
    // selectedCategoryChanged find the teardown finished.
    const bool categoryChanged = m_selectedCategory != noCategory;
    m_selectedCategory = noCategory;
    m_selectedItem = {};
    m_itemList.resetFilter();
    TDialogControllerBase::destroyQmlItem();
    if (m_session)
        if (const auto storage = m_session->getMarketStorage())
            storage->resetMarketData();
    if (categoryChanged)
        emit selectedCategoryChanged();
}

// Deletes the rows of all six lists without telling QML. While an item exists, its model
// properties must be emptied first, as destroyQmlItem does.
void TMarketController::clearShownOffers()
{
    for (TDisplayOfferList* list :
        { &m_buyOffers, &m_sellOffers, &m_historyBuyOffers, &m_historySellOffers, &m_ownBuyOffers, &m_ownSellOffers }) {
        qDeleteAll(*list);
        list->clear();
    }
}

// A request while the dialog is already open does not build a second one; it shows the offers now
// in the storage again. A fresh opening needs a session and fills the item list before the QML
// item is created.
void TMarketController::showDialog()
{
    if (getQmlItem()) {
        if (m_session)
            if (const auto storage = m_session->getMarketStorage())
                onMarketOffersChanged(storage->getMarketOffers());
        return;
    }
    if (!m_session)
        return;
    giveItemListItsTypes();
    createQmlItem();
    show();
}

QString TMarketController::selectedCategoryName() const
{
    return appearances::marketCategoryTextId(m_selectedCategory);
}

bool TMarketController::showStoreDeeplink() const
{
    return m_selectedCategory == potionsCategory || m_selectedCategory == runesCategory;
}

QVariant TMarketController::appearanceTypeListModel()
{
    return QVariant::fromValue<QObject*>(&m_itemList);
}

// Clears what belongs to the item viewed so far: details, statistics and its buy and sell offers.
// History and own offers do not depend on the selected item and stay. The models are emptied
// before the rows are deleted, for the same reason as in destroyQmlItem.
void TMarketController::clearDetailsAndOffers()
{
    setItemProperty("itemDetailsModel", QString());
    setItemProperty("itemStatisticsModel", QString());
    setItemProperty("buyOffersModel", QVariant::fromValue(QList<QObject*>()));
    setItemProperty("sellOffersModel", QVariant::fromValue(QList<QObject*>()));
    for (TDisplayOfferList* list : { &m_buyOffers, &m_sellOffers }) {
        qDeleteAll(*list);
        list->clear();
    }
}

// Switches the list to a category. The filter controls are prepared before the filter is built
// from them, and the previously selected item is looked up once the new filter is in place.
void TMarketController::onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
    bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    clearDetailsAndOffers();
    // The second argument tells whether the same category was chosen again. It is valid only
    // because m_selectedCategory is updated at the end, in selectCategory.
    m_filters.setUpForCategory(CategoryIdentifier, CategoryIdentifier == m_selectedCategory);
    m_filters.showCategory(CategoryIdentifier,
        m_filters.buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselect();
    selectCategory(CategoryIdentifier);
}

void TMarketController::onMarketFilterSelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
    bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    clearDetailsAndOffers();
    // Emptying the search text drops the selected item, so the later reselect finds nothing to
    // look for and asks for no selection either.
    if (NameFilter.isEmpty())
        onMarketCategoryItemSelected(0, 0);
    else
        m_filters.setUpForName();
    m_itemList.setFilter(NameFilter,
        m_filters.buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselect();
    // A name search is not inside a category.
    selectCategory(noCategory);
}

void TMarketController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    // The choice must be stored before buildFilter runs, so that the filter is built with the new
    // classification.
    m_filters.chooseClassification(SelectedIndex);
    clearDetailsAndOffers();
    // With a name filter from QML or a category in m_selectedCategory, the same list as before is
    // filtered again, so this method and the tier one leave the category unchanged.
    m_filters.showNameOrCategory(NameFilter, m_selectedCategory,
        m_filters.buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselect();
}

void TMarketController::onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    m_filters.setIndexOfSelectedTier(SelectedIndex);
    clearDetailsAndOffers();
    m_filters.showNameOrCategory(NameFilter, m_selectedCategory,
        m_filters.buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselect();
}

// Emits the signal only for a real change, so choosing the same category twice does not notify the
// bindings again.
void TMarketController::selectCategory(int category)
{
    if (category == m_selectedCategory)
        return;
    m_selectedCategory = category;
    emit selectedCategoryChanged();
}

// Tries to keep the selected item after the filter has changed. Type and tier must both match,
// since one type can fill several rows, one for each tier. A hit only requests the row's selection
// and sends nothing itself; if the item is filtered out or none was selected, the selection is
// cleared and row -1 requested.
void TMarketController::reselect()
{
    if (m_selectedItem.typeId != 0)
        for (int row = 0; row < m_itemList.rowCount(); ++row) {
            const QModelIndex index = m_itemList.index(row, 0);
            if (index.data(gamewindow::TAppearanceTypeListModel::DisplayTypeIDRole).toInt() == m_selectedItem.typeId
                && index.data(gamewindow::TAppearanceTypeListModel::UpgradeTierRole).toInt()
                    == m_selectedItem.tierOrZero()) {
                emit itemListSelectionRequest(row);
                return;
            }
        }
    onMarketCategoryItemSelected(0, 0);
    emit itemListSelectionRequest(-1);
}

// Makes an item the current one and asks the server for its data. Type 0 means no selection and
// still goes to the handler. Values from QML are clamped before they are narrowed, so a type of
// 70000 becomes 65535 instead of wrapping round to 4464.
void TMarketController::onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier)
{
    m_selectedItem = { static_cast<uint16_t>(std::clamp(AppearanceTypeID, 0, 0xFFFF)), std::nullopt };
    setItemProperty("selectedAppearanceTypeID", m_selectedItem.typeId);
    if (!m_session)
        return;
    const auto appearancesManager = m_session->getAppearancesManager();
    // Only types with an upgrade classification get a tier. For them tier 0 is an explicit value,
    // while for other types the tier stays unset, and the handler receives that difference. The
    // existence check comes first, so that getAppearanceType is asked only for a known type.
    if (appearancesManager && m_selectedItem.typeId != 0
        && appearancesManager->hasAppearanceType(appearances::EAppearanceKind::OBJECT, m_selectedItem.typeId)
        && appearancesManager->getAppearanceType(appearances::EAppearanceKind::OBJECT, m_selectedItem.typeId)
               .upgradeClassification)
        m_selectedItem.tier = static_cast<uint8_t>(std::clamp(QmlUpgradeTier, 0, 0xFF));
    if (const auto handler = m_session->getMarketProtocolMessageHandler())
        handler->browseMarketItem(m_selectedItem);
    // Objects trade piece by piece; the store's coins would trade in the store's packets, which this client does
    // not keep yet, so they trade one by one as well.
    setItemProperty("tradePacketSize", 1);
}

void TMarketController::onMarketRefreshOffers()
{
    // Selecting the same item again repeats the request. An unset tier goes in as 0 and becomes
    // unset again there, as the type decides whether it has one.
    onMarketCategoryItemSelected(m_selectedItem.typeId, m_selectedItem.tierOrZero());
}

// The timestamp and the counter together name the offer. The cast back to unsigned undoes the
// signed conversion in TDisplayMarketOffer: 2200000000 reaches QML as -2094967296 and becomes
// 2200000000 again here.
void TMarketController::onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier)
{
    if (m_session)
        if (const auto handler = m_session->getMarketProtocolMessageHandler())
            handler->cancelMarketOffer(static_cast<uint32_t>(OfferTimestamp), OfferIdentifier);
}

void TMarketController::onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount)
{
    // The amount must be positive before the cast, since -1 would turn into 4294967295 pieces.
    if (m_session && Amount > 0)
        if (const auto handler = m_session->getMarketProtocolMessageHandler())
            handler->acceptMarketOffer(
                static_cast<uint32_t>(OfferTimestamp), OfferIdentifier, static_cast<uint32_t>(Amount));
}

// Remembers side and price beside answering, so that the maximum can be worked out again when the
// player's data or object counts change. An unknown side clears the remembered one, and the
// maximum becomes 0.
void TMarketController::onMarketOfferMaximumAmountRequest(QString OfferTypeString, qlonglong PiecePrice)
{
    m_creationKind = marketOfferKindFromString(OfferTypeString);
    if (!m_creationKind)
        logInvalidOfferType(OfferTypeString);
    m_creationPiecePrice = piecePriceOf(PiecePrice);
    updateMaximumOfferCreationAmount();
}

// Also runs as a slot while no offer is being prepared; the maximum is then 0. The result is
// capped at the largest int, because QML receives it as an int and a larger value would turn
// negative.
void TMarketController::updateMaximumOfferCreationAmount()
{
    uint32_t maximum = 0;
    if (m_creationKind && m_session)
        if (const auto storage = m_session->getMarketStorage())
            maximum = storage->getMaximumOfferCreationAmount(m_selectedItem, *m_creationKind, m_creationPiecePrice);
    setItemProperty(
        "maximumOfferCreationAmount", static_cast<int>(std::min<uint32_t>(maximum, std::numeric_limits<int>::max())));
}

// Uses the side and price passed in, not those remembered for the maximum. An unknown side or an
// amount below 1 sends nothing, whereas a negative price is sent as 0.
void TMarketController::onMarketOfferCreate(
    QString OfferTypeString, int Amount, qlonglong PiecePrice, bool CreateAnonymousOffer)
{
    const auto kind = marketOfferKindFromString(OfferTypeString);
    if (!kind) {
        logInvalidOfferType(OfferTypeString);
        return;
    }
    if (m_session && Amount > 0)
        if (const auto handler = m_session->getMarketProtocolMessageHandler())
            handler->createMarketOffer(*kind, m_selectedItem.typeId, m_selectedItem.tier, static_cast<uint32_t>(Amount),
                piecePriceOf(PiecePrice), CreateAnonymousOffer);
}

void TMarketController::onMarketHistoryOpened()
{
    if (m_session)
        if (const auto handler = m_session->getMarketProtocolMessageHandler())
            handler->browseMarketHistory();
}

void TMarketController::onMarketOwnOffersOpened()
{
    if (m_session)
        if (const auto handler = m_session->getMarketProtocolMessageHandler())
            handler->browseMarketOwnOffers();
}

void TMarketController::onGetCoinsButtonClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(openCoinPurchasePageActionType));
}

void TMarketController::onStoreDeeplinkClicked()
{
    // Past this check the category is either potions or runes, which is what lets the choice of
    // the deep link below treat everything else as runes.
    if (!showStoreDeeplink())
        return;
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = m_selectedCategory == potionsCategory ? potionsStoreDeepLink : runesStoreDeepLink;
    parameters.offerDeepLink = -1;
    parameters.offerID = 0;
    parameters.sortOrder = store::EStoreSortOrder::NoChange;
    parameters.deepLinkSource = 0;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

QString TMarketController::getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice)
{
    return ::shared::getSignedAbbreviatedInt64Strings(saturatedMarketTotal(Amount, piecePriceOf(PiecePrice)), false);
}

QString TMarketController::getMarketFeeMultistring(int Amount, qlonglong PiecePrice)
{
    return ::shared::getAbbreviatedUIntStrings(static_cast<uint32_t>(feeOf(Amount, piecePriceOf(PiecePrice))));
}

// The fee works against the player on both sides: it lowers the proceeds of a sale and raises the
// cost of a purchase. If the fee were 20 for 10 pieces at 100, a sell offer would show 980 and a
// buy offer 1020. An unknown side gives an empty text.
QString TMarketController::getTotalPriceOrProfitMultistring(QString OfferTypeString, int Amount, qlonglong PiecePrice)
{
    const auto kind = marketOfferKindFromString(OfferTypeString);
    if (!kind) {
        logInvalidOfferType(OfferTypeString);
        return {};
    }
    const uint64_t piecePrice = piecePriceOf(PiecePrice);
    const int64_t total = saturatedMarketTotal(Amount, piecePrice);
    const auto fee = static_cast<int64_t>(feeOf(Amount, piecePrice));
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    // The purchase side compares with largest - fee before adding, because the total may already
    // be saturated and a signed addition beyond the range is undefined.
    const int64_t withFee
        = *kind == MARKET_OFFER_KIND_SELL ? total - fee : (total > largest - fee ? largest : total + fee);
    return ::shared::getSignedAbbreviatedInt64Strings(withFee, false);
}

void TMarketController::showMarketMessage(QString Message)
{
    m_messageBox.showMessage(
        qtTrId("market_message_caption"), Message, gamewindow::TMessageDialogButton::createOkButtons());
}

void TMarketController::onMessageDialogOkay()
{
    m_messageBox.close();
}

// Shows the details and statistics of the item the storage reports. If the list has rows, the
// selection is left alone; if it is empty, the reported item is adopted and the list is narrowed
// to its type, so that there is something to select.
void TMarketController::onMarketItemDetailsChanged(TMarketItemDetails ItemDetails)
{
    if (!getQmlItem())
        return;
    std::optional<int> rowIndex;
    if (m_itemList.rowCount() == 0) {
        m_selectedItem = ItemDetails.item;
        if (m_itemList.displayTypeIdFilter() != ItemDetails.item.typeId) {
            m_itemList.resetFilter();
            m_itemList.setDisplayTypeIdFilter(ItemDetails.item.typeId);
        }
        const auto& model = m_itemList.typeListModel();
        // Counts the source rows that pass the filter, up to the one with the reported type and
        // tier. If source rows 2, 3 and 4 pass and row 3 matches, the result is 1. Rows without a
        // valid mapping are hidden and do not count.
        int accepted = -1;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            if (!m_itemList.mapFromSource(index).isValid())
                continue;
            ++accepted;
            if (index.data(gamewindow::TAppearanceTypeListModel::TypeIDRole).toInt() == ItemDetails.item.typeId
                && index.data(gamewindow::TAppearanceTypeListModel::UpgradeTierRole).toInt()
                    == ItemDetails.item.tierOrZero())
                break;
        }
        rowIndex = accepted;
        emit itemListSelectionRequest(0);
    }
    QStringList details;
    // Empty texts are left out together with their label, so the list holds only what the item
    // really has.
    for (size_t i = 0; i < detailLabelCount; ++i)
        if (!ItemDetails.texts[i].isEmpty())
            details << qtTrId(detailLabels[i]).arg(ItemDetails.texts[i])
                    + (i == descriptionLabel ? QStringLiteral(".") : QString());
    setItemProperty("itemDetailsModel", details.join(QLatin1Char('\n')));
    QStringList statistics { qtTrId("market_buy_offers_nocount") };
    statistics << statisticsLines(ItemDetails.buyStatistics) << qtTrId("market_sell_offers_nocount")
               << statisticsLines(ItemDetails.sellStatistics);
    setItemProperty("itemStatisticsModel", statistics.join(QLatin1Char('\n')));
    // Comes last, once details and statistics are set, and only if the list had to be narrowed
    // above.
    if (rowIndex)
        QMetaObject::invokeMethod(getQmlItem(), "setIndexForItemView", Q_ARG(QVariant, *rowIndex));
}

void TMarketController::onMarketOffersChanged(TMarketOfferList NewOffers)
{
    showOffers(NewOffers, m_buyOffers, m_sellOffers, "buyOffersModel", "sellOffersModel");
}

void TMarketController::onMarketHistoryChanged(TMarketOfferList NewOffers)
{
    showOffers(NewOffers, m_historyBuyOffers, m_historySellOffers, "historicBuyOffersModel", "historicSellOffersModel");
}

void TMarketController::onMarketOwnOffersChanged(TMarketOfferList NewOffers)
{
    showOffers(NewOffers, m_ownBuyOffers, m_ownSellOffers, "ownBuyOffersModel", "ownSellOffersModel");
}

// Common path of the three offer views; the caller picks the lists and the matching QML
// properties. Without an item nothing is built, as there would be nobody to show the rows to.
void TMarketController::showOffers(const TMarketOfferList& offers, TDisplayOfferList& buy, TDisplayOfferList& sell,
    const char* buyProperty, const char* sellProperty)
{
    if (!getQmlItem())
        return;
    // QML lets go of the old rows before they are deleted.
    setItemProperty(buyProperty, QVariant::fromValue(QList<QObject*>()));
    setItemProperty(sellProperty, QVariant::fromValue(QList<QObject*>()));
    rebuildSide(offers.buyOffers, buy);
    rebuildSide(offers.sellOffers, sell);
    // Copies the pointers into the QObject list type that QML takes as a model. The rows still
    // belong to the controller's list.
    const auto asObjects
        = [](const TDisplayOfferList& list) { return QVariant::fromValue(QList<QObject*>(list.begin(), list.end())); };
    setItemProperty(buyProperty, asObjects(buy));
    setItemProperty(sellProperty, asObjects(sell));
}

void TMarketController::rebuildSide(const std::vector<TMarketOffer>& offers, TDisplayOfferList& shown)
{
    qDeleteAll(shown);
    shown.clear();
    // makeDisplayOffer uses the session and the player data without checking them, so this guard
    // has to stay in front of it. The old rows are gone by then, and the side is shown empty.
    if (!m_session || !m_playerData)
        return;
    for (const TMarketOffer& offer : offers)
        shown.append(makeDisplayOffer(offer));
}

// Needs a session and player data. The returned row belongs to the caller, which must put it in a
// list that deletes it. A type the appearances manager does not know leaves the name empty.
TDisplayMarketOffer* TMarketController::makeDisplayOffer(const TMarketOffer& offer) const
{
    QString name;
    const auto appearancesManager = m_session->getAppearancesManager();
    if (appearancesManager
        && appearancesManager->hasAppearanceType(appearances::EAppearanceKind::OBJECT, offer.item.typeId))
        name = appearancesManager->getAppearanceType(appearances::EAppearanceKind::OBJECT, offer.item.typeId).name;
    uint64_t maximum = 0;
    if (offer.kind == MARKET_OFFER_KIND_SELL) {
        const int64_t gold = m_playerData->getTotalGold();
        // A sell offer is limited by what the player can pay: with 1000 gold, a price of 300 and 5
        // pieces on offer, the maximum is 3. The zero price is caught before the division, and
        // gold of zero or less before the unsigned cast.
        maximum = offer.piecePrice == 0 || gold <= 0
            ? 0
            : std::min<uint64_t>(offer.amount, static_cast<uint64_t>(gold) / offer.piecePrice);
    } else if (const auto storage = m_session->getMarketStorage()) {
        // A buy offer is limited by the pieces of that type and tier the player has according to
        // the storage: 8 wanted and 5 held gives 5. Without a storage the maximum stays 0.
        maximum = std::min<uint64_t>(offer.amount, storage->getObjectCount(offer.item.typeId, offer.item.tierOrZero()));
    }
    const auto storage = m_session->getMarketStorage();
    const bool dubious
        = storage && isDubiousMarketPrice(offer.kind, offer.piecePrice, storage->getMarketItemDetails().sellStatistics);
    auto* shown = new TDisplayMarketOffer(
        offer, name, static_cast<int32_t>(std::min<uint64_t>(maximum, std::numeric_limits<int32_t>::max())), dubious);
    // The rows live in the controller's lists, which delete them; QML's collector must not.
    QQmlEngine::setObjectOwnership(shown, QQmlEngine::CppOwnership);
    return shown;
}

void TMarketController::onActiveOfferCountChanged(TActiveOfferCount NewOfferCount)
{
    setItemProperty("canCreateNewOffer", NewOfferCount < activeOfferLimit);
}

// Carries the option into the list, while onShowLockerOnlyChanged carries the list's flag into the
// option. Each acts only if the two differ, which stops them from triggering each other endlessly.
// Name and filter are passed back unchanged, so only the flag moves.
void TMarketController::onMarketOptionsChagend()
{
    if (!m_options)
        return;
    const bool flag = m_options->getBoolOption(config::EClientOption::MarketShowLockerOnly);
    if (flag != m_itemList.showLockerOnly())
        m_itemList.setFilter(m_itemList.nameFilter(), m_itemList.filter(), flag);
}

void TMarketController::onShowLockerOnlyChanged()
{
    if (m_options
        && m_options->getBoolOption(config::EClientOption::MarketShowLockerOnly) != m_itemList.showLockerOnly())
        m_options->setBoolOption(config::EClientOption::MarketShowLockerOnly, m_itemList.showLockerOnly());
    emit showLockerOnlyChanged();
}

// Values set while no item exists are dropped, not kept for later. Whatever a new dialog needs at
// once has to be set again after its creation, as createQmlItem does with the offer count.
void TMarketController::setItemProperty(const char* name, const QVariant& value)
{
    if (QQuickItem* item = getQmlItem())
        item->setProperty(name, value);
}

} // namespace quarn::market
