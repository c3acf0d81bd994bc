/*
 * Runs the item tab of the cyclopedia: it filters the list of item types, tracks the selected one
 * and gathers what is shown about it. Selecting an item fills the NPC trades at once from the
 * local appearance data, while the server's inspection data is requested later through a timer
 * that spaces the requests. showDialogTab connects to the session's storages and hideDialogTab
 * undoes that, so both a repeated show and a change of session go through hiding first. Prices,
 * tracking and loot lists are looked up through the session's configuration manager on each use,
 * and a missing one yields a neutral answer. A selected type of 0 means that nothing is selected.
 */
#include "gamewindow/cyclopedia/TItemInfoDialogController.h"

#include "appearances/TAppearancesManager.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/EInspectionListWindow.h"
#include "game/IGameSession.h"
#include "game/TInspectObjectData.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamewindow/records/MarketCategories.h"
#include "gamewindow/records/TInspectObjectQMLData.h"
#include "gamewindow/itemlists/ClassificationAndTierFilters.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "shared/IClockService.h"
#include "shared/ImageProviders.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"

#include <algorithm>
#include <stdexcept>

namespace quarn::gamewindow {

namespace {

// Marks "no category" both in m_lastCategory and in a saved context, where it makes restoreContext
// look at the name filter or the single item instead.
constexpr int noCategory = -1;
// The quick-loot list of a mode holds at most this many types.
constexpr int quickLootListLimit = 500;
// The party uses the leader's prices.
constexpr bool leaderPricesLootType = true;

// Lexicographic, text by text; a list that is a prefix of the other comes first.
bool locationsLess(const std::vector<QString>& a, const std::vector<QString>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

// A trade without a currency of its own uses the common one. An object currency whose type is
// unknown leaves the name empty rather than letting the lookup fail.
QString currencyText(const appearances::TNpcTradeData& trade, const appearances::TAppearancesManager& appearances)
{
    if (!trade.currency)
        return qtTrId("iteminfo_npcdata_common_currency");
    QString name;
    if (const auto* object = std::get_if<trade::TObjectTypeCurrency>(&*trade.currency)) {
        if (appearances.hasAppearanceType(appearances::EAppearanceKind::OBJECT, object->typeId))
            name = appearances.getAppearanceType(appearances::EAppearanceKind::OBJECT, object->typeId).name;
    } else {
        name = std::get<trade::TQuestFlagCurrency>(*trade.currency).displayName;
    }
    return qtTrId("iteminfo_npcdata_other_currency").arg(name);
}

// A place is named when it is the only one; any other number of locations gives the general text.
QString locationText(const appearances::TNpcTradeData& trade)
{
    return trade.locations.size() == 1 ? trade.locations.front() : qtTrId("iteminfo_npc_multiple_locations");
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. m_clock must
// therefore be declared before m_lastInspectionRequestMs, which reads it, and m_model before
// m_clientOptions, whose initialiser moves the pointer away. Starting the request time at now
// makes the first inspection wait like any later one.
TItemInfoDialogController::TItemInfoDialogController(
    std::shared_ptr<appearances::TAppearancesManager> appearancesManager,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<::shared::IClockService> clock,
    QObject* parent)
    : ICyclopediaDialogTab(parent)
    , m_appearancesManager(std::move(appearancesManager))
    , m_model(false, true, false, clientOptions)
    , m_clientOptions(std::move(clientOptions))
    , m_clock(std::move(clock))
    , m_lastInspectionRequestMs(m_clock->milliseconds())
{
    m_inspectionTimer.setSingleShot(true);
    connect(&m_inspectionTimer, &QTimer::timeout, this, &TItemInfoDialogController::onInspectRequestTimeoutReached);
    if (m_appearancesManager)
        m_model.setAppearanceTypes(m_appearancesManager->getCyclopediaAppearanceTypes());
}

// The inspection data is owned through a raw pointer and has no other owner that would free it.
TItemInfoDialogController::~TItemInfoDialogController()
{
    delete m_inspectData;
}

// Hiding comes first, while the old session is still held, so that its signals are disconnected
// and the model lets go of its storages before the pointer changes. The new session's signals are
// not connected here; that happens at the next showDialogTab.
void TItemInfoDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    hideDialogTab();
    m_model.releaseDataSources();
    m_session = std::move(session);
    if (m_session) {
        if (m_appearancesManager)
            m_model.setAppearanceTypes(m_appearancesManager->getCyclopediaAppearanceTypes());
        giveModelItsDataSources();
    }
    m_enableTierAndClassificationSelection = false;
    emit enableTierAndClassificationSelectionChanged();
}

void TItemInfoDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> storage)
{
    m_premiumTimeStorage = std::move(storage);
}

void TItemInfoDialogController::giveModelItsDataSources()
{
    if (m_session)
        m_model.setDataSources(m_session->getPlayerData(), m_session->getItemPriceStorage(), itemTrackingStorage(), {});
}

// Hiding first drops the connections of an earlier show; without it, a second call would connect
// every slot twice.
void TItemInfoDialogController::showDialogTab()
{
    hideDialogTab();
    // Built once and kept across hiding. restoreContext looks up positions in this list, so the
    // tab has to be shown before a context with a category is restored.
    if (m_categories.isEmpty())
        m_categories = buildCyclopediaItemCategories();
    if (m_session) {
        if (const auto handler = m_session->getGameProtocolMessageHandler())
            m_connections.addConnection(
                connect(handler.get(), &game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
                    &TItemInfoDialogController::onInspectObjectDataReceived));
        if (const auto manager = configuration())
            m_connections.addConnection(
                connect(manager.get(), &config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
                    &TItemInfoDialogController::onCharacterConfigurationChanged));
        if (const auto prices = itemPriceStorage())
            m_connections.addConnection(connect(prices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable,
                this, &TItemInfoDialogController::lootValueChanged));
        // The configuration may have been loaded before the connection was made, in which case no
        // signal would report its values, so they are read by hand.
        onCharacterConfigurationChanged();
        giveModelItsDataSources();
    }
    if (m_premiumTimeStorage) {
        m_connections.addConnection(connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
            this, &TItemInfoDialogController::premiumTimeChanged));
        emit premiumTimeChanged();
    }
    // Classification stays off until a category or a name has been chosen.
    setClassificationSelection(false);
}

// Brings the tab back to an empty state and can be called when it is already hidden. The listeners
// are told to disconnect before the data they show is replaced.
void TItemInfoDialogController::hideDialogTab()
{
    emit disconnectFromControllerRequest();
    m_connections.disconnectAll();
    m_model.resetFilter();
    m_model.releaseDataSources();
    // Set directly, so setSelectedObjectTypeId inside clearItemData finds 0 already there and
    // stays silent. Of the selection's signals just itemSelectedChanged goes out.
    m_selectedObjectTypeId = 0;
    emit itemSelectedChanged();
    clearItemData();
    m_inspectionTimer.stop();
}

// Captures what restoreContext needs to rebuild the view. The classification choice and the locker
// filter are not part of it.
TCyclopediaDialogContext TItemInfoDialogController::currentContext() const
{
    const TAppearanceTypeListFilter& filter = m_model.filter();
    return TItemInfoCyclopediaContext { m_model.categoryFilter(), m_model.nameFilter(), filter.filterByLevel,
        filter.filterByVocation, filter.onlyOneHandWeapons, filter.onlyTwoHandWeapons, m_selectedObjectTypeId };
}

// Mostly works by emitting requests for the listeners to carry out, rather than by changing the
// model itself. A context of another tab is refused with an exception before anything is emitted.
void TItemInfoDialogController::restoreContext(TCyclopediaDialogContext context)
{
    if (cyclopediaContextTypeInfo(context) != typeid(TItemInfoCyclopediaContext))
        throw std::invalid_argument("Invalid cyclopedia context type.");
    const auto& items = boost::get<TItemInfoCyclopediaContext>(context);
    // The filter options go first, so that the name or category request after them can be carried
    // out with the restored options.
    emit filterOptionsUpdateRequest(
        items.filterByLevel, items.filterByVocation, items.onlyOneHandWeapons, items.onlyTwoHandWeapons);
    // Without a category the name filter wins. If that is empty too, the list had been narrowed to
    // a single item, and that item is shown alone again.
    if (items.categoryIdentifier == noCategory) {
        if (!items.nameFilter.isEmpty())
            emit setNameFilterRequest(items.nameFilter);
        else if (items.selectedObjectTypeId != 0)
            showItemOnly(items.selectedObjectTypeId);
    } else {
        // The request carries the position in the list, not the identifier: a match on the third
        // entry sends 2. An identifier that is no longer in the list sends nothing.
        const auto category = std::find_if(m_categories.begin(), m_categories.end(), [&items](QObject* entry) {
            return static_cast<TQmlObjectCategory*>(entry)->getCategoryIdentifier() == items.categoryIdentifier;
        });
        if (category != m_categories.end())
            emit categoryListSelectionRequest(static_cast<int>(std::distance(m_categories.begin(), category)));
    }
    if (items.selectedObjectTypeId == 0)
        return;
    // The row is searched afresh because its position depends on the filters. It can be found just
    // if the requests above have already changed the model, and an item that is filtered out stays
    // unselected.
    for (int row = 0; row < m_model.rowCount(); ++row)
        if (m_model.displayTypeIdAt(row) == items.selectedObjectTypeId) {
            emit itemListSelectionRequest(row);
            return;
        }
}

// Narrows the list to one category and forgets the last name. Classification is offered when the
// model has a suitable entry in that category, and switched off otherwise.
void TItemInfoDialogController::requestCategorySelect(
    int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    if (m_model.hasAvailableEntryInCategory(CategoryIdentifier)) {
        m_enableTierAndClassificationSelection = true;
        emit enableTierAndClassificationSelectionChanged();
        // Choosing the same category again, for example after changing a weapon option, keeps the
        // chosen classification; a different category starts again at the first entry.
        if (CategoryIdentifier != m_lastCategory)
            setClassificationIndex(0);
        emit availableClassificationsChanged();
    } else {
        setClassificationSelection(false);
    }
    m_lastCategory = CategoryIdentifier;
    m_lastName.clear();
    // Must follow the classification changes above, because buildFilter reads the enabled flag and
    // the selected index.
    const TAppearanceTypeListFilter filter
        = buildFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons);
    // With nothing changed, the list is left alone and not rebuilt. A list limited to the locker
    // always counts as changed, since choosing a category lifts that limit.
    if (m_model.categoryFilter() == CategoryIdentifier && m_model.filter() == filter && !m_model.showLockerOnly())
        return;
    m_model.resetFilter();
    m_model.setFilter({}, filter, false);
    m_model.setCategoryFilter(CategoryIdentifier);
}

