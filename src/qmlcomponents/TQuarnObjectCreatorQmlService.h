#pragma once
// The QML singleton "QuarnObjects": makes the program's value types with arguments, which QML
// cannot construct itself (coordinates, outfit colours and presets). Every object it returns is
// new, without parent, and owned by the QML garbage collector.

#include "qmlcomponents/TOutfitColorQmlType.h"
#include "qmlcomponents/TOutfitPresetQmlType.h"
#include "qmlcomponents/TWorldMapCoordinateQmlType.h"
#include "qmlcomponents/TWorldMapSubfieldCoordinateQmlType.h"

#include <QObject>

namespace quarn::qmlcomponents {

class TQuarnObjectCreatorQmlService : public QObject {
    Q_OBJECT
public:
    explicit TQuarnObjectCreatorQmlService(QObject* parent = nullptr);

    // Arguments left out in QML are 0; values are taken without range checks.
    Q_INVOKABLE quarn::qmlcomponents::TWorldMapSubfieldCoordinateQmlType* worldMapSubfieldCoordinate(
        int x = 0, int y = 0, int z = 0) const;
    Q_INVOKABLE quarn::qmlcomponents::TWorldMapCoordinateQmlType* worldMapCoordinate(
        int x = 0, int y = 0, int z = 0) const;
    // Each index keeps its low 8 bits and is clamped to the table.
    Q_INVOKABLE quarn::qmlcomponents::TOutfitColorQmlType* createOutfitColor(
        int HeadIndex = 0, int TorsoIndex = 0, int LegsIndex = 0, int DetailIndex = 0) const;
    Q_INVOKABLE quarn::qmlcomponents::TOutfitPresetQmlType* outfitPreset() const;
};

} // namespace quarn::qmlcomponents
