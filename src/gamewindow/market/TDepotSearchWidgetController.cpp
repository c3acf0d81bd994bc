/*
 * Runs the depot search from the type list to the retrieval. Filter choices go through m_filters
 * to m_searchList, and a chosen row is published as a search action. The answer arrives in the
 * session's detail list storage, whose change signal refills the stash, depot and inbox models and
 * decides whether the widget holds the keyboard focus. Slot clicks, drags and hover cursors get
 * their actions afresh from the session's provider. setGameSession binds the widget to these
 * storages; until it gets a session, the detail list is null and the totals read 0.
 */
#include "gamewindow/market/TDepotSearchWidgetController.h"

#include "appearances/TAppearancesManager.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/actions/TContainerGameActionProvider.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/records/MarketCategories.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/records/ObjectSlotActionTypes.h"
#include "gamewindow/itemlists/ClassificationAndTierFilters.h"
#include "gamewindow/itemlists/DepotSearchSlotInstances.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionDepotSearchRetrieve.h"
#include "input/TGameActionMarketBrowse.h"
#include "input/TGameActionRequestSearchTypeInDepot.h"
#include "input/TGameActionStashOpenRetrieveDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "shared/TextFormatters.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>
#include <limits>

namespace quarn::gamewindow {

namespace {

// Published by requestRefresh and also by onLevelUpClicked, which clears the detail list as well.
constexpr int32_t depotSearchRequestDepotSearchActionType = 30;
constexpr int32_t widgetDepotSearchClosedActionType = 31;
constexpr int32_t depotSearchOpenActionType = 26;
constexpr int32_t depotSearchMoveObjectActionType = 39;
// Retrieval from the depot search (the stash's own dialog retrieves with source 0).
constexpr int32_t widgetDepotSearchRetrieveSource = 1;
// The same places carry three numberings: the depot is 0 in EStorageLocation, 1 in a retrieve
// action and 0 as a slot place; the inbox is 2, 2 and 1. Translate between them, as a plain cast
// would send the depot as 0.
constexpr int32_t depotSearchRetrieveLocationDepot = 1;
constexpr int32_t depotSearchRetrieveLocationInbox = 2;
// Depot and inbox slots are objects in the player's containers as far as the pointer goes.
constexpr int depotSearchDepotPlace = 0;
constexpr int depotSearchInboxPlace = 1;
constexpr int depotSearchAllCategories = 255;
const QString depotSearchAllTraders = QStringLiteral("All Traders");

// Serves depot and inbox slots. It contains 26, the open action, which slotClicked has
// showContextMenu take out again for these slots. The vector is built on the first call and lives
// as long as the program, so the reference stays valid.
const std::vector<int32_t>& depotSearchObjectMenuTemplate()
{
    static const std::vector<int32_t> menu { 9, 11, 246, 3, 4, 26, 27, 28, 12, 20, 21, 1, 29, 22, 23, 144, 275, 1,
        253, 259, 260, 1, 271, 268, 269, 1, 153 };
    return menu;
}

// Serves the stash entries and also the rows of the search list, as both stand for an object type
// and not for one object in a slot. It holds no open action, so nothing has to be taken out.
const std::vector<int32_t>& depotSearchStashMenuTemplate()
{
    static const std::vector<int32_t> menu { 273, 1, 246, 1, 275, 1, 259, 260 };
    return menu;
}

// Tells whether a type carries a tier. The type is looked up with hasAppearanceType before its
// data is read, so an unknown type, like a missing session, counts as unclassified and its tier is
// dropped by the callers.
bool depotSearchIsClassified(const std::shared_ptr<game::IGameSession>& session, uint16_t typeId)
{
    const auto appearances = session ? session->getAppearancesManager() : nullptr;
    return appearances && appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, typeId)
        && appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).upgradeClassification;
}

} // namespace

const QUrl TDepotSearchWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/DepotSearchWidget.qml"));

// Adds in 64 bits and caps the result instead of letting it wrap: 4,000,000,000 and 1,000,000,000
// pieces give 4,294,967,295, where a 32-bit sum would show 705,032,704. An empty map gives 0.
uint32_t depotSearchStashTotal(const container::TObjectCounts& stashCounts)
{
    uint64_t total = 0;
    for (const auto& entry : stashCounts)
        total += entry.second;
    return static_cast<uint32_t>(std::min<uint64_t>(total, std::numeric_limits<uint32_t>::max()));
}