// A name search replaces the category, so the last category is cleared.
void TItemInfoDialogController::requestNameSelect(
    QString NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    m_lastName = NameFilter;
    m_lastCategory = noCategory;
    // A negative index is what setClassificationSelection leaves when switching off. Testing for
    // it turns classification on for the first search and keeps the user's choice while further
    // letters are typed.
    if (m_indexOfSelectedClassification < 0) {
        m_enableTierAndClassificationSelection = true;
        emit enableTierAndClassificationSelectionChanged();
        emit availableClassificationsChanged();
        setClassificationIndex(0);
    }
    m_model.setFilter(
        NameFilter, buildFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons), false);
}

// Applies a classification to whatever the list currently shows: the given name if there is one,
// otherwise the category remembered by requestCategorySelect. The index has to be stored first
// because buildFilter takes the classification from it.
void TItemInfoDialogController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter,
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    setClassificationIndex(SelectedIndex);
    const TAppearanceTypeListFilter filter
        = buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons);
    if (!NameFilter.isEmpty()) {
        m_model.setFilter(NameFilter, filter, ShowLockerOnly);
        return;
    }
    // Each part is compared separately, since a change of the classification, the options or the
    // locker switch alone is enough to need a new list.
    if (m_model.categoryFilter() != m_lastCategory || m_model.filter() != filter
        || m_model.showLockerOnly() != ShowLockerOnly) {
        m_model.resetFilter();
        m_model.setFilter({}, filter, ShowLockerOnly);
        m_model.setCategoryFilter(m_lastCategory);
    }
}

