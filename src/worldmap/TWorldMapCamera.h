#pragma once
// Looks at the map from a top-left origin with a scale: converts between map pixels and the
// pixels of the item that shows the map (game window, minimap, cyclopedia map).

#include "shared/TWorldMapCuboid.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quarn::worldmap {

class TWorldMapCamera : public QObject {
    Q_OBJECT

public:
    void setViewportOrigin(const TWorldMapSubfieldCoordinate& origin);
    TWorldMapSubfieldCoordinate getViewportOrigin() const { return m_origin; }
    // Recomputes both matrices from the origin and the scale; emits cameraViewportChanged
    // only when one of them or the origin's floor changed.
    void updateViewportMatrices();
    TWorldMapSubfieldCoordinate mapPixelToSubfield(const QPoint& point) const;
    // Moves the origin so that the map pixel `subfield` comes to lie under the item pixel `point`.
    void alignSubfieldToPoint(const TWorldMapSubfieldCoordinate& subfield, const QPoint& point);
    // Zooms so that the map point under the reference point stays where it is.
    void setScaleKeepingPoint(float scaleFactor);
    void centerOnSubfield(const TWorldMapSubfieldCoordinate& subfield);
    // The fields of the origin's floor that the item shows.
    TWorldMapCuboid mapPixelRectToWorld() const;
    // The same fields projected onto the ground floor.
    TWorldMapCuboid mapPixelRectToGroundFloor() const;
    QRect mapWorldRectToPixels(const TWorldMapCuboid& volume) const;

    const QMatrix4x4& getViewMatrix() const { return m_viewMatrix; }
    const QMatrix4x4& getUnscaledViewMatrix() const { return m_unscaledViewMatrix; }
    float getScaleFactor() const { return m_scaleFactor; }
    QSize getSize() const { return m_size; }
    // The item's size; the first call also marks the geometry as known.
    void setSize(const QSize& size);
    bool isGeometryInitialized() const { return m_geometryInitialized; }
    QPoint getReferencePoint() const { return m_referencePoint; }
    // Remembers the point and the map pixel that lies under it now.
    void setReferencePoint(const QPoint& point);
    TWorldMapSubfieldCoordinate getReferenceSubfield() const { return m_referenceSubfield; }

signals:
    void cameraViewportChanged();
    void geometryIntialized();

private:
    QMatrix4x4 m_viewMatrix;
    QMatrix4x4 m_unscaledViewMatrix;
    TWorldMapSubfieldCoordinate m_origin { 0, 0, 0 };
    int32_t m_publishedFloor = 0;
    QPoint m_referencePoint { 0, 0 };
    TWorldMapSubfieldCoordinate m_referenceSubfield { 0, 0, 0 };
    float m_scaleFactor = 1.0F;
    QSize m_size { -1, -1 };
    bool m_geometryInitialized = false;
};

} // namespace quarn::worldmap
