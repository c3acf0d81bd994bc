#pragma once
// One damage type's reduction (or increase, when negative) from the character's equipment.

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>

namespace quarn::gamewindow {

class TDamageReductionQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString damageTypeName READ damageTypeName CONSTANT)
    Q_PROPERTY(int reductionPercent READ reductionPercent CONSTANT)
    Q_PROPERTY(QString reductionPercentString READ reductionPercentString CONSTANT)
    Q_PROPERTY(QUrl iconSource READ iconSource CONSTANT)

public:
    // `damageType` is the client's damage type.
    TDamageReductionQmlData(int32_t damageType, int32_t percent, QObject* parent = nullptr);

    QString damageTypeName() const;
    int reductionPercent() const { return m_percent; }
    // "+7%" for a reduction of at least one percent, "0%" and "-5%" as they are.
    QString reductionPercentString() const;
    QUrl iconSource() const;

private:
    const int32_t m_damageType;
    const int32_t m_percent;
};

} // namespace quarn::gamewindow