// Type ids have 16 bits, so the caller must pass 0 to 65535; the cast would turn 65537 into 1.
void TItemInfoDialogController::requestItemSelect(int AppearanceId)
{
    selectItem(static_cast<uint16_t>(AppearanceId));
}

// Filters the list down to one type and selects it. If the list is already narrowed to that type,
// the filter is left untouched and the item is just selected again.
void TItemInfoDialogController::showItemOnly(uint16_t objectTypeId)
{
    if (objectTypeId != m_model.displayTypeIdFilter()) {
        m_model.resetFilter();
        m_model.setDisplayTypeIdFilter(objectTypeId);
    }
    selectItem(objectTypeId);
    emit itemListSelectionRequest(0);
}

void TItemInfoDialogController::setIndexOfSelectedClassification(int index)
{
    setClassificationIndex(index);
}

void TItemInfoDialogController::setClassificationIndex(int index)
{
    m_indexOfSelectedClassification = index;
    emit indexOfSelectedClassificationChanged();
}

// Switching off also sets the index to -1, which requestNameSelect relies on. Switching on leaves
// the index as it is, so the caller has to set a valid one.
void TItemInfoDialogController::setClassificationSelection(bool enabled)
{
    m_enableTierAndClassificationSelection = enabled;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    if (!enabled)
        setClassificationIndex(-1);
}

