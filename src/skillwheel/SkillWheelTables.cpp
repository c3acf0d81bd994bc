/*
 * Holds the wheel's numbers as constant tables and derives two lookups from them while the program
 * starts. Tiles are numbered row by row on a board six wide, and these numbers index the tile
 * table and link the quarters, the ring order and the neighbour lists. The neighbour lists come
 * from board arithmetic plus a list of diagonals, the augmentation map from flat rows grouped by
 * perk, list and entry.
 */
#include "skillwheel/SkillWheelTables.h"

namespace skillwheel {

// Holds the same ids as the perk column of augmentationRows. Neither is derived from the other, so
// a change to one must be made in both.
const std::set<int> augmentedPerks { 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 24, 25, 26, 27, 29, 30, 31, 32, 33, 36 };

// The last argument is a count, not the highest value: 36 covers 0 to 35.
const ::shared::TTranslationTable skillWheelDialogValues(0, 0, 36);
const ::shared::TTranslationTable skillWheelMessageValues(0, 0, 3);

namespace {

// Fills a tile's column with one value when the vocation makes no difference.
constexpr std::array<int32_t, vocationIndexCount> all(int32_t value)
{
    return { value, value, value, value };
}

} // namespace

// The position in the table is the tile number, so rows must not be reordered. Medium perks 0 to 6
// are the same for every vocation, higher ids are given per vocation: tile 0 has perk 8 for index
// 0 and perk 28 for index 3.
const std::array<TTileRecord, tileCount> tileTable { {
    { 200, all(2), { 8, 17, 35, 28 } },
    { 150, all(4), all(2) },
    { 100, all(0), all(6) },
    { 100, all(1), { 7, 15, 34, 34 } },
    { 150, all(0), all(5) },
    { 200, all(2), { 12, 22, 27, 31 } },
    { 150, all(4), all(5) },
    { 100, all(0), { 13, 21, 36, 32 } },
    { 75, all(1), all(4) },
    { 75, all(3), all(1) },
    { 100, all(1), { 14, 20, 26, 33 } },
    { 150, all(0), all(4) },
    { 100, all(0), { 11, 19, 25, 30 } },
    { 75, all(1), { 7, 15, 34, 34 } },
    { 50, all(3), all(3) },
    { 50, all(4), { 10, 18, 24, 29 } },
    { 75, all(3), all(6) },
    { 100, all(1), all(0) },
    { 100, all(4), all(1) },
    { 75, all(0), all(5) },
    { 50, all(1), { 12, 22, 27, 31 } },
    { 50, all(0), all(2) },
    { 75, all(4), { 7, 15, 34, 34 } },
    { 100, all(3), { 13, 21, 36, 32 } },
    { 150, all(3), all(4) },
    { 100, all(4), { 14, 20, 26, 33 } },
    { 75, all(0), all(0) },
    { 75, all(4), all(4) },
    { 100, all(3), { 11, 19, 25, 30 } },
    { 150, all(1), all(6) },
    { 200, all(2), { 10, 18, 24, 29 } },
    { 150, all(3), all(6) },
    { 100, all(4), { 7, 15, 34, 34 } },
    { 100, all(3), all(5) },
    { 150, all(1), all(3) },
    { 200, all(2), { 9, 16, 23, 35 } },
} };

// Each row starts with the quarter's centre tile and ends with its corner. The maxima of a row add
// up to 1000, for example 50 + 75 + 100 + 75 + 100 + 150 + 100 + 150 + 200 for the first.
const std::array<std::array<int, tilesPerQuarter>, quarterCount> quarterTiles { {
    { 14, 13, 12, 8, 7, 6, 2, 1, 0 },
    { 15, 16, 17, 9, 10, 11, 3, 4, 5 },
    { 20, 19, 18, 26, 25, 24, 32, 31, 30 },
    { 21, 22, 23, 27, 28, 29, 33, 34, 35 },
} };

const std::array<int, 4> centreTiles { 14, 15, 20, 21 };

// Five rings of 4, 8, 12, 8 and 4 tiles, whose maxima are 50, 75, 100, 150 and 200 points.
const std::array<int, tileCount> tilesFromCentreOutward { 14, 15, 21, 20, 13, 8, 9, 16, 22, 27, 26, 19, 12, 7, 2, 3, 10,
    17, 23, 28, 33, 32, 25, 18, 6, 1, 4, 11, 29, 34, 31, 24, 0, 5, 35, 30 };

const std::array<int, tileCount> allTiles { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35 };

// Quarter 0 gives every vocation perk 0; the ids in the other rows each occur once.
const std::array<std::array<int32_t, vocationIndexCount>, quarterCount> largePerkTable { {
    { 0, 0, 0, 0 },
    { 1, 4, 7, 11 },
    { 2, 5, 8, 10 },
    { 3, 6, 9, 12 },
} };

// Thresholds must ascend, because getStageForPoints stops at the first one above the points. The
// last equals the sum of a quarter's maxima, so a quarter reaches stage 3 only when full.
const std::array<TLargePerkStage, 4> largePerkStages { { { 0, 0 }, { 1, 250 }, { 2, 500 }, { 3, 1000 } } };

namespace {

// Also serves as the height below, which holds because the board is square.
constexpr int boardWidth = 6;

// Each link appends its second tile to its first tile's neighbours; every diagonal pair appears both ways.
constexpr std::pair<int, int> diagonalLinks[] { { 1, 6 }, { 2, 7 }, { 3, 10 }, { 4, 11 }, { 6, 1 }, { 7, 2 }, { 7, 12 },
    { 8, 13 }, { 9, 16 }, { 10, 3 }, { 10, 17 }, { 11, 4 }, { 12, 7 }, { 13, 8 }, { 16, 9 }, { 17, 10 }, { 18, 25 },
    { 19, 26 }, { 22, 27 }, { 23, 28 }, { 24, 31 }, { 25, 18 }, { 25, 32 }, { 26, 19 }, { 27, 22 }, { 28, 23 },
    { 28, 33 }, { 29, 34 }, { 31, 24 }, { 32, 25 }, { 33, 28 }, { 34, 29 } };

std::vector<std::vector<int>> buildGridAdjacency()
{
    std::vector<std::vector<int>> adjacency(tileCount);
    for (int tile : allTiles) {
        const int row = tile / boardWidth;
        const int column = tile % boardWidth;
        // The edge checks keep links from wrapping to another row: tile 5 ends its row, so tile 6
        // is not its right neighbour. Tile 7 gets 1, 8, 13 and 6 here, then 2 and 12 from the
        // diagonals.
        auto& neighbours = adjacency[tile];
        if (row > 0)
            neighbours.push_back(tile - boardWidth);
        if (column < boardWidth - 1)
            neighbours.push_back(tile + 1);
        if (row < boardWidth - 1)
            neighbours.push_back(tile + boardWidth);
        if (column > 0)
            neighbours.push_back(tile - 1);
    }
    // These links join tiles of the same ring, such as 1 and 6 with 150 points each.
    for (const auto& [from, to] : diagonalLinks)
        adjacency[from].push_back(to);
    return adjacency;
}

// One spell's value in one augmentation entry. Consecutive rows of the same perk, list and entry
// belong to one entry (a second spell); a new entry number starts the next entry of the list.
struct TAugmentationRow {
    int perk;
    // 0 selects the first augmentation, any other number the second.
    int list;
    int entry;
    // Taken from the row that opens an entry; further rows of that entry add only their spell and
    // value.
    EAugmentationKind kind;
    int spell;
    int32_t value;
};

using K = EAugmentationKind;
const TAugmentationRow augmentationRows[] {
    { 10, 0, 0, K::ManaCosts, 105, 310 },
    { 10, 1, 0, K::MeanDamage, 105, 101 },
    { 11, 0, 0, K::MeanHealing, 158, 4500 },
    { 11, 1, 0, K::Cooldown, 158, 300 },
    { 12, 0, 0, K::LifeLeech, 59, 5 },
    { 12, 1, 0, K::MeanDamage, 59, 82 },
    { 13, 0, 0, K::MeanDamage, 106, 36 },
    { 13, 1, 0, K::Cooldown, 106, 6 },
    { 14, 0, 0, K::ManaCosts, 237, 60 },
    { 14, 1, 0, K::ChainLength, 237, 1 },
    { 18, 0, 0, K::ManaCosts, 124, 140 },
    { 18, 1, 0, K::MeanDamage, 124, 152 },
    { 19, 0, 0, K::SecondaryGroupCooldown, 134, 2 },
    { 19, 1, 0, K::Cooldown, 134, 4 },
    { 20, 0, 0, K::ChainLength, 238, 1 },
    { 20, 1, 0, K::Duration, 238, 12 },
    { 20, 1, 1, K::Cooldown, 238, 12 },
    { 21, 0, 0, K::Cooldown, 57, 6 },
    { 21, 1, 0, K::MeanDamage, 57, 120 },
    { 22, 0, 0, K::SecondaryGroupCooldown, 135, 2 },
    { 22, 1, 0, K::Cooldown, 135, 4 },
    { 22, 1, 1, K::SkillIncrease, 135, 45 },
    { 24, 0, 0, K::CriticalDamage, 240, 15 },
    { 24, 1, 0, K::MeanDamage, 240, 105 },
    { 25, 0, 0, K::MeanDamage, 13, 158 },
    { 25, 1, 0, K::AffectedArea, 13, 45 },
    { 26, 0, 0, K::AffectedAreaSize, 244, 5 },
    { 26, 1, 0, K::SapStrength, 244, 11 },
    { 27, 0, 0, K::MeanDamage, 24, 262 },
    { 27, 0, 0, K::MeanDamage, 119, 210 },
    { 27, 1, 0, K::Cooldown, 24, 36 },
    { 27, 1, 0, K::Cooldown, 119, 36 },
    { 27, 1, 1, K::SecondaryGroupCooldown, 24, 36 },
    { 27, 1, 1, K::SecondaryGroupCooldown, 119, 36 },
    { 29, 0, 0, K::ManaCosts, 84, 110 },
    { 29, 1, 0, K::MeanHealing, 84, 275 },
    { 30, 0, 0, K::MeanDamage, 120, 128 },
    { 30, 1, 0, K::LifeLeech, 120, 5 },
    { 31, 0, 0, K::ManaLeech, 43, 3 },
    { 31, 1, 0, K::MeanDamage, 43, 165 },
    { 32, 0, 0, K::MeanHealing, 82, 208 },
    { 32, 1, 0, K::AffectedAreaSize, 82, 5 },
    { 33, 0, 0, K::MeanHealing, 242, 725 },
    { 33, 1, 0, K::Cooldown, 242, 50 },
    { 36, 0, 0, K::BoostedEffect, 44, 1 },
    { 36, 1, 0, K::Cooldown, 44, 8 },
};

std::unordered_map<int, TPerkAugmentations> buildMediumPerkAugmentations()
{
    std::unordered_map<int, TPerkAugmentations> augmentations;
    for (const auto& row : augmentationRows) {
        auto& lists = augmentations[row.perk];
        auto& list = row.list == 0 ? lists.first : lists.second;
        // At most one entry is added per row, so entry numbers must start at 0 and rise without
        // gaps, or the index below runs past the end. For perk 27, list 1, the first row opens
        // entry 0, the second finds it and adds spell 119, and the third opens entry 1.
        if (list.size() <= static_cast<size_t>(row.entry))
            list.push_back({ row.kind, {} });
        // A spell repeated within an entry keeps its first value, as emplace does not overwrite.
        list[row.entry].spellValues.emplace(row.spell, row.value);
    }
    return augmentations;
}

} // namespace

// Both lookups are filled during static initialisation, so initialisers of globals in other source
// files must not read them.
const std::vector<std::vector<int>> gridAdjacency = buildGridAdjacency();
const std::unordered_map<int, TPerkAugmentations> mediumPerkAugmentations = buildMediumPerkAugmentations();

} // namespace skillwheel
