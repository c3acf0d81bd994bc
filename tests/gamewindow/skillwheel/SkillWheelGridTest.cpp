/*
 * Checks the fixed tables first, then the rules for placing points, and finally compares isValid
 * with referenceIsValid on random distributions. The reference reads gridAdjacency and tileTable
 * itself, so that comparison cannot vouch for the tables; the written-out values in the table
 * tests do that. The small solver cases name the rule they test, while the random run looks for
 * combinations nobody wrote down.
 */
#include "gamewindow/skillwheel/ReferenceGridReach.h"
#include "skillwheel/SkillWheelTables.h"
#include "skillwheel/TGridConfiguration.h"
#include "skillwheel/TGridPathSolver.h"
#include "skillwheel/TGridState.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

// Inside the namespace rather than a using-directive, which would leak into the other tests of a unity batch.
namespace skillwheel {

namespace {

// Writes the points straight into the distribution, past the checks of changePoints, so a test can
// build invalid states as well. Tiles not named stay at 0.
TGridState stateWith(std::initializer_list<std::pair<int, int32_t>> tiles)
{
    TGridState state { &gridConfiguration, 0, { &gridConfiguration, {} } };
    for (const auto& [tile, points] : tiles)
        state.distribution.points[tile] = points;
    return state;
}

std::vector<int> sorted(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

TEST(SkillWheelTables, NeighboursFollowTheBoardThenTheDiagonalsOfTheQuarter)
{
    EXPECT_EQ(gridAdjacency[0], (std::vector<int> { 1, 6 }));
    // The order is above, right, below, left, then the diagonals. On the board of six columns tile
    // 7 has 1, 8, 13 and 6, then 2 and 12. Vectors compare in order, so a reordered list fails
    // too.
    EXPECT_EQ(gridAdjacency[7], (std::vector<int> { 1, 8, 13, 6, 2, 12 }));
    EXPECT_EQ(gridAdjacency[14], (std::vector<int> { 8, 15, 20, 13 }));
    EXPECT_EQ(gridAdjacency[35], (std::vector<int> { 29, 34 }));
    const std::vector<std::vector<int>> whole { { 1, 6 }, { 2, 7, 0, 6 }, { 3, 8, 1, 7 }, { 4, 9, 2, 10 },
        { 5, 10, 3, 11 }, { 11, 4 }, { 0, 7, 12, 1 }, { 1, 8, 13, 6, 2, 12 }, { 2, 9, 14, 7, 13 }, { 3, 10, 15, 8, 16 },
        { 4, 11, 16, 9, 3, 17 }, { 5, 17, 10, 4 }, { 6, 13, 18, 7 }, { 7, 14, 19, 12, 8 }, { 8, 15, 20, 13 },
        { 9, 16, 21, 14 }, { 10, 17, 22, 15, 9 }, { 11, 23, 16, 10 }, { 12, 19, 24, 25 }, { 13, 20, 25, 18, 26 },
        { 14, 21, 26, 19 }, { 15, 22, 27, 20 }, { 16, 23, 28, 21, 27 }, { 17, 29, 22, 28 }, { 18, 25, 30, 31 },
        { 19, 26, 31, 24, 18, 32 }, { 20, 27, 32, 25, 19 }, { 21, 28, 33, 26, 22 }, { 22, 29, 34, 27, 23, 33 },
        { 23, 35, 28, 34 }, { 24, 31 }, { 25, 32, 30, 24 }, { 26, 33, 31, 25 }, { 27, 34, 32, 28 }, { 28, 35, 33, 29 },
        { 29, 34 } };
    EXPECT_EQ(gridAdjacency, whole);
    // A link must be listed at both ends; otherwise a path could be walked in one direction and
    // not in the other.
    for (int tile : allTiles) {
        for (int neighbour : gridAdjacency[tile]) {
            const auto& back = gridAdjacency[neighbour];
            EXPECT_NE(std::find(back.begin(), back.end(), tile), back.end()) << tile << " -> " << neighbour;
        }
    }
}

TEST(SkillWheelTables, QuartersHoldAThousandPointsEachAndTheRingsCoverTheBoard)
{
    for (int quarter = 0; quarter < quarterCount; ++quarter) {
        int32_t sum = 0;
        // A quarter has one tile of 50, two of 75, three of 100, two of 150 and one of 200: 50 +
        // 150 + 300 + 300 + 200 = 1000.
        for (int tile : quarterTiles[quarter])
            sum += gridConfiguration.getMaxPoints(tile);
        EXPECT_EQ(sum, 1000) << quarter;
        EXPECT_EQ(quarterTiles[quarter][0], gridConfiguration.getCentreTiles()[quarter]);
    }
    const auto& rings = gridConfiguration.getTilesFromCentreOutward();
    // Sorting drops the ring order and keeps duplicates, so equality rules out both a missing tile
    // and a repeated one.
    EXPECT_EQ(sorted({ rings.begin(), rings.end() }), std::vector<int>(allTiles.begin(), allTiles.end()));
    const int32_t ringMaxima[] { 50, 75, 100, 150, 200 };
    // Ends are exclusive: index 4 opens the second ring and index 32 the last. The loop stops
    // before 36, so ring stays within the five entries.
    const int ringEnds[] { 4, 12, 24, 32, 36 };
    int ring = 0;
    for (int i = 0; i < tileCount; ++i) {
        if (i == ringEnds[ring])
            ++ring;
        EXPECT_EQ(gridConfiguration.getMaxPoints(rings[i]), ringMaxima[ring]) << rings[i];
    }
}

TEST(SkillWheelTables, PerksByVocationAndStages)
{
    EXPECT_EQ(gridConfiguration.getMediumPerk(0, 0), 8);
    EXPECT_EQ(gridConfiguration.getMediumPerk(0, 3), 28);
    EXPECT_EQ(gridConfiguration.getMediumPerk(35, 2), 23);
    EXPECT_EQ(gridConfiguration.getSmallPerk(14, 1), SmallPerkCapacity);
    for (unsigned vocation = 0; vocation < 4; ++vocation)
        EXPECT_EQ(gridConfiguration.getLargePerk(0, vocation), 0);
    EXPECT_EQ(gridConfiguration.getLargePerk(3, 3), 12);
    // The steps lie at 250, 500 and 1000 points, each tested on both sides or at the edge.
    // Negative points count as stage 0, and anything above 1000 stays at 3.
    const std::pair<int32_t, int> stages[] { { -5, 0 }, { 249, 0 }, { 250, 1 }, { 499, 1 }, { 500, 2 }, { 999, 2 },
        { 1000, 3 }, { 4000, 3 } };
    for (const auto& [points, stage] : stages)
        EXPECT_EQ(gridConfiguration.getStageForPoints(points), stage) << points;
    // These are the first indexes past the end: tiles end at 35, vocations and quarters at 3.
    EXPECT_THROW(gridConfiguration.getMaxPoints(36), std::out_of_range);
    EXPECT_THROW(gridConfiguration.getSmallPerk(0, 4), std::out_of_range);
    EXPECT_THROW(gridConfiguration.getMediumPerk(36, 0), std::out_of_range);
    EXPECT_THROW(gridConfiguration.getLargePerk(4, 0), std::out_of_range);
}

TEST(SkillWheelTables, AugmentationsOfTheMediumPerks)
{
    EXPECT_EQ(mediumPerkAugmentations.size(), 20u);
    for (int perk : augmentedPerks)
        EXPECT_EQ(mediumPerkAugmentations.count(perk), 1u) << perk;
    const auto& focus = mediumPerkAugmentations.at(27);
    ASSERT_EQ(focus.first.size(), 1u);
    EXPECT_EQ(focus.first[0], (TPerkAugmentation { EAugmentationKind::MeanDamage, { { 24, 262 }, { 119, 210 } } }));
    ASSERT_EQ(focus.second.size(), 2u);
    EXPECT_EQ(focus.second[1],
        (TPerkAugmentation { EAugmentationKind::SecondaryGroupCooldown, { { 24, 36 }, { 119, 36 } } }));
    const auto& twenty = mediumPerkAugmentations.at(20).second;
    ASSERT_EQ(twenty.size(), 2u);
    EXPECT_EQ(twenty[0], (TPerkAugmentation { EAugmentationKind::Duration, { { 238, 12 } } }));
    EXPECT_EQ(twenty[1], (TPerkAugmentation { EAugmentationKind::Cooldown, { { 238, 12 } } }));
    EXPECT_EQ(mediumPerkAugmentations.at(22).second.size(), 2u);
    EXPECT_EQ(mediumPerkAugmentations.at(11).first[0],
        (TPerkAugmentation { EAugmentationKind::MeanHealing, { { 158, 4500 } } }));
    // Perks without augmentations have no entry, so at() would throw for them; look them up with
    // count or find.
    EXPECT_EQ(mediumPerkAugmentations.count(0), 0u);
}

TEST(SkillWheelSolver, Validity)
{
    // The cases turn on three rules. A tile links its neighbours only when full, so 49 of 50 on
    // tile 14 cuts off 13. Centre tiles need no link. Diagonals stay inside a quarter: 15 is not a
    // neighbour of 8, but 7 reaches 12.
    const struct {
        const char* name;
        std::initializer_list<std::pair<int, int32_t>> tiles;
        bool valid;
    } cases[] {
        { "empty", {}, true },
        { "centre tiles in part and full", { { 14, 1 }, { 15, 50 }, { 20, 49 }, { 21, 50 } }, true },
        { "13 beside an empty 14", { { 13, 10 } }, false },
        { "13 beside a full 14", { { 13, 10 }, { 14, 50 } }, true },
        { "13 beside a 14 one short", { { 13, 10 }, { 14, 49 } }, false },
        { "7 through 8", { { 7, 1 }, { 8, 75 }, { 14, 50 } }, true },
        { "7 through 13", { { 7, 1 }, { 13, 75 }, { 14, 50 } }, true },
        { "12 over the diagonal", { { 12, 1 }, { 7, 100 }, { 8, 75 }, { 14, 50 } }, true },
        { "7 through a partly filled 8", { { 7, 1 }, { 8, 74 }, { 14, 50 } }, false },
        { "above the maximum", { { 14, 51 } }, false },
        { "negative points hold nothing", { { 0, -3 } }, true },
        { "no diagonal link across quarters", { { 8, 10 }, { 15, 50 } }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(stateWith(c.tiles).distribution.isValid(), c.valid) << c.name;
}

TEST(SkillWheelSolver, ChangesAreClampedAndKeptOnlyWhenValid)
{
    auto state = stateWith({ { 14, 50 }, { 13, 75 }, { 12, 10 } });
    // The change is cut to what the tile allows: 10 - 50 becomes 0, and 0 + 1000 becomes 100. The
    // result is true because the points did change.
    EXPECT_TRUE(state.changePoints(12, -50));
    EXPECT_EQ(state.distribution.points[12], 0);
    EXPECT_TRUE(state.changePoints(12, 1000));
    EXPECT_EQ(state.distribution.points[12], 100);
    // Tile 12 is full, so the clamped change is nothing and the answer is false, as for a change
    // of 0.
    EXPECT_FALSE(state.changePoints(12, 5));
    EXPECT_FALSE(state.changePoints(12, 0));
    const auto before = state.distribution.points;
    // With 74 of 75 points tile 13 would no longer link tile 12. The state must come back exactly
    // as it was, not half changed.
    EXPECT_FALSE(state.changePoints(13, -1)) << "13 links 12";
    EXPECT_EQ(state.distribution.points, before);
    EXPECT_FALSE(state.changePoints(0, 5)) << "not linked";
    // 50 + 75 + 100 from tiles 14, 13 and 12.
    EXPECT_EQ(state.getTotalPoints(), 225);
    EXPECT_EQ(state.getPointsOfSmallPerk(SmallPerkMana), 75);
    EXPECT_EQ(state.countFilledTilesOfMediumPerk(11), 1);
    // A runtime_error, unlike the out_of_range from the configuration's getters; neither type
    // derives from the other.
    EXPECT_THROW(state.changePoints(36, 1), std::runtime_error);
}

TEST(SkillWheelSolver, FillAndReduce)
{
    const auto state = stateWith({ { 14, 50 }, { 13, 75 }, { 12, 10 }, { 15, 20 } });
    EXPECT_FALSE(state.canFillTile(14)) << "full";
    EXPECT_TRUE(state.canFillTile(12));
    // Tile 8 is empty but borders the full tile 14, which is enough to start filling it.
    EXPECT_TRUE(state.canFillTile(8));
    EXPECT_FALSE(state.canFillTile(0)) << "not linked";
    // Of tile 16's neighbours just 15 holds points, and with 20 of 50 it links nothing.
    EXPECT_FALSE(state.canFillTile(16)) << "15 only partly filled";
    EXPECT_TRUE(state.canReduceTile(12)) << "partly filled";
    EXPECT_TRUE(state.canReduceTile(15));
    EXPECT_FALSE(state.canReduceTile(8)) << "empty";
    EXPECT_FALSE(state.canReduceTile(13)) << "links 12";
    EXPECT_FALSE(state.canReduceTile(14)) << "links 13";
    // The same tile that was held in place by 13 can be reduced once nothing depends on it.
    EXPECT_TRUE(stateWith({ { 14, 50 } }).canReduceTile(14));
}

TEST(SkillWheelSolver, TileIndexOutOfBoundsNamesTheNumber)
{
    EXPECT_EQ(checkTileIndex(35), 35);
    for (int tile : { 36, -1 }) {
        try {
            checkTileIndex(tile);
            // Reached when nothing was thrown; FAIL then leaves the test at once.
            FAIL() << tile;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Tile index " + std::to_string(tile) + " is out of bounds!");
        }
    }
}

TEST(SkillWheelSolver, AgreesWithAFloodFillOnRandomDistributions)
{
    // The fixed seed repeats the same rounds on each run with the same standard library, so a
    // reported round can be found again.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> choice(0, 99);
    int validCount = 0;
    for (int round = 0; round < 10000; ++round) {
        TGridPoints distribution { &gridConfiguration, {} };
        for (int tile : allTiles) {
            const int32_t max = tileTable[tile].maxPoints;
            const int pick = choice(random);
            // Of 100 picks 65 fill the tile, 23 leave it empty, 11 fill it partly and one exceeds
            // the maximum. The partial value lies between 1 and max - 1: pick 88 with a maximum of
            // 50 gives 1 + 88 % 49 = 40. One pick in 100 over 36 tiles already spoils about 30
            // percent of the rounds.
            distribution.points[tile] = pick < 65 ? max : pick < 88 ? 0 : pick < 99 ? 1 + pick % (max - 1) : max + 1;
        }
        const bool valid = distribution.isValid();
        validCount += valid;
        ASSERT_EQ(valid, referenceIsValid(distribution.points)) << "round " << round;
    }
    // Both answers must be common, or the comparison proves little.
    EXPECT_GT(validCount, 1000);
    EXPECT_LT(validCount, 9000);
}

} // namespace skillwheel
