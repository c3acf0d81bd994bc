#pragma once
// One object of a pick-items reward in its dialog: its name, weight and the amount the player picks of it.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::dailyreward {

class TQmlObjectToPick : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString singleWeight READ singleWeight CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(QString totalWeight READ totalWeight NOTIFY amountChanged)
    Q_PROPERTY(uint amount READ amount NOTIFY amountChanged)

public:
    // `singleWeight` in hundredths of an ounce.
    TQmlObjectToPick(const QString& name, uint32_t singleWeight, uint16_t objectId);

    QString name() const { return m_name; }
    QString singleWeight() const;
    uint objectID() const { return m_objectId; }
    QString totalWeight() const;
    uint amount() const { return m_amount; }
    uint32_t singleWeightValue() const { return m_singleWeight; }
    // A weight in hundredths as the dialog shows it: divided by 100, two decimals.
    static QString formatWeight(uint64_t hundredths);

signals:
    void amountChanged();

public slots:
    // Keeps the low 8 bits.
    void setAmount(uint Amount);

private:
    QString m_name;
    uint32_t m_singleWeight;
    uint16_t m_objectId;
    uint8_t m_amount = 0;
};

} // namespace quarn::dailyreward
