#pragma once
// Read access to a character's values for the skills widget, the status bar and the character
// information; implemented by the local player's data and by sources about other characters.

#include "game/EPlayerEntryKind.h"
#include "game/TExperienceGain.h"
#include "game/TSkillValue.h"
#include "game/TSpeedInfo.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace quarn::game {

// Stamina and offline training come in minutes, food, playtime and boost time in seconds.
using TPlayerMinutes = std::chrono::duration<int32_t, std::ratio<60>>;
using TPlayerSeconds = std::chrono::duration<int64_t>;
// (damage type: the protocol's element 0 physical to 11 agony, boost)
using TMagicSkillBoosts = std::vector<std::pair<int32_t, int32_t>>;

class IPlayerDataProvider {
public:
    virtual ~IPlayerDataProvider() = default;
    virtual uint32_t getHitPoints() const = 0;
    virtual uint32_t getMaxHitPoints() const = 0;
    virtual uint32_t getMana() const = 0;
    virtual uint32_t getMaxMana() const = 0;
    virtual uint8_t getSoulPoints() const = 0;
    virtual TSpeedInfo getSpeed() const = 0;
    virtual uint64_t getExperience() const = 0;
    virtual uint16_t getLevel() const = 0;
    virtual uint8_t getLevelPercent() const = 0;
    virtual const TExperienceGain& getExperienceGain() const = 0;
    // Capacities are hundredths of what the player sees.
    virtual uint32_t getFreeCapacity() const = 0;
    virtual uint32_t getTotalCapacity() const = 0;
    virtual uint32_t getBaseCapacity() const = 0;
    // Throws std::out_of_range for a kind that is not a skill.
    virtual TSkillValue getSkill(EPlayerEntryKind kind) const = 0;
    virtual TSkillValue getOnslaught() const = 0;
    virtual TSkillValue getRuse() const = 0;
    virtual TSkillValue getMomentum() const = 0;
    virtual const TMagicSkillBoosts& getMagicSkillBoosts() const = 0;
    virtual TPlayerMinutes getStamina() const = 0;
    virtual TPlayerSeconds getFoodTime() const = 0;
    virtual TPlayerMinutes getOfflineTraining() const = 0;
    // 0 daily only, 1 entire only, 2 daily and entire.
    virtual int32_t getTournamentPlaytimeMode() const = 0;
    virtual TPlayerSeconds getDailyRemainingTournamentPlaytime() const = 0;
    virtual TPlayerSeconds getEntireRemainingTournamentPlaytime() const = 0;
    virtual void setRemainingTournamentPlaytime(int32_t mode, TPlayerSeconds daily, TPlayerSeconds entire) = 0;
    virtual TPlayerSeconds getExperienceBoostTime() const = 0;
    virtual bool isExperienceBoostFlagSet() const = 0;
};

} // namespace quarn::game

Q_DECLARE_INTERFACE(quarn::game::IPlayerDataProvider, "IPlayerDataProvider")
