/*
 * Keeps a map from world coordinate to marker controller in step with what the render provider
 * lists. A refresh notes the coordinates shown so far, strikes off those still listed, creates
 * items for new ones and drops the rest. The constructor leaves the component null when it cannot
 * be used, and a refresh then only empties the map.
 */
#include "gamewindow/minimap/TMinimapMarkerOverlayController.h"

#include "minimap/TMinimapMarkerController.h"
#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapVisibleArea.h"
#include "qmlcomponents/TQmlIncubatorWithCallbackOnReady.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <unordered_set>

namespace quarn::minimap {

TMinimapMarkerOverlayController::TMinimapMarkerOverlayController(QQuickItem* overlayItem,
    std::shared_ptr<TMinimapMarkerRenderProvider> markerRenderProvider,
    std::shared_ptr<TMinimapVisibleArea> visibleArea, const QUrl& markerComponent)
    : m_overlayItem(overlayItem)
    , m_markerRenderProvider(std::move(markerRenderProvider))
    , m_visibleArea(std::move(visibleArea))
{
    m_shownMarkers.max_load_factor(1.0F);
    m_shownMarkers.reserve(8);
    QQmlEngine* engine = overlayItem ? qmlEngine(overlayItem) : nullptr;
    if (!engine) {
        qCritical().noquote() << "The minimap markers cannot be shown: the overlay item has no QML engine";
        return;
    }
    auto component = std::make_shared<QQmlComponent>(engine, markerComponent);
    // A broken marker item must not take the whole minimap panel with it.
    if (component->isError()) {
        qCritical().noquote() << "The minimap markers cannot be shown:" << component->errorString();
        return;
    }
    m_component = std::move(component);
}

TMinimapMarkerOverlayController::~TMinimapMarkerOverlayController() = default;

TMinimapMarkerController* TMinimapMarkerOverlayController::shownMarker(
    const worldmap::TWorldMapCoordinate& coordinate) const
{
    const auto it = m_shownMarkers.find(coordinate);
    return it == m_shownMarkers.end() ? nullptr : it->second.get();
}

void TMinimapMarkerOverlayController::update()
{
    refreshMinimapMarkers();
}

void TMinimapMarkerOverlayController::refreshMinimapMarkers()
{
    // The overlay item is held by QPointer, so it turns null here once the item has been destroyed
    // elsewhere.
    if (!m_markerRenderProvider || !m_visibleArea || !m_component || !m_overlayItem) {
        m_shownMarkers.clear();
        return;
    }
    // With A and B shown and B and C listed, this set starts as A and B, B is struck off, C gets
    // an item and A is erased at the end.
    std::unordered_set<worldmap::TWorldMapCoordinate, TCoordinateHash> stale;
    stale.reserve(m_shownMarkers.size());
    for (const auto& entry : m_shownMarkers)
        stale.insert(entry.first);

    for (const auto& marker : m_markerRenderProvider->getMarkersToShow()) {
        // Indexing inserts an empty pointer for an unknown coordinate, which is how a new marker
        // is recognised. A second marker on the same coordinate reuses the first one's controller
        // and overwrites its content.
        auto& controller = m_shownMarkers[marker->coordinate];
        if (controller) {
            stale.erase(marker->coordinate);
        } else {
            auto incubator = std::make_shared<qmlcomponents::TQmlIncubatorWithCallbackOnReady>();
            m_component->create(*incubator, qmlEngine(m_overlayItem)->rootContext());
            // The controller takes over the incubator, since destroying a QQmlIncubator aborts a
            // creation still in progress.
            controller = std::make_shared<TMinimapMarkerController>(std::move(incubator), m_overlayItem);
        }
        // Kept markers pass through here too, because their content and their pixel position may
        // have changed since the last refresh.
        controller->renderInfo().setMarker(*marker);
        const QPoint point = m_visibleArea->fieldToPixel(marker->coordinate.x, marker->coordinate.y);
        controller->setPosition(point.x(), point.y());
    }
    for (const auto& coordinate : stale)
        m_shownMarkers.erase(coordinate);
}

} // namespace quarn::minimap
