#pragma once
// The skill wheel's constant data: the 36 tiles with their maxima and perks per vocation, the quarters, the
// rings from the centre outward, the large perks and their stages, the tiles' neighbours and the spell
// augmentations of the medium perks. TGridConfiguration reads them; the dialog reads the lists directly.

#include "shared/TTranslationTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace skillwheel {

constexpr int tileCount = 36;
constexpr int quarterCount = 4;
constexpr int vocationIndexCount = 4;
constexpr int tilesPerQuarter = 9;

extern const std::set<int> augmentedPerks;

// The dialog's values 0 to 35, each translated to itself.
extern const ::shared::TTranslationTable skillWheelDialogValues;
// The three values of a field of the skill-wheel message, each translated to itself.
extern const ::shared::TTranslationTable skillWheelMessageValues;

// Small perk kinds: what each point of a tile grants.
enum ESmallPerkKind : int32_t {
    SmallPerkHitPoints = 0,
    SmallPerkMana = 1,
    SmallPerkHitPointsAndMana = 2,
    SmallPerkCapacity = 3,
    SmallPerkMitigation = 4,
};

// One tile: its maximum points, and its small perk kind and medium perk id per vocation index
// (0 Knight, 1 Paladin, 2 Sorcerer, 3 Druid).
struct TTileRecord {
    int32_t maxPoints;
    std::array<int32_t, vocationIndexCount> smallPerk;
    std::array<int32_t, vocationIndexCount> mediumPerk;
};
extern const std::array<TTileRecord, tileCount> tileTable;

// The tiles of each quarter (top left, top right, bottom left, bottom right), from the centre outward.
extern const std::array<std::array<int, tilesPerQuarter>, quarterCount> quarterTiles;
extern const std::array<int, 4> centreTiles;
extern const std::array<int, tileCount> tilesFromCentreOutward;
// 0 to 35 in ascending order: every loop over all tiles runs over it.
extern const std::array<int, tileCount> allTiles;

// The large perk id per quarter and vocation index.
extern const std::array<std::array<int32_t, vocationIndexCount>, quarterCount> largePerkTable;

struct TLargePerkStage {
    int stage;
    int32_t threshold;
};
extern const std::array<TLargePerkStage, 4> largePerkStages;

// For each tile its neighbours: above, right, below, left, then its diagonal links within its quarter.
extern const std::vector<std::vector<int>> gridAdjacency;

enum class EAugmentationKind : int32_t {
    ManaCosts = 1,
    MeanDamage = 2,
    MeanHealing = 3,
    Duration = 4,
    ChainLength = 5,
    Cooldown = 6,
    SecondaryGroupCooldown = 7,
    AffectedArea = 8,
    SapStrength = 9,
    AffectedAreaSize = 11,
    BoostedEffect = 12,
    SkillIncrease = 13,
    LifeLeech = 14,
    ManaLeech = 15,
    CriticalDamage = 16,
};

// One augmentation: its kind and, per augmented spell id, its value (the unit depends on the kind).
struct TPerkAugmentation {
    EAugmentationKind kind;
    std::map<int, int32_t> spellValues;
    bool operator==(const TPerkAugmentation& other) const
    {
        return kind == other.kind && spellValues == other.spellValues;
    }
};
using TPerkAugmentations = std::pair<std::vector<TPerkAugmentation>, std::vector<TPerkAugmentation>>;
// Medium perk id to its first and second augmentation; a perk without an entry augments nothing.
extern const std::unordered_map<int, TPerkAugmentations> mediumPerkAugmentations;

} // namespace skillwheel
