/*
 * Checks which numbers the render provider lists for a view volume and a player floor, and how it
 * groups them. Each test adds effects through the session's effect storage, calls
 * collectNumericalEffects and compares the resulting groups: one group per field, one entry per
 * number. The fixture shares one scene between the provider and the tests, so ground placed in the
 * scene's storage decides which fields count as covered.
 */
#include "SceneTestSupport.h"

#include "renderer/TNumericalEffectRenderProvider.h"

#include <gtest/gtest.h>

namespace quarn::renderer::tests {

namespace {

// Reduces the groups to their coordinates in list order, so one comparison checks selection, order
// and the absence of extra groups.
std::vector<worldmap::TWorldMapCoordinate> listedFields(const std::vector<effects::TNumericalEffectsOfField>& groups)
{
    std::vector<worldmap::TWorldMapCoordinate> fields;
    for (const auto& group : groups)
        fields.push_back(group.coordinate);
    return fields;
}

} // namespace

class TNumericalEffectProviderTest : public ::testing::Test {
protected:
    void add(const worldmap::TWorldMapCoordinate& field, int32_t value, const QColor& colour)
    {
        scene.effects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(field, value, colour, 0));
    }

    std::shared_ptr<TSceneObject> ground()
    {
        return std::make_shared<TSceneObject>(
            groundType, std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> { picture(1) });
    }

    // Must stay above the provider: members are initialised in declaration order, and the provider
    // takes its effects and storage from the scene.
    TSceneSession scene;
    appearances::TAppearanceType groundType = sceneType(1, [](appearances::TAppearanceType& t) { t.isGround = true; });
    effects::TNumericalEffectRenderProvider provider { scene.effects, scene.storage };
    // Floors 4 to 7, the player on 7.
    worldmap::TWorldMapCuboid volume { { 100, 100, 4 }, { 18, 14, 4 } };
};

TEST_F(TNumericalEffectProviderTest, ListsEachFieldWithItsNumbersInOrder)
{
    add({ 105, 105, 7 }, 120, QColor(255, 0, 0));
    // A second number on the same field joins the first one's group after it, and its text keeps
    // the minus sign.
    add({ 105, 105, 7 }, -7, QColor(0, 0, 255));
    add({ 106, 105, 7 }, 3, QColor(0, 255, 0));
    const auto groups = provider.collectNumericalEffects(volume, 7);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].coordinate, worldmap::TWorldMapCoordinate(105, 105, 7));
    ASSERT_EQ(groups[0].entries.size(), 2U);
    EXPECT_EQ(groups[0].entries[0].text, "120");
    EXPECT_EQ(groups[0].entries[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(groups[0].entries[1].text, "-7");
    EXPECT_EQ(groups[0].entries[1].colour, QColor(0, 0, 255));
    EXPECT_EQ(groups[1].entries.at(0).text, "3");
}

// The provider overwrites the groups of the frame before: each list stands on its own.
TEST_F(TNumericalEffectProviderTest, EachFrameListsOnlyItsOwnNumbers)
{
    add({ 105, 105, 7 }, 120, Qt::red);
    add({ 106, 105, 7 }, 3, Qt::red);
    add({ 106, 105, 7 }, 4, Qt::blue);
    ASSERT_EQ(provider.collectNumericalEffects(volume, 7).size(), 2U);
    // The three numbers above must be gone after this step. Leftovers would show below as a second
    // group, or as a second entry beside the 9.
    scene.effects->advance(100000);
    add({ 107, 105, 7 }, 9, Qt::green);
    const auto& groups = provider.collectNumericalEffects(volume, 7);
    ASSERT_EQ(groups.size(), 1U);
    EXPECT_EQ(groups[0].coordinate, worldmap::TWorldMapCoordinate(107, 105, 7));
    ASSERT_EQ(groups[0].entries.size(), 1U);
    EXPECT_EQ(groups[0].entries[0].text, "9");
    EXPECT_EQ(groups[0].entries[0].colour, QColor(Qt::green));
}

TEST_F(TNumericalEffectProviderTest, NumbersOffThePlayersFloorShowOnlyWhereUncovered)
{
    add({ 105, 105, 7 }, 1, Qt::red);
    add({ 108, 108, 6 }, 2, Qt::red);
    add({ 110, 110, 6 }, 3, Qt::red);
    add({ 112, 112, 5 }, 4, Qt::red);
    // Outside the volume's floors.
    add({ 105, 105, 3 }, 5, Qt::red);
    // Floors 3 and 8 lie one step beyond either end of the volume's range.
    add({ 105, 105, 8 }, 6, Qt::red);
    // Ground above the player's own numbers does not hide them.
    scene.place({ 106, 106, 6 }, { ground() });
    // Ground two floors above the second floor-6 field, still inside the volume, hides it.
    scene.place({ 112, 112, 4 }, { ground() });
    // Ground above the floor-5 field but above the volume's top floor does not count.
    scene.place({ 116, 116, 2 }, { ground() });
    // A field is covered by the one at x + 1, y + 1 on the floor above. From (113, 113, 5) that
    // leads over (114, 114, 4) and (115, 115, 3) to the ground at (116, 116, 2), and floor 2 is
    // above the volume.
    add({ 113, 113, 5 }, 7, Qt::red);
    const auto fields = listedFields(provider.collectNumericalEffects(volume, 7));
    // Missing here is (110, 110, 6), covered by the ground at (112, 112, 4): two floors up, two
    // fields along each axis.
    const std::vector<worldmap::TWorldMapCoordinate> expected { { 105, 105, 7 }, { 108, 108, 6 }, { 112, 112, 5 },
        { 113, 113, 5 } };
    EXPECT_EQ(fields, expected);
}

} // namespace quarn::renderer::tests
