/*
 * Builds object instances through TAppearanceInstanceFactory and checks the class chosen, the
 * values it carries and the count the tracker keeps for its type. The fixture adds two object
 * types to the synthetic records and loads them through the manager before the factory is made.
 * Instances are then made by the direct creators, from descriptions, from interface identities and
 * from protocol records. The count of a type follows the lifetime of its instances, so the tests
 * hold or drop shared pointers on purpose.
 */
#include "AppearanceTestRecords.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TContainerObjectAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TExpireObjectAppearanceInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TPatternObjectAppearanceInstance.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/TWearoutObjectAppearanceInstance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace protocol = quarn::protobuf::protocol;

namespace {
// The two object types that SetUp adds: one without flags on a 4 by 2 grid, and one with the hang
// flag.
constexpr uint16_t piles = 60001;
constexpr uint16_t painting = 60002;
} // namespace

// GoogleTest makes a new fixture for every test, so each one has its own manager, factory and
// tracker, and counts start from nothing.
class TAppearanceInstanceFactoryObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        asset::Appearances appearances = syntheticAppearances();
        auto& coins = *appearances.add_object();
        coins.set_id(piles);
        // Four columns, two rows and one layer take eight sprites, stored row by row. Cell (x, y)
        // shows sprite y * 4 + x + 1, so each cell can be told by its id.
        addFrameGroup(coins, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 4, 2, 1, { 1, 2, 3, 4, 5, 6, 7, 8 });
        auto& hung = *appearances.add_object();
        hung.set_id(painting);
        // This flag alone makes createObjectInstance choose the hangable class for the type.
        hung.mutable_flags()->set_hang(true);
        addFrameGroup(hung, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 2, 1, 1, { 145, 146 });
        // The order matters: the types are loaded first, then postprocessed, and the factory looks
        // them up in the finished manager.
        manager->loadAppearances(serialized(appearances), spritesheets);
        manager->postprocessAppearances(*spritesheets);
        factory = std::make_shared<TAppearanceInstanceFactory>(manager);
        // The tracker is the factory's own, so it counts the instances this factory makes.
        tracker = factory->getAppearanceInstanceTracker();
    }

    // Counts are kept per type, not per id asked for. An unknown id resolves to the fallback type,
    // so its count is that of the fallback.
    int32_t count(uint16_t id) { return tracker->getInstanceCount(factory->getAppearanceType(EAppearanceKind::OBJECT, id)); }

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheets = testSpritesheets();
    std::shared_ptr<TAppearancesManager> manager = std::make_shared<TAppearancesManager>();
    // Both stay null until SetUp has loaded the types.
    std::shared_ptr<TAppearanceInstanceFactory> factory;
    std::shared_ptr<TAppearanceInstanceTracker> tracker;
};

