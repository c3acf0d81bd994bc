#pragma once
// One astral source of the chosen imbuement as the imbuing dialog shows it: its picture, the
// count the player owns against the count the imbuement needs.

#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::appearances {
class TAppearanceInstance;
} // namespace quarn::appearances

namespace quarn::imbuing {

class TQmlAstralSource : public QObject {
    Q_OBJECT
    using ELiquidType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(unsigned int objectID READ objectID CONSTANT)
    Q_PROPERTY(unsigned int objectCount READ objectCount CONSTANT)
    Q_PROPERTY(
        quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType CONSTANT)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection CONSTANT)
    Q_PROPERTY(QString resourceString READ resourceString CONSTANT)
    Q_PROPERTY(bool hasEnoughToImbue READ hasEnoughToImbue CONSTANT)

public:
    // An empty source: no name, no picture, nothing needed.
    TQmlAstralSource() = default;
    TQmlAstralSource(const QString& name, std::shared_ptr<appearances::TAppearanceInstance> object,
        uint32_t requiredCount, uint32_t ownedCount);

    QString name() const { return m_name; }
    unsigned int objectID() const;
    unsigned int objectCount() const;
    ELiquidType liquidType() const;
    EHookDirection hookDirection() const;
    // "owned/required" with the owned count shortened; empty for a source nothing needs.
    QString resourceString() const;
    bool hasEnoughToImbue() const { return m_ownedCount >= m_requiredCount; }

private:
    QString m_name;
    std::shared_ptr<appearances::TAppearanceInstance> m_object;
    uint32_t m_requiredCount = 0;
    uint32_t m_ownedCount = 0;
};

} // namespace quarn::imbuing
