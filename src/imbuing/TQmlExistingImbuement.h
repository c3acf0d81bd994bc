#pragma once
// The imbuement already in the chosen slot of the imbuing dialog: the time it has left, as text
// and as the share of its full duration, and the price of clearing it.

#include <QObject>
#include <QString>

#include <cstdint>

namespace quarn::imbuing {

class TQmlExistingImbuement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString remainingDuration READ remainingDuration CONSTANT)
    Q_PROPERTY(double remainingDurationPercentage READ remainingDurationPercentage CONSTANT)
    Q_PROPERTY(int clearingGoldCost READ clearingGoldCost CONSTANT)
    Q_PROPERTY(QString clearingGoldCostString READ clearingGoldCostString CONSTANT)

public:
    TQmlExistingImbuement(uint32_t clearingGoldCost, uint64_t remainingSeconds, uint64_t durationSeconds);

    QString remainingDuration() const { return m_remainingDuration; }
    // 1.0 for an untouched imbuement; 0 for one whose full duration the server gave as 0.
    double remainingDurationPercentage() const { return m_remainingFraction; }
    int clearingGoldCost() const { return static_cast<int>(m_clearingGoldCost); }
    QString clearingGoldCostString() const;

private:
    uint32_t m_clearingGoldCost;
    QString m_remainingDuration;
    double m_remainingFraction;
};

} // namespace quarn::imbuing