// The options pointer is copied into each of the four models, so it must not be moved from in this
// list. m_filters is missing here because its initialiser in the header binds it to m_searchList,
// which is declared, and so built, before it.
TDepotSearchWidgetController::TDepotSearchWidgetController(
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, std::shared_ptr<config::TClientOptions> options,
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, std::shared_ptr<input::TEventFilterManager> eventFilterManager,
    const QUrl& qmlFile)
    : TSidebarWidgetControllerWithFocusHandling(qmlFile, gameWindowQuickItem, engine, std::move(eventFilterManager))
    , m_mouseMapper(std::move(mouseMapper))
    , m_categories(QList<QObject*> { allCategoriesObject() } + buildMarketCategoryFilterList())
    , m_searchList(true, true, false, options)
    , m_stashList(false, true, false, options)
    , m_depotObjects(options, 0, true)
    , m_inboxObjects(options, 0, true)
    , m_availableNPCs { depotSearchAllTraders }
{
    // Nothing in this class sets a filter on the stash list, so it has to accept its rows without
    // one.
    m_stashList.setAcceptsAllWithoutFilter(true);
    // The view reaches its controller through this property, so it is set before the widget is
    // shown.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    connect(&m_searchList, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TDepotSearchWidgetController::showLockerOnlyChanged);
    // A change of the locker-only choice is stored at once. onWidgetOptionsChanged applies stored
    // options to the same list, and its comparison keeps the two from calling each other without
    // end.
    connect(&m_searchList, &TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TDepotSearchWidgetController::saveWidgetOptions);
    // The view talks to m_filters, which only reports the choice; the slots connected here update
    // the selection and rebuild the filter, adding the trader that m_filters does not know.
    connect(&m_filters, &TClassificationAndTierSelection::categoryChosen, this,
        &TDepotSearchWidgetController::requestCategorySelect);
    connect(&m_filters, &TClassificationAndTierSelection::nameTyped, this,
        &TDepotSearchWidgetController::requestNameSelect);
    connect(&m_filters, &TClassificationAndTierSelection::classificationRowChosen, this,
        &TDepotSearchWidgetController::onClassificationFilterWasSelected);
    connect(&m_filters, &TClassificationAndTierSelection::tierRowChosen, this,
        &TDepotSearchWidgetController::onTierFilterWasSelected);
    connect(&m_filters, &TClassificationAndTierSelection::traderRowChosen, this,
        &TDepotSearchWidgetController::onNpcFilterWasSelected);
    // Visible with the focus in its name field, as the player opened it to type.
    show();
}

TDepotSearchWidgetController::~TDepotSearchWidgetController() = default;

// Moves the widget to another session, or to none when the pointer is null. The order is: adopt
// the session, let go of everything taken from the old one, bind the new storages, then refresh
// through onDetailListChanged, which needs m_detailList to be final.
void TDepotSearchWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    adoptGameSession(std::move(pGameSession));
    // The stash list draws its counts from a storage obtained through m_detailList, so the lists
    // let go of their sources before that pointer is reset.
    m_searchList.releaseDataSources();
    m_stashList.releaseDataSources();
    m_depotObjects.setElements({});
    m_inboxObjects.setElements({});
    m_detailList.reset();
    const auto& session = gameSession();
    const auto appearances = session ? session->getAppearancesManager() : nullptr;
    // Entry 0 is not a trader but the choice of all, also without a session. Trader names
    // therefore start at index 1, which buildFilter relies on.
    QStringList traders { depotSearchAllTraders };
    if (appearances)
        for (const QString& name : appearances->getDepotSearchTraderNames())
            traders << name;
    m_availableNPCs = traders;
    emit availableNPCsChanged();
    if (session) {
        if (sidebarOptions()) {
            sessionConnections().addConnection(
                connect(sidebarOptions().get(), &config::TSidebarOptions::depotSearchWidgetOptionsChanged, this,
                    &TDepotSearchWidgetController::onWidgetOptionsChanged));
            // The signal reports later changes only, so the options already stored are applied by
            // hand.
            onWidgetOptionsChanged();
        }
        if (appearances)
            m_searchList.typeListModel().setElements(
                buildTieredObjectTypeList(appearances->getMarketAppearanceTypes(), session));
        m_searchList.invalidate();
        const auto configuration = session->getCharacterConfigurationManager();
        // Without a configuration, or with a storage of another type, the tracking pointer is null
        // and the lists are bound without it.
        const auto tracking = configuration
            ? std::dynamic_pointer_cast<cyclopedia::TItemTrackingStorage>(configuration->getItemTrackingStorage())
            : nullptr;
        m_searchList.setDataSources(
            session->getPlayerData(), session->getItemPriceStorage(), tracking, session->getObjectCountStorage());
        // Kept as a member because the totals, the retrievals and the stash clicks read it long
        // after this call.
        m_detailList = session->getDepotSearchDetailListStorage();
        if (m_detailList) {
            sessionConnections().addConnection(connect(m_detailList.get(),
                &container::TDepotSearchDetailListStorage::detailListChanged, this,
                &TDepotSearchWidgetController::onDetailListChanged));
            m_stashList.setDataSources(session->getPlayerData(), session->getItemPriceStorage(), tracking,
                m_detailList->getStashCountStorage());
        }
        m_depotObjects.setDataSources(session->getItemPriceStorage(), nullptr);
        m_inboxObjects.setDataSources(session->getItemPriceStorage(), nullptr);
    } else {
        m_searchList.typeListModel().setElements({});
        m_searchList.invalidate();
    }
    m_filters.setGameSession(session);
    // Runs with or without a session: it makes the view read the new values and sets the focus to
    // match. With no session the models were already emptied above.
    onDetailListChanged();
}