TAppearanceTypeListFilter TItemInfoDialogController::buildFilter(
    bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons) const
{
    return { filterByLevel, filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, classificationFilter(), {} };
}

// The index has a meaning just together with the enabled flag and the session, so all three are
// passed on. availableClassifications uses the same flag and session, which keeps the names and
// the indexes in step.
TAppearanceTypeListFilterCriterion TItemInfoDialogController::classificationFilter() const
{
    return getClassificationFilterFromIndex(m_enableTierAndClassificationSelection, m_session,
        m_indexOfSelectedClassification);
}

QStringList TItemInfoDialogController::availableClassifications() const
{
    return getClassificationFilterNames(m_enableTierAndClassificationSelection, m_session);
}

QVariant TItemInfoDialogController::appearanceTypeListModel()
{
    return QVariant::fromValue<QObject*>(&m_model);
}

// Clearing first passes through type 0, so selecting the same item again still announces a change
// and loads its data anew. It also empties the NPC lists, to which fillNpcLists merely appends.
void TItemInfoDialogController::selectItem(uint16_t objectTypeId)
{
    clearItemData();
    setSelectedObjectTypeId(objectTypeId);
    if (m_session) {
        const int64_t now = m_clock->milliseconds();
        // Waits until the spacing since the last request is over, but at least the first delay.
        // With a spacing of 1000 ms and a request sent 300 ms ago, the wait would be 700 ms. Each
        // selection restarts the timer, so clicking quickly through the list asks the server about
        // the last item alone.
        m_inspectionTimer.start(static_cast<int>(
            std::max<int64_t>(firstInspectionDelayMs, m_lastInspectionRequestMs + inspectionSpacingMs - now)));
        // Reads the source of the selected type, so it has to come after the new id is set.
        readPrimaryLootValueSource();
    }
    if (!m_appearancesManager)
        return;
    try {
        const auto& type = m_appearancesManager->getAppearanceType(appearances::EAppearanceKind::OBJECT, objectTypeId);
        if (const auto trades = type.getNpcTradeData())
            fillNpcLists(*trades);
    } catch (const std::invalid_argument&) {
        // An unknown type keeps the placeholder until the server answers.
    }
}

// Everything derived from the selected type is announced here, after the id is stored, because the
// getters compute their answers from it when they are read.
void TItemInfoDialogController::setSelectedObjectTypeId(uint16_t objectTypeId)
{
    if (objectTypeId == m_selectedObjectTypeId)
        return;
    m_selectedObjectTypeId = objectTypeId;
    emit lootValueChanged();
    emit trackingChanged();
    emit itemSelectedChanged();
    emit lootBlackWhitelistChanged();
}

