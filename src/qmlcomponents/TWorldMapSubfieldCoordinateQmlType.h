#pragma once
// A point on the map in pixels (32 to a field) with its floor, as a QML value: where QML
// centres or moves a map view.

#include "shared/TWorldMapSubfieldCoordinate.h"

#include <QObject>

namespace quarn::qmlcomponents {

class TWorldMapSubfieldCoordinateQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(int subfieldX READ getSubfieldX WRITE setSubfieldX NOTIFY coordinateChanged)
    Q_PROPERTY(int subfieldY READ getSubfieldY WRITE setSubfieldY NOTIFY coordinateChanged)
    Q_PROPERTY(int z READ getZ WRITE setZ NOTIFY coordinateChanged)
public:
    explicit TWorldMapSubfieldCoordinateQmlType(QObject* parent = nullptr);

    // A new object without parent that the QML garbage collector owns.
    static TWorldMapSubfieldCoordinateQmlType* create(const worldmap::TWorldMapSubfieldCoordinate& coordinate);

    const worldmap::TWorldMapSubfieldCoordinate& getCoordinate() const;
    // Emits coordinateChanged once when any value differs.
    void setCoordinate(const worldmap::TWorldMapSubfieldCoordinate& coordinate);
    int getSubfieldX() const;
    void setSubfieldX(int subfieldX);
    int getSubfieldY() const;
    void setSubfieldY(int subfieldY);
    int getZ() const;
    void setZ(int z);

    // False for null.
    Q_INVOKABLE bool equals(quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* pOther) const;

signals:
    void coordinateChanged();

private:
    worldmap::TWorldMapSubfieldCoordinate m_coordinate;
};

} // namespace quarn::qmlcomponents
