#include "worldmap/TWorldMapCameraViewport.h"

#include <algorithm>
#include <cmath>

namespace quarn::worldmap {

namespace {

constexpr int32_t viewportFieldPixels = TWorldMapSubfieldCoordinate::pixelsPerField;
constexpr int32_t viewportLowestFloor = 15;

bool sameViewportSubfield(const TWorldMapSubfieldCoordinate& a, const TWorldMapSubfieldCoordinate& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

void TWorldMapCameraViewport::updateTransformationMatrix()
{
    QMatrix4x4 matrix;
    if (m_scaleFactor != 1.0F)
        matrix.scale(m_scaleFactor, m_scaleFactor);
    const float projectedX = static_cast<float>(m_center.x + m_center.z * viewportFieldPixels);
    const float projectedY = static_cast<float>(m_center.y + m_center.z * viewportFieldPixels);
    matrix.translate(static_cast<float>(m_size.width()) / (2.0F * m_scaleFactor) - projectedX,
        static_cast<float>(m_size.height()) / (2.0F * m_scaleFactor) - projectedY);
    m_transformationMatrix = matrix;
}

void TWorldMapCameraViewport::setCenterSubfieldCoordinate(const TWorldMapSubfieldCoordinate& center)
{
    const TWorldMapSubfieldCoordinate clamped(center.x, center.y, std::clamp(center.z, m_topLayer, m_bottomLayer));
    if (sameViewportSubfield(clamped, m_center))
        return;
    m_center = clamped;
    updateTransformationMatrix();
    emit viewportChanged();
}

void TWorldMapCameraViewport::setLayerRange(int32_t top, int32_t bottom)
{
    m_topLayer = std::clamp(top, 0, viewportLowestFloor);
    m_bottomLayer = std::max(std::clamp(bottom, 0, viewportLowestFloor), m_topLayer);
    setCenterSubfieldCoordinate(m_center);
    emit viewportChanged();
}

void TWorldMapCameraViewport::zoomAtPoint(float scaleFactor, const QPoint& point)
{
    const int32_t floorShift = viewportFieldPixels * m_center.z;
    const QPointF kept = m_transformationMatrix.inverted().map(QPointF(point)) - QPointF(floorShift, floorShift);
    if (scaleFactor != m_scaleFactor) {
        m_scaleFactor = scaleFactor;
        updateTransformationMatrix();
        emit viewportChanged();
    }
    const QPointF moved = m_transformationMatrix.map(kept + QPointF(floorShift, floorShift));
    const auto shift
        = [scaleFactor](double to, int from) { return static_cast<int32_t>(std::round((to - from) / scaleFactor)); };
    setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinate(
        m_center.x + shift(moved.x(), point.x()), m_center.y + shift(moved.y(), point.y()), m_center.z));
}

QPoint TWorldMapCameraViewport::visibleWorldPixel(const QPoint& itemPixel) const
{
    const QPoint world = m_transformationMatrix.inverted().map(itemPixel);
    return world - QPoint(viewportFieldPixels * m_topLayer, viewportFieldPixels * m_topLayer);
}

TWorldMapExtent TWorldMapCameraViewport::getVisibleExtent() const
{
    const QPoint topLeft = visibleWorldPixel(QPoint(0, 0));
    const QPoint bottomRight = visibleWorldPixel(QPoint(m_size.width(), m_size.height()));
    const auto farEdge
        = [](int32_t pixel) { return pixel / viewportFieldPixels + (pixel % viewportFieldPixels != 0 ? 1 : 0); };
    const int32_t left = topLeft.x() / viewportFieldPixels - m_additionalColumnsLeft;
    const int32_t top = topLeft.y() / viewportFieldPixels - m_additionalRowsTop;
    const int32_t right = farEdge(bottomRight.x()) + m_additionalColumnsRight;
    const int32_t bottom = farEdge(bottomRight.y()) + m_additionalRowsBottom;
    return { right - left, bottom - top, m_bottomLayer - m_topLayer + 1 };
}

TWorldMapCuboid TWorldMapCameraViewport::getVisibleVolume() const
{
    if (m_size.width() < 0 || m_size.height() < 0)
        return {};
    const QPoint topLeft = visibleWorldPixel(QPoint(0, 0));
    const TWorldMapCuboid volume(TWorldMapCoordinate(topLeft.x() / viewportFieldPixels - m_additionalColumnsLeft,
                                     topLeft.y() / viewportFieldPixels - m_additionalRowsTop, m_topLayer),
        getVisibleExtent());
    return volume.isWorldMapVolumeValid() ? volume : TWorldMapCuboid();
}

void TWorldMapCameraViewport::setSize(const QSize& size)
{
    if (size == m_size)
        return;
    m_size = size;
    updateTransformationMatrix();
    emit viewportChanged();
}

void TWorldMapCameraViewport::setScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_scaleFactor)
        return;
    m_scaleFactor = scaleFactor;
    updateTransformationMatrix();
    emit viewportChanged();
}

void TWorldMapCameraViewport::setAdditionalColumnsAndRows(
    int32_t columnsLeft, int32_t columnsRight, int32_t rowsTop, int32_t rowsBottom)
{
    m_additionalColumnsLeft = columnsLeft;
    m_additionalColumnsRight = columnsRight;
    m_additionalRowsTop = rowsTop;
    m_additionalRowsBottom = rowsBottom;
    emit viewportChanged();
}

} // namespace quarn::worldmap
