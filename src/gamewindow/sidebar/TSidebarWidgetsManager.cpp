#include "gamewindow/sidebar/TSidebarWidgetsManager.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "gamewindow/analysers/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/containers/TContainerController.h"
#include "gamewindow/containers/TContainerStorageController.h"
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"
#include "gamewindow/questlog/TQuestTrackerWidgetController.h"
#include "gamewindow/sidebarbase/SessionSidebarOptions.h"
#include "gamewindow/sidebarbase/SidebarLayout.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/market/TDepotSearchWidgetController.h"
#include "gamewindow/sidebar/TBossTrackerWidgetController.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionToggleWidget.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <utility>

namespace quarn::gamewindow {

namespace {

constexpr int32_t widgetToggleType = 72;
const QColor premiumOnlyColour(24, 114, 195, 255);

} // namespace

TSidebarWidgetsManager::TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> sidebarManager,
    std::shared_ptr<TContainerStorageController> containerStorageController,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager,
    std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper, const game::TSpellInfoStorage* spellInfoStorage,
    QQuickItem* gameWindowQuickItem, TSidebarWidgetKinds widgetKinds)
    : m_sidebarManager(std::move(sidebarManager))
    , m_containerStorageController(std::move(containerStorageController))
    , m_inputs { gameWindowQuickItem, m_sidebarManager ? m_sidebarManager->qmlEngine() : nullptr, mouseMapper,
        std::move(eventFilterManager), std::move(clientOptions), std::move(fileSystemHelper), spellInfoStorage }
    , m_kinds(std::move(widgetKinds))
    , m_battleListStorage(m_sidebarManager, std::move(mouseMapper), gameWindowQuickItem)
{
    for (const TSidebarWidgetKind& kind : m_kinds)
        m_widgets[kind.kind];
    if (m_sidebarManager)
        m_connections.addConnection(connect(m_sidebarManager.get(), &TSidebarManager::widgetConfigurationChanged, this,
            &TSidebarWidgetsManager::saveCurrentOpenWidgets));
    if (m_containerStorageController)
        m_connections.addConnection(connect(m_containerStorageController.get(),
            &TContainerStorageController::containerRemovedFromStorage, this,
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
}

TSidebarWidgetsManager::~TSidebarWidgetsManager()
{
    m_connections.disconnectAll();
    m_sessionConnections.disconnectAll();
    QObject::disconnect(m_premiumConnection);
    // Quietly: nobody listens any more, and the layout must stay as the player left it.
    const QSignalBlocker blocker(this);
    m_widgets.clear();
    m_npcTradeWidget.reset();
    m_playerTradeWidget.reset();
    m_depotSearch.reset();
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
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

void TSidebarWidgetsManager::toggleWidget(const TSidebarWidgetKind& kind, TSidebarID targetSidebarId)
{
    if (kind.kind == EWidgetType::TOURNAMENT_LEADERBOARD && m_gameSession
        && m_gameSession->getWorldTournamentType() == game::EWorldTournamentType::NoTournamentWorld)
        return;
    if (openWidget(kind.kind)) {
        onWidgetClosed(kind.kind, true);
        return;
    }
    if (!kind.create)
        return;
    if (kind.kind == EWidgetType::HUNTING_SESSION_ANALYSER && !hasPremium()) {
        emit publishGameAction(
            input::makeSharedGameActionSetStatusLine(qtTrId("battlelist_need_premium"), premiumOnlyColour));
        return;
    }

    std::unique_ptr<TSidebarWidgetControllerBase> created
        = kind.create(m_inputs, QUrl(QString::fromLatin1(kind.qmlFile)));
    if (!created)
        return;
    TSidebarWidgetControllerBase* widget = created.get();
    m_widgets[kind.kind] = std::move(created);
    // Queued: the widget is deleted only after the call that announced its close has returned. A close that a
    // widget announced just before it was replaced must not close its successor.
    const EWidgetType type = kind.kind;
    const QPointer<TSidebarWidgetControllerBase> announcing(widget);
    connect(
        widget, &TSidebarWidgetControllerBase::widgetClosed, this,
        [this, type, announcing] {
            if (announcing && openWidget(type) == announcing.data())
                onWidgetClosed(type, true);
        },
        Qt::QueuedConnection);
    if (kind.forwardsGameActions)
        connect(
            widget, &TSidebarWidgetControllerBase::publishGameAction, this, &TSidebarWidgetsManager::publishGameAction);
    if (auto* selector = qobject_cast<TAnalyticsSelectorWidgetController*>(widget))
        followOpenWidgets(*selector);
    widget->setGameSession(m_gameSession);
    if (kind.takePremiumTimeStorage)
        kind.takePremiumTimeStorage(*widget, m_premiumTimeStorage);
    // Widgets that the login's layout restore brings back keep the size of their own options.
    if (m_gameSession && m_gameSession->isLoginRampUpFinished())
        widget->maximize();
    if (m_sidebarManager)
        m_sidebarManager->openWidgetInSidebar(targetSidebarId, widget);
    if (type == EWidgetType::IMBUEMENT_TRACKER)
        trackImbuements(true);
    emit widgetVisible(type);
}

void TSidebarWidgetsManager::trackImbuements(bool track)
{
    if (const auto handler = m_gameSession ? m_gameSession->getImbuingProtocolMessageHandler() : nullptr)
        handler->trackImbuements(track);
}

void TSidebarWidgetsManager::connectTradeHandlers()
{
    if (const auto npcTrade = m_gameSession->getNPCTradeProtocolMessageHandler()) {
        m_sessionConnections.addConnection(
            connect(npcTrade.get(), &trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget, this, [this] {
                // An open widget stays and follows the storage.
                if (!m_npcTradeWidget)
                    openTradeWidget(m_npcTradeWidget,
                        std::make_unique<TNPCTradeController>(
                            m_inputs.gameWindowQuickItem, m_inputs.engine, m_inputs.eventFilterManager));
            }));
        m_sessionConnections.addConnection(
            connect(npcTrade.get(), &trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget, this,
                [this] { closeTradeWidget(m_npcTradeWidget); }));
    }
    if (const auto playerTrade = m_gameSession->getPlayerTradeProtocolMessageHandler()) {
        using P = trade::TPlayerTradeProtocolMessageHandler;
        // Every own offer starts a new trade: a widget still open is replaced.
        m_sessionConnections.addConnection(connect(playerTrade.get(), &P::requestOpenPlayerTradeWidget, this, [this] {
            openTradeWidget(m_playerTradeWidget,
                std::make_unique<TPlayerTradeController>(m_inputs.gameWindowQuickItem, m_inputs.engine));
        }));
        m_sessionConnections.addConnection(connect(playerTrade.get(), &P::requestClosePlayerTradeWidget, this,
            [this] { closeTradeWidget(m_playerTradeWidget); }));
    }
}

void TSidebarWidgetsManager::openTradeWidget(
    std::unique_ptr<TSidebarWidgetControllerBase>& slot, std::unique_ptr<TSidebarWidgetControllerBase> created)
{
    closeTradeWidget(slot);
    slot = std::move(created);
    TSidebarWidgetControllerBase* widget = slot.get();
    // Queued, and only for the widget that announced it, as for the other widgets.
    const QPointer<TSidebarWidgetControllerBase> announcing(widget);
    connect(
        widget, &TSidebarWidgetControllerBase::widgetClosed, this,
        [this, &slot, announcing] {
            if (announcing && slot.get() == announcing.data())
                closeTradeWidget(slot);
        },
        Qt::QueuedConnection);
    connect(widget, &TSidebarWidgetControllerBase::publishGameAction, this, &TSidebarWidgetsManager::publishGameAction);
    widget->setGameSession(m_gameSession);
    if (m_sidebarManager)
        m_sidebarManager->openWidgetInSidebar(noSidebarId, widget);
}

void TSidebarWidgetsManager::closeTradeWidget(std::unique_ptr<TSidebarWidgetControllerBase>& slot)
{
    if (slot)
        slot->saveWidgetOptions();
    slot.reset();
}

void TSidebarWidgetsManager::followOpenWidgets(TAnalyticsSelectorWidgetController& selector)
{
    connect(
        this, &TSidebarWidgetsManager::widgetVisible, &selector, &TAnalyticsSelectorWidgetController::onWidgetVisible);
    connect(
        this, &TSidebarWidgetsManager::widgetHidden, &selector, &TAnalyticsSelectorWidgetController::onWidgetHidden);
    for (const auto& [type, open] : m_widgets)
        if (open && type != EWidgetType::ANALYTICS_SELECTOR)
            selector.onWidgetVisible(type);
}

void TSidebarWidgetsManager::onWidgetClosed(EWidgetType Type, bool SaveWidgetOptions)
{
    std::unique_ptr<TSidebarWidgetControllerBase> closing = std::exchange(m_widgets[Type], nullptr);
    if (closing && SaveWidgetOptions)
        closing->saveWidgetOptions();
    // The server reports the imbuements' times only while the tracker is shown. The quiet closes of a session
    // change or a layout restore tell it nothing: the manager already holds the next session, which never asked.
    if (closing && SaveWidgetOptions && Type == EWidgetType::IMBUEMENT_TRACKER)
        trackImbuements(false);
    closing.reset();
    saveCurrentOpenWidgets();
    emit widgetHidden(Type);
}

void TSidebarWidgetsManager::closeAllWidgets()
{
    m_battleListStorage.closeAllBattleLists(false);
    for (const TSidebarWidgetKind& kind : m_kinds)
        onWidgetClosed(kind.kind, false);
    m_npcTradeWidget.reset();
    m_playerTradeWidget.reset();
    m_depotSearch.reset();
    if (m_sidebarManager) {
        m_sidebarManager->setNumberOfSidebars(TSidebarManager::rightSide, 1);
        m_sidebarManager->setNumberOfSidebars(TSidebarManager::leftSide, 0);
    }
}

void TSidebarWidgetsManager::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_sessionConnections.disconnectAll();
    m_sidebarOptions.reset();
    m_collapsedRestoreResult.reset();
    m_gameSession = std::move(pGameSession);
    // The battle lists store their options into the ending session's sidebar options as they close.
    m_battleListStorage.setGameSession(m_gameSession);
    closeAllWidgets();
    if (m_gameSession) {
        m_sidebarOptions = sidebarOptionsOf(*m_gameSession);
        if (const auto configuration = m_gameSession->getCharacterConfigurationManager()) {
            m_sessionConnections.addConnection(
                connect(configuration.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                    this, &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        }
        if (m_sidebarOptions)
            m_sessionConnections.addConnection(
                connect(m_sidebarOptions.get(), &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged, this,
                    &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions));
        connectTradeHandlers();
        if (const auto containers = m_gameSession->getContainerProtocolMessageHandler()) {
            m_sessionConnections.addConnection(
                connect(containers.get(), &container::TContainerProtocolMessageHandler::requestOpenDepotSearchWidget,
                    this, &TSidebarWidgetsManager::openDepotSearchWidget));
            m_sessionConnections.addConnection(
                connect(containers.get(), &container::TContainerProtocolMessageHandler::requestCloseDepotSearchWidget,
                    this, &TSidebarWidgetsManager::closeDepotSearchWidget));
        }
    }
    for (const auto& [kind, widget] : m_widgets)
        if (widget)
            widget->setGameSession(m_gameSession);
}

void TSidebarWidgetsManager::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    QObject::disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage) {
        m_premiumConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
            &TSidebarWidgetsManager::onPremiumTimeChanged);
        onPremiumTimeChanged();
    }
    m_battleListStorage.setPremiumTimeStorage(m_premiumTimeStorage);
    for (const TSidebarWidgetKind& kind : m_kinds)
        if (TSidebarWidgetControllerBase* widget = openWidget(kind.kind); widget && kind.takePremiumTimeStorage)
            kind.takePremiumTimeStorage(*widget, m_premiumTimeStorage);
}

void TSidebarWidgetsManager::onPremiumTimeChanged()
{
    // The hunting session analyser is for premium accounts only; losing premium closes it.
    if (m_premiumTimeStorage && !m_premiumTimeStorage->isPremium() && openWidget(EWidgetType::HUNTING_SESSION_ANALYSER))
        onWidgetClosed(EWidgetType::HUNTING_SESSION_ANALYSER, false);
}

void TSidebarWidgetsManager::openDepotSearchWidget()
{
    if (m_depotSearch)
        return;
    m_depotSearch = std::make_unique<TDepotSearchWidgetController>(m_inputs.mouseMapper, m_inputs.clientOptions,
        m_inputs.gameWindowQuickItem, m_inputs.engine, m_inputs.eventFilterManager);
    TDepotSearchWidgetController* widget = m_depotSearch.get();
    const QPointer<TSidebarWidgetControllerBase> announcing(widget);
    // Queued, as for the other widgets: the widget is deleted after the call that announced its close returned.
    connect(
        widget, &TSidebarWidgetControllerBase::widgetClosed, this,
        [this, announcing] {
            if (announcing && m_depotSearch.get() == announcing.data())
                closeDepotSearchWidget();
        },
        Qt::QueuedConnection);
    connect(widget, &TSidebarWidgetControllerBase::publishGameAction, this, &TSidebarWidgetsManager::publishGameAction);
    widget->setGameSession(m_gameSession);
    if (m_sidebarManager)
        m_sidebarManager->openWidgetInSidebar(noSidebarId, widget);
}

void TSidebarWidgetsManager::closeDepotSearchWidget()
{
    if (m_depotSearch)
        m_depotSearch->saveWidgetOptions();
    m_depotSearch.reset();
}

void TSidebarWidgetsManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == widgetToggleType)
        if (const auto* toggle = dynamic_cast<const input::TGameActionToggleWidget*>(pGameAction.get()))
            if (const TSidebarWidgetKind* kind = findKind(static_cast<EWidgetType>(toggle->getWidgetKind())))
                toggleWidget(*kind, toggle->getTargetSidebarId());
    // The VIP list answers to actions of its own (the VIP entries' menus and the VIP handler's results).
    if (TSidebarWidgetControllerBase* vip = openWidget(EWidgetType::VIP))
        QMetaObject::invokeMethod(vip, "handleGameAction", Qt::DirectConnection,
            Q_ARG(std::shared_ptr<quarn::input::IGameAction>, pGameAction));
    m_battleListStorage.handleGameAction(pGameAction);
}

