#pragma once
// Makes the fixed sidebar panels, puts them at the top of the first right-hand column, keeps their order in the
// character's sidebar options (restoring it when the options arrive, saving it when the player drags a panel),
// binds them to the game session and passes game actions and services on to them. Besides its own button bar and
// premium panel, each panel and each feature's button of the bar comes from its feature's row.

#include "gamewindow/sidebarbase/SidebarPanelKinds.h"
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
        TSidebarPanelKinds panelKinds, TButtonBarButtonKinds buttonKinds = {});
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
    TSidebarPanelKinds m_panelKinds;
    std::unique_ptr<TButtonBarController> m_buttonBar;
    std::unique_ptr<TPremiumPanelController> m_premiumPanel;
};

} // namespace quarn::gamewindow
