/*
 * Collects achievements and completes the regular ones from the static table as they are added, so
 * a table installed later does not change entries already stored.
 */
#include "cyclopedia/TAchievementStorage.h"

#include "cyclopedia/TStaticAchievementStorage.h"

#include <algorithm>

namespace quarn::cyclopedia {

TAchievementStorage::TAchievementStorage()
    : m_staticAchievements(std::make_shared<TStaticAchievementStorage>())
{
}

bool TAchievementStorage::hasAchievement(uint16_t id) const
{
    return std::any_of(m_achievements.begin(), m_achievements.end(),
        [id](const TCharacterInfoAchievement& achievement) { return achievement.id == id; });
}

// Taken by value, so the texts are filled into a private copy that is then moved into the list.
void TAchievementStorage::addAchievement(TCharacterInfoAchievement achievement)
{
    if (!achievement.secret) {
        if (const TStaticAchievement* known = m_staticAchievements->findAchievement(achievement.id)) {
            achievement.grade = known->grade;
            achievement.name = known->name;
            achievement.description = known->description;
        } else {
            achievement.grade = 1;
            achievement.name = qtTrId("dummy_unknown");
            achievement.description = achievement.name;
        }
    }
    // Ids are not checked for repeats: adding one twice gives two entries.
    m_achievements.push_back(std::move(achievement));
}

void TAchievementStorage::clear()
{
    // The static achievement storage stays, so achievements can be added again at once.
    m_achievements.clear();
    achievementPointsSum = 0;
    totalSecretAchievements = 0;
    loaded = false;
}

} // namespace quarn::cyclopedia
