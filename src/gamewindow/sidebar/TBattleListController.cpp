/*
 * Drives one battle list widget: its options record, its configuration menu, and what hovering and
 * clicking its creatures does. The filtered and sorted model feeds the QML item, whose signals
 * come back with creature ids; those are turned into game actions by the session's provider and
 * the mouse mapper, then published. Changes by the player go into m_options and are saved to the
 * sidebar options, whose change signal leads back through onThisWidgetOptionsChanged to the model
 * and the view. Hovering and the context menu share two creature ids, where 0 means none, and the
 * creature of an open menu takes precedence over the hovered one.
 */
#include "gamewindow/sidebar/TBattleListController.h"

#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/sidebar/TBattleListDataModel.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionMakeBattleListPrimary.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/gameplay/TBattleListGameActionProvider.h"
#include "store/TGameActionOpenStore.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <array>

namespace quarn::gamewindow {

namespace {

// The list's own filter keys are the stored ones.
static_assert(TBattleListController::HIDE_MEMBERS_OF_OWN_GUILD + 1
        == TBattleListController::_EBattleListWidgetFilterKey_AfterLast,
    "every stored filter key has a key of the list");
// isFilterActive and toggleFilter cast the list's keys to plain ints and compare them with the
// stored ones, so the numbering of both enums has to agree. Renumbering the last key stops the
// build here before saved filters change their meaning.
static_assert(static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_MEMBERS_OF_OWN_GUILD) == 10,
    "the stored filter keys end with the own guild's members");

// A click that resolves to this type is handled by the list itself, which opens the menu; other
// types are published.
constexpr int32_t contextMenuActionType = 2;
// Looked for among a creature's actions while the mouse is over it.
constexpr int32_t highlightCreatureActionType = 37;
// Looked up when the QML item reports that a creature was selected as target.
constexpr int32_t targetSelectedActionType = 78;
// Given to the rename dialog, which works on the unescaped name. The stored name can be longer,
// because escaping comes afterwards: a single < becomes the four characters &lt;.
constexpr int maximumNameLength = 30;

// The sort orders in the order of their values, with the texts of their menu entries.
constexpr std::array<const char*, 8> sortOrderTextIds {
    QT_TRID_NOOP("battlelist_configure_menuentry_sortby_age_ascending"),
    QT_TRID_NOOP("battlelist_configure_menuentry_sortby_age_descending"),
    QT_TRID_NOOP("battlelist_configure_menuentry_sortby_distance_ascending"),
    QT_TRID_NOOP("battlelist_configure_menuentry_sortby_distance_descending"),
    QT_TRID_NOOP("battlelist_configure_menuentry_sortby_hitpoints_ascending"),
    QT_TRID_NOOP("battlelist_configure_menuentry_sortby_hitpoints_descending"),
    QT_TRID_NOOP("battlelist_configure_menuentry_sortby_name_ascending"),
    QT_TRID_NOOP("battlelist_configure_menuentry_sortby_name_descending"),
};
// The position in the array doubles as the stored sort order: with 8 texts the last order must
// have the value 7. A new order needs its text at the matching position, or the menu would select
// a different order from the one it shows.
static_assert(sortOrderTextIds.size() == static_cast<size_t>(config::EBattleListSortOrder::BY_NAME_DESCENDING) + 1,
    "one menu entry per sort order");

// Translates once, on the first call, and keeps the result, so a translator installed later does
// not change these texts.
const std::vector<QString>& sortOrderTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> translated;
        for (const char* id : sortOrderTextIds)
            translated.push_back(qtTrId(id));
        return translated;
    }();
    return texts;
}

// The inverse of QString::toHtmlEscaped, so that the player edits the name as typed.
QString htmlUnescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand has to come last. A typed &lt; is stored as &amp;lt; and becomes &lt; again
    // here; with the ampersand replaced first, the next step would turn it into <.
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The store's main page, where premium time is bought.
store::TStoreOpenParameters premiumStoreParameters()
{
    store::TStoreOpenParameters parameters;
    parameters.openType = static_cast<store::EStoreOpenType>(1);
    parameters.categoryDeepLink = 0;
    parameters.offerDeepLink = -1;
    parameters.offerID = 0;
    parameters.sortOrder = static_cast<store::EStoreSortOrder>(0);
    parameters.deepLinkSource = 0;
    return parameters;
}

} // namespace

