/*
 * Compares the client's fixed lookup tables with literal copies: menu orders, id sets, averaging
 * weights, light waves, market categories and two-way translations. Vectors are compared element
 * by element, so their order is part of what is pinned, while the sets only pin membership. Tables
 * that follow a formula are recomputed from it instead of being listed in full. The tests only
 * read constants and do not depend on each other.
 */
#include "appearances/EAppearanceKind.h"
#include "config/SidebarWidgetInstances.h"
#include "container/ContainerTables.h"
#include "game/VocationSets.h"
#include "gamewindow/records/MarketCategoryOrder.h"
#include "screenshot/ScreenshotTypes.h"
#include "shared/MovingAverageWeights.h"
#include "skillwheel/SkillWheelTables.h"
#include "sound/SoundStateOrder.h"
#include "worldmap/AmbientLightWaves.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(ContainerTables, MenuTemplatesAndProviderOrder)
{
    // The value 1 recurs because it is the separator between groups of entries, as the last check
    // of this test pins; the other ids occur once each.
    EXPECT_EQ(quarn::container::objectContextMenuTemplate,
        (std::vector<int> { 9, 11, 246, 3, 4, 26, 27, 28, 12, 20, 21, 1, 29, 22, 23, 144, 275, 1, 253, 259, 260, 1, 271,
            268, 269, 1, 153 }));
    EXPECT_EQ(quarn::container::stashContextMenuTemplate, (std::vector<int> { 273, 1, 246, 1, 275, 1, 259, 260 }));
    EXPECT_EQ(quarn::container::containerActionProviderOrder,
        (std::vector<int> { 9, 11, 246, 3, 4, 26, 27, 20, 21, 22, 23, 12, 39, 144, 78, 198, 253, 259, 260, 268, 269,
            271, 275, 1, 153 }));
    EXPECT_EQ(quarn::container::contextMenuSeparator, 1);
}

