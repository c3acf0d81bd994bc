#pragma once
// One map field (x, y and floor z) as a QML value: QML compares coordinates and measures the
// distance between them; the program hands coordinates to QML through these objects.

#include "shared/TWorldMapCoordinate.h"

#include <QObject>

namespace quarn::qmlcomponents {

class TWorldMapCoordinateQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(int x READ getX WRITE setX NOTIFY coordinateChanged)
    Q_PROPERTY(int y READ getY WRITE setY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ getZ WRITE setZ NOTIFY coordinateChanged)
public:
    explicit TWorldMapCoordinateQmlType(QObject* parent = nullptr);

    // A new object without parent that the QML garbage collector owns.
    static TWorldMapCoordinateQmlType* create(const worldmap::TWorldMapCoordinate& coordinate);

    const worldmap::TWorldMapCoordinate& getCoordinate() const;
    // Emits coordinateChanged once when any value differs.
    void setCoordinate(const worldmap::TWorldMapCoordinate& coordinate);
    int getX() const;
    void setX(int x);
    int getY() const;
    void setY(int y);
    int getZ() const;
    void setZ(int z);

    // False for null.
    Q_INVOKABLE bool equals(quarn::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;
    // The straight distance in fields over x and y (the floor does not count), truncated; 0 for null.
    Q_INVOKABLE int distanceTo(quarn::qmlcomponents::TWorldMapCoordinateQmlType* pOther) const;

signals:
    void coordinateChanged();

private:
    worldmap::TWorldMapCoordinate m_coordinate;
};

} // namespace quarn::qmlcomponents
