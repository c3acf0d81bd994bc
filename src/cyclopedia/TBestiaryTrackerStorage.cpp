/*
 * Stores the whole new list before emitting either signal, so a directly connected slot already
 * reads the new entries.
 */
#include "cyclopedia/TBestiaryTrackerStorage.h"

namespace quarn::cyclopedia {

void TBestiaryTrackerStorage::setTrackedMonsters(std::vector<TBestiaryTrackerEntry> trackedMonsters)
{
    m_trackedMonsters = std::move(trackedMonsters);
    emit trackedMonstersChanged();
    emit canTrackMoreMonstersChanged();
}

} // namespace quarn::cyclopedia
