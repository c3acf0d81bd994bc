/*
 * Gives QML a viewport held by value and converts between view pixels and map positions. One
 * matrix leads from layer pixels to the view, a layer pixel being a point's x and y plus one
 * field's pixels per floor number. From pixel to map, the matrix is inverted and the centre
 * floor's shift taken off; from map to pixel, the point's own floor shift is added and the matrix
 * applied. Setters go to the viewport, whose change signal is repeated so that QML bindings read
 * again.
 */
#include "qmlcomponents/TWorldMapCameraViewportQmlType.h"

namespace quarn::qmlcomponents {

namespace {
constexpr int32_t viewportTypeFieldPixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
} // namespace

TWorldMapCameraViewportQmlType::TWorldMapCameraViewportQmlType(QObject* parent)
    : QObject(parent)
{
    connect(&m_viewport, &worldmap::TWorldMapCameraViewport::viewportChanged, this,
        &TWorldMapCameraViewportQmlType::onViewportChanged);
}

void TWorldMapCameraViewportQmlType::onViewportChanged()
{
    emit viewportChanged();
}

float TWorldMapCameraViewportQmlType::getScaleFactor() const
{
    return m_viewport.getScaleFactor();
}

void TWorldMapCameraViewportQmlType::setScaleFactor(float scaleFactor)
{
    m_viewport.setScaleFactor(scaleFactor);
}

QSize TWorldMapCameraViewportQmlType::getSize() const
{
    return m_viewport.getSize();
}

void TWorldMapCameraViewportQmlType::setSize(const QSize& size)
{
    // The matrix follows the size: a view resized without it would convert pixels around the old centre.
    m_viewport.setSize(size.width() < 1 || size.height() < 1 ? QSize(0, 0) : size);
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinateQmlType::create(m_viewport.getCenter());
}

void TWorldMapCameraViewportQmlType::setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate)
{
    if (pCoordinate)
        m_viewport.setCenterSubfieldCoordinate(pCoordinate->getCoordinate());
}

