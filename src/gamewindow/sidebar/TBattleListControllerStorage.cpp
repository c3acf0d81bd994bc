/*
 * Keeps the open lists in `m_battleLists`, keyed by id, while `m_primaryBattleList` and
 * `m_partyBattleList` are second references to entries of that map, so a close has to update all
 * of them together and emit `widgetHidden`. Game actions enter through `handleGameAction` and end
 * in opening, closing or a change of primary list; refusals and the lists' own actions leave
 * through `publishGameAction`. Each list takes its settings from a record in the sidebar options,
 * which is why a record is edited before the new list is bound to the session. All lists look at
 * the one `m_model`, which `triggerUpdate` refills.
 */
#include "gamewindow/sidebar/TBattleListControllerStorage.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/sidebarbase/SessionSidebarOptions.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionMakeBattleListPrimary.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TGameActionToggleWidget.h"
#include "worldmap/actions/TBattleListRenderProvider.h"

#include <QColor>

#include <utility>

namespace quarn::gamewindow {

namespace {

// These numbers must match what `getType()` returns for the action classes cast to in
// `handleGameAction`; an action whose number differs ends in the default branch and is silently
// ignored.
constexpr int32_t toggleWidgetActionType = 72;
constexpr int32_t openSecondaryBattleListActionType = 74;
constexpr int32_t makeBattleListPrimaryActionType = 75;

const QColor needPremiumColour(24, 114, 195);
const QColor limitReachedColour(240, 240, 240);

// Used in both directions: to recognise which widget a toggle action means, and as the argument of
// `widgetVisible` and `widgetHidden`.
const auto primaryWidget = config::EWidgetType::BATTLE_LIST;
const auto partyWidget = config::EWidgetType::PARTY_LIST;

} // namespace

TBattleListControllerStorage::TBattleListControllerStorage(std::shared_ptr<TSidebarManager> sidebarManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, QQuickItem* gameWindowQuickItem,
    QObject* parent)
    : QObject(parent)
    , m_sidebarManager(std::move(sidebarManager))
    , m_mouseMapper(std::move(mouseMapper))
    , m_gameWindowQuickItem(gameWindowQuickItem)
{
    // A list's close reaches the storage queued, and spies read the widget kinds.
    qRegisterMetaType<TBattleListID>("quarn::gamewindow::TBattleListID");
    qRegisterMetaType<config::EWidgetType>("quarn::config::EWidgetType");
}

TBattleListControllerStorage::~TBattleListControllerStorage()
{
    // The lists go before the model that their views read.
    m_primaryBattleList.reset();
    m_partyBattleList.reset();
    m_battleLists.clear();
}

void TBattleListControllerStorage::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Order matters here: the lists have to save and go while the ending session is still set, and
    // only then may the members switch to the new one.
    m_sessionConnections.disconnectAll();
    closeAllBattleLists(true);
    m_gameSession = std::move(pGameSession);
    if (m_gameSession) {
        m_sidebarOptions = sidebarOptionsOf(*m_gameSession);
        // Kept in `m_sessionConnections` so that the next session change cuts it; a late signal
        // from an old session would otherwise prune the new session's records.
        m_sessionConnections.addConnection(connect(m_gameSession.get(), &game::IGameSession::loginRampUpFinished,
            this, &TBattleListControllerStorage::onLoginRampUpFinished));
    }
    for (const auto& [battleListId, battleList] : m_battleLists)
        battleList->setGameSession(m_gameSession);
}

void TBattleListControllerStorage::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // Remembered as well as passed on, because `openBattleList` needs it for its premium check and
    // for lists that open later.
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    for (const auto& [battleListId, battleList] : m_battleLists)
        battleList->setPremiumTimeStorage(m_premiumTimeStorage);
}

void TBattleListControllerStorage::closeAllBattleLists(bool saveOptions)
{
    if (saveOptions)
        for (const auto& [battleListId, battleList] : m_battleLists)
            battleList->saveWidgetOptions();
    // The map is emptied before its lists go, so that nothing they do on the way finds them.
    const TBattleLists closing = std::exchange(m_battleLists, {});
    // `closing` still holds the lists at this point, so the receivers of these signals run before
    // the lists are destroyed, which happens when this method returns.
    if (m_primaryBattleList) {
        m_primaryBattleList.reset();
        emit widgetHidden(primaryWidget);
    }
    if (m_partyBattleList) {
        m_partyBattleList.reset();
        emit widgetHidden(partyWidget);
    }
}