// Type id 0 stands for no type being looked at. The view then shows the type list in place of the
// detail list, and onDetailListChanged gives it the focus.
bool TDepotSearchWidgetController::showDetailList() const
{
    return m_detailList && m_detailList->getTypeId() != 0;
}

// Empty while no detail list is shown or when the appearances do not know its type, which is
// checked before the type is read.
QString TDepotSearchWidgetController::detailListObjectName() const
{
    const auto appearances = gameSession() ? gameSession()->getAppearancesManager() : nullptr;
    if (!appearances || !showDetailList()
        || !appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, m_detailList->getTypeId()))
        return {};
    return appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, m_detailList->getTypeId()).name;
}

uint TDepotSearchWidgetController::totalCountDepot() const
{
    return m_detailList ? m_detailList->getDepotTotal() : 0;
}

uint TDepotSearchWidgetController::totalCountStash() const
{
    // The server's depot and inbox totals count pieces; the stash must count them too, not its entries.
    return m_detailList ? depotSearchStashTotal(m_detailList->getStashCounts()) : 0;
}

uint TDepotSearchWidgetController::totalCountInbox() const
{
    return m_detailList ? m_detailList->getInboxTotal() : 0;
}

// The three string forms shorten the plain totals for display and keep no value of their own, so
// they cannot drift from them.
QString TDepotSearchWidgetController::totalCountDepotString() const
{
    return ::shared::getAbbreviatedUIntStrings(totalCountDepot());
}

QString TDepotSearchWidgetController::totalCountStashString() const
{
    return ::shared::getAbbreviatedUIntStrings(totalCountStash());
}

QString TDepotSearchWidgetController::totalCountInboxString() const
{
    return ::shared::getAbbreviatedUIntStrings(totalCountInbox());
}

// True only for a known type that is not a container. With no detail list, no session or an
// unknown type the answer is false, so the view offers nothing by default.
bool TDepotSearchWidgetController::isAppearanceAllowedToRetrieve() const
{
    const auto appearances = gameSession() ? gameSession()->getAppearancesManager() : nullptr;
    if (!appearances || !showDetailList()
        || !appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, m_detailList->getTypeId()))
        return false;
    return !appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, m_detailList->getTypeId()).container;
}

// Stores the index as it comes, without a range check, since buildFilter ignores one that does not
// fit. The list is not filtered again here; onNpcFilterWasSelected does that after calling this.
void TDepotSearchWidgetController::setIndexOfSelectedNPC(int index)
{
    m_indexOfSelectedNPC = index;
    emit indexOfSelectedNPCChanged();
}

