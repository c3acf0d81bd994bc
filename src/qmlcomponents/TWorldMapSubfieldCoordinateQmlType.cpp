/*
 * Wraps one map point, finer than a field, so that QML can read, change and compare it. The
 * property setters all go through setCoordinate, which stores a differing point and emits the one
 * signal the three properties share.
 */
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"

#include <QQmlEngine>

namespace quarn::qmlcomponents {

namespace {
// The floor counts too: the same x and y on two floors are different points. Both equals and
// setCoordinate rely on this, so storing a point that QML would call equal emits nothing.
bool sameSubfield(const worldmap::TWorldMapSubfieldCoordinate& a, const worldmap::TWorldMapSubfieldCoordinate& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

TWorldMapSubfieldCoordinateQmlType::TWorldMapSubfieldCoordinateQmlType(QObject* parent)
    : QObject(parent)
{
}

TWorldMapSubfieldCoordinateQmlType* TWorldMapSubfieldCoordinateQmlType::create(
    const worldmap::TWorldMapSubfieldCoordinate& coordinate)
{
    auto* object = new TWorldMapSubfieldCoordinateQmlType();
    object->m_coordinate = coordinate;
    // Without this call, an object made here and returned by a property read would stay with C++,
    // where nothing deletes it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}

const worldmap::TWorldMapSubfieldCoordinate& TWorldMapSubfieldCoordinateQmlType::getCoordinate() const
{
    return m_coordinate;
}

void TWorldMapSubfieldCoordinateQmlType::setCoordinate(const worldmap::TWorldMapSubfieldCoordinate& coordinate)
{
    if (sameSubfield(coordinate, m_coordinate))
        return;
    m_coordinate = coordinate;
    emit coordinateChanged();
}

int TWorldMapSubfieldCoordinateQmlType::getSubfieldX() const
{
    return m_coordinate.x;
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldX(int subfieldX)
{
    // One property write is one change: going from (32, 32) to (64, 64) by x and then y passes
    // through (64, 32) and emits twice. setCoordinate does it in one step.
    setCoordinate({ subfieldX, m_coordinate.y, m_coordinate.z });
}

int TWorldMapSubfieldCoordinateQmlType::getSubfieldY() const
{
    return m_coordinate.y;
}

void TWorldMapSubfieldCoordinateQmlType::setSubfieldY(int subfieldY)
{
    setCoordinate({ m_coordinate.x, subfieldY, m_coordinate.z });
}

int TWorldMapSubfieldCoordinateQmlType::getZ() const
{
    return m_coordinate.z;
}

void TWorldMapSubfieldCoordinateQmlType::setZ(int z)
{
    setCoordinate({ m_coordinate.x, m_coordinate.y, z });
}

bool TWorldMapSubfieldCoordinateQmlType::equals(TWorldMapSubfieldCoordinateQmlType* pOther) const
{
    return pOther && sameSubfield(pOther->m_coordinate, m_coordinate);
}

} // namespace quarn::qmlcomponents
