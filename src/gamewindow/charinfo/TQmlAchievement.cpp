/*
 * Keeps a copy of one achievement and formats its unlock date.
 */
#include "gamewindow/charinfo/TQmlAchievement.h"

#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

TQmlAchievement::TQmlAchievement(const cyclopedia::TCharacterInfoAchievement& achievement, QObject* parent)
    : QObject(parent)
    , m_achievement(achievement)
{
}

QString TQmlAchievement::unlockDateString() const
{
    // Time 0 marks a locked achievement and must not reach the formatter as a date.
    return m_achievement.unlockTime == 0 ? QString() : ::shared::formatDate(m_achievement.unlockTime);
}

} // namespace quarn::gamewindow
