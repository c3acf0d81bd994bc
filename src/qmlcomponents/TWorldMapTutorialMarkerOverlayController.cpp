/*
 * Records which map fields the tutorial marks and keeps one QML item over each. handleGameAction
 * changes the recorded fields by marker id; update makes the items still missing and moves all of
 * them to where the camera now shows their fields. Fields can be recorded before there is a
 * session, as items are made only once viewport, camera and QML engine are there.
 */
#include "qmlcomponents/TWorldMapTutorialMarkerOverlayController.h"

#include "game/IGameSession.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "worldmap/TWorldMapCamera.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>

#include <optional>
#include <stdexcept>

namespace quarn::worldmap {

namespace {

constexpr int32_t addTutorialMarkerActionType = 215;
constexpr int32_t removeAllTutorialMarkersActionType = 216;

// The marked field of a location on the map, or nothing for any other place.
std::optional<worldmap::TWorldMapCoordinate> markedMapField(const input::IGameActionContext* context)
{
    if (!context)
        return std::nullopt;
    // The kind stands for the concrete class, which is what makes the static casts valid; a new
    // kind needs its own branch.
    if (context->getKind() == input::GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE)
        return static_cast<const input::TLocationWorldMapCoordinateContext*>(context)->getCoordinate();
    if (context->getKind() == input::GAME_ACTION_CONTEXT_WORLD_MAP_COORDINATE_WITH_STACK_POSITION)
        return static_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext*>(context)->getCoordinate();
    return std::nullopt;
}

} // namespace

TWorldMapTutorialMarkerOverlayController::TWorldMapTutorialMarkerOverlayController(QQuickItem* overlayItem)
    : m_overlayItem(overlayItem)
{
}

TWorldMapTutorialMarkerOverlayController::~TWorldMapTutorialMarkerOverlayController() = default;

void TWorldMapTutorialMarkerOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& session)
{
    // Without a session both pointers are null and update returns at once, so existing items keep
    // their last place.
    m_viewport = session ? session->getWorldMapViewport() : nullptr;
    m_camera = session ? session->getWorldMapCamera() : nullptr;
}

void TWorldMapTutorialMarkerOverlayController::handleGameAction(std::shared_ptr<input::IGameAction> gameAction)
{
    if (!gameAction)
        return;
    switch (gameAction->getType()) {
    case addTutorialMarkerActionType: {
        const auto* add = dynamic_cast<const input::TGameActionAddGUITutorialMarker*>(gameAction.get());
        if (!add)
            return;
        // A known id gets the new field and keeps its item, which update then moves. A location
        // off the map changes no marker.
        if (const auto field = markedMapField(add->getLocationContext().get()))
            m_markers[add->getMarkerId()] = *field;
        update();
        break;
    }
    case removeAllTutorialMarkersActionType:
        // deleteLater waits for the event loop, in case an item is still handling an event. Both
        // maps are emptied at once: update must not touch the dying items, nor make new ones for
        // the old fields.
        for (const auto& entry : m_markerItems)
            entry.second->deleteLater();
        m_markerItems.clear();
        m_markers.clear();
        break;
    default:
        break;
    }
}

void TWorldMapTutorialMarkerOverlayController::update()
{
    QQmlEngine* engine = qmlEngine(m_overlayItem);
    if (!m_viewport || !m_camera || m_templateBroken || !engine)
        return;
    // A field is 32 map pixels wide, so at scale 1.5 the marker's side is 48.
    const double side = static_cast<double>(m_camera->getScaleFactor()) * 32.0;
    for (const auto& [id, field] : m_markers) {
        // Each floor shifts a field by one field to the right and down. Field (100, 50) on floor 7
        // starts at map pixel (107 * 32, 57 * 32) = (3424, 1824), which the camera then maps to
        // the view.
        const QPointF corner
            = m_camera->getViewMatrix().map(QPointF((field.x + field.z) * 32, (field.y + field.z) * 32));
        auto found = m_markerItems.find(id);
        if (found == m_markerItems.end()) {
            QQuickItem* item = nullptr;
            try {
                item = qmlcomponents::createQmlComponentItem(
                    QUrl(QStringLiteral("qrc:/qmlcomponents/QuarnTutorialMarkerTemplate.qml")), engine, m_overlayItem,
                    nullptr);
            } catch (const std::runtime_error& error) {
                // Already logged; a slot run every frame must not throw into the event loop.
                qCritical() << "The tutorial markers of the map stay hidden:" << error.what();
                // Without this flag each later call would load the template and log the failure
                // again.
                m_templateBroken = true;
                return;
            }
            auto* marker = qobject_cast<qmlcomponents::TTutorialMarkerQuickItem*>(item);
            if (!marker) {
                qCritical() << "The tutorial marker template holds no marker item";
                delete item;
                m_templateBroken = true;
                return;
            }
            marker->setMarkerID(id);
            // Makes the controller the QObject owner, so the items are deleted with it; the visual
            // parent is a separate matter and stays.
            marker->setParent(this);
            found = m_markerItems.emplace(id, marker).first;
        }
        // Done for old and new items alike, since the camera may have moved or changed its scale.
        found->second->setPosition(corner);
        found->second->setSize(QSizeF(side, side));
    }
}

} // namespace quarn::worldmap
