#pragma once
// The client's static achievement table as the achievement screens see it: the regular achievements of the
// static data, sorted by id. It keeps nothing of its own, so every instance sees the table the game client
// installed last, also one installed after the instance was made.

#include "cyclopedia/StaticCyclopediaTables.h"

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

class TStaticAchievementStorage {
public:
    // Every regular achievement, ascending by id.
    const std::vector<TStaticAchievement>& getAchievements() const;
    // The achievement of that id, or null.
    const TStaticAchievement* findAchievement(uint16_t achievementId) const;
};

} // namespace quarn::cyclopedia