TBattleListID TBattleListControllerStorage::chooseFreeId(TBattleListID requestedId) const
{
    // An id that is in range and unused is kept, so a restored list finds its own record again.
    if (requestedId < maximumOpenBattleLists && !m_battleLists.count(requestedId))
        return requestedId;
    // The search ends below the limit because `openBattleList` has already turned away a call with
    // the maximum number of lists open. With 0, 1 and 3 open, a request for 1 tries 0 and 1, then
    // returns 2.
    TBattleListID free = 0;
    while (m_battleLists.count(free))
        ++free;
    return free;
}

void TBattleListControllerStorage::openBattleList(
    TSidebarID sidebarId, TBattleListID requestedId, bool makePrimary, bool partyView)
{
    if (requestedId == config::TSidebarOptions::primaryBattleListInstance)
        makePrimary = true;
    // Has to come before `chooseFreeId`, which relies on at least one id below the limit being
    // free.
    if (m_battleLists.size() >= static_cast<size_t>(maximumOpenBattleLists)) {
        publishStatusLine(partyView ? QT_TRID_NOOP("battlelist_party_can_not_open_more") : QT_TRID_NOOP("battlelist_can_not_open_more"),
            limitReachedColour);
        return;
    }
    const TBattleListID battleListId = chooseFreeId(requestedId);
    // The flags go into the stored record first, since the list learns whether it is primary or
    // the party view only when `setGameSession` loads that record below.
    if (m_sidebarOptions) {
        if (makePrimary)
            m_sidebarOptions->makePrimaryBattleList(battleListId);
        if (partyView)
            m_sidebarOptions->makePartyViewBattleList(battleListId);
    }
    auto battleList = std::make_shared<TBattleListController>(battleListId, m_mouseMapper, &m_model,
        m_gameWindowQuickItem, m_sidebarManager ? m_sidebarManager->qmlEngine() : nullptr);
    // Queued because `onBattleListClosed` drops the storage's references to the list; a direct
    // call could destroy the list while it is still emitting its own signal.
    connect(battleList.get(), &TBattleListController::battleListClosed, this,
        &TBattleListControllerStorage::onBattleListClosed, Qt::QueuedConnection);
    connect(battleList.get(), &TBattleListController::publishGameAction, this,
        &TBattleListControllerStorage::publishGameAction);
    battleList->setGameSession(m_gameSession);
    battleList->setPremiumTimeStorage(m_premiumTimeStorage);
    // A list opened during play opens maximised; one that the login's layout restore reopens keeps its state.
    if (m_gameSession && m_gameSession->isLoginRampUpFinished())
        battleList->maximize();

    // Can only be decided now that the list has loaded its record. Without premium only a primary
    // list may open, so a party list that is not also primary is refused too. A refused list was
    // never put in the map or a sidebar, and it goes with the local pointer on return.
    const bool premium = m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
    if (!battleList->isPrimary() && !premium) {
        battleList->removeThisBattleListOptionsIfNotSpecialBattleList();
        publishStatusLine(QT_TRID_NOOP("battlelist_need_premium"), needPremiumColour);
        return;
    }
    if (m_sidebarManager)
        m_sidebarManager->openWidgetInSidebar(sidebarId, battleList.get());
    m_battleLists[battleListId] = battleList;
    // Asks the list rather than the `makePrimary` argument, so a list restored with a primary
    // record is recognised although the caller passed false. The party check works the same way,
    // and one list can be both.
    if (battleList->isPrimary()) {
        m_primaryBattleList = battleList;
        emit widgetVisible(primaryWidget);
    }
    if (battleList->isPartyView()) {
        m_partyBattleList = battleList;
        emit widgetVisible(partyWidget);
    }
}

void TBattleListControllerStorage::makeBattleListPrimary(TBattleListID battleListId)
{
    // Only a list's own menu asks for this; an id that is not open keeps everything as it is.
    const auto open = m_battleLists.find(battleListId);
    if (!m_sidebarOptions || open == m_battleLists.end())
        return;
    // A copy: nothing is stored until `setBattleListsOptions` at the end, so returning early
    // leaves the options untouched.
    config::TBattleListSettingsMap stored = m_sidebarOptions->battleListsOptions();
    if (!stored.count(battleListId))
        return;
    // Resetting the pointer does not close the old list, which stays open through its entry in
    // `m_battleLists`.
    if (m_primaryBattleList) {
        m_primaryBattleList.reset();
        emit widgetHidden(primaryWidget);
    }
    // Sets the flag on every record, so exactly one ends up primary. With records 0 (primary) and
    // 2, choosing 2 gives 0 false and 2 true.
    for (auto& [storedId, record] : stored)
        record.isPrimary = storedId == battleListId;
    m_primaryBattleList = open->second;
    emit widgetVisible(primaryWidget);
    // Written last, so that code reacting to the changed options already finds the new list in
    // `primaryBattleList()`.
    m_sidebarOptions->setBattleListsOptions(stored);
}