// Adds the trader to what m_filters builds. With the names { All Traders, A, B }, index 2 gives a
// value criterion with the text B, while 0 and 3 leave the criterion in its default state.
TAppearanceTypeListFilter TDepotSearchWidgetController::buildFilter(
    bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons) const
{
    TAppearanceTypeListFilterCriterion npc;
    // A trader index past the list (the names changed with the session) filters by no trader: the first entry's
    // text is no trader's name.
    if (m_indexOfSelectedNPC > 0 && m_indexOfSelectedNPC < m_availableNPCs.size())
        npc = { TAppearanceTypeListFilterCriterion::ModeValue, m_indexOfSelectedNPC,
            m_availableNPCs.at(m_indexOfSelectedNPC) };
    return m_filters.buildFilter(filterByLevel, filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, npc);
}

// The comparison has to come before m_lastCategory is overwritten. Choosing category 5 after a
// name search compares 5 with -1 and reports a new category; choosing 5 again reports the same
// one.
void TDepotSearchWidgetController::setUpTierAndClassification(int category)
{
    m_filters.setUpForCategory(category, category == m_lastCategory);
    m_lastCategory = category;
}

void TDepotSearchWidgetController::requestCategorySelect(int Category, bool FilterByLevel, bool FilterByVocation,
    bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    // Comes before buildFilter, so that the filter is made from the classification and tier rows
    // as they stand for this category and not for the previous one.
    setUpTierAndClassification(Category);
    m_nameFilter.clear();
    m_filters.showCategory(
        Category, buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
}

void TDepotSearchWidgetController::requestNameSelect(QString Name, bool FilterByLevel, bool FilterByVocation,
    bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    m_nameFilter = Name;
    // -1 records that a typed name and no category drives the list. The classification, tier and
    // trader slots pass it on with the name, and the next category chosen counts as a new one.
    m_lastCategory = -1;
    m_filters.setUpForName();
    m_searchList.setFilter(
        Name, buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
}

// The row is stored in m_filters first, because buildFilter reads the selection from there. The
// list then keeps showing what it showed before, by name or by last category, under the narrower
// filter.
void TDepotSearchWidgetController::onClassificationFilterWasSelected(int Index, QString Name, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    m_filters.chooseClassification(Index);
    m_filters.showNameOrCategory(Name, m_lastCategory,
        buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
}

// Works like the classification slot, with the tier row as the choice stored before the filter is
// rebuilt.
void TDepotSearchWidgetController::onTierFilterWasSelected(int Index, QString Name, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    m_filters.setIndexOfSelectedTier(Index);
    m_filters.showNameOrCategory(Name, m_lastCategory,
        buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
}

void TDepotSearchWidgetController::onNpcFilterWasSelected(int Index, QString Name, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    setIndexOfSelectedNPC(Index);
    // With neither a category nor a name there is nothing to apply the trader to, so the widget
    // falls back to all categories. Picking trader 2 on a fresh widget turns m_lastCategory from
    // -1 into 255 and then filters that category.
    if (m_lastCategory == -1 && Name.isEmpty()) {
        setUpTierAndClassification(depotSearchAllCategories);
        // Row 0 of the categories is the entry for all of them, put first by the constructor, so
        // the view's selection follows the fallback.
        emit categoryListSelectionRequest(0);
    }
    m_filters.showNameOrCategory(Name, m_lastCategory,
        buildFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
}

// Remembers the row for requestSearch. Values are clamped before they are narrowed: type -3
// becomes 0, which requestSearch ignores, and tier 300 becomes 255 where a cast alone would give
// 44.
void TDepotSearchWidgetController::requestItemSelect(int TypeId, int Tier)
{
    m_selectedTypeId = static_cast<uint16_t>(std::clamp(TypeId, 0, 0xFFFF));
    // Reset first, so that an unclassified type does not inherit the tier of the row selected
    // before it.
    m_selectedHasTier = false;
    m_selectedTier = 0;
    if (depotSearchIsClassified(gameSession(), m_selectedTypeId)) {
        m_selectedHasTier = true;
        m_selectedTier = static_cast<uint8_t>(std::clamp(Tier, 0, 0xFF));
    }
}

// Selection has to precede the search, which takes its type and tier from the members and not from
// arguments.
void TDepotSearchWidgetController::requestItemChosen(int TypeId, int Tier)
{
    requestItemSelect(TypeId, Tier);
    requestSearch();
}

// Type 0 means that no row was selected yet, and nothing is published. The selection stays in
// place, so the same search can be repeated.
void TDepotSearchWidgetController::requestSearch()
{
    if (m_selectedTypeId == 0)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionRequestSearchTypeInDepot>(
        m_selectedTypeId, m_selectedHasTier, m_selectedTier));
}

void TDepotSearchWidgetController::requestRefresh()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(depotSearchRequestDepotSearchActionType));
}

// Looks up the amount held and offers it in the retrieve dialog. The range is checked before the
// cast, or 65537 would pass as type 1.
void TDepotSearchWidgetController::requestRetrieveFromStash(int TypeId)
{
    if (!m_detailList || TypeId < 0 || TypeId > 0xFFFF)
        return;
    const auto& counts = m_detailList->getStashCounts();
    // The key is the type with 0 as its second part. With 250 pieces stored under { 3000, 0 }, the
    // call for type 3000 finds 250; a type that is no longer in the stash ends the request.
    const auto entry = counts.find({ static_cast<uint16_t>(TypeId), 0 });
    if (entry == counts.end())
        return;
    const auto retrieve = std::make_shared<input::TGameActionStashRetrieve>(
        static_cast<uint16_t>(TypeId), entry->second, widgetDepotSearchRetrieveSource);
    // The retrieve action is not published itself: it travels inside the one that opens the
    // dialog.
    emit publishGameAction(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(retrieve));
}

void TDepotSearchWidgetController::requestRetrieveFromDepotInbox(int StorageLocation)
{
    if (!gameSession() || !m_detailList || StorageLocation < Depot || StorageLocation > Inbox)
        return;
    // The low byte tells whether there is a tier and the high byte holds it: 0x0301 gives true and
    // tier 3, 0x0000 gives false and tier 0.
    const uint16_t tierInformation = m_detailList->getTierInformation();
    emit publishGameAction(std::make_shared<input::TGameActionDepotSearchRetrieve>(m_detailList->getTypeId(),
        (tierInformation & 0xFF) != 0, static_cast<uint8_t>(tierInformation >> 8),
        StorageLocation == Inbox ? depotSearchRetrieveLocationInbox : depotSearchRetrieveLocationDepot));
}

// Gives the actions of one depot or inbox slot, numbered by its place in that list. The stash
// yields an empty list, because its entries have no slots; slotClicked asks for their actions by
// type instead, and a drag or target selection finds nothing there.
input::TGameActionList TDepotSearchWidgetController::slotActions(int location, int slotId) const
{
    const auto provider = gameSession() ? gameSession()->getContainerGameActionProvider() : nullptr;
    if (!provider)
        return {};
    if (location == Depot)
        return provider->getDepotSearchItemActions(depotSearchDepotPlace, slotId);
    if (location == Inbox)
        return provider->getDepotSearchItemActions(depotSearchInboxPlace, slotId);
    return {};
}

// Picks from the actions those the template names and shows them, unless none are left.
// m_mouseMapper is used without a check, so a caller must have made sure that it is set, as both
// callers do.
void TDepotSearchWidgetController::showContextMenu(const input::TGameActionList& actions,
    const std::vector<int32_t>& menuTemplate, int mouseControlKind, bool withoutOpen)
{
    input::TGameActionList entries = input::buildContextMenuActionsFromTemplate(actions, menuTemplate);
    if (withoutOpen)
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                          [](const auto& entry) { return entry && entry->getType() == depotSearchOpenActionType; }),
            entries.end());
    if (const auto& menu = TContextMenuController::instance(); menu && !entries.empty())
        menu->showForGameActionsWithModifierHints(entries, mouseControlKind, m_mouseMapper->getActiveTable());
}

