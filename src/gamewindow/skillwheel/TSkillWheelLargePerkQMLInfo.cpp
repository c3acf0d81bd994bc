/*
 * Fixes the four values of one quarter at construction; there are no setters, so a changed quarter
 * needs a new object.
 */
#include "gamewindow/skillwheel/TSkillWheelLargePerkQMLInfo.h"

namespace quarn::gamewindow {

TSkillWheelLargePerkQMLInfo::TSkillWheelLargePerkQMLInfo(
    qmlcomponents::TQuarnEnumsQmlType::EPosition id, double fillPercent, int level, int largePerkId)
    : m_id(id)
    , m_fillPercent(fillPercent)
    , m_level(level)
    , m_largePerkId(largePerkId)
{
}

} // namespace quarn::gamewindow
