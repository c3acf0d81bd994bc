#pragma once
// A box of map fields as QML sees it: its two corners, its extent, and its fields counted
// column by column and from the highest floor down, sheared as the map is drawn.

#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "shared/TWorldMapCuboid.h"

#include <QObject>

namespace quarn::qmlcomponents {

class TWorldMapCuboidQmlType : public QObject {
    Q_OBJECT
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapCoordinateQmlType* highestTopLeftCoordinate READ
            getHighestTopLeftCoordinate CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapCoordinateQmlType* lowestBottomRightCoordinate READ
            getLowestBottomRightCoordinate CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TWorldMapCoordinateQmlType* extent READ getExtent CONSTANT)
public:
    explicit TWorldMapCuboidQmlType(QObject* parent = nullptr);

    // A new object without parent that the QML garbage collector owns.
    static TWorldMapCuboidQmlType* create(const worldmap::TWorldMapCuboid& cuboid);

    // Each read makes a new coordinate that the QML garbage collector owns.
    TWorldMapCoordinateQmlType* getHighestTopLeftCoordinate() const;
    TWorldMapCoordinateQmlType* getLowestBottomRightCoordinate() const;
    TWorldMapCoordinateQmlType* getExtent() const;

    // Null for a volume without fields.
    Q_INVOKABLE quarn::qmlcomponents::TWorldMapCoordinateQmlType*
    calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(int index) const;

private:
    worldmap::TWorldMapCuboid m_cuboid;
};

} // namespace quarn::qmlcomponents