// Resolves a click in two stages: the mouse mapper picks one of the possible actions for the
// button and modifiers, and that action is either published or, if it is the context menu's,
// answered with a menu of the same actions. SlotId plays no part for the stash, where the detail
// list's type decides.
void TDepotSearchWidgetController::slotClicked(int StorageLocation, int SlotId, int MouseButton, int KeyboardModifiers)
{
    const auto provider = gameSession() ? gameSession()->getContainerGameActionProvider() : nullptr;
    if (!provider || !m_mouseMapper || StorageLocation < Depot || StorageLocation > Inbox)
        return;
    const bool stash = StorageLocation == Stash;
    const input::TGameActionList actions = stash && m_detailList
        ? provider->getObjectTypeActionsWithRetrieve(m_detailList->getTypeId(), widgetDepotSearchRetrieveSource)
        : slotActions(StorageLocation, SlotId);
    // The same kind is used for resolving the click and for the menu's modifier hints, so the
    // hints fit what a click does.
    const int kind = stash ? input::MOUSE_CONTROL_STASH : input::MOUSE_CONTROL_OBJECT_SLOT;
    const auto action = m_mouseMapper->resolveMouseClickAction(kind, MouseButton, KeyboardModifiers, actions);
    if (!action)
        return;
    if (action->getType() != contextMenuSlotActionType) {
        emit publishGameAction(action);
        return;
    }
    showContextMenu(actions, stash ? depotSearchStashMenuTemplate() : depotSearchObjectMenuTemplate(), kind, !stash);
}