// Lists action types in the order in which buildContextMenuActionsFromTemplate receives them
// together with the clicked creature's actions. The list is shared by all battle lists and never
// changes.
const std::vector<int32_t>& TBattleListController::creatureContextMenuTemplate()
{
    static const std::vector<int32_t> menuTemplate { 70, 33, 34, 35, 36, 9, 10, 1, 44, 61, 123, 161, 162, 110, 111, 112,
        113, 109, 16, 14, 13, 15, 17, 1, 149, 150, 151, 1, 38 };
    return menuTemplate;
}

// The source model is not owned, as a proxy model does not take over its source. The QML signals
// are connected only if the widget item exists.
TBattleListController::TBattleListController(TBattleListID battleListId,
    const std::shared_ptr<input::TMouseInputToGameActionMapper>& mouseMapper, TBattleListDataModel* sourceModel,
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine)
    : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/qml/battlelist.qml")), gameWindowQuickItem, engine)
    , m_renameDialog(qtTrId("battlelist_rename"), qtTrId("battlelist_rename_text"), maximumNameLength, engine,
          gameWindowQuickItem, nullptr)
    , m_battleListId(battleListId)
    , m_mouseMapper(mouseMapper)
{
    // Its close signal carries the list's id to queued receivers and spies, whoever made the list.
    qRegisterMetaType<TBattleListID>("quarn::gamewindow::TBattleListID");
    // Lets the player clear the name; onNewNameEntered then stores an empty string.
    m_renameDialog.allowEmptyText = true;
    m_battleListModel.setDynamicSortFilter(true);
    // Dynamic sorting has no effect until a sort column is chosen, so this call is needed even
    // though the model is still empty.
    m_battleListModel.sort(0, Qt::AscendingOrder);
    if (QQuickItem* item = widgetQuickItem()) {
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
        // The signals are declared in QML and unknown to the compiler, hence the string form. A
        // misspelt name or a changed parameter type shows up only at run time, as a failed
        // connection.
        m_ownConnections.addConnection(connect(
            item, SIGNAL(currentlyHoveredCreatureChanged(int)), this, SLOT(onCurrentlyHoveredCreatureChanged(int))));
        m_ownConnections.addConnection(
            connect(item, SIGNAL(creatureClicked(int, int, int)), this, SLOT(onCreatureClicked(int, int, int))));
        m_ownConnections.addConnection(
            connect(item, SIGNAL(creatureTargetSelected(int)), this, SLOT(onCreatureTargetSelected(int))));
    }
    m_ownConnections.addConnection(connect(&m_renameDialog, &TGenericEnterTextDialogController::textEntered, this,
        &TBattleListController::onNewNameEntered));
    // Setting the source resets the proxy. The removal and reset signals are connected after it,
    // so this first reset does not reach the slot.
    m_battleListModel.setSourceModel(sourceModel);
    m_ownConnections.addConnection(connect(&m_battleListModel, &QAbstractItemModel::rowsRemoved, this,
        &TBattleListController::closeContextMenuOfCreatureNoLongerListed));
    m_ownConnections.addConnection(connect(&m_battleListModel, &QAbstractItemModel::modelReset, this,
        &TBattleListController::closeContextMenuOfCreatureNoLongerListed));
}

TBattleListController::~TBattleListController()
{
    // These two connections are kept outside m_ownConnections and cut by hand. Qt would drop them
    // only in the QObject destructor, when the members their slots use are already gone.
    disconnect(m_contextMenuClosedConnection);
    disconnect(m_premiumConnection);
    // A list that goes while the mouse is over it leaves no cursor of its own behind.
    if (m_hoveredCreatureId != 0)
        if (const auto& cursor = TMouseCursorController::instance())
            cursor->onExitRegion(BattleListRegion);
}

void TBattleListController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Without a session the list has no options to load or save: a change stays in its own record.
    adoptGameSession(pGameSession);
    // The options are looked up after the session is adopted and may still be null, for instance
    // without a session.
    if (sidebarOptions()) {
        sessionConnections().addConnection(
            connect(sidebarOptions().get(), &config::TSidebarOptions::battleListWidgetOptionsChanged, this,
                &TBattleListController::onThisWidgetOptionsChanged));
        // The signal reports later changes only, so the present record is loaded once by hand.
        onThisWidgetOptionsChanged(m_battleListId);
    }
    m_battleListModel.setGameSession(pGameSession);
}

void TBattleListController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // Cuts the link to the former storage first; otherwise it would go on announcing changes for a
    // storage no longer in use.
    disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TBattleListController::premiumTimeChanged);
    // Sent even if the status stayed the same or the storage is null, so that bindings read
    // hasPremiumStatus again.
    emit premiumTimeChanged();
}

