#pragma once
// Keeps the tutorial's markers on map fields and lays one marker item exactly over each
// marked field's square of the world map, every frame.

#include "shared/TWorldMapCoordinate.h"

#include <QObject>

#include <map>
#include <memory>

class QQuickItem;

namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class IGameAction;
}
namespace quarn::qmlcomponents {
class TTutorialMarkerQuickItem;
}

namespace quarn::worldmap {

class TWorldMapCamera;
class TWorldMapViewport;

class TWorldMapTutorialMarkerOverlayController : public QObject {
    Q_OBJECT

public:
    explicit TWorldMapTutorialMarkerOverlayController(QQuickItem* overlayItem);
    ~TWorldMapTutorialMarkerOverlayController() override;

    // Takes or drops the session's viewport and camera; the markers stay.
    void setGameSession(const std::shared_ptr<game::IGameSession>& session);
    const std::map<int32_t, worldmap::TWorldMapCoordinate>& getMarkers() const { return m_markers; }
    const std::map<int32_t, qmlcomponents::TTutorialMarkerQuickItem*>& getMarkerItems() const { return m_markerItems; }

public slots:
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> gameAction);
    void update();

private:
    QQuickItem* m_overlayItem;
    std::shared_ptr<worldmap::TWorldMapViewport> m_viewport;
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    std::map<int32_t, worldmap::TWorldMapCoordinate> m_markers;
    std::map<int32_t, qmlcomponents::TTutorialMarkerQuickItem*> m_markerItems;
    // Set when the marker template cannot be made: the overlay then stays as it is.
    bool m_templateBroken = false;
};

} // namespace quarn::worldmap