// Handles a row of the search list, which names a type and a tier but no object. Type ids outside
// 1 to 65535 are refused before the cast.
void TDepotSearchWidgetController::onSearchedItemClicked(int TypeId, int Tier, int MouseButton, int KeyboardModifiers)
{
    const auto provider = gameSession() ? gameSession()->getContainerGameActionProvider() : nullptr;
    if (!provider || !m_mouseMapper || TypeId <= 0 || TypeId > 0xFFFF)
        return;
    const auto typeId = static_cast<uint16_t>(TypeId);
    input::TGameActionList actions = provider->getObjectTypeActions(typeId);
    // The provider was asked by type alone, so its market action does not carry the tier of the
    // row. It is replaced by a new one: a row of tier 2 browses { typeId, 2 }. The replacement
    // goes into the local list and leaves the provider's own action unchanged.
    if (depotSearchIsClassified(gameSession(), typeId))
        for (auto& action : actions)
            if (std::dynamic_pointer_cast<input::TGameActionMarketBrowse>(action))
                action = std::make_shared<input::TGameActionMarketBrowse>(
                    market::TMarketItemKey { typeId, static_cast<uint8_t>(std::clamp(Tier, 0, 0xFF)) });
    const auto action
        = m_mouseMapper->resolveMouseClickAction(input::MOUSE_CONTROL_DEPOT_SEARCH, MouseButton, KeyboardModifiers, actions);
    if (!action)
        return;
    if (action->getType() != contextMenuSlotActionType) {
        emit publishGameAction(action);
        return;
    }
    // The focus is given up before the menu opens, so that the name field does not hold on to the
    // keyboard meanwhile.
    releaseFocus();
    showContextMenu(actions, depotSearchStashMenuTemplate(), input::MOUSE_CONTROL_DEPOT_SEARCH, false);
}

// Shows what a left click would do now, by resolving one without publishing it. With no slot
// hovered, or when the click resolves to nothing, the plain container cursor is used.
void TDepotSearchWidgetController::updateHoverCursor()
{
    const auto& cursor = TMouseCursorController::instance();
    if (!cursor)
        return;
    std::shared_ptr<input::IGameAction> action;
    if (gameSession() && m_mouseMapper && m_hoveredSlot >= 0)
        action = m_mouseMapper->resolveMouseClickAction(input::MOUSE_CONTROL_OBJECT_SLOT, Qt::LeftButton,
            static_cast<int>(QGuiApplication::queryKeyboardModifiers()), slotActions(m_hoveredLocation, m_hoveredSlot));
    cursor->setRegionCursor(
        ContainerNoDropRegion, action ? TMouseCursorController::cursorRequestForGameAction(*action) : ContainerRegion);
}

void TDepotSearchWidgetController::slotEntered(int StorageLocation, int SlotId)
{
    // Both members are set before updateHoverCursor, which reads them to find the slot.
    m_hoveredLocation = StorageLocation;
    m_hoveredSlot = SlotId;
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onEnterRegion(ContainerNoDropRegion);
    updateHoverCursor();
}

void TDepotSearchWidgetController::slotExited(int /*StorageLocation*/, int SlotId)
{
    // The next slot can be entered before the old one is left: after entering 4, a late exit of 3
    // must not clear 4.
    if (SlotId == m_hoveredSlot) {
        m_hoveredLocation = -1;
        m_hoveredSlot = -1;
    }
    // Outside the check above, since slotEntered reported an entry for the left slot too and that
    // one needs its exit.
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onExitRegion(ContainerNoDropRegion);
}

// Slots and the empty area around them share one cursor region. No slot is recorded here, as there
// is none to resolve a click for.
void TDepotSearchWidgetController::emptySlotAreaEntered()
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onEnterRegion(ContainerNoDropRegion);
}

