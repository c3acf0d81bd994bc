/*
 * Passes both calls straight to the free functions of the static tables; the list comes back by
 * reference, uncopied.
 */
#include "cyclopedia/TStaticAchievementStorage.h"

namespace quarn::cyclopedia {

const std::vector<TStaticAchievement>& TStaticAchievementStorage::getAchievements() const
{
    return staticAchievementTable();
}

const TStaticAchievement* TStaticAchievementStorage::findAchievement(uint16_t achievementId) const
{
    return findStaticAchievement(achievementId);
}

} // namespace quarn::cyclopedia