void TBattleListControllerStorage::triggerUpdate()
{
    // Building the rows walks every creature in view: not worth it each frame while no list shows them. Rows
    // kept from the last open list go, so that the next list does not start with them.
    if (m_battleLists.empty()) {
        // The row count check makes this a single clearing; later frames without a list do not
        // touch the model.
        if (m_model.rowCount() != 0)
            m_model.updateDrawCommands({});
        return;
    }
    // Without a session or a provider the model receives an empty vector, which removes its rows.
    const auto provider = m_gameSession ? m_gameSession->getBattleListRenderProvider() : nullptr;
    m_model.updateDrawCommands(provider ? provider->getBattleListRows() : std::vector<creatures::TBattleListDrawCommand>());
}

void TBattleListControllerStorage::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case toggleWidgetActionType:
        if (const auto* toggle = dynamic_cast<const input::TGameActionToggleWidget*>(pGameAction.get())) {
            const bool partyView = toggle->getWidgetKind() == static_cast<int>(partyWidget);
            if (toggle->getWidgetKind() != static_cast<int>(primaryWidget) && !partyView)
                return;
            // An open list is asked to close and a missing one is opened with any free id, as
            // primary or as party view but not both.
            if (const auto& open = partyView ? m_partyBattleList : m_primaryBattleList)
                open->onRequestClose();
            else
                openBattleList(toggle->getTargetSidebarId(), anyBattleListId, !partyView, partyView);
        }
        return;
    case openSecondaryBattleListActionType:
        // Both flags are false, yet the action can still open a primary list if its id is the
        // special primary instance, which `openBattleList` checks itself.
        if (const auto* open
            = dynamic_cast<const input::TGameActionOpenSecondaryBattleListInSpecificSidebar*>(pGameAction.get()))
            openBattleList(open->getTargetSidebarId(), open->getBattleListId(), false, false);
        return;
    case makeBattleListPrimaryActionType:
        if (const auto* primary = dynamic_cast<const input::TGameActionMakeBattleListPrimary*>(pGameAction.get()))
            makeBattleListPrimary(primary->getBattleListId());
        return;
    default:
        return;
    }
}

void TBattleListControllerStorage::onLoginRampUpFinished()
{
    if (!m_sidebarOptions)
        return;
    config::TBattleListSettingsMap stored = m_sidebarOptions->battleListsOptions();
    for (auto record = stored.begin(); record != stored.end();) {
        // Primary and party records survive even while closed, so their settings are there at the
        // next opening. With records 0 (primary), 1 and 2, and only 2 open, record 1 is dropped.
        const bool keep = m_battleLists.count(record->first) || record->second.isPrimary || record->second.isPartyView;
        record = keep ? std::next(record) : stored.erase(record);
    }
    m_sidebarOptions->setBattleListsOptions(stored);
}

void TBattleListControllerStorage::onBattleListClosed(TBattleListID BattleListID)
{
    // The signal arrives queued, so the list may already have gone, for instance through
    // `closeAllBattleLists`; an unknown id is then ignored.
    const auto closed = m_battleLists.find(BattleListID);
    if (closed == m_battleLists.end())
        return;
    // Two separate checks, as the same list may be primary and party view. Both read
    // `closed->second` and therefore have to run before the erase.
    if (closed->second == m_primaryBattleList) {
        m_primaryBattleList.reset();
        emit widgetHidden(primaryWidget);
    }
    if (closed->second == m_partyBattleList) {
        m_partyBattleList.reset();
        emit widgetHidden(partyWidget);
    }
    m_battleLists.erase(closed);
    emit battleListRemovedFromStorage();
}

void TBattleListControllerStorage::publishStatusLine(const char* textId, const QColor& colour)
{
    // The id is translated only here; callers mark theirs with `QT_TRID_NOOP` so that the
    // translation tools find it.
    emit publishGameAction(input::makeSharedGameActionSetStatusLine(qtTrId(textId), colour));
}

} // namespace quarn::gamewindow
