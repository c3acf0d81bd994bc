#pragma once
// A map view of its own around a centre, as QML creates it (the house dialog's map): QML sets its
// size, scale, centre and floors and converts between the view's pixels and map positions.

#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/TWorldMapCuboidQmlType.h"
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"
#include "worldmap/TWorldMapCameraViewport.h"

#include <QObject>
#include <QPoint>
#include <QSize>

namespace quarn::qmlcomponents {

class TWorldMapCameraViewportQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY viewportChanged)
    Q_PROPERTY(QSize size READ getSize WRITE setSize NOTIFY viewportChanged)
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerSubfieldCoordinate READ
            getCenterSubfieldCoordinate WRITE setCenterSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerTopLeftSubfieldCoordinate READ
            getCenterLayerTopLeftSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* centerLayerBottomRightSubfieldCoordinate READ
            getCenterLayerBottomRightSubfieldCoordinate NOTIFY viewportChanged)
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapCuboidQmlType* volume READ getVolume NOTIFY viewportChanged)
    Q_PROPERTY(int topLayer READ getTopLayer WRITE setTopLayer NOTIFY viewportChanged)
    Q_PROPERTY(int bottomLayer READ getBottomLayer WRITE setBottomLayer NOTIFY viewportChanged)
public:
    explicit TWorldMapCameraViewportQmlType(QObject* parent = nullptr);

    float getScaleFactor() const;
    void setScaleFactor(float scaleFactor);
    QSize getSize() const;
    // A width or height below 1 makes the size (0, 0); the centre stays in the middle.
    void setSize(const QSize& size);
    // Each read makes a new object that the QML garbage collector owns.
    TWorldMapSubfieldCoordinateQmlType* getCenterSubfieldCoordinate() const;
    // Null is ignored.
    void setCenterSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    TWorldMapSubfieldCoordinateQmlType* getCenterLayerTopLeftSubfieldCoordinate() const;
    TWorldMapSubfieldCoordinateQmlType* getCenterLayerBottomRightSubfieldCoordinate() const;
    TWorldMapCuboidQmlType* getVolume() const;
    int getTopLayer() const;
    void setTopLayer(int topLayer);
    int getBottomLayer() const;
    void setBottomLayer(int bottomLayer);

    // The map point of the centre's floor shown at the given pixel of the view.
    Q_INVOKABLE quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* convertToWorldMapSubfieldCoordinate(
        QPoint StretchedPixelCoordinate) const;
    // (-1, -1) for null.
    Q_INVOKABLE QPoint convertCoordinateToStretchedPixelCoordinate(
        quarn::qmlcomponents::TWorldMapCoordinateQmlType* WorldMapCoordinate) const;
    Q_INVOKABLE QPoint convertSubfieldCoordinateToStretchedPixelCoordinate(
        quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* WorldMapSubfieldCoordinate) const;
    Q_INVOKABLE void zoomAtPoint(float ScaleFactor, QPoint StretchedPixelCoordinate);
    // Moves the centre so that the given map point is shown at the given pixel; null is ignored.
    Q_INVOKABLE void moveWorldMapSubfieldCoordinateToStretchedPixelCoordinate(
        quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* WorldMapSubfieldCoordinate, QPoint PixelCoordinate);
    // Changes the centre's floor and keeps the centre's layer pixel.
    Q_INVOKABLE void translateToLayer(int NewLayer);
    Q_INVOKABLE void setAdditionalColumnsAndRows(
        int AdditionalColumsLeft, int AdditionalColumsRight, int AdditionalRowsTop, int AdditionalRowsBottom);

signals:
    void viewportChanged();

public slots:
    void onViewportChanged();

private:
    // The centre floor's map point under a pixel of the view.
    worldmap::TWorldMapSubfieldCoordinate centerLayerSubfieldAt(const QPoint& point) const;

    worldmap::TWorldMapCameraViewport m_viewport;
};

} // namespace quarn::qmlcomponents
