/*
 * Carries a fixed snapshot of one tile to QML: the constructor fills the members, the getters hand
 * them out, and no setter changes them afterwards. The properties are CONSTANT, so QML bindings
 * are not re-evaluated through this object; a tile whose points or perks have changed needs a new
 * object in place of the old one.
 */
#pragma once
// What the wheel's drawing needs of one tile: how full it is, whether it can take points, and its perks.

#include "qmlcomponents/TQuarnEnumsQmlType.h"

#include <QObject>

namespace quarn::gamewindow {

class TSkillWheelTileQMLInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(quarn::qmlcomponents::TQuarnEnumsQmlType::ESkillGridTile id READ getId CONSTANT)
    Q_PROPERTY(double fillPercent READ getFillPercent CONSTANT)
    Q_PROPERTY(bool unlocked READ isUnlocked CONSTANT)
    Q_PROPERTY(int mediumPerkId READ getMediumPerkId CONSTANT)
    Q_PROPERTY(int smallPerkId READ getSmallPerkId CONSTANT)

public:
    // The last two parameters are both int, medium perk before small perk, so swapped arguments
    // would still compile.
    TSkillWheelTileQMLInfo(qmlcomponents::TQuarnEnumsQmlType::ESkillGridTile id, double fillPercent, bool unlocked,
        int mediumPerkId, int smallPerkId);

    qmlcomponents::TQuarnEnumsQmlType::ESkillGridTile getId() const { return m_id; }
    double getFillPercent() const { return m_fillPercent; }
    bool isUnlocked() const { return m_unlocked; }
    int getMediumPerkId() const { return m_mediumPerkId; }
    int getSmallPerkId() const { return m_smallPerkId; }

private:
    qmlcomponents::TQuarnEnumsQmlType::ESkillGridTile m_id;
    double m_fillPercent;
    bool m_unlocked;
    int m_mediumPerkId;
    int m_smallPerkId;
};

} // namespace quarn::gamewindow
