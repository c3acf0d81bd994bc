/*
 * Opens, closes and feeds the movable sidebar widgets, and keeps their arrangement in the
 * character's sidebar options. Widgets that can be toggled live in m_widgets, one slot per kind;
 * those opened by the session have slots of their own, and the battle lists sit in a separate
 * storage. A toggle arrives through handleGameAction, and each opening or closing is announced
 * with widgetVisible or widgetHidden, which also informs the widgets that follow others. Changes
 * are saved by saveCurrentOpenWidgets, while restoreSidebarConfigurationFromOptions rebuilds the
 * columns from a stored layout. During a rebuild m_restoring keeps half-finished layouts from
 * being saved.
 */
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebarbase/SessionSidebarOptions.h"
#include "gamewindow/sidebarbase/SidebarLayout.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionToggleWidget.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <utility>

namespace quarn::gamewindow {

namespace {

// Compared before the dynamic_cast in handleGameAction, so an action toggles a widget only when
// both its type number and its class match.
constexpr int32_t widgetToggleType = 72;
const QColor premiumOnlyColour(24, 114, 195, 255);

} // namespace

// C++ initialises members in the order of their declaration, not of this list. m_inputs copies
// mouseMapper and m_battleListStorage then moves it away, so m_inputs has to be declared first;
// likewise m_sidebarManager before both, and m_serverOpenedKinds before m_serverOpenedWidgets,
// which takes its size.
TSidebarWidgetsManager::TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> sidebarManager,
    TLayoutContainerWindows containerWindows, std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager,
    std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper, const game::TSpellInfoStorage* spellInfoStorage,
    QQuickItem* gameWindowQuickItem, TSidebarWidgetKinds widgetKinds, TServerOpenedWidgetKinds serverOpenedKinds)
    : m_sidebarManager(std::move(sidebarManager))
    , m_containerWindows(std::move(containerWindows))
    , m_inputs { gameWindowQuickItem, m_sidebarManager ? m_sidebarManager->qmlEngine() : nullptr, mouseMapper,
        std::move(eventFilterManager), std::move(clientOptions), std::move(fileSystemHelper), spellInfoStorage }
    , m_kinds(std::move(widgetKinds))
    , m_battleListStorage(m_sidebarManager, std::move(mouseMapper), gameWindowQuickItem)
    , m_serverOpenedKinds(std::move(serverOpenedKinds))
    , m_serverOpenedWidgets(m_serverOpenedKinds.size())
{
    // Gives each kind an empty slot. A null slot means closed, and openWidget answers the same for
    // it as for a kind without a slot.
    for (const TSidebarWidgetKind& kind : m_kinds)
        m_widgets[kind.kind];
    if (m_sidebarManager)
        m_connections.addConnection(connect(m_sidebarManager.get(), &TSidebarManager::widgetConfigurationChanged, this,
            &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    m_connections.addConnection(connect(&m_battleListStorage, &TBattleListControllerStorage::publishGameAction, this,
        &TSidebarWidgetsManager::publishGameAction));
    m_connections.addConnection(connect(&m_battleListStorage, &TBattleListControllerStorage::widgetVisible, this,
        &TSidebarWidgetsManager::widgetVisible));
    m_connections.addConnection(connect(&m_battleListStorage, &TBattleListControllerStorage::widgetHidden, this,
        &TSidebarWidgetsManager::widgetHidden));
    m_connections.addConnection(
        connect(&m_battleListStorage, &TBattleListControllerStorage::battleListRemovedFromStorage, this,
            &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    // Every kind that opens or closes, also a battle list, reaches the widgets that follow the open ones.
    m_connections.addConnection(connect(
        this, &TSidebarWidgetsManager::widgetVisible, this, [this](EWidgetType type) { tellFollowers(type, true); }));
    m_connections.addConnection(connect(
        this, &TSidebarWidgetsManager::widgetHidden, this, [this](EWidgetType type) { tellFollowers(type, false); }));
}

TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    // Cut before the widgets are deleted: a column that reports a changed configuration while its
    // widgets go would otherwise save a layout without them.
    m_connections.disconnectAll();
    m_sessionConnections.disconnectAll();
    QObject::disconnect(m_premiumConnection);
    // Quietly: nobody listens any more, and the layout must stay as the player left it.
    const QSignalBlocker blocker(this);
    m_widgets.clear();
    for (auto& widget : m_serverOpenedWidgets)
        widget.reset();
}

const TSidebarWidgetKind* TSidebarWidgetsManager::findKind(EWidgetType kind) const
{
    for (const TSidebarWidgetKind& row : m_kinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

TSidebarWidgetControllerBase* TSidebarWidgetsManager::openWidget(EWidgetType kind) const
{
    const auto open = m_widgets.find(kind);
    return open == m_widgets.end() ? nullptr : open->second.get();
}

bool TSidebarWidgetsManager::hasPremium() const
{
    // False as long as no storage has been set, so widgets for premium accounts cannot be opened
    // before it arrives.
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

// The checks run in a fixed order. The tournament check comes first and blocks closing as well as
// opening, though without a session it does not apply. Closing comes before the premium check, so
// an open widget can be closed without premium. Only then is a new widget made.
void TSidebarWidgetsManager::toggleWidget(const TSidebarWidgetKind& kind, TSidebarID targetSidebarId)
{
    if (kind.tournamentWorldsOnly && m_gameSession
        && m_gameSession->getWorldTournamentType() == game::EWorldTournamentType::NoTournamentWorld)
        return;
    if (openWidget(kind.kind)) {
        // True marks a close by the player: the widget's options are saved and the server is told
        // that it is no longer shown.
        onWidgetClosed(kind.kind, true);
        return;
    }
    if (!kind.create)
        return;
    if (kind.premiumOnly && !hasPremium()) {
        emit publishGameAction(
            input::makeSharedGameActionSetStatusLine(qtTrId("battlelist_need_premium"), premiumOnlyColour));
        return;
    }

    std::unique_ptr<TSidebarWidgetControllerBase> created
        = kind.create(m_inputs, QUrl(QString::fromLatin1(kind.qmlFile)));
    // Left before the slot is touched, so a failed creation leaves the kind closed and announces
    // nothing.
    if (!created)
        return;
    TSidebarWidgetControllerBase* widget = created.get();
    // The slot is filled before anything is connected or placed, because openWidget and
    // collectOpenWidgetsLayout read it while the widget is being set up.
    m_widgets[kind.kind] = std::move(created);
    // Queued: the widget is deleted only after the call that announced its close has returned. A close that a
    // widget announced just before it was replaced must not close its successor.
    const EWidgetType type = kind.kind;
    const QPointer<TSidebarWidgetControllerBase> announcing(widget);
    connect(
        widget, &TSidebarWidgetControllerBase::widgetClosed, this,
        [this, type, announcing] {
            // The queued call belongs to this manager and can arrive after its widget was deleted.
            // The QPointer is null by then, so the call does nothing, even if a new widget of the
            // same kind fills the slot.
            if (announcing && openWidget(type) == announcing.data())
                onWidgetClosed(type, true);
        },
        Qt::QueuedConnection);
    if (kind.forwardsGameActions)
        connect(
            widget, &TSidebarWidgetControllerBase::publishGameAction, this, &TSidebarWidgetsManager::publishGameAction);
    // Catches up on what opened before this widget existed; later changes come through
    // tellFollowers. Its own kind is left out here because the widgetVisible at the end reports
    // it.
    if (kind.followOpenWidgets)
        for (const auto& [other, open] : m_widgets)
            if (open && other != type)
                kind.followOpenWidgets(*widget, other, true);
    widget->setGameSession(m_gameSession);
    if (kind.takePremiumTimeStorage)
        kind.takePremiumTimeStorage(*widget, m_premiumTimeStorage);
    // Widgets that the login's layout restore brings back keep the size of their own options.
    if (m_gameSession && m_gameSession->isLoginRampUpFinished())
        widget->maximize();
    if (m_sidebarManager)
        m_sidebarManager->openWidgetInSidebar(targetSidebarId, widget);
    // Pairs with the call with false in onWidgetClosed.
    if (kind.whileShown && m_gameSession)
        kind.whileShown(*m_gameSession, true);
    // Comes last, so that listeners find the widget in its slot, with its session set and its
    // column chosen.
    emit widgetVisible(type);
}

// Needs a session; setGameSession calls it only when there is one. The callbacks keep the index of
// the kind, which stays valid because both vectors keep the size they got in the constructor. The
// connections go into m_sessionConnections and end with the session.
void TSidebarWidgetsManager::followServerOpenedWidgets()
{
    for (std::size_t kind = 0; kind < m_serverOpenedKinds.size(); ++kind)
        for (const QMetaObject::Connection& connection : m_serverOpenedKinds[kind].follow(
                 *m_gameSession, this, [this, kind] { openServerOpenedWidget(kind); },
                 [this, kind] { closeServerOpenedWidget(kind); }))
            m_sessionConnections.addConnection(connection);
}

void TSidebarWidgetsManager::openServerOpenedWidget(std::size_t kind)
{
    std::unique_ptr<TSidebarWidgetControllerBase>& slot = m_serverOpenedWidgets[kind];
    // With a widget already open, the row decides: without replacesOpenWidget the open one stays
    // and the request is dropped, with it the old one is saved and deleted before the new one is
    // made.
    if (slot && !m_serverOpenedKinds[kind].replacesOpenWidget)
        return;
    closeServerOpenedWidget(kind);
    slot = m_serverOpenedKinds[kind].create(m_inputs);
    TSidebarWidgetControllerBase* widget = slot.get();
    if (!widget)
        return;
    // Queued, and only for the widget that announced it, as for the other widgets.
    const QPointer<TSidebarWidgetControllerBase> announcing(widget);
    connect(
        widget, &TSidebarWidgetControllerBase::widgetClosed, this,
        [this, kind, announcing] {
            if (announcing && m_serverOpenedWidgets[kind].get() == announcing.data())
                closeServerOpenedWidget(kind);
        },
        Qt::QueuedConnection);
    connect(widget, &TSidebarWidgetControllerBase::publishGameAction, this, &TSidebarWidgetsManager::publishGameAction);
    widget->setGameSession(m_gameSession);
    // No column is named here. Unlike toggled widgets, these announce no widgetVisible and are not
    // collected into the layout, so a layout restore neither closes nor reopens them.
    if (m_sidebarManager)
        m_sidebarManager->openWidgetInSidebar(noSidebarId, widget);
}

// Also called for an empty slot, where it does nothing.
void TSidebarWidgetsManager::closeServerOpenedWidget(std::size_t kind)
{
    std::unique_ptr<TSidebarWidgetControllerBase>& slot = m_serverOpenedWidgets[kind];
    if (slot)
        slot->saveWidgetOptions();
    slot.reset();
}

void TSidebarWidgetsManager::tellFollowers(EWidgetType WidgetType, bool open)
{
    // Only open widgets with a followOpenWidgets function are told. A widget that has just closed
    // has left its slot already and does not hear of its own closing.
    for (const TSidebarWidgetKind& kind : m_kinds)
        if (TSidebarWidgetControllerBase* follower = openWidget(kind.kind); follower && kind.followOpenWidgets)
            kind.followOpenWidgets(*follower, WidgetType, open);
}

void TSidebarWidgetsManager::onWidgetClosed(EWidgetType Type, bool SaveWidgetOptions)
{
    // The slot is emptied first while the widget lives on in closing. Its options can still be
    // saved, but openWidget and a layout collected from here on no longer see it.
    std::unique_ptr<TSidebarWidgetControllerBase> closing = std::exchange(m_widgets[Type], nullptr);
    if (closing && SaveWidgetOptions)
        closing->saveWidgetOptions();
    // What the server reports only while the widget is shown is let go when the player closes it. The quiet closes
    // of a session change or a layout restore tell it nothing: the manager already holds the next session, which
    // never asked.
    if (closing && SaveWidgetOptions && m_gameSession)
        if (const TSidebarWidgetKind* kind = findKind(Type); kind && kind->whileShown)
            kind->whileShown(*m_gameSession, false);
    closing.reset();
    // Runs after the widget is deleted, so the saved layout is the one without it. This and the
    // signal also happen when the kind was not open at all, as in the loops that close every kind.
    saveCurrentOpenWidgets();
    emit widgetHidden(Type);
}

void TSidebarWidgetsManager::closeAllWidgets()
{
    m_battleListStorage.closeAllBattleLists(false);
    // No layout is saved on the way when setGameSession calls this, because it has dropped
    // m_sidebarOptions before.
    for (const TSidebarWidgetKind& kind : m_kinds)
        onWidgetClosed(kind.kind, false);
    for (auto& widget : m_serverOpenedWidgets)
        widget.reset();
    if (m_sidebarManager) {
        m_sidebarManager->setNumberOfSidebars(TSidebarManager::rightSide, 1);
        m_sidebarManager->setNumberOfSidebars(TSidebarManager::leftSide, 0);
    }
}

void TSidebarWidgetsManager::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old session's signals and options go first. From here until the new options are set,
    // saveCurrentOpenWidgets returns early, so clearing the columns overwrites no character's
    // stored layout.
    m_sessionConnections.disconnectAll();
    m_sidebarOptions.reset();
    m_collapsedRestoreResult.reset();
    m_gameSession = std::move(pGameSession);
    // The battle lists store their options into the ending session's sidebar options as they close.
    m_battleListStorage.setGameSession(m_gameSession);
    closeAllWidgets();
    if (m_gameSession) {
        m_sidebarOptions = sidebarOptionsOf(*m_gameSession);
        // Both signals lead to the same restore. If the second finds the layout already in place,
        // the comparison there ends it without rebuilding anything.
        if (const auto configuration = m_gameSession->getCharacterConfigurationManager()) {
            m_sessionConnections.addConnection(
                connect(configuration.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                    this, &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        if (m_sidebarOptions)
            m_sessionConnections.addConnection(
                connect(m_sidebarOptions.get(), &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged, this,
                    &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        // Comes after closeAllWidgets, which would otherwise delete a widget that the new session
        // opens as soon as it is followed.
        followServerOpenedWidgets();
    }
    for (const auto& [kind, widget] : m_widgets)
        if (widget)
            widget->setGameSession(m_gameSession);
}

void TSidebarWidgetsManager::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // The old storage may live on with another owner, so its signal has to be cut before the
    // pointer is replaced.
    QObject::disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage) {
        m_premiumConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TSidebarWidgetsManager::onPremiumTimeChanged);
        // The new storage may already say that there is no premium and send no signal about it, so
        // the check is made once by hand.
        onPremiumTimeChanged();
    }
    m_battleListStorage.setPremiumTimeStorage(m_premiumTimeStorage);
    for (const TSidebarWidgetKind& kind : m_kinds)
        if (TSidebarWidgetControllerBase* widget = openWidget(kind.kind); widget && kind.takePremiumTimeStorage)
            kind.takePremiumTimeStorage(*widget, m_premiumTimeStorage);
}

void TSidebarWidgetsManager::onPremiumTimeChanged()
{
    // Losing premium closes the widgets for premium accounts.
    if (!m_premiumTimeStorage || m_premiumTimeStorage->isPremium())
        return;
    // Closed with false, so the widgets' own options are not saved, but onWidgetClosed still saves
    // the layout without them.
    for (const TSidebarWidgetKind& kind : m_kinds)
        if (kind.premiumOnly && openWidget(kind.kind))
            onWidgetClosed(kind.kind, false);
}

void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The toggle is carried out before the action is passed on: a widget it opens receives this
    // same action below, one it closes does not. A kind without a row is ignored.
    if (pGameAction->getType() == widgetToggleType)
        if (const auto* toggle = dynamic_cast<const input::TGameActionToggleWidget*>(pGameAction.get()))
            if (const TSidebarWidgetKind* kind = findKind(static_cast<EWidgetType>(toggle->getWidgetKind())))
                toggleWidget(*kind, toggle->getTargetSidebarId());
    for (const TSidebarWidgetKind& kind : m_kinds)
        if (TSidebarWidgetControllerBase* widget = openWidget(kind.kind); widget && kind.handleGameAction)
            kind.handleGameAction(*widget, pGameAction);
    m_battleListStorage.handleGameAction(pGameAction);
}

void TSidebarWidgetsManager::updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp)
{
    // The battle lists are updated on each call; of the other widgets only the open ones whose row
    // has an advance function get the timestamp.
    m_battleListStorage.triggerUpdate();
    for (const TSidebarWidgetKind& kind : m_kinds)
        if (TSidebarWidgetControllerBase* widget = openWidget(kind.kind); widget && kind.advance)
            kind.advance(*widget, CurrentTimestamp);
}

config::TSidebarOpenWidgets TSidebarWidgetsManager::collectOpenWidgetsLayout() const
{
    // Each place is noted as kind, instance, number in the column and column. The instance tells
    // apart several widgets of one kind: a battle list gives its id and a container window its
    // container id, while toggled widgets give 0, as there is at most one per kind.
    config::TSidebarOpenWidgets layout;
    // Without the container windows' controller the layout cannot be told whole: the default stands for it.
    if (m_restoring || !m_sidebarOptions || !m_sidebarManager || !m_containerWindows) {
        // What a character without a stored layout starts with: the primary battle list.
        config::appendWidgetToFirstSidebar(
            layout, static_cast<int>(EWidgetType::BATTLE_LIST), config::TSidebarOptions::primaryBattleListInstance);
        return layout;
    }
    std::vector<TSidebarID> sidebarIds;
    for (const auto& [id, sidebar] : m_sidebarManager->sidebars())
        sidebarIds.push_back(id);
    std::vector<TOpenWidgetPlace> widgets;
    for (const auto& [id, battleList] : m_battleListStorage.battleLists())
        widgets.push_back({ static_cast<int>(EWidgetType::BATTLE_LIST), id, battleList->identifier(),
            battleList->parentSidebarId() });
    for (const auto& [kind, widget] : m_widgets)
        if (widget)
            widgets.push_back({ static_cast<int>(kind), 0, widget->identifier(), widget->parentSidebarId() });
    for (const auto& [containerId, window] : m_containerWindows.windows())
        widgets.push_back(
            { static_cast<int>(EWidgetType::CONTAINER), containerId, window->identifier(), window->parentSidebarId() });
    return collectSidebarLayout(sidebarIds, widgets, m_sidebarManager->numberOfSidebars(TSidebarManager::leftSide));
}

void TSidebarWidgetsManager::saveCurrentOpenWidgets()
{
    if (m_restoring || !m_sidebarOptions || !m_containerWindows)
        return;
    const config::TSidebarOpenWidgets layout = collectOpenWidgetsLayout();
    // The layout that a collapsed restore left behind is handed over as well, so the decision can
    // take it into account; it is empty after any other restore.
    if (isLayoutToBeSaved(layout, m_collapsedRestoreResult))
        m_sidebarOptions->setSidebarWidgetsManagerOptions(layout);
}

void TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions()
{
    if (!m_sidebarOptions || m_restoring)
        return;
    const config::TSidebarOpenWidgets stored = m_sidebarOptions->sidebarWidgetsManagerOptions();
    // Also ends the circle after a save: if storing the layout makes the options report a change,
    // this is called, finds the stored layout equal to the open one and leaves the widgets alone.
    if (stored == collectOpenWidgetsLayout())
        return;
    // From here on saveCurrentOpenWidgets does nothing and a nested call of this method returns,
    // although each close and each placement below would otherwise trigger a save.
    m_restoring = true;
    m_battleListStorage.closeAllBattleLists(false);
    for (const TSidebarWidgetKind& kind : m_kinds)
        onWidgetClosed(kind.kind, false);
    // The container windows stay open; they leave their columns and come back where the layout puts them.
    if (m_containerWindows) {
        // Switched off before the windows leave their columns, so that they are not placed again
        // before the layout has had its turn. A window that is in no column is skipped by the
        // search below.
        m_containerWindows.setAutomaticPlacementEnabled(false);
        if (m_sidebarManager)
            for (const auto& [containerId, window] : m_containerWindows.windows())
                if (const auto column = m_sidebarManager->sidebars().find(window->parentSidebarId());
                    column != m_sidebarManager->sidebars().end())
                    column->second->removeWidget(window);
    }

    // Without the game window's item the plan is made for a width of 0.
    const double width = m_inputs.gameWindowQuickItem ? m_inputs.gameWindowQuickItem->width() : 0;
    const TSidebarLayoutRestore plan = planSidebarLayoutRestore(stored, width);
    const auto setColumnsRestoring = [this](bool restoring) {
        if (m_sidebarManager)
            for (const auto& [sidebarId, column] : m_sidebarManager->sidebars())
                column->setRestoringLayout(restoring);
    };
    // The columns are set up before they are marked as restoring, since the marking goes through
    // the columns that exist at that moment, and before the actions, which need their target
    // columns.
    if (m_sidebarManager) {
        m_sidebarManager->setNumberOfSidebars(TSidebarManager::rightSide, plan.rightSidebars);
        m_sidebarManager->setNumberOfSidebars(TSidebarManager::leftSide, plan.leftSidebars);
    }
    setColumnsRestoring(true);
    // The widgets are not opened here but by whoever handles the published actions. That has to
    // happen within the emit: the marks are taken back right after, and a later opening would
    // count as an ordinary change and be saved.
    for (const auto& action : plan.actions)
        emit publishGameAction(action);
    // The windows the layout did not place go to the first column with room.
    if (m_containerWindows) {
        m_containerWindows.setAutomaticPlacementEnabled(true);
        for (const auto& [containerId, window] : m_containerWindows.windows())
            if (window->parentSidebarId() == noSidebarId)
                m_containerWindows.queueForDisplay(containerId);
    }
    // The columns are released while m_restoring is still set, so a change they report at this
    // point is not saved.
    setColumnsRestoring(false);
    m_restoring = false;
    m_collapsedRestoreResult.reset();
    // Has to come after m_restoring is cleared, because collectOpenWidgetsLayout gives the default
    // layout instead of the open one while it is set.
    if (plan.collapsed)
        m_collapsedRestoreResult = collectOpenWidgetsLayout();
}

} // namespace quarn::gamewindow
