/*
 * Mirrors the session's container storage as a map of windows keyed by container id and fills each
 * window from the session's render provider. Making a window and placing it are separate steps:
 * storage signals create or refresh windows at once, while placement goes through a queue of ids
 * that a timer works off. A queued id is looked up again when its turn comes, so closing or
 * placing a window need not touch the queue. Containers that arrive during the login get a window
 * but are not queued until onLoginRampUpFinished.
 */
#include "gamewindow/containers/TContainerStorageController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/containers/TContainerController.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "input/TGameActionOpenContainerInSpecificSidebar.h"

namespace quarn::gamewindow {

namespace {

constexpr int32_t openContainerInSidebarActionType = 73;
constexpr int32_t replayLoginFinishedActionType = 281;

} // namespace

TContainerStorageController::TContainerStorageController(std::shared_ptr<TSidebarManager> sidebarManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, std::shared_ptr<config::TClientOptions> options,
    QQuickItem* gameWindowQuickItem)
    : m_sidebarManager(std::move(sidebarManager))
    , m_mouseMapper(std::move(mouseMapper))
    , m_options(std::move(options))
    , m_gameWindowQuickItem(gameWindowQuickItem)
{
    // Single shot with interval 0 fires once, when the event loop next comes round; the timeout
    // slot starts it again while ids are waiting.
    m_displayTimer.setSingleShot(true);
    m_displayTimer.setInterval(0);
    connect(&m_displayTimer, &QTimer::timeout, this, &TContainerStorageController::onDisplayContainerAsynchronousTriggerd);
    if (m_options)
        connect(m_options.get(), &config::TClientOptions::containerStorageControllerOptionsChanged, this,
            &TContainerStorageController::onOptionsChanged);
}

TContainerStorageController::~TContainerStorageController() = default;

void TContainerStorageController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old session's signals are cut before its windows and queue go, so no late update can put
    // a window back into the emptied map.
    m_sessionConnections.disconnectAll();
    m_windows.clear();
    m_displayQueue.clear();
    m_loginRampUpFinished = false;
    m_containerStorage.reset();
    m_session = std::move(pGameSession);
    if (!m_session)
        return;
    // Windows made before this signal are sorted out by the call; the flag lets onContainerUpdated
    // queue the containers that arrive after it.
    m_sessionConnections.addConnection(connect(m_session.get(), &game::IGameSession::loginRampUpFinished, this, [this] {
        m_loginRampUpFinished = true;
        onLoginRampUpFinished();
    }));
    m_containerStorage = m_session->getContainerStorage();
    if (m_containerStorage) {
        m_sessionConnections.addConnection(connect(m_containerStorage.get(), &container::TContainerStorage::containerUpdated,
            this, &TContainerStorageController::onContainerUpdated));
        m_sessionConnections.addConnection(connect(m_containerStorage.get(), &container::TContainerStorage::containerRemoved,
            this, &TContainerStorageController::onContainerRemoved));
    }
    if (const auto configuration = m_session->getCharacterConfigurationManager())
        m_sessionConnections.addConnection(connect(configuration.get(),
            &config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
            &TContainerStorageController::onOptionsChanged));
    if (const auto prices = m_session->getItemPriceStorage())
        m_sessionConnections.addConnection(connect(prices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable,
            this, &TContainerStorageController::onOptionsChanged));
}

// Takes an id without asking whether it has a window or is already waiting. An id queued twice
// does no harm: its second turn places the window only if it still has no sidebar.
void TContainerStorageController::queueContainerForDisplay(container::TContainerID containerId)
{
    m_displayQueue.push_back(containerId);
    if (!m_displayTimer.isActive())
        m_displayTimer.start();
}

void TContainerStorageController::updateMouseCursorForAllContainers()
{
    for (const auto& [containerId, window] : m_windows)
        window->updateMouseCursorForCurrentSlot();
}

void TContainerStorageController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == replayLoginFinishedActionType) {
        onLoginRampUpFinished();
        return;
    }
    const auto open = std::dynamic_pointer_cast<input::TGameActionOpenContainerInSpecificSidebar>(pGameAction);
    if (pGameAction->getType() != openContainerInSidebarActionType || !open || !m_sidebarManager)
        return;
    const auto found = m_windows.find(open->getContainerId());
    // The action may name a container without a window; one is then made on the spot and placed
    // without the display queue.
    TContainerController& window
        = found != m_windows.end() ? *found->second : createContainerWindow(open->getContainerId(), true);
    const auto& sidebars = m_sidebarManager->sidebars();
    // The window leaves its present sidebar before it joins the target, so that it is not held by
    // two.
    if (const auto current = sidebars.find(window.parentSidebarId()); current != sidebars.end())
        current->second->removeWidget(&window);
    m_sidebarManager->addWidgetToSidebar(open->getTargetSidebarId(), &window);
}

