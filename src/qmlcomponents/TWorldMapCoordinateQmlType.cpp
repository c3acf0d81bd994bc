/*
 * Wraps one map coordinate so that QML can read, change and compare it. Each property setter joins
 * its new value to the two kept ones and passes the whole to setCoordinate, which stores it and
 * emits coordinateChanged. The three properties share that signal, so a change of x also makes
 * bindings on y and z evaluate again.
 */
#include "qmlcomponents/TWorldMapCoordinateQmlType.h"

#include <QQmlEngine>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quarn::qmlcomponents {

TWorldMapCoordinateQmlType::TWorldMapCoordinateQmlType(QObject* parent)
    : QObject(parent)
{
}

TWorldMapCoordinateQmlType* TWorldMapCoordinateQmlType::create(const worldmap::TWorldMapCoordinate& coordinate)
{
    auto* object = new TWorldMapCoordinateQmlType();
    // Written directly and not through setCoordinate: nothing can be connected to the new object
    // yet.
    object->m_coordinate = coordinate;
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}

const worldmap::TWorldMapCoordinate& TWorldMapCoordinateQmlType::getCoordinate() const
{
    return m_coordinate;
}

void TWorldMapCoordinateQmlType::setCoordinate(const worldmap::TWorldMapCoordinate& coordinate)
{
    // Stopping on an equal value keeps two QML bindings that write to each other from running in a
    // loop.
    if (coordinate == m_coordinate)
        return;
    m_coordinate = coordinate;
    emit coordinateChanged();
}

int TWorldMapCoordinateQmlType::getX() const
{
    return m_coordinate.x;
}

void TWorldMapCoordinateQmlType::setX(int x)
{
    setCoordinate({ x, m_coordinate.y, m_coordinate.z });
}

int TWorldMapCoordinateQmlType::getY() const
{
    return m_coordinate.y;
}

void TWorldMapCoordinateQmlType::setY(int y)
{
    setCoordinate({ m_coordinate.x, y, m_coordinate.z });
}

int TWorldMapCoordinateQmlType::getZ() const
{
    return m_coordinate.z;
}

void TWorldMapCoordinateQmlType::setZ(int z)
{
    setCoordinate({ m_coordinate.x, m_coordinate.y, z });
}

bool TWorldMapCoordinateQmlType::equals(TWorldMapCoordinateQmlType* pOther) const
{
    return pOther && pOther->m_coordinate == m_coordinate;
}

int TWorldMapCoordinateQmlType::distanceTo(TWorldMapCoordinateQmlType* pOther) const
{
    if (!pOther)
        return 0;
    // Widened before the subtraction, since the difference of two ints can overflow. Differences
    // of 3 and 4 give 5; 1 and 1 give 1.41, returned as 1.
    const double dx = static_cast<double>(pOther->m_coordinate.x) - m_coordinate.x;
    const double dy = static_cast<double>(pOther->m_coordinate.y) - m_coordinate.y;
    // Fields at opposite ends of the 32-bit range lie further apart than an int counts.
    return static_cast<int>(std::min(std::sqrt(dx * dx + dy * dy), static_cast<double>(INT_MAX)));
}

} // namespace quarn::qmlcomponents