void TSidebarWidgetsManager::updateWithTimestamp(::shared::TMilliseconds CurrentTimestamp)
{
    m_battleListStorage.triggerUpdate();
    // The boss tracker counts its cooldowns down with the frames.
    if (auto* bossTracker = qobject_cast<TBossTrackerWidgetController*>(openWidget(EWidgetType::BOSS_COOLDOWNS)))
        bossTracker->advanceTime(CurrentTimestamp.count());
    // The quest tracker ends its highlights with the frames.
    if (auto* questTracker = qobject_cast<TQuestTrackerWidgetController*>(openWidget(EWidgetType::QUEST_TRACKER)))
        questTracker->triggerUpdate();
    // The imbuement tracker counts the times down between the server's reports.
    if (auto* imbuementTracker
        = qobject_cast<TImbuementTrackerWidgetController*>(openWidget(EWidgetType::IMBUEMENT_TRACKER)))
        imbuementTracker->imbuedObjects().imbuedObjectsModel().advanceRemainingTimes(CurrentTimestamp.count());
}

config::TSidebarOpenWidgets TSidebarWidgetsManager::collectOpenWidgetsLayout() const
{
    config::TSidebarOpenWidgets layout;
    // Without the container windows' controller the layout cannot be told whole: the default stands for it.
    if (m_restoring || !m_sidebarOptions || !m_sidebarManager || !m_containerStorageController) {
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
    for (const auto& [containerId, window] : m_containerStorageController->containerWindows())
        widgets.push_back(
            { static_cast<int>(EWidgetType::CONTAINER), containerId, window->identifier(), window->parentSidebarId() });
    return collectSidebarLayout(sidebarIds, widgets, m_sidebarManager->numberOfSidebars(TSidebarManager::leftSide));
}

void TSidebarWidgetsManager::saveCurrentOpenWidgets()
{
    if (m_restoring || !m_sidebarOptions || !m_containerStorageController)
        return;
    const config::TSidebarOpenWidgets layout = collectOpenWidgetsLayout();
    if (isLayoutToBeSaved(layout, m_collapsedRestoreResult))
        m_sidebarOptions->setSidebarWidgetsManagerOptions(layout);
}

void TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions()
{
    if (!m_sidebarOptions || m_restoring)
        return;
    const config::TSidebarOpenWidgets stored = m_sidebarOptions->sidebarWidgetsManagerOptions();
    if (stored == collectOpenWidgetsLayout())
        return;
    m_restoring = true;
    m_battleListStorage.closeAllBattleLists(false);
    for (const TSidebarWidgetKind& kind : m_kinds)
        onWidgetClosed(kind.kind, false);
    // The container windows stay open; they leave their columns and come back where the layout puts them.
    if (m_containerStorageController) {
        m_containerStorageController->setAutomaticPlacementEnabled(false);
        if (m_sidebarManager)
            for (const auto& [containerId, window] : m_containerStorageController->containerWindows())
                if (const auto column = m_sidebarManager->sidebars().find(window->parentSidebarId());
                    column != m_sidebarManager->sidebars().end())
                    column->second->removeWidget(window.get());
    }

    const double width = m_inputs.gameWindowQuickItem ? m_inputs.gameWindowQuickItem->width() : 0;
    const TSidebarLayoutRestore plan = planSidebarLayoutRestore(stored, width);
    const auto setColumnsRestoring = [this](bool restoring) {
        if (m_sidebarManager)
            for (const auto& [sidebarId, column] : m_sidebarManager->sidebars())
                column->setRestoringLayout(restoring);
    };
    if (m_sidebarManager) {
        m_sidebarManager->setNumberOfSidebars(TSidebarManager::rightSide, plan.rightSidebars);
        m_sidebarManager->setNumberOfSidebars(TSidebarManager::leftSide, plan.leftSidebars);
    }
    setColumnsRestoring(true);
    for (const auto& action : plan.actions)
        emit publishGameAction(action);
    // The windows the layout did not place go to the first column with room.
    if (m_containerStorageController) {
        m_containerStorageController->setAutomaticPlacementEnabled(true);
        for (const auto& [containerId, window] : m_containerStorageController->containerWindows())
            if (window->parentSidebarId() == noSidebarId)
                m_containerStorageController->queueContainerForDisplay(containerId);
    }
    setColumnsRestoring(false);
    m_restoring = false;
    m_collapsedRestoreResult.reset();
    if (plan.collapsed)
        m_collapsedRestoreResult = collectOpenWidgetsLayout();
}

} // namespace quarn::gamewindow
