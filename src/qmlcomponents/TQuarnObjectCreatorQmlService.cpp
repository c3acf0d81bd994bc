/*
 * Builds value objects for QML from plain numbers. The coordinates come from the create functions
 * of their own types, while outfit colours and presets are constructed here and pass through
 * ownedByJavaScript before they are returned.
 */
#include "qmlcomponents/TQuarnObjectCreatorQmlService.h"

#include "qmlcomponents/TOutfitColorQmlType.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"

#include <QQmlEngine>

namespace quarn::qmlcomponents {

namespace {
// Marks the object for the garbage collector and hands the same pointer back, so it can wrap a
// return value. The explicit setting means ownership does not depend on how the object reaches
// QML.
template <class T> T* ownedByJavaScript(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}
} // namespace

TQuarnObjectCreatorQmlService::TQuarnObjectCreatorQmlService(QObject* parent)
    : QObject(parent)
{
}

TWorldMapSubfieldCoordinateQmlType* TQuarnObjectCreatorQmlService::worldMapSubfieldCoordinate(
    int x, int y, int z) const
{
    return TWorldMapSubfieldCoordinateQmlType::create({ x, y, z });
}

TWorldMapCoordinateQmlType* TQuarnObjectCreatorQmlService::worldMapCoordinate(int x, int y, int z) const
{
    return TWorldMapCoordinateQmlType::create({ x, y, z });
}

TOutfitColorQmlType* TQuarnObjectCreatorQmlService::createOutfitColor(
    int HeadIndex, int TorsoIndex, int LegsIndex, int DetailIndex) const
{
    // Nothing is connected to a new object yet, so the signals of the writes reach nobody.
    auto* color = new TOutfitColorQmlType();
    // Uses the setters so that the arguments are limited as in any other write: 200 is stored as
    // 133. An argument of 0 changes nothing, since a new object starts with zeros.
    color->setHeadColorIndex(HeadIndex);
    color->setTorsoColorIndex(TorsoIndex);
    color->setLegsColorIndex(LegsIndex);
    color->setDetailColorIndex(DetailIndex);
    return ownedByJavaScript(color);
}

TOutfitPresetQmlType* TQuarnObjectCreatorQmlService::outfitPreset() const
{
    // The preset's two colour sets are its children and are deleted together with it.
    return ownedByJavaScript(new TOutfitPresetQmlType());
}

} // namespace quarn::qmlcomponents
