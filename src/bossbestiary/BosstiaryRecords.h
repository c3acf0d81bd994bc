#pragma once
// The bosstiary's records as the session keeps them: boss rarities and unlock grades, the per-rarity grade tables,
// the bosses with their kills, the boss slots and their equality, which decides whether a server message changed
// anything.

#include "cyclopedia/CyclopediaIdentifiers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quarn::bossbestiary {

enum class EBossRarity : int { Bane = 0, Archfoe = 1, Nemesis = 2 };
enum class EBossUnlockGrade : int { None = 0, Prowess = 1, Expertise = 2, Mastery = 3 };

// One rarity's row of a grade table.
struct TBosstiaryGrades {
    int32_t prowess = 0;
    int32_t expertise = 0;
    int32_t mastery = 0;
};

// Three values per rarity (bane, archfoe, nemesis), each prowess, expertise, mastery: kills needed or points granted.
struct TBosstiaryGradeTable {
    std::array<TBosstiaryGrades, 3> rows {};

    // Any rarity other than archfoe and nemesis reads the bane row.
    TBosstiaryGrades lookup(EBossRarity rarity) const;
    bool operator==(const TBosstiaryGradeTable& other) const;
    bool operator!=(const TBosstiaryGradeTable& other) const { return !(*this == other); }
};

struct TBosstiaryEntry {
    cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    EBossRarity rarity = EBossRarity::Bane;
    int32_t kills = 0;
};

// Bosses with kills first, each group by name (case-sensitive).
bool compareBosstiaryEntries(const TBosstiaryEntry& a, const TBosstiaryEntry& b);

struct TAssignableBoss {
    cyclopedia::TMonsterRaceID raceId = 0;
    EBossRarity rarity = EBossRarity::Bane;
    QString name;

    bool operator==(const TAssignableBoss& other) const;
};

struct TBossSlotDetails {
    EBossRarity rarity = EBossRarity::Bane;
    int32_t kills = 0;
    int32_t lootBonus = 0;
    int32_t killBonus = 0;
    EBossUnlockGrade grade = EBossUnlockGrade::None;
    int32_t resetPrice = 0;
    bool isInBoostedSlot = false;

    bool operator==(const TBossSlotDetails& other) const;
};

// A locked slot carries only its unlock points; an unlocked one a boss (race not 0) with its details, or nothing.
struct TBossSlot {
    bool unlocked = false;
    cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    std::optional<TBossSlotDetails> details;
    int32_t unlockBosspoints = 0;

    bool operator==(const TBossSlot& other) const;
    bool operator!=(const TBossSlot& other) const { return !(*this == other); }
};

struct TBossSlotsData {
    int32_t currentBosspoints = 0;
    int32_t maximumBosspoints = 0;
    int32_t currentLootBonus = 0;
    int32_t nextLootBonus = 0;
    bool hasAssignableBosses = false;
    std::vector<TAssignableBoss> assignableBosses;
    TBossSlot firstSlot;
    TBossSlot secondSlot;
    TBossSlot boostedSlot;

    bool operator==(const TBossSlotsData& other) const;
    bool operator!=(const TBossSlotsData& other) const { return !(*this == other); }
};

// The static boss table's name of the race with every word capitalised; empty for an unknown race.
QString bossName(cyclopedia::TMonsterRaceID raceId);

// The icon of a boss rarity (0 bane, 1 archfoe, 2 nemesis); empty for any other value.
QString bosstiaryCategoryIcon(int category);
// The rarity's name (bane for a value out of range) with the boss points each of its grades grants.
QString bosstiaryRarityTooltip(EBossRarity rarity, const TBosstiaryGradeTable& bossPointsGranted);

} // namespace quarn::bossbestiary
