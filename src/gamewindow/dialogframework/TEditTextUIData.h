/*
 * Carries the values from TEditTextController to QML: the controller writes the public members
 * directly, and QML reads them as properties. The object properties are derived from
 * objectInstance at each read, so setting that one pointer changes them together.
 */
#pragma once
// What the edit-text dialog shows: replaced as a whole before each showing.

#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::appearances {
class TObjectAppearanceInstance;
}

namespace quarn::gamewindow {

// CONSTANT properties have no notify signal, so a binding does not learn of a later change. Fill
// the members before creating the item that reads them.
class TEditTextUIData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString dialogCaption MEMBER dialogCaption CONSTANT)
    Q_PROPERTY(QString editDescription MEMBER editDescription CONSTANT)
    Q_PROPERTY(QString editText MEMBER editText CONSTANT)
    Q_PROPERTY(bool textIsEditable MEMBER textIsEditable CONSTANT)
    Q_PROPERTY(int maximumEditTextLength MEMBER maximumEditTextLength CONSTANT)
    Q_PROPERTY(bool hasDisplaySprite READ hasDisplaySprite CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(uint objectCount READ objectCount CONSTANT)
    Q_PROPERTY(
        quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT)
    Q_PROPERTY(bool showPhishingWarning MEMBER showPhishingWarning CONSTANT)
    Q_PROPERTY(bool showRecentlyTradedWarning MEMBER showRecentlyTradedWarning CONSTANT)
    Q_PROPERTY(bool showReportButton MEMBER showReportButton CONSTANT)

public:
    using QObject::QObject;

    bool hasDisplaySprite() const { return objectID() != 0; }
    uint objectID() const;
    uint objectCount() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;

    QString dialogCaption;
    QString editDescription;
    QString editText;
    bool textIsEditable = false;
    int maximumEditTextLength = 0;
    bool showPhishingWarning = false;
    bool showRecentlyTradedWarning = false;
    bool showReportButton = false;
    // Shared, so the object stays alive while the dialog shows it. Null for lists, guild messages
    // and read-only texts, and again after submitting or aborting.
    std::shared_ptr<appearances::TObjectAppearanceInstance> objectInstance;
};

} // namespace quarn::gamewindow
