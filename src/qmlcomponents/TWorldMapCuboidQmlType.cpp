/*
 * Shows a box of map fields to QML as values that stay fixed after create. Corners and extent
 * leave as fresh coordinate objects, so a write to one of them in QML does not change the box. The
 * field lookup is passed on to the cuboid, and its out_of_range exception becomes null.
 */
#include "qmlcomponents/TWorldMapCuboidQmlType.h"

#include "qmlcomponents/TWorldMapCoordinateQmlType.h"

#include <QQmlEngine>

#include <stdexcept>

namespace quarn::qmlcomponents {

TWorldMapCuboidQmlType::TWorldMapCuboidQmlType(QObject* parent)
    : QObject(parent)
{
}

TWorldMapCuboidQmlType* TWorldMapCuboidQmlType::create(const worldmap::TWorldMapCuboid& cuboid)
{
    auto* object = new TWorldMapCuboidQmlType();
    object->m_cuboid = cuboid;
    // The engine does not take over an object returned by a property read by itself; without this
    // call such objects would never be freed.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}

// Two reads give two objects, which differ under == in QML; equals compares their values.
TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getHighestTopLeftCoordinate() const
{
    return TWorldMapCoordinateQmlType::create(m_cuboid.highestTopLeftCoordinate);
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getLowestBottomRightCoordinate() const
{
    return TWorldMapCoordinateQmlType::create(m_cuboid.lowestBottomRightCoordinate);
}

TWorldMapCoordinateQmlType* TWorldMapCuboidQmlType::getExtent() const
{
    const auto& extent = m_cuboid.extent;
    return TWorldMapCoordinateQmlType::create({ extent.x, extent.y, extent.z });
}

TWorldMapCoordinateQmlType*
TWorldMapCuboidQmlType::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
    int index) const
{
    try {
        // A negative index reaches the cuboid as a large unsigned number, -1 as 4294967295.
        return TWorldMapCoordinateQmlType::create(
            m_cuboid.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
                static_cast<uint32_t>(index)));
    } catch (const std::out_of_range&) {
        // An exception must not reach the QML engine; an empty volume has no field to give.
        return nullptr;
    }
}

} // namespace quarn::qmlcomponents
