/*
 * Copies one tile's five values at construction and passes no parent to QObject, so no parent will
 * delete it unless one is set later.
 */
#include "gamewindow/skillwheel/TSkillWheelTileQMLInfo.h"

namespace quarn::gamewindow {

TSkillWheelTileQMLInfo::TSkillWheelTileQMLInfo(qmlcomponents::TQuarnEnumsQmlType::ESkillGridTile id, double fillPercent,
    bool unlocked, int mediumPerkId, int smallPerkId)
    : m_id(id)
    , m_fillPercent(fillPercent)
    , m_unlocked(unlocked)
    , m_mediumPerkId(mediumPerkId)
    , m_smallPerkId(smallPerkId)
{
}

} // namespace quarn::gamewindow