// The storage decides what stays: a window whose container it no longer knows is dropped. The
// unplaced rest is queued in the order of the map's keys, not of arrival. Queueing touches only
// the queue and the timer, so the loop over m_windows stays valid.
void TContainerStorageController::onLoginRampUpFinished()
{
    if (!m_containerStorage)
        return;
    for (auto window = m_windows.begin(); window != m_windows.end();) {
        if (m_containerStorage->getContainer(window->first)) {
            ++window;
            continue;
        }
        window->second->removeThisContainersOptions();
        window = m_windows.erase(window);
    }
    // The containers the server opened during the login that the stored layout did not place would stay unseen.
    if (m_automaticPlacementEnabled)
        for (const auto& [containerId, window] : m_windows)
            if (window->parentSidebarId() == noSidebarId)
                queueContainerForDisplay(containerId);
}

void TContainerStorageController::onContainerUpdated(container::TContainerID ContainerID, bool IsNewContainer)
{
    if (m_windows.count(ContainerID) > 0) {
        updateContainerWindow(ContainerID, IsNewContainer);
        return;
    }
    createContainerWindow(ContainerID, IsNewContainer);
    if (m_loginRampUpFinished && m_automaticPlacementEnabled)
        queueContainerForDisplay(ContainerID);
}

void TContainerStorageController::onContainerRemoved(container::TContainerID ContainerID)
{
    const auto found = m_windows.find(ContainerID);
    if (found == m_windows.end())
        return;
    // The options go while the map still keeps the window alive; the signal follows the erase, so
    // its listeners find containerWindows() without it.
    found->second->removeThisContainersOptions();
    m_windows.erase(found);
    emit containerRemovedFromStorage();
}

void TContainerStorageController::onOptionsChanged()
{
    for (const auto& [containerId, window] : m_windows)
        updateContainerWindow(containerId, false);
}

void TContainerStorageController::onDisplayContainerAsynchronousTriggerd()
{
    // setGameSession empties the queue without stopping the timer, so a turn can find nothing to
    // do.
    if (m_displayQueue.empty())
        return;
    // One id is used up per turn, even if its container has closed meanwhile. With ids 4 and 9
    // waiting, the first turn handles 4 and restarts the timer; the second handles 9 and leaves it
    // stopped.
    const container::TContainerID containerId = m_displayQueue.front();
    m_displayQueue.pop_front();
    // A window that a restored layout placed while it waited keeps that place.
    if (const auto found = m_windows.find(containerId);
        found != m_windows.end() && m_sidebarManager && found->second->parentSidebarId() == noSidebarId)
        m_sidebarManager->addWidgetToFirstSidebarWithRoom(found->second.get());
    if (!m_displayQueue.empty() && !m_displayTimer.isActive())
        m_displayTimer.start();
}

// Meant for an id without a window, since an existing entry would be replaced. The returned
// reference is valid while m_windows holds the window.
TContainerController& TContainerStorageController::createContainerWindow(container::TContainerID containerId, bool isNew)
{
    auto window = std::make_shared<TContainerController>(containerId, m_mouseMapper, m_options, m_gameWindowQuickItem,
        m_sidebarManager ? m_sidebarManager->qmlEngine() : nullptr);
    TContainerController& created = *window;
    // Stored before it is filled, because updateContainerWindow finds the window through the map.
    m_windows[containerId] = std::move(window);
    updateContainerWindow(containerId, isNew);
    created.setGameSession(m_session);
    // Connected last, so actions published while the window is filled or given its session are not
    // passed on.
    connect(&created, &TContainerController::publishGameAction, this, &TContainerStorageController::publishGameAction);
    return created;
}

void TContainerStorageController::updateContainerWindow(container::TContainerID containerId, bool isNew)
{
    const auto provider = m_session ? m_session->getContainerRenderProvider() : nullptr;
    const auto found = m_windows.find(containerId);
    if (provider && found != m_windows.end())
        found->second->updateFromContainerInformation(provider->getContainerInformation(containerId, isNew));
}

} // namespace quarn::gamewindow
