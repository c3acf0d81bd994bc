/*
 * Turns QML property writes and calls into operations on a shared map camera and passes the
 * camera's change signal on to QML. The top-left point travels through one owned coordinate
 * object: reading the property refreshes it from the camera, and a change made to it comes back
 * through onTopLeftCoordinateChanged(), which moves the camera. The floor arithmetic rests on one
 * rule: a point's layer pixel is its x and y plus one field's pixels per floor number.
 */
#include "qmlcomponents/TWorldMapCameraQmlType.h"

#include "worldmap/TWorldMapCamera.h"

#include <QTimer>

#include <algorithm>

namespace quarn::qmlcomponents {

namespace {

constexpr int32_t cameraTypeFieldPixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
constexpr int cameraTypeLowestFloor = 15;

bool sameCameraTypeSubfield(const worldmap::TWorldMapSubfieldCoordinate& a,
    const worldmap::TWorldMapSubfieldCoordinate& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

TWorldMapCameraQmlType::TWorldMapCameraQmlType(std::shared_ptr<worldmap::TWorldMapCamera> camera, QObject* parent)
    : QObject(parent)
    , m_camera(std::move(camera))
    , m_pTopLeft(new TWorldMapSubfieldCoordinateQmlType())
{
    connect(m_camera.get(), &worldmap::TWorldMapCamera::cameraViewportChanged, this,
        &TWorldMapCameraQmlType::cameraViewportChanged);
    connect(m_pTopLeft, &TWorldMapSubfieldCoordinateQmlType::coordinateChanged, this,
        &TWorldMapCameraQmlType::onTopLeftCoordinateChanged);
}

TWorldMapCameraQmlType::~TWorldMapCameraQmlType()
{
    delete m_pTopLeft;
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraQmlType::getTopLeftSubfieldCoordinate()
{
    m_pTopLeft->setCoordinate(m_camera->getViewportOrigin());
    return m_pTopLeft;
}

void TWorldMapCameraQmlType::setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (pCoordinate)
        m_camera->setViewportOrigin(pCoordinate->getCoordinate());
}

float TWorldMapCameraQmlType::getScaleFactor() const
{
    return m_camera->getScaleFactor();
}

void TWorldMapCameraQmlType::setScaleFactor(float scaleFactor)
{
    m_camera->setScaleKeepingPoint(scaleFactor);
}

QPoint TWorldMapCameraQmlType::getReferencePoint() const
{
    return m_camera->getReferencePoint();
}

void TWorldMapCameraQmlType::setReferencePoint(const QPoint& point)
{
    m_camera->setReferencePoint(point);
}

TWorldMapCoordinateQmlType* TWorldMapCameraQmlType::coordinateAtPoint(QPoint Value) const
{
    // Integer division drops the position inside the field: with F pixels per field, a subfield x
    // of 3F + 5 gives field 3. The floor is taken over unchanged.
    const worldmap::TWorldMapSubfieldCoordinate subfield = m_camera->mapPixelToSubfield(Value);
    return TWorldMapCoordinateQmlType::create(
        { subfield.x / cameraTypeFieldPixels, subfield.y / cameraTypeFieldPixels, subfield.z });
}

void TWorldMapCameraQmlType::changeLayerWithIsometricProjection(int NewLayer)
{
    const int32_t layer = std::clamp(NewLayer, 0, cameraTypeLowestFloor);
    const worldmap::TWorldMapSubfieldCoordinate origin = m_camera->getViewportOrigin();
    // Going from floor 7 to floor 5 adds two fields to x and y, exactly what the smaller floor
    // number takes out of the layer pixel.
    const int32_t shift = cameraTypeFieldPixels * (origin.z - layer);
    m_camera->setViewportOrigin({ origin.x + shift, origin.y + shift, layer });
    // QML redraws its floor controls even when the floor stays the same.
    emit m_camera->cameraViewportChanged();
}

void TWorldMapCameraQmlType::moveDistanceRelativeToReferencePoint(QPoint Distance)
{
    // Mapped back as a point, Distance yields a layer pixel that still contains the top-left
    // corner; taking off the origin and its floor shift leaves the bare distance in map pixels. At
    // two view pixels per map pixel, (10, 0) becomes 5, and the map point 5 to the right of the
    // reference moves under the reference point.
    const QPoint moved = m_camera->getViewMatrix().inverted().map(Distance);
    const worldmap::TWorldMapSubfieldCoordinate origin = m_camera->getViewportOrigin();
    const worldmap::TWorldMapSubfieldCoordinate reference = m_camera->getReferenceSubfield();
    const int32_t floorShift = cameraTypeFieldPixels * origin.z;
    m_camera->alignSubfieldToPoint({ moved.x() + reference.x - origin.x - floorShift,
                                       moved.y() + reference.y - origin.y - floorShift, reference.z },
        m_camera->getReferencePoint());
}

void TWorldMapCameraQmlType::centerAtSubfieldCoordinateDelayed(TWorldMapSubfieldCoordinateQmlType* pSubfieldCoordinate)
{
    if (!pSubfieldCoordinate)
        return;
    const worldmap::TWorldMapSubfieldCoordinate subfield = pSubfieldCoordinate->getCoordinate();
    // The lambda holds its own share of the camera and a copy of the position, so the QML
    // coordinate object may be gone by then. With this as context, the call is dropped if this
    // object is destroyed first.
    QTimer::singleShot(0, this, [camera = m_camera, subfield] { camera->centerOnSubfield(subfield); });
}

void TWorldMapCameraQmlType::onTopLeftCoordinateChanged()
{
    // A refresh by getTopLeftSubfieldCoordinate() leaves both points equal; stopping here keeps a
    // mere read of the property from moving the camera.
    if (sameCameraTypeSubfield(m_pTopLeft->getCoordinate(), m_camera->getViewportOrigin()))
        return;
    m_camera->setViewportOrigin(m_pTopLeft->getCoordinate());
    emit cameraViewportChanged();
}

} // namespace quarn::qmlcomponents
