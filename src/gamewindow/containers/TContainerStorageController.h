#pragma once
// Keeps one container window per open container of the session: makes it when the container arrives, updates
// it on every change, drops it when the container closes, and places new windows in the sidebars one per turn
// of the event loop, in the order their containers arrived. While the sidebar layout is being restored, new
// windows wait for the layout's own places.

#include "container/TContainer.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>

class QQuickItem;

namespace quarn::config {
class TClientOptions;
}
namespace quarn::container {
class TContainerStorage;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class TMouseInputToGameActionMapper;
}

namespace quarn::gamewindow {

class TContainerController;
class TSidebarManager;

class TContainerStorageController : public QObject {
    Q_OBJECT

public:
    using TContainerWindows = std::map<container::TContainerID, std::shared_ptr<TContainerController>>;

    TContainerStorageController(std::shared_ptr<TSidebarManager> sidebarManager,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
        std::shared_ptr<config::TClientOptions> options, QQuickItem* gameWindowQuickItem);
    ~TContainerStorageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Places the window of `containerId` in a sidebar on a later turn of the event loop.
    void queueContainerForDisplay(container::TContainerID containerId);
    // Whether the window of a container that arrives after the login is placed in the first sidebar with room.
    void setAutomaticPlacementEnabled(bool enabled) { m_automaticPlacementEnabled = enabled; }
    // Run every frame, so that a modifier key changes the cursor over a resting pointer.
    void updateMouseCursorForAllContainers();
    const TContainerWindows& containerWindows() const { return m_windows; }

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void containerRemovedFromStorage();

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Drops the windows whose containers did not survive the login.
    void onLoginRampUpFinished();
    void onContainerUpdated(quarn::container::TContainerID ContainerID, bool IsNewContainer);
    void onContainerRemoved(quarn::container::TContainerID ContainerID);
    void onOptionsChanged();
    void onDisplayContainerAsynchronousTriggerd();

private:
    TContainerController& createContainerWindow(container::TContainerID containerId, bool isNew);
    void updateContainerWindow(container::TContainerID containerId, bool isNew);

    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<TSidebarManager> m_sidebarManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    std::shared_ptr<game::IGameSession> m_session;
    std::shared_ptr<container::TContainerStorage> m_containerStorage;
    std::shared_ptr<config::TClientOptions> m_options;
    QQuickItem* m_gameWindowQuickItem;
    TContainerWindows m_windows;
    bool m_loginRampUpFinished = false;
    bool m_automaticPlacementEnabled = true;
    QTimer m_displayTimer;
    std::deque<container::TContainerID> m_displayQueue;
};

} // namespace quarn::gamewindow
