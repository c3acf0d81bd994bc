/*
 * Checks how the factory turns looks, protocol outfits and race entries into outfit instances: a
 * plain one, a customizable one, an object shown as an outfit, or null. The fixture loads one
 * object and two outfit types made for these cases. Monster pictures also read the shared race
 * tables, which belong to the whole process, so the fixture saves them before each test and puts
 * them back afterwards.
 */
#include "AppearanceTestRecords.h"

#include "appearances/MonsterAppearanceInstances.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TObjectOutfitAppearanceInstance.h"
#include "shared/RaceTables.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace protocol = quarn::protobuf::protocol;

namespace {
// An object type, used where a creature is shown as an object instead of an outfit.
constexpr uint16_t statue = 60001;
// One layer, idle rows for the body and two add-ons.
constexpr uint16_t plainLook = 60010;
// Two layers: the body and its colour mask.
constexpr uint16_t maskedLook = 60011;

const TOutfitConfiguration noAddOns {};
// All colours zero and only the last flag, the second add-on, set.
const TOutfitConfiguration secondAddOn { 0, 0, 0, 0, false, true };
} // namespace

// Besides the loaded types, it keeps copies of both race tables, so that a test may replace their
// contents freely.
class TAppearanceInstanceFactoryOutfitsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        asset::Appearances appearances = syntheticAppearances();
        auto& object = *appearances.add_object();
        object.set_id(statue);
        addFrameGroup(object, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { 7 });
        auto& plain = *appearances.add_outfit();
        plain.set_id(plainLook);
        // Four columns by three rows in one layer: twelve sprites. The second and third rows are
        // what gives this look add-ons to choose.
        addFrameGroup(plain, asset::FIXED_FRAME_GROUP_OUTFIT_IDLE, 4, 3, 1, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 });
        auto& masked = *appearances.add_outfit();
        masked.set_id(maskedLook);
        // A single cell in two layers: sprite 20 is the body and 21 its colour mask. There are no
        // add-on rows, so colours are all that can be customized.
        addFrameGroup(masked, asset::FIXED_FRAME_GROUP_OUTFIT_IDLE, 1, 1, 2, { 20, 21 });
        manager->loadAppearances(serialized(appearances), spritesheets);
        manager->postprocessAppearances(*spritesheets);
        factory = std::make_shared<TAppearanceInstanceFactory>(manager);
        // Saved by value, because the tables themselves are overwritten during a test.
        savedMonsters = ::shared::monsterRaceTable();
        savedBosses = ::shared::bossRaceTable();
    }

    // GoogleTest calls this even when an ASSERT ended the test early, so replaced tables cannot
    // leak into later tests.
    void TearDown() override
    {
        ::shared::monsterRaceTable() = savedMonsters;
        ::shared::bossRaceTable() = savedBosses;
    }

    // The kind is part of the lookup: an object shown as an outfit is counted under OBJECT, not
    // OUTFIT.
    int32_t count(EAppearanceKind kind, uint16_t id)
    {
        return factory->getAppearanceInstanceTracker()->getInstanceCount(factory->getAppearanceType(kind, id));
    }

    static bool isCustomizable(const std::shared_ptr<TAppearanceInstance>& instance)
    {
        // A null instance also gives false, so callers check for null first where the difference
        // matters.
        return std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(instance) != nullptr;
    }

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheets = testSpritesheets();
    std::shared_ptr<TAppearancesManager> manager = std::make_shared<TAppearancesManager>();
    std::shared_ptr<TAppearanceInstanceFactory> factory;
    std::vector<::shared::TRaceEntry> savedMonsters;
    std::vector<::shared::TRaceEntry> savedBosses;
};

TEST_F(TAppearanceInstanceFactoryOutfitsTest, ChoosesACustomizableOutfitOnlyWhenItHasSomethingToCustomize)
{
    struct Case {
        uint16_t look;
        TOutfitConfiguration configuration;
        bool customizable;
    };
    // Both the type and the configuration count. The plain look needs an add-on switched on, the
    // masked look is customizable by its colours alone, and the fallback for an unknown look stays
    // plain even with an add-on requested.
    for (const auto& [look, configuration, customizable] :
        { Case { plainLook, noAddOns, false }, Case { plainLook, secondAddOn, true },
            Case { maskedLook, noAddOns, true }, Case { unknown, secondAddOn, false } }) {
        const auto outfit = factory->createOutfitInstance(look, ECreatureLookDirection::EAST, configuration, {});
        ASSERT_NE(outfit, nullptr);
        EXPECT_EQ(isCustomizable(outfit), customizable) << "look " << look;
        // Holds for the unknown look too, whose instance refers to the fallback type.
        EXPECT_EQ(&outfit->getAppearanceType(), &factory->getAppearanceType(EAppearanceKind::OUTFIT, look));
    }
}