// Puts a single "loading" row in place of the details, so the view has something to show until the
// server answers.
void TItemInfoDialogController::clearItemData()
{
    TInspectObjectData loading;
    loading.details.emplace_back(qtTrId("status"), qtTrId("iteminfo_loading_second_column"));
    replaceInspectData(new TInspectObjectQMLData(loading));
    m_npcBuyData.clear();
    m_npcSellData.clear();
    emit npcDataChanged();
    setSelectedObjectTypeId(0);
    // A request still waiting belonged to the old selection. selectItem starts the timer after
    // this call for that reason.
    m_inspectionTimer.stop();
}

// Takes ownership of data. The old object is deleted after the signal, so listeners have moved to
// the new one before the old one is freed.
void TItemInfoDialogController::replaceInspectData(TInspectObjectQMLData* data)
{
    TInspectObjectQMLData* old = m_inspectData;
    m_inspectData = data;
    emit inspectDataChanged();
    delete old;
}

// The type is read when the timer fires, not when it was started. Noting the time here makes it
// the base for the spacing of the next request.
void TItemInfoDialogController::onInspectRequestTimeoutReached()
{
    if (!m_session || m_selectedObjectTypeId == 0)
        return;
    m_lastInspectionRequestMs = m_clock->milliseconds();
    if (const auto handler = m_session->getCyclopediaProtocolMessageHandler())
        handler->requestObjectTypeInspection(m_selectedObjectTypeId);
}

// Inspection answers for other windows arrive through the same signal and are ignored. Of the list
// just the first entry is shown; an empty list leaves the data null.
void TItemInfoDialogController::onInspectObjectDataReceived(
    std::vector<TInspectObjectData> InspectObjectList, game::EInspectionListWindow ClientWindow)
{
    if (ClientWindow != game::EInspectionListWindow::CyclopediaItemInfo)
        return;
    TInspectObjectQMLData* old = m_inspectData;
    // The view is first moved to null and then to the new object, while the old one stays alive
    // until both signals are done.
    m_inspectData = nullptr;
    emit inspectDataChanged();
    if (!InspectObjectList.empty()) {
        m_inspectData = new TInspectObjectQMLData(InspectObjectList.front());
        emit inspectDataChanged();
    }
    delete old;
}

// Fills both lists from one sorted copy. The caller must have checked m_appearancesManager and
// emptied the lists. A price of 0 means the trade is not offered in that direction and is left
// out.
void TItemInfoDialogController::fillNpcLists(const std::vector<appearances::TNpcTradeData>& trades)
{
    using appearances::TNpcTradeData;
    std::vector<TNpcTradeData> sorted = trades;
    const auto entryText = [this](const TNpcTradeData& trade, uint32_t price) {
        return qtTrId("iteminfo_npcdata")
            .arg(::shared::formatUIntWithEnglishLocale(price), currencyText(trade, *m_appearancesManager),
                trade.npcName, locationText(trade));
    };
    // Breaks price ties by locations and then by NPC name, so that NPCs of the same place stand
    // together.
    const auto byPlaceThenName = [](const TNpcTradeData& a, const TNpcTradeData& b) {
        if (a.locations != b.locations)
            return locationsLess(a.locations, b.locations);
        return a.npcName < b.npcName;
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const TNpcTradeData& a, const TNpcTradeData& b) {
        return a.buyPrice != b.buyPrice ? a.buyPrice > b.buyPrice : byPlaceThenName(a, b);
    });
    for (const TNpcTradeData& trade : sorted)
        if (trade.buyPrice != 0)
            m_npcBuyData.append(entryText(trade, trade.buyPrice));
    // Here the lowest salePrice comes first, so in both lists the best offer for the player is on
    // top.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const TNpcTradeData& a, const TNpcTradeData& b) {
        return a.salePrice != b.salePrice ? a.salePrice < b.salePrice : byPlaceThenName(a, b);
    });
    for (const TNpcTradeData& trade : sorted)
        if (trade.salePrice != 0)
            m_npcSellData.append(entryText(trade, trade.salePrice));
    emit npcDataChanged();
}

// The source is cached so that its signal goes out on a real change alone, not on every selection.
void TItemInfoDialogController::readPrimaryLootValueSource()
{
    const auto prices = itemPriceStorage();
    if (!prices)
        return;
    const auto source = static_cast<int32_t>(prices->getPrimaryLootValueSource(m_selectedObjectTypeId));
    if (source == m_primaryLootValueSource)
        return;
    m_primaryLootValueSource = source;
    emit primaryLootValueSourceChanged();
}

