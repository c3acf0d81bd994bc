#pragma once
// What the wheel's drawing needs of one quarter: its large perk, its stage and the progress towards the next.

#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QObject>

namespace quarn::gamewindow {

class TSkillWheelLargePerkQMLInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::EPosition id READ getId CONSTANT)
    Q_PROPERTY(double fillPercent READ getFillPercent CONSTANT)
    Q_PROPERTY(int level READ getLevel CONSTANT)
    Q_PROPERTY(int largePerkId READ getLargePerkId CONSTANT)

public:
    TSkillWheelLargePerkQMLInfo(
        qmlcomponents::TQuarnEnumsQmlType::EPosition id, double fillPercent, int level, int largePerkId);

    qmlcomponents::TQuarnEnumsQmlType::EPosition getId() const { return m_id; }
    double getFillPercent() const { return m_fillPercent; }
    int getLevel() const { return m_level; }
    int getLargePerkId() const { return m_largePerkId; }

private:
    qmlcomponents::TQuarnEnumsQmlType::EPosition m_id;
    double m_fillPercent;
    int m_level;
    int m_largePerkId;
};

} // namespace quarn::gamewindow