TEST_F(TAppearanceInstanceFactoryOutfitsTest, OutfitsAreCountedUntilDropped)
{
    // The creators are called directly here, so the class is fixed by the call and not chosen from
    // the look.
    auto plain = factory->createPlainOutfitInstanceById(plainLook, ECreatureLookDirection::NORTH, {});
    auto customizable = factory->createCustomizableOutfitInstance(
        factory->getAppearanceType(EAppearanceKind::OUTFIT, plainLook), ECreatureLookDirection::NORTH, secondAddOn, {});
    auto disguise = factory->createObjectOutfitInstance(statue, {});
    EXPECT_FALSE(isCustomizable(plain));
    EXPECT_TRUE(isCustomizable(customizable));
    EXPECT_NE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(disguise), nullptr);
    // The plain and the customizable instance share one type and are counted together.
    EXPECT_EQ(count(EAppearanceKind::OUTFIT, plainLook), 2);
    EXPECT_EQ(count(EAppearanceKind::OBJECT, statue), 1);

    plain.reset();
    disguise.reset();
    // The customizable instance is still held, so one remains.
    EXPECT_EQ(count(EAppearanceKind::OUTFIT, plainLook), 1);
    EXPECT_EQ(count(EAppearanceKind::OBJECT, statue), 0);
}

TEST_F(TAppearanceInstanceFactoryOutfitsTest, ProtocolRecordsGiveAnOutfitAnObjectOrNothing)
{
    protocol::Outfit dressed;
    dressed.set_outfit_id(plainLook);
    dressed.mutable_colors()->set_head(95);
    dressed.mutable_colors()->set_torso(113);
    dressed.mutable_colors()->set_legs(3);
    dressed.mutable_colors()->set_detail(132);
    // The add-ons are a bit mask: 1 is the first and 2 the second, so 3 switches on both.
    dressed.set_addons(3);
    const auto outfit = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        factory->createOutfitInstanceFromProtocol(dressed, ECreatureLookDirection::WEST));
    ASSERT_NE(outfit, nullptr);
    const auto configuration = outfit->getOutfitConfiguration();
    EXPECT_EQ(configuration.headColor, 95);
    EXPECT_EQ(configuration.torsoColor, 113);
    EXPECT_EQ(configuration.legsColor, 3);
    EXPECT_EQ(configuration.detailColor, 132);
    EXPECT_TRUE(configuration.firstAddOn);
    EXPECT_TRUE(configuration.secondAddOn);

    protocol::Outfit firstOnly;
    firstOnly.set_outfit_id(plainLook);
    firstOnly.set_addons(1);
    const auto withFirst = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        factory->createOutfitInstanceFromProtocol(firstOnly, ECreatureLookDirection::WEST));
    ASSERT_NE(withFirst, nullptr);
    EXPECT_TRUE(withFirst->getOutfitConfiguration().firstAddOn);
    EXPECT_FALSE(withFirst->getOutfitConfiguration().secondAddOn);

    protocol::Outfit object;
    // With no outfit id, the object type id is used and gives an object outfit.
    object.set_object_type_id(statue);
    const auto disguise = factory->createOutfitInstanceFromProtocol(object, ECreatureLookDirection::WEST);
    EXPECT_NE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(disguise), nullptr);
    EXPECT_EQ(disguise->getAppearanceType().id, statue);

    // A record naming neither an outfit nor an object gives null, which callers must expect.
    EXPECT_EQ(factory->createOutfitInstanceFromProtocol(protocol::Outfit(), ECreatureLookDirection::WEST), nullptr);
}

TEST_F(TAppearanceInstanceFactoryOutfitsTest, MonsterPicturesShowTheRacesOutfitOrObject)
{
    ::shared::TRaceEntry dressed;
    dressed.raceId = 5;
    // This look has no add-on rows, yet the add-on flag set below must still reach the instance's
    // configuration.
    dressed.outfitLookType = maskedLook;
    dressed.headColor = 10;
    dressed.detailColor = 40;
    dressed.secondAddOn = true;
    ::shared::TRaceEntry disguised;
    disguised.raceId = 9;
    // Both looks are set on purpose: the object look takes precedence over the outfit look.
    disguised.outfitLookType = plainLook;
    disguised.objectLookType = statue;
    ::shared::monsterRaceTable() = { dressed };
    ::shared::bossRaceTable() = { disguised };

    // Race 5 is only in the monster table and race 9 only in the boss table, so the two calls show
    // that both tables are searched.
    const auto monster = std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(
        createMonsterAppearanceInstance(5, *factory));
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->getAppearanceType().id, maskedLook);
    EXPECT_EQ(monster->getOutfitConfiguration().headColor, 10);
    EXPECT_EQ(monster->getOutfitConfiguration().detailColor, 40);
    EXPECT_TRUE(monster->getOutfitConfiguration().secondAddOn);

    const auto boss = createMonsterAppearanceInstance(9, *factory);
    EXPECT_NE(std::dynamic_pointer_cast<TObjectOutfitAppearanceInstance>(boss), nullptr);
    EXPECT_EQ(boss->getAppearanceType().id, statue);

    // A race found in neither table gives null.
    EXPECT_EQ(createMonsterAppearanceInstance(7, *factory), nullptr);
}

} // namespace quarn::appearances::tests
