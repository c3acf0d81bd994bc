#pragma once
// Makes the fixed sidebar panels, puts them at the top of the first right-hand column, keeps their order in the
// character's sidebar options (restoring it when the options arrive, saving it when the player drags a panel),
// binds them to the game session and passes game actions and services on to them.

#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "input/IGameAction.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace quarn::config {
class TClientOptions;
class TSidebarOptions;
} // namespace quarn::config
namespace quarn::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace quarn::game
namespace quarn::input {
class TMouseInputToGameActionMapper;
}
namespace quarn::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace quarn::minimap

namespace quarn::gamewindow {

class TButtonBarController;
class TPremiumPanelController;
class TSidebarManager;
class TSidebarWidgetsManager;

class TSidebarPanelsManager;

// What the panel makers choose from; a maker connects the panel's published actions to the manager's.
struct TSidebarPanelInputs {
    std::shared_ptr<config::TClientOptions> clientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper;
    TSidebarPanelsManager* manager;
};

// A panel with a place in the stored order, besides the button bar: its order number, its controller and QML
// document, its maker (empty while the controller is not built) and what it takes of the session and of the
// game actions (empty where it takes nothing).
struct TSidebarPanelKind {
    int orderNumber;
    const char* controllerClass;
    const char* qmlFile;
    std::function<std::unique_ptr<TSidebarPanelControllerBase>(const TSidebarPanelInputs& inputs)> create;
    std::function<void(TSidebarPanelControllerBase& panel, const std::shared_ptr<game::IGameSession>& session)>
        setGameSession;
    std::function<void(TSidebarPanelControllerBase& panel, const std::shared_ptr<input::IGameAction>& action)>
        handleGameAction;
};

// Minimap (0), inventory and status (1), hit points and mana (2).
const std::vector<TSidebarPanelKind>& sidebarPanelKinds();

class TSidebarPanelsManager : public QObject {
    Q_OBJECT

public:
    // The order numbers of the panels; the premium panel has none and always comes last.
    static constexpr int buttonBarOrderNumber = 3;
    static constexpr int orderNumberCount = 4;

    // Throws std::runtime_error when a panel's QML document cannot be created.
    TSidebarPanelsManager(std::shared_ptr<TSidebarManager> sidebarManager,
        std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine* engine,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, QQuickItem* dialogParentItem,
        std::vector<TSidebarPanelKind> panelKinds = sidebarPanelKinds());
    ~TSidebarPanelsManager() override;

    // Reads the new character's panel order; empty when the session ended.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);
    // The button bar shows which widgets are open.
    void setWidgetsManager(const TSidebarWidgetsManager& widgetsManager);
    // Handed on to the minimap panel; the static data storage may be null.
    void setMinimapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>& tileStorage,
        const std::shared_ptr<minimap::TMinimapMarkerStorage>& markerStorage,
        const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& staticDataStorage);

    TButtonBarController& buttonBar() { return *m_buttonBar; }
    TPremiumPanelController& premiumPanel() { return *m_premiumPanel; }
    // Null for an order number whose panel is not built.
    TSidebarPanelControllerBase* panel(int orderNumber) const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void premiumPanelIsVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void reorderPanelsFromOptions();
    void saveCurrentOpenPanels();

private:
    // The stored order with every order number once, unknown ones dropped and missing ones appended.
    std::vector<int> repairedStoredOrder() const;

    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<TSidebarManager> m_sidebarManager;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
    // By order number, the panels that are built.
    std::map<int, std::unique_ptr<TSidebarPanelControllerBase>> m_otherPanels;
    std::vector<TSidebarPanelKind> m_panelKinds;
    std::unique_ptr<TButtonBarController> m_buttonBar;
    std::unique_ptr<TPremiumPanelController> m_premiumPanel;
};

} // namespace quarn::gamewindow