bool TBattleListController::hasPremiumStatus() const
{
    // A missing storage counts as no premium.
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

QVariant TBattleListController::battleListModel()
{
    // Points at a member, so the model is valid only as long as the controller.
    return QVariant::fromValue<QObject*>(&m_battleListModel);
}

void TBattleListController::onShowConfigurationMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu)
        return;
    // The menu controller is one shared instance, so entries left by its last user have to go
    // first.
    menu->clearEntries();
    connect(menu->addEntry(qtTrId("battlelist_rename"), QString()), &TContextMenuEntryItem::triggered, this,
        &TBattleListController::requestEditName);
    if (!m_options.isPartyView) {
        // Without premium the entry remains usable and carries a hint; triggering it then leads to
        // the store.
        const QString hint = hasPremiumStatus() ? QString() : qtTrId("context_premium_feature");
        connect(menu->addEntry(qtTrId("battlelist_open_secondary"), hint), &TContextMenuEntryItem::triggered, this,
            &TBattleListController::requestOpenSecondaryBattleList);
    }
    if (!m_options.isPrimary && !m_options.isPartyView)
        connect(menu->addEntry(qtTrId("battlelist_make_primary"), QString()), &TContextMenuEntryItem::triggered, this,
            &TBattleListController::requestMakePrimary);
    menu->addSeparator();
    // A hand-edited record may hold no sort order at all: then no entry is checked.
    const int current = m_options.sortOrder.empty() ? -1 : m_options.sortOrder.front();
    const std::vector<QString>& texts = sortOrderTexts();
    for (int sortOrder = 0; sortOrder < static_cast<int>(texts.size()); ++sortOrder) {
        TContextMenuEntryItem* entry = menu->addEntry(texts[static_cast<size_t>(sortOrder)], QString());
        entry->setCheckable(true);
        // With an order of 2 the third entry is checked; the value -1 for a missing order matches
        // none.
        entry->setChecked(sortOrder == current);
        // The order is captured by value, since the loop variable is gone when the entry is
        // triggered. Naming this as context ends the connection with the controller.
        connect(entry, &TContextMenuEntryItem::triggered, this, [this, sortOrder] { selectSortOrder(sortOrder); });
    }
    menu->showAtCursor();
}

void TBattleListController::onRequestClose()
{
    // The record is dealt with before the signal and the base class's closing, while the list is
    // still in place.
    removeThisBattleListOptionsIfNotSpecialBattleList();
    emit battleListClosed(m_battleListId);
    TSidebarWidgetControllerBase::onRequestClose();
}

void TBattleListController::onFilterButtonsVisibleClicked()
{
    m_options.showFilters = !m_options.showFilters;
    saveWidgetOptions();
}

void TBattleListController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // Height and maximised state live in the widget, so they are copied into the record just
    // before saving; otherwise each save would write back the values last loaded.
    m_options.contentMaximized = isMaximized();
    m_options.contentHeight = maximizedContentHeight();
    sidebarOptions()->setBattleListOptions(m_battleListId, m_options);
}

bool TBattleListController::isFilterActive(EBattleListWidgetFilterKey FilterKey) const
{
    const auto& filters = m_options.filters;
    // The record lists only the active filters: a key that is present is on, an absent one is off.
    return std::find(filters.begin(), filters.end(), static_cast<int>(FilterKey)) != filters.end();
}

void TBattleListController::toggleFilter(EBattleListWidgetFilterKey FilterKey)
{
    auto& filters = m_options.filters;
    // With {2, 5} stored, toggling 5 leaves {2}, and toggling 3 then gives {2, 3}. Erasing one
    // entry is enough as long as a key is stored once, which the push_back below keeps up by
    // running only when the key was not found.
    const auto found = std::find(filters.begin(), filters.end(), static_cast<int>(FilterKey));
    if (found != filters.end())
        filters.erase(found);
    else
        filters.push_back(static_cast<int>(FilterKey));
    saveWidgetOptions();
}

void TBattleListController::requestOpenSecondaryBattleList()
{
    // Checked when the entry is triggered, not when the menu was built, so a status that changed
    // in between counts.
    if (hasPremiumStatus())
        emit publishGameAction(
            std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(noSidebarId, anyBattleListId));
    else
        emit publishGameAction(input::makeOpenStoreGameAction(premiumStoreParameters()));
}

void TBattleListController::requestEditName()
{
    // The stored name is escaped. Shown as it is, A&B would appear as A&amp;B, and confirming it
    // would escape it once more.
    m_renameDialog.showWithText(htmlUnescaped(m_options.name));
}

