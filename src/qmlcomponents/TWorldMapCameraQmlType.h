#pragma once
// A map camera as QML steers it: the cyclopedia and house maps move, zoom and change floors
// through this object, which shares the camera with the item that draws through it.

#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"

#include <QObject>
#include <QPoint>

#include <memory>

namespace quarn::worldmap {
class TWorldMapCamera;
}

namespace quarn::qmlcomponents {

class TWorldMapCameraQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* topLeftSubfieldCoordinate READ
            getTopLeftSubfieldCoordinate WRITE setTopLeftSubfieldCoordinate NOTIFY cameraViewportChanged)
    Q_PROPERTY(float scaleFactor READ getScaleFactor WRITE setScaleFactor NOTIFY cameraViewportChanged)
    Q_PROPERTY(QPoint referencePoint READ getReferencePoint WRITE setReferencePoint NOTIFY cameraViewportChanged)
public:
    explicit TWorldMapCameraQmlType(std::shared_ptr<worldmap::TWorldMapCamera> camera, QObject* parent = nullptr);
    ~TWorldMapCameraQmlType() override;

    // The object this camera owns, refreshed with the camera's top-left point on every read.
    TWorldMapSubfieldCoordinateQmlType* getTopLeftSubfieldCoordinate();
    // Null is ignored.
    void setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinateQmlType* pCoordinate);
    float getScaleFactor() const;
    // The map point under the reference point stays there.
    void setScaleFactor(float scaleFactor);
    QPoint getReferencePoint() const;
    void setReferencePoint(const QPoint& point);

    Q_INVOKABLE quarn::qmlcomponents::TWorldMapCoordinateQmlType* coordinateAtPoint(QPoint Value) const;
    // Keeps the top-left layer pixel while the floor changes (clamped to 0..15).
    Q_INVOKABLE void changeLayerWithIsometricProjection(int NewLayer);
    Q_INVOKABLE void moveDistanceRelativeToReferencePoint(QPoint Distance);
    // Centres on the next turn of the event loop, when the item's size is known; null is ignored.
    Q_INVOKABLE void centerAtSubfieldCoordinateDelayed(
        quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pSubfieldCoordinate);

signals:
    void cameraViewportChanged();

public slots:
    void onTopLeftCoordinateChanged();

private:
    std::shared_ptr<worldmap::TWorldMapCamera> m_camera;
    TWorldMapSubfieldCoordinateQmlType* m_pTopLeft;
};

} // namespace quarn::qmlcomponents