TEST_F(TAppearanceInstanceFactoryObjectsTest, EveryCreatorMakesItsKindCountedUntilItIsDropped)
{
    // The spy has to be connected before the first instance is made, since it records only signals
    // sent after that.
    QSignalSpy loads(tracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    // One instance from each creator, all of the same type. The vector keeps them alive, so
    // removing an element is what drops an instance.
    std::vector<std::shared_ptr<TObjectAppearanceInstance>> instances {
        factory->createObjectInstance(piles, { 1, 2, 7 }, {}),
        factory->createCumulativeObjectInstance(piles, 10, {}),
        factory->createLiquidObjectInstance(piles, ELiquidType::WINE, {}),
        factory->createContainerObjectInstance(piles, true, { EObjectCategory::CATEGORY_GOLD }, false, 0, {}),
        factory->createUpgradeableObjectInstance(piles, 2, {}),
        factory->createWearoutObjectInstance(piles, 30, false, {}),
        factory->createExpireObjectInstance(piles, 9000, false, false, {}),
    };
    EXPECT_TRUE(std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(instances[0]));
    EXPECT_EQ(std::dynamic_pointer_cast<TCumulativeObjectAppearanceInstance>(instances[1])->getCount(), 10);
    EXPECT_EQ(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(instances[2])->getLiquid(), ELiquidType::WINE);
    EXPECT_TRUE(std::dynamic_pointer_cast<TContainerObjectAppearanceInstance>(instances[3])->hasLootCategories());
    EXPECT_EQ(std::dynamic_pointer_cast<TUpgradeableObjectAppearanceInstance>(instances[4])->getTier(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<TWearoutObjectAppearanceInstance>(instances[5])->getCharges(), 30u);
    EXPECT_EQ(std::dynamic_pointer_cast<TExpireObjectAppearanceInstance>(instances[6])->getRemainingMilliseconds(), 9000);
    // The seven instances have different classes but share one type, so they add up in one count.
    EXPECT_EQ(count(piles), 7);
    // The type's sheet was asked for once, with its first instance.
    EXPECT_EQ(loads.size(), 1);
    EXPECT_EQ(loads.front().at(0).toString(), "sheet-a.bmp");

    // Destroying the instance lowers the count; no call to the tracker is needed.
    instances.pop_back();
    EXPECT_EQ(count(piles), 6);
    instances.clear();
    EXPECT_EQ(count(piles), 0);
    // The sheet's own count falls back to zero together with the last instance that uses it.
    EXPECT_EQ(tracker->getSpritesheetCount("sheet-a.bmp"), 0);
}

TEST_F(TAppearanceInstanceFactoryObjectsTest, HangableTypesGiveHangableObjects)
{
    // The call is the same as for a plain object; the type decides that a hangable instance comes
    // back.
    const auto instance = factory->createObjectInstance(painting, { 5, 5, 7 }, {});
    const auto hangable = std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(instance);
    ASSERT_TRUE(hangable);
    // A new hangable object has no hook direction until one is set.
    EXPECT_EQ(hangable->getHookDirection(), 0);
}

TEST_F(TAppearanceInstanceFactoryObjectsTest, UnknownIdsShowTheFallbackObject)
{
    const auto instance = factory->createCumulativeObjectInstance(unknown, 3, {});
    // Addresses are compared: the instance must refer to the very type the factory returns for
    // that id, not to an equal copy.
    EXPECT_EQ(&instance->getAppearanceType(), &factory->getAppearanceType(EAppearanceKind::OBJECT, unknown));
    EXPECT_EQ(count(unknown), 1);
}

TEST_F(TAppearanceInstanceFactoryObjectsTest, DescriptionsMakeTheSameObjectAgain)
{
    // After the id and the kind come liquid, count, hook direction and tier. Each row sets only
    // the value its kind uses, so a value lost or mixed up on the way shows as a difference.
    const std::vector<TObjectInstanceDescription> descriptions {
        { piles, TObjectInstanceDescription::KindLiquid, 5, 0, 0, 0 },
        { piles, TObjectInstanceDescription::KindCumulative, 0, 25, 0, 0 },
        { painting, TObjectInstanceDescription::KindHangable, 0, 0, 1, 0 },
        { piles, TObjectInstanceDescription::KindUpgradeable, 0, 0, 0, 4 },
        { piles, TObjectInstanceDescription::KindPlain, 0, 0, 0, 0 },
    };
    for (const auto& description : descriptions) {
        const std::shared_ptr<TAppearanceInstance> instance
            = factory->createObjectInstanceFromDescription(description, {});
        // A round trip: the description read back from the instance must equal the one it was made
        // from, kind included.
        EXPECT_EQ(makeObjectInstanceDescription(instance), description) << description.kind;
    }
    // A hook direction on a type that is not hangable is dropped.
    const std::shared_ptr<TAppearanceInstance> plain = factory->createObjectInstanceFromDescription(
        { piles, TObjectInstanceDescription::KindHangable, 0, 0, 1, 0 }, {});
    EXPECT_EQ(makeObjectInstanceDescription(plain).kind, TObjectInstanceDescription::KindPlain);
}

TEST_F(TAppearanceInstanceFactoryObjectsTest, AnInterfaceIdentityMakesItsObject)
{
    const TObjectAppearanceInstanceTypeID identities[] = {
        { piles, TObjectAppearanceInstanceTypeID::KindCumulative, 0, 25, 0, 0 },
        { piles, TObjectAppearanceInstanceTypeID::KindUpgradeable, 0, 0, 0, 2 },
    };
    for (const auto& identity : identities) {
        const std::shared_ptr<TAppearanceInstance> instance = factory->createObjectInstance(identity);
        // The identity is compared directly with the description read back, so the two must agree
        // in kind and in every value.
        EXPECT_EQ(makeObjectInstanceDescription(instance), identity) << identity.kind;
    }
}

TEST_F(TAppearanceInstanceFactoryObjectsTest, ProtocolRecordsChooseTheirKindByTheFirstExtension)
{
    // Both extensions are set, and the liquid one wins; the count is ignored.
    protocol::AppearanceInstance liquidAndCount;
    liquidAndCount.set_type_id(piles);
    // The protocol's number 6 becomes ELiquidType::SLIME.
    liquidAndCount.MutableExtension(protocol::liquid_object)->set_liquid_type(6);
    liquidAndCount.MutableExtension(protocol::cumulative_object)->set_count(300);
    const auto liquid = factory->createObjectInstanceFromProtocol(liquidAndCount, {}, {});
    EXPECT_EQ(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(liquid)->getLiquid(), ELiquidType::SLIME);

    protocol::AppearanceInstance stack;
    stack.set_type_id(piles);
    // Only the low eight bits of the count are kept: 300 - 256 = 44.
    stack.MutableExtension(protocol::cumulative_object)->set_count(300);
    EXPECT_EQ(std::dynamic_pointer_cast<TCumulativeObjectAppearanceInstance>(
                  factory->createObjectInstanceFromProtocol(stack, {}, {}))
                  ->getCount(),
        44);

    protocol::AppearanceInstance upgradeable;
    upgradeable.set_type_id(piles);
    upgradeable.MutableExtension(protocol::upgradeable_object)->set_tier(2);
    EXPECT_EQ(castToUpgradeableObject(factory->createObjectInstanceFromProtocol(upgradeable, {}, {}))->getTier(), 2);

    protocol::AppearanceInstance wearout;
    wearout.set_type_id(piles);
    wearout.MutableExtension(protocol::wearout_object)->set_charges(70);
    // A record marked as never used gives an object that hides its charges, though their number is
    // still stored.
    wearout.MutableExtension(protocol::wearout_object)->set_never_used(true);
    const auto worn = std::dynamic_pointer_cast<TWearoutObjectAppearanceInstance>(
        factory->createObjectInstanceFromProtocol(wearout, {}, {}));
    EXPECT_EQ(worn->getCharges(), 70u);
    EXPECT_TRUE(worn->areChargesHidden());

    protocol::AppearanceInstance expire;
    expire.set_type_id(piles);
    // The record counts in seconds and the instance in milliseconds: 90 becomes 90000.
    expire.MutableExtension(protocol::expire_object)->set_remaining_seconds(90);
    expire.MutableExtension(protocol::expire_object)->set_expiry_stopped(true);
    const auto expiring = std::dynamic_pointer_cast<TExpireObjectAppearanceInstance>(
        factory->createObjectInstanceFromProtocol(expire, {}, {}));
    EXPECT_EQ(expiring->getRemainingMilliseconds(), 90000);
    EXPECT_TRUE(expiring->isStopped());
    EXPECT_FALSE(expiring->isTimeHidden());

    // Without an extension the record gives a pattern object, and the position passed beside it
    // picks the cell of the grid.
    protocol::AppearanceInstance plain;
    plain.set_type_id(piles);
    const auto ground = factory->createObjectInstanceFromProtocol(plain, { 2, 1, 7 }, {});
    EXPECT_TRUE(std::dynamic_pointer_cast<TPatternObjectAppearanceInstance>(ground));
    // Cell (2, 1) of the 4 by 2 grid: the seventh sprite.
    EXPECT_EQ(dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(*ground->getFirstSpriteInfo()).getSpriteId(), 7u);
}

TEST_F(TAppearanceInstanceFactoryObjectsTest, ContainerRecordsCarryTheirCategoriesAndAmount)
{
    protocol::AppearanceInstance record;
    record.set_type_id(piles);
    auto& container = *record.MutableExtension(protocol::container_object);
    container.set_has_quick_loot_categories(true);
    // Bit n stands for category n, except that bit 0 adds none: bits 0, 3 and 31 give the
    // categories 3 and 31. The literals are unsigned so that the highest bit can be set.
    container.set_quick_loot_category_mask((1u << 0) | (1u << 3) | (1u << 31));
    container.set_show_displayed_count(true);
    container.set_displayed_count(12);
    auto made = std::dynamic_pointer_cast<TContainerObjectAppearanceInstance>(
        factory->createObjectInstanceFromProtocol(record, {}, {}));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getLootCategories(),
        (std::set<EObjectCategory> { EObjectCategory(3), EObjectCategory(31) }));
    EXPECT_EQ(made->getDisplayedAmount(), 12u);

    // Only the two switches are cleared; the mask and the count of 12 stay in the record. The
    // switches decide, so the new instance has no categories and an amount of 0.
    container.set_has_quick_loot_categories(false);
    container.set_show_displayed_count(false);
    made = std::dynamic_pointer_cast<TContainerObjectAppearanceInstance>(
        factory->createObjectInstanceFromProtocol(record, {}, {}));
    EXPECT_FALSE(made->hasLootCategories());
    EXPECT_TRUE(made->getLootCategories().empty());
    EXPECT_FALSE(made->hasDisplayedAmount());
    EXPECT_EQ(made->getDisplayedAmount(), 0u);
}

TEST(CreaturePlaceholderTypeTest, IsOneEmptyOutfitTypeForTheWholeProcess)
{
    const TAppearanceType& placeholder = creaturePlaceholderAppearanceType();
    // The same address on both calls shows that a single type is shared and not built anew.
    EXPECT_EQ(&placeholder, &creaturePlaceholderAppearanceType());
    EXPECT_EQ(placeholder.id, 99);
    EXPECT_EQ(placeholder.kind, EAppearanceKind::OUTFIT);
    const auto initial = placeholder.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL);
    // The object group exists but equals a default-constructed one, so it has nothing to draw.
    EXPECT_EQ(initial, TAppearanceTypeSpritesInfo());
    // Finished like a converted outfit: both outfit groups exist.
    EXPECT_NO_THROW(placeholder.getFrameGroupSpriteInfo(EFrameGroup::OUTFIT_IDLE));
    EXPECT_NO_THROW(placeholder.getFrameGroupSpriteInfo(EFrameGroup::OUTFIT_MOVING));
}

} // namespace quarn::appearances::tests
