/*
 * Holds three separate sets of bestiary data: the classification summary, the races of one
 * classification, and a map of fully unlocked races. Setters store first and emit afterwards, so a
 * directly connected slot already reads the new state. Race details go into the list only, so the
 * map can hold an older record of the same race.
 */
#include "cyclopedia/TMonsterRaceStorage.h"

#include "appearances/TAppearanceInstance.h"

#include <algorithm>

namespace quarn::cyclopedia {

TMonsterRaceStorage::TMonsterRaceStorage()
{
    // Queued connections look argument types up by name, so these strings must match the spelling
    // in the signal declarations.
    qRegisterMetaType<TMonsterRace>("quarn::cyclopedia::TMonsterRace");
    qRegisterMetaType<TMonsterClassificationID>("quarn::cyclopedia::TMonsterClassificationID");
}

void TMonsterRaceStorage::setMonsterClassificationSummary(std::vector<TMonsterClassificationSummary> summary)
{
    if (summary == m_summary)
        return;
    m_summary = std::move(summary);
    emit monsterClassificationSummaryChanged();
}

void TMonsterRaceStorage::setMonsterClassificationMonsters(
    TMonsterClassificationID classificationID, std::vector<TMonsterRace> races)
{
    // The list is replaced whole: details merged in earlier survive only if the new races carry
    // them.
    m_classificationID = std::move(classificationID);
    m_races = std::move(races);
    emit monsterClassificationMonstersChanged(m_classificationID);
}

void TMonsterRaceStorage::updateMonsterRaceDetails(TMonsterRace race)
{
    auto stored = std::find_if(
        m_races.begin(), m_races.end(), [&race](const TMonsterRace& entry) { return entry.raceID == race.raceID; });
    if (stored == m_races.end()) {
        // The race is moved from here, so the signal has to read the stored copy.
        m_races.push_back(std::move(race));
        emit monsterRaceDetailsChanged(m_races.back());
        return;
    }
    *stored = std::move(race);
    emit monsterRaceDetailsChanged(*stored);
}

void TMonsterRaceStorage::setFullyUnlockedMonsterRaces(const std::vector<TMonsterRace>& races)
{
    for (const TMonsterRace& race : races)
        m_fullyUnlocked.insert_or_assign(race.raceID, race);
    emit fullyUnlockedMonsterRaceInformationChanged();
}

std::shared_ptr<appearances::TAppearanceInstance> TMonsterRaceStorage::getFullyUnlockedMonsterAppearanceInstance(
    TMonsterRaceID raceID) const
{
    const auto found = m_fullyUnlocked.find(raceID);
    // Null can also mean that the stored race itself has no picture.
    return found == m_fullyUnlocked.end() ? nullptr : found->second.appearanceInstance;
}

void TMonsterRaceStorage::clearMonsterRaces()
{
    m_fullyUnlocked.clear();
    m_races.clear();
}

} // namespace quarn::cyclopedia
