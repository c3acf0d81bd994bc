#pragma once
// Connects the map window pane of the game screen to the running game: hands the session's world
// picture to the world-map and light-map items, keeps the camera's scale in step with the pane,
// passes the render options to QML, follows the mouse over the map and updates the map every frame.

#include "qmlcomponents/TQuarnEnumsQmlType.h"
#include "shared/TQtConnectionManager.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class QQuickItem;

namespace quarn::config {
class TClientOptions;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::renderer {
class TLightmapPaintedItem;
class TWorldMapRenderProvider;
} // namespace quarn::renderer

namespace quarn::worldmap {
class TWorldMapCamera;
class TWorldMapPicker;
class TWorldMapQuickItem;
class TWorldMapViewport;
class TWorldMapCoordinate;
} // namespace quarn::worldmap

namespace quarn::gamewindow {

class TMapWindowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool useLightMap READ getUseLightMap NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool mapWindowScaleOnlyByEvenMultiples READ getMapWindowScaleOnlyByEvenMultiples NOTIFY
            renderOptionsChanged)
    Q_PROPERTY(bool showNumericalEffects READ getShowNumericalEffects NOTIFY renderOptionsChanged)
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EAntialiasingMode antialiasingMode READ
            getAntialiasingMode NOTIFY renderOptionsChanged)

public:
    // The map's unscaled size: 15 by 11 fields of 32 pixels.
    static constexpr int unscaledMapWidth = 480;
    static constexpr int unscaledMapHeight = 352;

    // `pane` is the game window's "mapWindowPane"; the controller sets its "mapWindowController".
    TMapWindowController(QQuickItem* pane, std::shared_ptr<config::TClientOptions> clientOptions);
    ~TMapWindowController() override;

    // Called for every new session and with null when it ends.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    // Once per frame, from the game client's frame tick.
    void updateAndRender();

    bool getUseLightMap() const { return m_useLightMap; }
    bool getMapWindowScaleOnlyByEvenMultiples() const { return m_scaleOnlyByEvenMultiples; }
    bool getShowNumericalEffects() const { return m_showNumericalEffects; }
    qmlcomponents::TQuarnEnumsQmlType::EAntialiasingMode getAntialiasingMode() const;

signals:
    void renderOptionsChanged();
    void unusedWidthChanged(int UnusedWidth);

public slots:
    void onMapWindowControllerOptionsChanged();
    void onMapWindowEntered();
    void onMapWindowExited();
    void onUnusedWidthChanged();
    void onMapWindowGeometryChanged();

private:
    void updateScaleFactor();
    void placeLightMap();
    void followMouseCursor();
    // The world coordinate at a pixel of the map item; 0, 0, 0 where the picker finds no field.
    worldmap::TWorldMapCoordinate fieldAtPixel(const QPoint& pixel) const;

    ::shared::TQtConnectionManager m_connections;
    QPointer<QQuickItem> m_pane;
    QPointer<QQuickItem> m_mapItem;
    QPointer<worldmap::TWorldMapQuickItem> m_worldMapItem;
    std::shared_ptr<renderer::TWorldMapRenderProvider> m_renderProvider;
    QPointer<renderer::TLightmapPaintedItem> m_lightMapItem;
    std::shared_ptr<worldmap::TWorldMapViewport> m_viewport;
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    std::shared_ptr<worldmap::TWorldMapPicker> m_picker;
    std::shared_ptr<game::IGameSession> m_gameSession;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    bool m_useLightMap = true;
    bool m_scaleOnlyByEvenMultiples = false;
    int m_antialiasingMode = 0;
    bool m_showNumericalEffects = true;
};

} // namespace quarn::gamewindow
