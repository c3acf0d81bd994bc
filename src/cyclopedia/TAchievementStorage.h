#pragma once
// The achievements of the character that the character information looks at, in the order they arrived, with the
// two totals of the achievement page.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace quarn::cyclopedia {

class TStaticAchievementStorage;

struct TCharacterInfoAchievement {
    uint16_t id = 0;
    // Seconds since the epoch.
    uint32_t unlockTime = 0;
    bool secret = false;
    QString name;
    QString description;
    uint8_t grade = 0;
};

class TAchievementStorage {
public:
    TAchievementStorage();

    bool hasAchievement(uint16_t id) const;
    // An achievement that is not secret takes name, description and grade from the static achievement table (an id
    // the table lacks: "dummy_unknown" and grade 1); a secret one keeps the server's.
    void addAchievement(TCharacterInfoAchievement achievement);
    // Empties the list and resets the totals and the loaded flag.
    void clear();

    const std::vector<TCharacterInfoAchievement>& getAchievements() const { return m_achievements; }
    // The static achievement table, which names the regular achievements and lists the locked ones.
    const std::shared_ptr<TStaticAchievementStorage>& getStaticAchievementStorage() const
    {
        return m_staticAchievements;
    }

    uint16_t achievementPointsSum = 0;
    uint16_t totalSecretAchievements = 0;
    bool loaded = false;

private:
    std::shared_ptr<TStaticAchievementStorage> m_staticAchievements;
    std::vector<TCharacterInfoAchievement> m_achievements;
};

} // namespace quarn::cyclopedia
