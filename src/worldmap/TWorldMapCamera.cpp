#include "worldmap/TWorldMapCamera.h"

#include <cmath>

namespace quarn::worldmap {

namespace {

constexpr int32_t cameraFieldPixels = TWorldMapSubfieldCoordinate::pixelsPerField;

bool sameCameraSubfield(const TWorldMapSubfieldCoordinate& a, const TWorldMapSubfieldCoordinate& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

void TWorldMapCamera::setViewportOrigin(const TWorldMapSubfieldCoordinate& origin)
{
    if (sameCameraSubfield(origin, m_origin))
        return;
    m_origin = origin;
    updateViewportMatrices();
}

void TWorldMapCamera::updateViewportMatrices()
{
    QMatrix4x4 translation;
    translation.translate(static_cast<float>(-m_origin.x - cameraFieldPixels * m_origin.z),
        static_cast<float>(-m_origin.y - cameraFieldPixels * m_origin.z));
    QMatrix4x4 view;
    // An exact 1.0 keeps the matrix a pure translation, which Qt maps without rounding errors.
    if (m_scaleFactor != 1.0F)
        view.scale(m_scaleFactor, m_scaleFactor);
    view *= translation;
    // One floor up and a field to the lower right give the same matrices; the floor shown still changed.
    if (view == m_viewMatrix && translation == m_unscaledViewMatrix && m_origin.z == m_publishedFloor)
        return;
    m_viewMatrix = view;
    m_unscaledViewMatrix = translation;
    m_publishedFloor = m_origin.z;
    emit cameraViewportChanged();
}

TWorldMapSubfieldCoordinate TWorldMapCamera::mapPixelToSubfield(const QPoint& point) const
{
    const QPoint world = m_viewMatrix.inverted().map(point);
    return { world.x() - cameraFieldPixels * m_origin.z, world.y() - cameraFieldPixels * m_origin.z, m_origin.z };
}

void TWorldMapCamera::alignSubfieldToPoint(const TWorldMapSubfieldCoordinate& subfield, const QPoint& point)
{
    const QPoint world = m_viewMatrix.inverted().map(point);
    const TWorldMapSubfieldCoordinate origin(subfield.x + m_origin.x + cameraFieldPixels * m_origin.z - world.x(),
        subfield.y + m_origin.y + cameraFieldPixels * m_origin.z - world.y(), subfield.z);
    if (sameCameraSubfield(origin, m_origin))
        return;
    m_origin = origin;
    updateViewportMatrices();
}

void TWorldMapCamera::setScaleKeepingPoint(float scaleFactor)
{
    if (scaleFactor == m_scaleFactor)
        return;
    const TWorldMapSubfieldCoordinate kept = mapPixelToSubfield(m_referencePoint);
    m_scaleFactor = scaleFactor;
    updateViewportMatrices();
    alignSubfieldToPoint(kept, m_referencePoint);
}

void TWorldMapCamera::centerOnSubfield(const TWorldMapSubfieldCoordinate& subfield)
{
    alignSubfieldToPoint(subfield,
        QPoint(
            static_cast<int>(std::round(m_size.width() * 0.5)), static_cast<int>(std::round(m_size.height() * 0.5))));
}

TWorldMapCuboid TWorldMapCamera::mapPixelRectToWorld() const
{
    const QPoint world = m_viewMatrix.inverted().map(QPoint(m_size.width(), m_size.height()));
    const int32_t left = m_origin.x / cameraFieldPixels;
    const int32_t top = m_origin.y / cameraFieldPixels;
    const int32_t right = (world.x() - cameraFieldPixels * m_origin.z) / cameraFieldPixels;
    const int32_t bottom = (world.y() - cameraFieldPixels * m_origin.z) / cameraFieldPixels;
    return { TWorldMapCoordinate(left, top, m_origin.z), TWorldMapExtent(right - left, bottom - top, 1) };
}

TWorldMapCuboid TWorldMapCamera::mapPixelRectToGroundFloor() const
{
    constexpr int32_t groundFloor = 7;
    const TWorldMapCuboid volume = mapPixelRectToWorld();
    const TWorldMapCoordinate& corner = volume.highestTopLeftCoordinate;
    return { TWorldMapCoordinate(corner.x + corner.z - groundFloor, corner.y + corner.z - groundFloor, groundFloor),
        TWorldMapExtent(volume.extent.x, volume.extent.y, 1) };
}

QRect TWorldMapCamera::mapWorldRectToPixels(const TWorldMapCuboid& volume) const
{
    // Both corners are projected from the box's highest floor: the far corner's own z lies
    // below the box and would widen the rectangle by one field per floor of the box.
    const int32_t floor = volume.highestTopLeftCoordinate.z;
    const auto project = [this, floor](int32_t x, int32_t y) {
        return m_viewMatrix.map(QPoint((x + floor) * cameraFieldPixels, (y + floor) * cameraFieldPixels));
    };
    const QPoint topLeft = project(volume.highestTopLeftCoordinate.x, volume.highestTopLeftCoordinate.y);
    const QPoint bottomRight = project(volume.lowestBottomRightCoordinate.x, volume.lowestBottomRightCoordinate.y);
    return { topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()) };
}

void TWorldMapCamera::setSize(const QSize& size)
{
    m_size = size;
    if (m_geometryInitialized)
        return;
    m_geometryInitialized = true;
    emit geometryIntialized();
}

void TWorldMapCamera::setReferencePoint(const QPoint& point)
{
    m_referencePoint = point;
    m_referenceSubfield = mapPixelToSubfield(point);
}

} // namespace quarn::worldmap