void TDepotSearchWidgetController::emptySlotAreaExited()
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onExitRegion(ContainerNoDropRegion);
}

// Starts a drag only if the slot currently offers a move action; that action is what the drag
// carries. The drag controller is found through the widget's own item and may be absent.
void TDepotSearchWidgetController::slotStartDrag(int StorageLocation, int SlotId, QQuickItem* SourceItem)
{
    if (!gameSession())
        return;
    if (TDragAndDropController* drag = TDragAndDropController::ofQmlObject(widgetQuickItem()))
        if (const auto move = input::findGameActionByType(slotActions(StorageLocation, SlotId), depotSearchMoveObjectActionType))
            drag->startDrag(SourceItem, move);
}

// Publishes the slot's target action, so that a pending use of another object can hit this one. A
// slot without such an action is ignored.
void TDepotSearchWidgetController::slotTargetSelected(int StorageLocation, int SlotId)
{
    if (!gameSession())
        return;
    if (const auto action
        = input::findGameActionByType(slotActions(StorageLocation, SlotId), targetSelectedSlotActionType))
        emit publishGameAction(action);
}

// Refills the three detail models from the storage, has the view read all detail properties again,
// and moves the focus. setGameSession also calls it directly, so it has to cope with a missing
// session or storage.
void TDepotSearchWidgetController::onDetailListChanged()
{
    const auto appearances = gameSession() ? gameSession()->getAppearancesManager() : nullptr;
    if (appearances && m_detailList) {
        std::vector<appearances::TAppearanceType> stashTypes;
        for (const auto& entry : m_detailList->getStashCounts())
            // A type the appearances do not know has nothing to show.
            if (appearances->hasAppearanceType(appearances::EAppearanceKind::OBJECT, entry.first.first))
                stashTypes.push_back(
                    appearances->getAppearanceType(appearances::EAppearanceKind::OBJECT, entry.first.first));
        m_stashList.setAppearanceTypes(stashTypes);
        m_depotObjects.setElements(m_detailList->getDepotObjects());
        m_inboxObjects.setElements(m_detailList->getInboxObjects());
    }
    // Emitted after the models are filled, so that a view reacting to it finds totals and rows
    // that belong together.
    emit detailListDataChanged();
    // The type list has a name field to type in, so it takes the focus when no detail list is
    // shown. Once one is shown, a focus still held is released.
    if (!showDetailList()) {
        takeFocus();
        emit requestWidgetControlToTakeFocus();
    } else if (hasFocus()) {
        releaseFocus();
    }
}

// Reports the closing, has the widget closed, then empties the object counts. Those belong to the
// session and not to this widget, so they would otherwise outlive it and appear in the next one.
void TDepotSearchWidgetController::onRequestClose()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(widgetDepotSearchClosedActionType));
    announceClose();
    if (gameSession())
        if (const auto counts = gameSession()->getObjectCountStorage())
            counts->setObjectCounts({});
}

// Goes back from the detail list to the type list.
void TDepotSearchWidgetController::onLevelUpClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(depotSearchRequestDepotSearchActionType));
    if (m_detailList)
        m_detailList->clear();
}

// Starts from a copy of the stored record and replaces only the fields this widget controls, so
// any others keep their values. Before a session supplies sidebar options, as during construction,
// there is nothing to write to.
void TDepotSearchWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    config::TDepotSearchSettings record = sidebarOptions()->depotSearchWidgetOptions();
    record.base = { maximizedContentHeight(), isMaximized() };
    record.showLockerOnly = m_searchList.showLockerOnly();
    sidebarOptions()->setDepotSearchWidgetOptions(record);
}

void TDepotSearchWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TDepotSearchSettings& record = sidebarOptions()->depotSearchWidgetOptions();
    setInitialContentHeightAndMaximized(record.base.contentHeight, record.base.contentMaximized);
    // Filters only on a real difference. If that makes the list announce the change,
    // saveWidgetOptions stores the value it already has, and the next pass through here ends at
    // this test. Name and filter are passed on unchanged.
    if (record.showLockerOnly != m_searchList.showLockerOnly())
        m_searchList.setFilter(m_searchList.nameFilter(), m_searchList.filter(), record.showLockerOnly);
}

} // namespace quarn::gamewindow