TEST(LookupTables, Sets)
{
    EXPECT_EQ(quarn::container::inventorySlots, (std::set<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
    // The same as the inventory slots except for 11, which can hold an object without counting as
    // equipment here.
    EXPECT_EQ(quarn::container::equipmentSlots, (std::set<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    EXPECT_EQ(quarn::game::allVocations, (std::set<uint8_t> { 1, 2, 3, 4 }));
    EXPECT_TRUE(quarn::game::noVocation.empty());
    EXPECT_EQ(quarn::config::sidebarWidgetsWithInstances, (std::set<int> { 1, 8 }));
    EXPECT_EQ(skillwheel::augmentedPerks,
        (std::set<int> { 10, 11, 12, 13, 14, 18, 19, 20, 21, 22, 24, 25, 26, 27, 29, 30, 31, 32, 33, 36 }));
    EXPECT_EQ(quarn::sound::soundStateOrder, (std::vector<int> { 0, 1, 2, 3 }));
}

TEST(LookupTables, MovingAverageWeightsRiseLinearlyAndSumToOne)
{
    const auto& weights15 = shared::movingAverageWeights15;
    ASSERT_EQ(weights15.size(), 15u);
    // Weight i of n is 2(i + 1) / (n(n + 1)). For n = 15 the divisor is 15 * 16 = 240, so the
    // first weight is 2 / 240 and the last is 30 / 240 = 0.125.
    EXPECT_DOUBLE_EQ(weights15.front(), 2.0 / 240);
    EXPECT_DOUBLE_EQ(weights15.back(), 0.125);
    EXPECT_NEAR(std::accumulate(weights15.begin(), weights15.end(), 0.0), 1.0, 1e-12);

    const auto& weights900 = shared::movingAverageWeights900;
    ASSERT_EQ(weights900.size(), 900u);
    for (size_t i = 0; i < weights900.size(); ++i)
        ASSERT_DOUBLE_EQ(weights900[i], 2.0 * static_cast<double>(i + 1) / (900.0 * 901.0)) << i;
    // Adding 900 rounded doubles need not give exactly 1, hence the small tolerance.
    EXPECT_NEAR(std::accumulate(weights900.begin(), weights900.end(), 0.0), 1.0, 1e-12);
    EXPECT_EQ(shared::analyserHistoryLength, 4500);
}

TEST(LookupTables, AmbientLightWaves)
{
    const auto& waves = quarn::worldmap::ambientLightWaves;
    ASSERT_EQ(waves.size(), 3u);
    const int64_t periods[] = { 15500, 21500, 33500 };
    // These values are sums of powers of two and therefore exact as floats, which is why plain
    // equality works below.
    const float values[][3] = { { 0.5f, 1.0f, 0.25f }, { 0.25f, -0.25f, 0.5f }, { 0.125f, 0.25f, 1.0f } };
    for (size_t i = 0; i < waves.size(); ++i) {
        EXPECT_EQ(waves[i].period, periods[i]);
        EXPECT_EQ(waves[i].a, values[i][0]);
        EXPECT_EQ(waves[i].b, values[i][1]);
        EXPECT_EQ(waves[i].amplitude, values[i][2]);
    }
}

TEST(LookupTables, MarketCategoriesAndBugReportTypes)
{
    using namespace quarn::gamewindow;
    // Armors, amulets, boots, containers, creature products, decoration, food, helmets and hats, legs, others,
    // potions, quiver, rings, runes, shields, the store's coins, tools, valuables, ammunition, axes, clubs,
    // distance weapons, swords, wands and rods, all weapons.
    EXPECT_EQ(marketCategoryFilterOrder,
        (std::vector<int> {
            1, 2, 3, 4, 24, 5, 6, 7, 8, 9, 10, 25, 11, 12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29 }));
    // Of these four ids only 23 also stands in the filter order above; 28, 30 and 255 have no
    // place of their own there.
    EXPECT_EQ(goldCategory, 30);
    EXPECT_EQ(unsortedCategory, 28);
    EXPECT_EQ(allCategories, 255);
    EXPECT_EQ(storeCoinsCategory, 23);
    EXPECT_EQ(bugReportTypes, (std::vector<unsigned> { 0, 1, 2, 3 }));
}

TEST(LookupTables, TranslationTables)
{
    // Each row gives a table, the first value on either side and the number of pairs. The
    // screenshot row, for example, maps 1 to 13 onto 1 to 13, and the model roles map 0 to 10 onto
    // 257 to 267.
    const std::vector<std::tuple<const shared::TTranslationTable*, int, int, int>> tables {
        { &quarn::container::itemListModelRoles, 0, 257, 11 },
        { &skillwheel::skillWheelDialogValues, 0, 0, 36 },
        { &quarn::screenshot::screenshotTypes, 1, 1, 13 },
        { &skillwheel::skillWheelMessageValues, 0, 0, 3 },
    };
    for (const auto& [table, first, second, count] : tables) {
        ASSERT_EQ(table->size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(table->toSecond(first + i), second + i);
            EXPECT_EQ(table->toFirst(second + i), first + i);
        }
        // Values just outside the range must yield nullopt and not a neighbour or a computed
        // number.
        EXPECT_EQ(table->toSecond(first - 1), std::nullopt);
        EXPECT_EQ(table->toSecond(first + count), std::nullopt);
        EXPECT_EQ(table->toFirst(second + count), std::nullopt);
    }
    // Qt::UserRole is 256, so this ties the literal 257 in the first row to the first role that is
    // free for application use.
    EXPECT_EQ(quarn::container::itemListModelRoles.toSecond(0), Qt::UserRole + 1);
    // Screenshot event types 0 and 14 are not handled.
    EXPECT_EQ(quarn::screenshot::screenshotTypes.toSecond(0), std::nullopt);
    EXPECT_EQ(quarn::screenshot::screenshotTypes.toSecond(14), std::nullopt);

    // Pairs without a constant offset show that the table looks values up. The 4 exists only as a
    // first value, so asking for it as a second one finds nothing.
    const shared::TTranslationTable pairs { { 3, 30 }, { 4, 10 } };
    EXPECT_EQ(pairs.toSecond(4), 10);
    EXPECT_EQ(pairs.toFirst(30), 3);
    EXPECT_EQ(pairs.toFirst(4), std::nullopt);
}

TEST(LookupTables, AppearanceKindNames)
{
    using quarn::appearances::EAppearanceKind;
    // The position in this list is the numeric value of the enumerator, so reordering the
    // enumeration breaks the test.
    const std::vector<QString> names { "OBJECTS", "OUTFITS", "EFFECTS", "MISSILES" };
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(quarn::appearances::appearanceKindName(static_cast<EAppearanceKind>(i)), names[i]);
    // One past the last kind gives an empty name.
    EXPECT_EQ(quarn::appearances::appearanceKindName(static_cast<EAppearanceKind>(4)), QString());
}