// A pixel alone does not tell the floor, so the centre's floor is assumed. With F pixels per field
// and the centre on floor 7, layer pixel 10F + 3 gives subfield 3F + 3.
worldmap::TWorldMapSubfieldCoordinate TWorldMapCameraViewportQmlType::centerLayerSubfieldAt(const QPoint& point) const
{
    const QPoint layerPixel = m_viewport.getTransformationMatrix().inverted().map(point);
    const int32_t centerLayer = m_viewport.getCenter().z;
    const int32_t floorShift = viewportTypeFieldPixels * centerLayer;
    return { layerPixel.x() - floorShift, layerPixel.y() - floorShift, centerLayer };
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterLayerTopLeftSubfieldCoordinate() const
{
    return TWorldMapSubfieldCoordinateQmlType::create(centerLayerSubfieldAt(QPoint(0, 0)));
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::getCenterLayerBottomRightSubfieldCoordinate() const
{
    const QSize size = m_viewport.getSize();
    // The far corner is the edge just past the last pixel: a view of 100 by 50 asks for (100, 50),
    // not (99, 49). With size (0, 0) it coincides with the top-left corner.
    return TWorldMapSubfieldCoordinateQmlType::create(centerLayerSubfieldAt(QPoint(size.width(), size.height())));
}

TWorldMapCuboidQmlType* TWorldMapCameraViewportQmlType::getVolume() const
{
    return TWorldMapCuboidQmlType::create(m_viewport.getVisibleVolume());
}

int TWorldMapCameraViewportQmlType::getTopLayer() const
{
    return m_viewport.getTopLayer();
}

void TWorldMapCameraViewportQmlType::setTopLayer(int topLayer)
{
    // The viewport takes both ends together, so the other end is handed back as it stands.
    // Changing both from QML therefore passes through a range of one new and one old end.
    m_viewport.setLayerRange(topLayer, m_viewport.getBottomLayer());
}

int TWorldMapCameraViewportQmlType::getBottomLayer() const
{
    return m_viewport.getBottomLayer();
}

void TWorldMapCameraViewportQmlType::setBottomLayer(int bottomLayer)
{
    m_viewport.setLayerRange(m_viewport.getTopLayer(), bottomLayer);
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapCameraViewportQmlType::convertToWorldMapSubfieldCoordinate(
    QPoint StretchedPixelCoordinate) const
{
    return TWorldMapSubfieldCoordinateQmlType::create(centerLayerSubfieldAt(StretchedPixelCoordinate));
}

QPoint TWorldMapCameraViewportQmlType::convertCoordinateToStretchedPixelCoordinate(
    TWorldMapCoordinateQmlType* WorldMapCoordinate) const
{
    if (!WorldMapCoordinate)
        return { -1, -1 };
    // Yields the field's corner with the lowest x and y: field (3, 4, 7) becomes layer pixel (10F,
    // 11F) with F pixels per field.
    const worldmap::TWorldMapCoordinate& field = WorldMapCoordinate->getCoordinate();
    return m_viewport.getTransformationMatrix().map(
        QPoint((field.x + field.z) * viewportTypeFieldPixels, (field.y + field.z) * viewportTypeFieldPixels));
}

QPoint TWorldMapCameraViewportQmlType::convertSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* WorldMapSubfieldCoordinate) const
{
    if (!WorldMapSubfieldCoordinate)
        return { -1, -1 };
    const worldmap::TWorldMapSubfieldCoordinate& subfield = WorldMapSubfieldCoordinate->getCoordinate();
    // Uses the point's own floor, not the centre's, so only points on the centre's floor survive a
    // round trip through convertToWorldMapSubfieldCoordinate(). With the centre on floor 7, a
    // point on floor 6 comes back on floor 7 with x and y one field smaller.
    const int32_t floorShift = viewportTypeFieldPixels * subfield.z;
    return m_viewport.getTransformationMatrix().map(QPoint(subfield.x + floorShift, subfield.y + floorShift));
}

void TWorldMapCameraViewportQmlType::zoomAtPoint(float ScaleFactor, QPoint StretchedPixelCoordinate)
{
    m_viewport.zoomAtPoint(ScaleFactor, StretchedPixelCoordinate);
}

void TWorldMapCameraViewportQmlType::moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
    TWorldMapSubfieldCoordinateQmlType* WorldMapSubfieldCoordinate, QPoint PixelCoordinate)
{
    if (!WorldMapSubfieldCoordinate)
        return;
    const worldmap::TWorldMapSubfieldCoordinate& target = WorldMapSubfieldCoordinate->getCoordinate();
    const worldmap::TWorldMapSubfieldCoordinate shown = centerLayerSubfieldAt(PixelCoordinate);
    const worldmap::TWorldMapSubfieldCoordinate center = m_viewport.getCenter();
    // The centre moves by the difference between the wanted point and the one shown there now: if
    // the pixel shows x 100 and the target has x 130, the centre's x grows by 30. The shown point
    // lies on the centre's floor, so the centre ends up on the target's floor.
    m_viewport.setCenterSubfieldCoordinate({ center.x + target.x - shown.x, center.y + target.y - shown.y,
        center.z + target.z - shown.z });
}

void TWorldMapCameraViewportQmlType::translateToLayer(int NewLayer)
{
    const worldmap::TWorldMapSubfieldCoordinate center = m_viewport.getCenter();
    // Going from floor 7 to floor 8 takes one field off x and y, which cancels the extra floor
    // shift. NewLayer is passed on as given, without clamping here.
    const int32_t shift = viewportTypeFieldPixels * (center.z - NewLayer);
    m_viewport.setCenterSubfieldCoordinate({ center.x + shift, center.y + shift, NewLayer });
}

void TWorldMapCameraViewportQmlType::setAdditionalColumnsAndRows(
    int AdditionalColumsLeft, int AdditionalColumsRight, int AdditionalRowsTop, int AdditionalRowsBottom)
{
    m_viewport.setAdditionalColumnsAndRows(
        AdditionalColumsLeft, AdditionalColumsRight, AdditionalRowsTop, AdditionalRowsBottom);
}

} // namespace quarn::qmlcomponents