// Needs the loaded configuration. The party hears of it just if the storage reports success, but
// the loot value is announced in either case, so the view shows what is really stored.
void TItemInfoDialogController::requestPrimaryLootValueSelect(int PrimaryLootValueSource)
{
    const auto prices = itemPriceStorage();
    if (!prices || !isConfigurationLoaded())
        return;
    if (prices->setPrimaryLootValueSource(
            m_selectedObjectTypeId, static_cast<cyclopedia::EPrimaryLootValueSource>(PrimaryLootValueSource)))
        sendPartyHuntPriceUpdate();
    emit lootValueChanged();
}

void TItemInfoDialogController::requestCustomSaleValue(QString CustomSaleValueText)
{
    // Text that is empty, not a number or too large for an int gives 0, which is then stored like
    // any other value.
    const int value = CustomSaleValueText.toInt();
    const auto prices = itemPriceStorage();
    // A negative own value would be stored as a huge price; the field lets only digits through, so only a
    // caller outside it can ask for one.
    if (!prices || value < 0 || static_cast<uint32_t>(value) == prices->getCustomPrice(m_selectedObjectTypeId))
        return;
    if (prices->setCustomPrice(m_selectedObjectTypeId, static_cast<uint32_t>(value)))
        sendPartyHuntPriceUpdate();
    emit lootValueChanged();
}

// Sends the selected item's price if this player leads a party with shared experience whose loot
// is valued by the leader's prices. If any of that does not hold, or the session lacks a part,
// nothing is sent. The player is held weakly by the session, so it is locked first.
void TItemInfoDialogController::sendPartyHuntPriceUpdate()
{
    const auto player = m_session ? m_session->getPlayerCreature().lock() : nullptr;
    const auto partyHunt = m_session ? m_session->getPartyHuntStorage() : nullptr;
    const auto handler = m_session ? m_session->getCyclopediaProtocolMessageHandler() : nullptr;
    if (!player || !partyHunt || !handler || !player->hasSharedExperienceState()
        || player->getId() != partyHunt->getPartyLeaderID() || partyHunt->getLootType() != leaderPricesLootType)
        return;
    handler->sendPartyHuntPrices({ m_selectedObjectTypeId });
}

// Until the configuration is loaded there are no values to read, so the call has no effect.
// showDialogTab also calls it directly for the first reading.
void TItemInfoDialogController::onCharacterConfigurationChanged()
{
    if (!isConfigurationLoaded())
        return;
    readPrimaryLootValueSource();
    emit lootValueChanged();
    emit trackingChanged();
    emit lootBlackWhitelistChanged();
}

// The signal covers both isTracked and canTrackAdditionalItems, since adding or removing an item
// may change the answer of each.
void TItemInfoDialogController::requestItemTracking(bool TrackItem)
{
    const auto tracking = itemTrackingStorage();
    if (!tracking)
        return;
    if (TrackItem)
        tracking->trackItem(m_selectedObjectTypeId, false, true);
    else
        tracking->untrackItem(m_selectedObjectTypeId);
    emit trackingChanged();
}

void TItemInfoDialogController::requestItemBlackWhitelisting(bool BlackWhitelistItem)
{
    const auto lists = quickLootLists();
    if (!lists)
        return;
    if (BlackWhitelistItem)
        lists->addObjectTypeToLootList(m_selectedObjectTypeId);
    else
        lists->eraseFromActiveQuickLootList(m_selectedObjectTypeId);
}

// The store is not opened here; the request leaves as a game action for whoever listens to the
// signal.
void TItemInfoDialogController::requestOpenStoreWithPremiumTime()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::CategoryDeepLink;
    parameters.categoryDeepLink = 0;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

bool TItemInfoDialogController::isPremium() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

// The controller keeps ownership, and the object is deleted at the next selection or server
// answer, so callers must not hold on to it past inspectDataChanged.
QObject* TItemInfoDialogController::inspectData() const
{
    return m_inspectData;
}

