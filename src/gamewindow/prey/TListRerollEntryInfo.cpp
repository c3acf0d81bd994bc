/*
 * Stores a copy of the given monster record for the getters.
 */
#include "gamewindow/prey/TListRerollEntryInfo.h"

namespace quarn::gamewindow {

TListRerollEntryInfo::TListRerollEntryInfo(const prey::TPreyMonsterInformation& monster)
    : m_monster(monster)
{
}

} // namespace quarn::gamewindow
