#pragma once
// Drives the sidebar minimap panel: builds the visible area, the providers and the marker overlay, turns the panel's
// mouse input, compass rose, buttons and minimap hotkeys into changes of the view or into game actions, keeps the
// crosshair on the player and the time-of-day dial current.

#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "shared/TQtConnectionManager.h"
#include "shared/TWorldMapCoordinate.h"

#include <QPointer>

#include <limits>
#include <memory>
#include <vector>

namespace quarn::creatures {
class TCreature;
}
namespace quarn::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace quarn::input
namespace quarn::minimap {
class TMinimapGameActionProvider;
class TMinimapMarkerOverlayController;
class TMinimapMarkerRenderProvider;
class TMinimapMarkerStorage;
class TMinimapQuickItem;
class TMinimapRenderProvider;
class TMinimapTileStorage;
class TMinimapVisibleArea;
} // namespace quarn::minimap
namespace quarn::worldmap {
class TAmbientLightStorage;
}

namespace quarn::gamewindow {

class TMinimapController : public TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(int currentLayer READ currentLayer WRITE setCurrentLayer NOTIFY currentLayerChanged)
    Q_PROPERTY(double timeOfDayNormalized READ timeOfDayNormalized NOTIFY timeOfDayChanged)

public:
    static constexpr const char* panelUrl = "qrc:/qml/MinimapPanel.qml";

    explicit TMinimapController(std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper);
    ~TMinimapController() override;

    void attachQuickItem(QQuickItem* item) override;
    void releaseQuickItem() override;

    // The session's player, ambient light and character options; null leaves the session and releases the tiles.
    void setGameSession(const std::shared_ptr<game::IGameSession>& session);
    // Called once, after the panel item is attached.
    void setMinimapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>& tileStorage,
        const std::shared_ptr<minimap::TMinimapMarkerStorage>& markerStorage,
        const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& staticDataStorage);

    const std::shared_ptr<minimap::TMinimapVisibleArea>& visibleArea() const { return m_visibleArea; }
    minimap::TMinimapMarkerOverlayController* markerOverlay() const { return m_markerOverlay.get(); }
    // Fields a hotkey or a rose arrow scrolls by at the current zoom.
    int scrollStep() const;

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void currentLayerChanged();
    void timeOfDayChanged();

public slots:
    void updateMinimapVisibleAreaFromQuickitemSize();
    void onPlayerPositionChanged(quarn::worldmap::TWorldMapCoordinate Position);
    void onMinimapDataChanged();
    void onZoomOutButtonClicked();
    void onZoomInButtonClicked();
    void onCyclopediaMapButtonClicked();
    void onMoveUpButtonClicked();
    void onMoveDownButtonClicked();
    void onCenterButtonClicked();
    void emulateClickOnAutomapRose();
    void onMinimapRoseButtonClicked(int offsetX, int offsetY);
    void onMinimapDragged(int DeltaX, int DeltaY);
    void onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void onMinimapMouseMoved(int x, int y);
    void onMinimapMarkerClick(
        QObject* pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void updateMouseCursor();
    void updateTimeDisplay();
    int currentLayer() const;
    void setCurrentLayer(int value);
    double timeOfDayNormalized() const { return m_timeOfDayNormalized; }

private:
    void connectToPlayerCreature();
    void handleMinimapClick(const std::vector<std::shared_ptr<input::IGameAction>>& actions, int button,
        Qt::KeyboardModifiers modifiers, const std::vector<int32_t>& menuTemplate);
    void scroll(int dx, int dy);
    void applyViewportSize();

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    std::shared_ptr<minimap::TMinimapVisibleArea> m_visibleArea;
    std::shared_ptr<minimap::TMinimapGameActionProvider> m_gameActionProvider;
    std::shared_ptr<creatures::TCreature> m_playerCreature;
    worldmap::TWorldMapCoordinate m_lastPlayerPosition;
    QPointer<minimap::TMinimapQuickItem> m_minimapItem;
    QPointer<QQuickItem> m_timeDisplayItem;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_ambientLightStorage;
    std::shared_ptr<minimap::TMinimapTileStorage> m_tileStorage;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_markerStorage;
    std::shared_ptr<minimap::TMinimapRenderProvider> m_renderProvider;
    std::shared_ptr<minimap::TMinimapMarkerRenderProvider> m_markerRenderProvider;
    std::shared_ptr<minimap::TMinimapMarkerOverlayController> m_markerOverlay;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_staticDataStorage;
    int m_mouseX = 0;
    int m_mouseY = 0;
    double m_rosePositionU = std::numeric_limits<double>::quiet_NaN();
    double m_rosePositionV = std::numeric_limits<double>::quiet_NaN();
    ::shared::TQtConnectionManager m_sessionConnections;
    ::shared::TQtConnectionManager m_itemConnections;
    double m_timeOfDayNormalized = 0;
    float m_dragRemainderX = 0;
    float m_dragRemainderY = 0;
};

} // namespace quarn::gamewindow
