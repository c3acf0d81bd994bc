#pragma once
// Shows the minimap markers in and around the sidebar minimap's view as small QML items on the overlay item, keeping
// the item of a marker that stays in view and dropping those of markers that leave it.

#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "shared/TWorldMapCoordinate.h"

#include <QPointer>
#include <QUrl>

#include <memory>
#include <unordered_map>

class QQmlComponent;
class QQuickItem;

namespace quarn::minimap {

class TMinimapMarkerController;
class TMinimapMarkerRenderProvider;
class TMinimapVisibleArea;

class TMinimapMarkerOverlayController : public gamewindow::TSidebarPanelControllerBase {
    Q_OBJECT

public:
    static constexpr const char* markerComponentUrl = "qrc:/qmlcomponents/MinimapMarker.qml";

    // Without a QML engine, or when the marker component does not compile, the overlay stays empty.
    TMinimapMarkerOverlayController(QQuickItem* overlayItem,
        std::shared_ptr<TMinimapMarkerRenderProvider> markerRenderProvider,
        std::shared_ptr<TMinimapVisibleArea> visibleArea, const QUrl& markerComponent = QUrl(markerComponentUrl));
    ~TMinimapMarkerOverlayController() override;

    std::size_t shownMarkerCount() const { return m_shownMarkers.size(); }
    // Null when the marker is not shown.
    TMinimapMarkerController* shownMarker(const worldmap::TWorldMapCoordinate& coordinate) const;

public slots:
    void refreshMinimapMarkers();
    void update();

private:
    struct TCoordinateHash {
        std::size_t operator()(const worldmap::TWorldMapCoordinate& coordinate) const
        {
            return static_cast<std::size_t>(coordinate.x) * 999983U + static_cast<std::size_t>(coordinate.y) * 997U
                + static_cast<std::size_t>(coordinate.z);
        }
    };

    QPointer<QQuickItem> m_overlayItem;
    std::shared_ptr<TMinimapMarkerRenderProvider> m_markerRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_visibleArea;
    std::unordered_map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarkerController>, TCoordinateHash>
        m_shownMarkers;
    std::shared_ptr<QQmlComponent> m_component;
};

} // namespace quarn::minimap
