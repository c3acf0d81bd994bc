#pragma once
// Looks at the map around a centre with a scale and a range of floors: the view of a dialog's
// map (such as a house's surroundings) that is not tied to the player.

#include "shared/TWorldMapCuboid.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QSize>

namespace quarn::worldmap {

class TWorldMapCameraViewport : public QObject {
    Q_OBJECT

public:
    // Map pixels to item pixels, with the centre in the middle of the item.
    void updateTransformationMatrix();
    // The floor is clamped into the layer range.
    void setCenterSubfieldCoordinate(const TWorldMapSubfieldCoordinate& center);
    void setLayerRange(int32_t top, int32_t bottom);
    // Zooms so that the map point under `point` stays there.
    void zoomAtPoint(float scaleFactor, const QPoint& point);
    TWorldMapExtent getVisibleExtent() const;
    // The all-zero volume while nothing sensible is visible (for example before the size is known).
    TWorldMapCuboid getVisibleVolume() const;

    float getScaleFactor() const { return m_scaleFactor; }
    // A new scale rebuilds the matrix around the same centre.
    void setScaleFactor(float scaleFactor);
    QSize getSize() const { return m_size; }
    void setSize(const QSize& size);
    const QMatrix4x4& getTransformationMatrix() const { return m_transformationMatrix; }
    TWorldMapSubfieldCoordinate getCenter() const { return m_center; }
    int32_t getTopLayer() const { return m_topLayer; }
    int32_t getBottomLayer() const { return m_bottomLayer; }
    // Fields beyond the item's edges that count as visible; the matrix stays as it is.
    void setAdditionalColumnsAndRows(int32_t columnsLeft, int32_t columnsRight, int32_t rowsTop, int32_t rowsBottom);

signals:
    void viewportChanged();

private:
    QPoint visibleWorldPixel(const QPoint& itemPixel) const;

    float m_scaleFactor = 1.0F;
    QSize m_size { -1, -1 };
    QMatrix4x4 m_transformationMatrix;
    TWorldMapSubfieldCoordinate m_center { 0, 0, 0 };
    int32_t m_topLayer = 0;
    int32_t m_bottomLayer = 15;
    int32_t m_additionalColumnsLeft = 0;
    int32_t m_additionalColumnsRight = 0;
    int32_t m_additionalRowsTop = 0;
    int32_t m_additionalRowsBottom = 0;
};

} // namespace quarn::worldmap