void TBattleListController::onNewNameEntered(QString EnteredName)
{
    // Stored escaped once, as the character's files hold it; the caption shows it as rich text.
    m_options.name = EnteredName.toHtmlEscaped();
    saveWidgetOptions();
}

void TBattleListController::requestMakePrimary()
{
    // Only asks for the change; the primary flag in m_options is not touched here.
    emit publishGameAction(std::make_shared<input::TGameActionMakeBattleListPrimary>(m_battleListId));
}

void TBattleListController::removeThisBattleListOptionsIfNotSpecialBattleList()
{
    if (!sidebarOptions())
        return;
    // Removal comes before the writes below. If this list already uses one of the fixed ids, the
    // reverse order would delete the record just written.
    sidebarOptions()->removeBattleListOptions(m_battleListId);
    // The primary list and the party view keep their settings under fixed ids after closing; the
    // options of any other list are dropped. A list with both flags is kept as the primary one.
    if (m_options.isPrimary)
        sidebarOptions()->setBattleListOptions(config::TSidebarOptions::primaryBattleListInstance, m_options);
    else if (m_options.isPartyView)
        sidebarOptions()->setBattleListOptions(config::TSidebarOptions::partyViewBattleListInstance, m_options);
}

void TBattleListController::selectSortOrder(int sortOrder)
{
    config::setBattleListSortKey(m_options, sortOrder);
    saveWidgetOptions();
}

void TBattleListController::onWidgetOptionsChanged()
{
    onThisWidgetOptionsChanged(m_battleListId);
}

void TBattleListController::onThisWidgetOptionsChanged(TBattleListID BattleListID)
{
    // The signal carries the id of the list concerned, so changes to other lists are ignored here.
    if (!sidebarOptions() || BattleListID != m_battleListId)
        return;
    const config::TBattleListSettingsMap& stored = sidebarOptions()->battleListsOptions();
    const auto record = stored.find(m_battleListId);
    // A list without a record starts from the defaults and saves them at once. Saving also fills
    // in the widget's present height and maximised state, which the lines below then apply.
    if (record == stored.end()) {
        m_options = config::TBattleListSettings();
        saveWidgetOptions();
    } else {
        m_options = record->second;
    }
    setInitialContentHeightAndMaximized(m_options.contentHeight, m_options.contentMaximized);
    // The model is given the record only if it differs from its own, so a change that comes back
    // with the same content leaves it alone.
    if (m_battleListModel.options() != m_options)
        m_battleListModel.setOptions(m_options);
    emit optionsChanged();
}

void TBattleListController::onContextMenuControllerMenuClosed()
{
    // Cleared before the hover refresh, which would otherwise go on treating the menu's creature
    // as its subject. If the menu was for creature 7 and the mouse now rests on 9, the highlight
    // moves from 7 to 9.
    m_contextMenuCreatureId = 0;
    onCurrentlyHoveredCreatureChanged(static_cast<int>(m_hoveredCreatureId));
    // The connection serves one menu only; the shared controller's later menus may belong to
    // someone else.
    disconnect(m_contextMenuClosedConnection);
}

void TBattleListController::closeContextMenuOfCreatureNoLongerListed()
{
    // The id is 0 unless a creature menu of this list is open, so other menus are not closed from
    // here. It is reset by the menu's closed signal, not in this method.
    if (m_contextMenuCreatureId == 0 || isListed(m_contextMenuCreatureId))
        return;
    if (const auto& menu = TContextMenuController::instance())
        menu->onRequestClose();
}

bool TBattleListController::isListed(uint32_t creatureId) const
{
    // Searches the filtered model, so a creature hidden by a filter counts as not listed. The
    // search starts at row 0 and stops at the first hit; on an empty list the start index is
    // invalid and nothing is found.
    return !m_battleListModel
                .match(m_battleListModel.index(0, 0), TBattleListDataModel::CreatureIdRole, creatureId, 1,
                    Qt::MatchExactly)
                .isEmpty();
}

