#include "appearances/ColorTables.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"
#include "qmlcomponents/TOutfitAppearanceInstanceQmlType.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quarn::appearances;
using quarn::qmlcomponents::TAppearanceInstanceInfoQmlType;
using TObjectRecord = quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using EQmlLiquidType = TObjectRecord::ELiquidType;
using EQmlHookDirection = TObjectRecord::EHookDirection;
using TOutfitRecord = quarn::qmlcomponents::TOutfitAppearanceInstanceQmlType;

namespace {

class AppearanceInstanceConversion : public ::testing::Test {
protected:
    AppearanceInstanceConversion()
    {
        m_type.id = 3031;
        m_type.insertFrameGroup(EFrameGroup::OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
        m_outfitType.id = 128;
        m_outfitType.kind = EAppearanceKind::OUTFIT;
        m_outfitType.insertFrameGroup(EFrameGroup::OUTFIT_IDLE, TAppearanceTypeSpritesInfo());
        m_outfitType.insertFrameGroup(EFrameGroup::OUTFIT_MOVING, TAppearanceTypeSpritesInfo());
    }

    std::shared_ptr<TAppearanceInstance> plain()
    {
        return std::make_shared<TObjectAppearanceInstance>(m_type, m_start);
    }
    std::shared_ptr<TAppearanceInstance> cumulative(uint8_t count)
    {
        return std::make_shared<TCumulativeObjectAppearanceInstance>(m_type, count, m_start);
    }
    std::shared_ptr<TAppearanceInstance> liquid(uint8_t liquidType)
    {
        return std::make_shared<TLiquidObjectAppearanceInstance>(m_type, ELiquidType(liquidType), m_start);
    }
    std::shared_ptr<TAppearanceInstance> hangable(int32_t hookDirection)
    {
        auto instance = std::make_shared<THangableObjectAppearanceInstance>(m_type, m_start);
        instance->setHookDirection(hookDirection);
        return instance;
    }
    std::shared_ptr<TAppearanceInstance> upgradeable(uint8_t tier)
    {
        return std::make_shared<TUpgradeableObjectAppearanceInstance>(m_type, tier, m_start);
    }

    std::shared_ptr<TAppearanceInstance> customizableOutfit(const TOutfitConfiguration& configuration)
    {
        return std::make_shared<TCustomizableOutfitAppearanceInstance>(
            m_outfitType, ECreatureLookDirection::SOUTH, configuration, m_start);
    }
    std::shared_ptr<TAppearanceInstance> plainOutfit()
    {
        return std::make_shared<TOutfitAppearanceInstance>(m_outfitType, ECreatureLookDirection::SOUTH, m_start);
    }

    TAppearanceType m_type;
    TAppearanceType m_outfitType;
    TAnimationInfo m_start;
};

TEST_F(AppearanceInstanceConversion, EachKindGivesItsOwnValueAndOthersTheDefault)
{
    EXPECT_EQ(TObjectRecord::getQmlCumulativeCount(cumulative(100)), 100);
    EXPECT_EQ(TObjectRecord::getQmlCumulativeCount(cumulative(0)), 0);
    EXPECT_EQ(TObjectRecord::getQmlLiquidType(liquid(11)), EQmlLiquidType::LIFEFLUID);
    EXPECT_EQ(TObjectRecord::getQmlHookDirection(hangable(2)), EQmlHookDirection::EAST);
    EXPECT_EQ(TObjectRecord::getQmlUpgradeTier(upgradeable(3)), 3);

    for (const auto& other : { plain(), liquid(1), upgradeable(2), std::shared_ptr<TAppearanceInstance>() })
        EXPECT_EQ(TObjectRecord::getQmlCumulativeCount(other), 1);
    for (const auto& other : { plain(), cumulative(5), hangable(1), std::shared_ptr<TAppearanceInstance>() }) {
        EXPECT_EQ(TObjectRecord::getQmlLiquidType(other), EQmlLiquidType::EMPTY);
        EXPECT_EQ(TObjectRecord::getQmlUpgradeTier(other), 0);
    }
    for (const auto& other : { plain(), cumulative(5), liquid(2), std::shared_ptr<TAppearanceInstance>() })
        EXPECT_EQ(TObjectRecord::getQmlHookDirection(other), EQmlHookDirection::NONE);
}

TEST_F(AppearanceInstanceConversion, CustomizableOutfitsGiveTheirColoursAndAddOns)
{
    const auto dressed = customizableOutfit({ 95, 113, 3, 132, true, false });
    EXPECT_EQ(TOutfitRecord::getOutfitHeadColor(dressed), getOutfitColor(95));
    EXPECT_EQ(TOutfitRecord::getOutfitTorsoColor(dressed), getOutfitColor(113));
    EXPECT_EQ(TOutfitRecord::getOutfitLegsColor(dressed), getOutfitColor(3));
    EXPECT_EQ(TOutfitRecord::getOutfitDetailColor(dressed), getOutfitColor(132));
    EXPECT_TRUE(TOutfitRecord::hasOutfitFirstAddOn(dressed));
    EXPECT_FALSE(TOutfitRecord::hasOutfitSecondAddOn(dressed));
    EXPECT_TRUE(TOutfitRecord::hasOutfitSecondAddOn(customizableOutfit({ 0, 0, 0, 0, false, true })));

    // Colour index 0 is white, so black can only be the value of a missing configuration.
    for (const auto& other : { plainOutfit(), plain(), std::shared_ptr<TAppearanceInstance>() }) {
        EXPECT_EQ(TOutfitRecord::getOutfitHeadColor(other), QColor(Qt::black));
        EXPECT_EQ(TOutfitRecord::getOutfitTorsoColor(other), QColor(Qt::black));
        EXPECT_EQ(TOutfitRecord::getOutfitLegsColor(other), QColor(Qt::black));
        EXPECT_EQ(TOutfitRecord::getOutfitDetailColor(other), QColor(Qt::black));
        EXPECT_FALSE(TOutfitRecord::hasOutfitFirstAddOn(other));
        EXPECT_FALSE(TOutfitRecord::hasOutfitSecondAddOn(other));
    }
}

// Property getters call these: an unknown value is shown as none and logged, never thrown.
TEST_F(AppearanceInstanceConversion, LiquidTypesBelowTheEndValuePassOthersShowEmptyAndAreLogged)
{
    EXPECT_EQ(TObjectRecord::getQmlLiquidType(liquid(0)), EQmlLiquidType::EMPTY);
    EXPECT_EQ(TObjectRecord::getQmlLiquidType(liquid(18)), EQmlLiquidType::INK);
    for (const uint8_t outside : { 19, 20, 255 }) {
        quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
        EXPECT_EQ(TObjectRecord::getQmlLiquidType(liquid(outside)), EQmlLiquidType::EMPTY) << int(outside);
        EXPECT_EQ(warnings.messages().size(), 1) << int(outside);
    }
}

TEST_F(AppearanceInstanceConversion, HookDirectionsBelowTheEndValuePassOthersShowNoneAndAreLogged)
{
    EXPECT_EQ(TObjectRecord::getQmlHookDirection(hangable(0)), EQmlHookDirection::NONE);
    EXPECT_EQ(TObjectRecord::getQmlHookDirection(hangable(1)), EQmlHookDirection::SOUTH);
    EXPECT_EQ(TObjectRecord::getQmlHookDirection(hangable(2)), EQmlHookDirection::EAST);
    for (const int32_t outside : { 3, 4, -1 }) {
        quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
        EXPECT_EQ(TObjectRecord::getQmlHookDirection(hangable(outside)), EQmlHookDirection::NONE) << outside;
        EXPECT_EQ(warnings.messages().size(), 1) << outside;
    }
}

TEST_F(AppearanceInstanceConversion, TypeIdOfAnyInstanceAndZeroWithoutOne)
{
    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(plain()), 3031);
    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(liquid(4)), 3031);
    EXPECT_EQ(TAppearanceInstanceInfoQmlType::getQmlAppearanceTypeId(nullptr), 0);
}

} // namespace
