#pragma once
// The prey slots' and hunting tasks' values: their states and options as the client keeps them, the
// monsters a slot offers and the races, rewards and difficulties of the hunting tasks.

#include "cyclopedia/CyclopediaIdentifiers.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace quarn::appearances {
class TAppearanceInstance;
}

namespace quarn::prey {

using TPreyId = uint8_t;
using TPreyHuntingTaskID = uint8_t;
using cyclopedia::TMonsterRaceID;

// Every per-slot operation ignores an id from this count on.
constexpr uint8_t preySlotCount = 3;

enum class EPreyState : int32_t {
    LOCKED = 0,
    INACTIVE = 1,
    ACTIVE = 2,
    GRID_SELECTION = 3,
    GRID_SELECTION_CHANGE_MONSTER = 4,
    BESTIARY_SELECTION = 5,
    BESTIARY_SELECTION_CHANGE_MONSTER = 6,
};

enum class EPreyBonusType : int32_t {
    DAMAGE_BOOST = 0,
    DAMAGE_REDUCTION = 1,
    XP_BONUS = 2,
    IMPROVED_LOOT = 3,
    NONE = 4,
};

enum class EPreyUnlockOption : int32_t {
    PREMIUM_OR_STORE = 0,
    STORE = 1,
    NONE = 2,
};

enum class EPreyAutomaticExtendType : int32_t {
    NOT_EXTENDING = 0,
    AUTO_BONUS_REROLL = 1,
    LOCK_PREY = 2,
};

enum class EPreyHuntingTaskState : int32_t {
    LOCKED = 0,
    EXHAUSTED = 1,
    SELECTION_GRID = 2,
    SELECTION_ALL = 3,
    RUNNING = 4,
    FINISHED = 5,
};

enum class EMonsterDifficulty : int32_t {
    HARMLESS = 0,
    TRIVIAL = 1,
    EASY = 2,
    MEDIUM = 3,
    HARD = 4,
    CHALLENGING = 5,
    UNKNOWN = 6,
};

struct TPreyMonsterInformation {
    // Already capitalised word by word.
    QString name;
    // May be null.
    std::shared_ptr<appearances::TAppearanceInstance> appearance;

    bool operator==(const TPreyMonsterInformation& other) const
    {
        return name == other.name && appearance == other.appearance;
    }
    bool operator!=(const TPreyMonsterInformation& other) const { return !(*this == other); }
};

struct TPreyBonus {
    EPreyBonusType type = EPreyBonusType::NONE;
    uint16_t value = 0;
    uint8_t grade = 0;

    bool operator==(const TPreyBonus& other) const
    {
        return type == other.type && value == other.value && grade == other.grade;
    }
    bool operator!=(const TPreyBonus& other) const { return !(*this == other); }
};

struct TPreyHuntingTaskReward {
    EMonsterDifficulty difficulty = EMonsterDifficulty::UNKNOWN;
    uint8_t rating = 0;
    uint16_t smallHuntAmount = 0;
    uint16_t smallHuntReward = 0;
    uint16_t bigHuntAmount = 0;
    uint16_t bigHuntReward = 0;

    bool operator==(const TPreyHuntingTaskReward& other) const
    {
        return difficulty == other.difficulty && rating == other.rating && smallHuntAmount == other.smallHuntAmount
            && smallHuntReward == other.smallHuntReward && bigHuntAmount == other.bigHuntAmount
            && bigHuntReward == other.bigHuntReward;
    }
};

struct TPreyHuntingTaskRaceInfo {
    TMonsterRaceID raceId = 0;
    // Capitalised word by word; empty for a race the static data does not know.
    QString name;
    std::map<uint8_t, TPreyHuntingTaskReward> rewards;
    bool bigHuntAmountUnlocked = false;
    bool isPreySelected = false;

    bool operator==(const TPreyHuntingTaskRaceInfo& other) const
    {
        return raceId == other.raceId && name == other.name && rewards == other.rewards
            && bigHuntAmountUnlocked == other.bigHuntAmountUnlocked && isPreySelected == other.isPreySelected;
    }
};

} // namespace quarn::prey

namespace shared {
class IClockService;
}

namespace quarn::prey {

// The moment (seconds since 1970 UTC, 32 bits) at which a free list reroll comes: 0 for none. Without a clock
// the system's time is read.
uint32_t freeListRerollMoment(::shared::IClockService* clock, int64_t secondsLeft);
// The current time in seconds since 1970 UTC as the countdowns compare it.
uint32_t currentSeconds(::shared::IClockService* clock);

} // namespace quarn::prey

// Carried by the prey dialog's request signals.
Q_DECLARE_METATYPE(quarn::prey::EPreyAutomaticExtendType)