void TBattleListController::onCurrentlyHoveredCreatureChanged(int CreatureID)
{
    // Remembered even without a session, because the destructor and the closing of the menu rely
    // on it.
    m_hoveredCreatureId = static_cast<uint32_t>(CreatureID);
    if (!gameSession())
        return;
    // While a creature's menu is open, highlight and cursor stay with that creature, even if the
    // mouse passes over other rows.
    const uint32_t subject = m_contextMenuCreatureId != 0 ? m_contextMenuCreatureId : m_hoveredCreatureId;
    const input::TGameActionList actions = gameActionsOfCreature(subject);
    std::shared_ptr<input::IGameAction> highlight;
    for (const auto& action : actions) {
        if (action && action->getType() == highlightCreatureActionType
            && std::dynamic_pointer_cast<input::TGameActionCreature>(action)) {
            highlight = action;
            break;
        }
    }
    const auto& cursor = TMouseCursorController::instance();
    if (cursor && m_mouseMapper) {
        // Asks for the keys held at this moment, since hovering brings no modifiers of its own;
        // the cursor then shows what a left click would do.
        const int modifiers = static_cast<int>(QGuiApplication::queryKeyboardModifiers());
        if (const auto leftClick
            = m_mouseMapper->resolveMouseClickAction(mouseControlKind(), Qt::LeftButton, modifiers, actions))
            cursor->setRegionCursor(BattleListRegion, TMouseCursorController::cursorRequestForGameAction(*leftClick));
    }
    if (cursor) {
        // Entering and leaving follow the mouse itself, not the creature of an open menu.
        if (m_hoveredCreatureId != 0)
            cursor->onEnterRegion(BattleListRegion);
        else
            cursor->onExitRegion(BattleListRegion);
    }
    // The pointer is null if the creature has no highlight action, and it is published all the
    // same.
    emit publishGameAction(highlight);
}

void TBattleListController::onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!gameSession() || !m_mouseMapper)
        return;
    // The click names the creature its row showed when the button went down; one the list has lost since then
    // takes no click, whoever shows in its row now.
    const auto creatureId = static_cast<uint32_t>(CreatureID);
    if (!isListed(creatureId))
        return;
    const input::TGameActionList actions = gameActionsOfCreature(creatureId);
    const auto action
        = m_mouseMapper->resolveMouseClickAction(mouseControlKind(), MouseButtonRaw, KeyboardModifiersRaw, actions);
    if (!action)
        return;
    // Only the context menu is opened by the list; whatever else the click resolves to is left to
    // the receivers of the action.
    if (action->getType() != contextMenuActionType) {
        emit publishGameAction(action);
        return;
    }
    // Set before the refresh, so that the highlight settles on the clicked creature, and before
    // the menu is shown, so that the menu can be closed if the creature leaves the list.
    m_contextMenuCreatureId = creatureId;
    onCurrentlyHoveredCreatureChanged(static_cast<int>(m_hoveredCreatureId));
    showCreatureContextMenu(input::buildContextMenuActionsFromTemplate(actions, creatureContextMenuTemplate()));
}

void TBattleListController::onCreatureTargetSelected(int CreatureIDRaw)
{
    if (!gameSession())
        return;
    const auto action = input::findGameActionByType(
        gameActionsOfCreature(static_cast<uint32_t>(CreatureIDRaw)), targetSelectedActionType);
    if (action)
        emit publishGameAction(action);
}

int TBattleListController::mouseControlKind() const
{
    // Party rows have a control kind of their own, so the mapper can resolve the same click
    // differently there.
    return m_options.isPartyView ? input::MOUSE_CONTROL_PARTY_BATTLE_LIST_ENTRY
                                 : input::MOUSE_CONTROL_BATTLE_LIST_ENTRY;
}

input::TGameActionList TBattleListController::gameActionsOfCreature(uint32_t creatureId) const
{
    // Without a session or provider the list is empty, so callers find no action and need no check
    // of their own.
    const auto provider = gameSession() ? gameSession()->getBattleListGameActionProvider() : nullptr;
    return provider ? provider->getBattleListGameActions(creatureId) : input::TGameActionList();
}

// Relies on the caller for a mouse mapper, which onCreatureClicked has checked before it gets
// here.
void TBattleListController::showCreatureContextMenu(const input::TGameActionList& entries)
{
    const auto& menu = TContextMenuController::instance();
    if (!menu) {
        // The caller has already noted the menu's creature. Running the closed handler takes that
        // back, or the highlight would stay with it although no menu is open.
        onContextMenuControllerMenuClosed();
        return;
    }
    // Drops the link of an earlier menu, so that the closed handler is not connected twice.
    disconnect(m_contextMenuClosedConnection);
    m_contextMenuClosedConnection = connect(menu.get(), &TContextMenuController::contextMenuClosed, this,
        &TBattleListController::onContextMenuControllerMenuClosed);
    // The modifier hints are those of battle-list rows, for the party list too.
    menu->showForGameActionsWithModifierHints(
        entries, input::MOUSE_CONTROL_BATTLE_LIST_ENTRY, m_mouseMapper->getActiveTable());
}

} // namespace quarn::gamewindow