// Plain digits without separators, because the text goes into the field that
// requestCustomSaleValue parses with toInt, which would fail on "1,000".
QString TItemInfoDialogController::userDefinedValueString() const
{
    const auto prices = itemPriceStorage();
    if (!prices || m_selectedObjectTypeId == 0)
        return QStringLiteral("0");
    return QString::number(prices->getCustomPrice(m_selectedObjectTypeId));
}

QString TItemInfoDialogController::marketValueString() const
{
    const auto prices = itemPriceStorage();
    if (!prices || m_selectedObjectTypeId == 0)
        return QStringLiteral("0");
    return ::shared::formatUInt64WithEnglishLocale(prices->getMarketPrice(m_selectedObjectTypeId));
}

QString TItemInfoDialogController::lootValueString() const
{
    const auto prices = itemPriceStorage();
    if (!prices || m_selectedObjectTypeId == 0)
        return QStringLiteral("0");
    return ::shared::formatUInt64WithEnglishLocale(prices->getLootValue(m_selectedObjectTypeId));
}

// An empty address means no border: colouring is turned off in the options, the value has tier 0,
// or there is nothing to look up.
QString TItemInfoDialogController::lootValueBackgroundUrlSource() const
{
    const auto prices = itemPriceStorage();
    if (!prices || m_selectedObjectTypeId == 0 || !m_clientOptions || m_clientOptions->getColorizeLootStyle() == 0)
        return {};
    const int tier = prices->getValueTier(m_selectedObjectTypeId);
    return tier == 0 ? QString() : shared::getContainerSlotGlowingBorderUrl(tier);
}

bool TItemInfoDialogController::isTracked() const
{
    const auto tracking = itemTrackingStorage();
    return tracking && tracking->isItemTracked(m_selectedObjectTypeId);
}

// With a limit of 10, nine tracked items give true and ten give false.
bool TItemInfoDialogController::canTrackAdditionalItems() const
{
    const auto tracking = itemTrackingStorage();
    return tracking && static_cast<int>(tracking->getTrackedItems().size()) < tracking->getTrackedItemLimit();
}

bool TItemInfoDialogController::isLootBlackWhitelisted() const
{
    const auto lists = quickLootLists();
    return lists && lists->isObjectTypeInLootList(m_selectedObjectTypeId);
}

// The limit applies to the active list alone: 499 entries leave room for one more, 500 do not.
bool TItemInfoDialogController::canBlackWhitelistAdditionalItems() const
{
    const auto lists = quickLootLists();
    return lists && lists->getActiveList().size() < quickLootListLimit;
}

int TItemInfoDialogController::blackWhiteListType() const
{
    const auto lists = quickLootLists();
    return lists ? lists->getListType() : 0;
}

// The root of the storage lookups below. It is asked anew each time, so after a session change no
// getter can return a storage of the old one.
std::shared_ptr<config::TCharacterConfigurationManager> TItemInfoDialogController::configuration() const
{
    return m_session ? m_session->getCharacterConfigurationManager() : nullptr;
}

bool TItemInfoDialogController::isConfigurationLoaded() const
{
    const auto manager = configuration();
    return manager && manager->isCharacterConfigurationLoaded();
}

// The cast gives null for a storage of another type, just as for a missing manager or session, so
// callers need a single null check. The two lookups below work the same way.
std::shared_ptr<cyclopedia::TItemPriceStorage> TItemInfoDialogController::itemPriceStorage() const
{
    const auto manager = configuration();
    return manager ? std::dynamic_pointer_cast<cyclopedia::TItemPriceStorage>(manager->getItemPriceStorage()) : nullptr;
}

std::shared_ptr<cyclopedia::TItemTrackingStorage> TItemInfoDialogController::itemTrackingStorage() const
{
    const auto manager = configuration();
    return manager ? std::dynamic_pointer_cast<cyclopedia::TItemTrackingStorage>(manager->getItemTrackingStorage())
                   : nullptr;
}

std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> TItemInfoDialogController::quickLootLists() const
{
    const auto manager = configuration();
    return manager ? std::dynamic_pointer_cast<quickloot::TQuickLootBlackWhitelistStorage>(
               manager->getQuickLootBlackWhitelistStorage())
                   : nullptr;
}

} // namespace quarn::gamewindow
