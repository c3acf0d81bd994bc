/*
 * Follows effects from their construction through advancing in time to their end, first on their
 * own and then as made by the factory. Time is passed in as a number, so each phase boundary can
 * be hit exactly without a clock. A delayed effect wraps another one and hides it until its delay
 * is over, and a recording subclass shows which times reach the wrapped effect. The factory part
 * needs the manager loaded first, as it looks up effect types by id.
 */
#include "AppearanceTestRecords.h"
#include "InstanceTestTypes.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TDelayedEffectInstance.h"
#include "appearances/TDummyAppearanceInstanceSpriteInfo.h"
#include "appearances/TFieldEffectInstance.h"
#include "appearances/TTutorialFieldEffectInstance.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
// Makes a tuple of the coordinate, so that one comparison covers all three parts.
std::tuple<int32_t, int32_t, int32_t> components(const ::shared::TCoordinate& coordinate)
{
    return { coordinate.x, coordinate.y, coordinate.z };
}

// Records the times it is advanced to.
class TRecordingEffect : public TFieldEffectInstance {
public:
    using TFieldEffectInstance::TFieldEffectInstance;
    bool advance(int64_t now) override
    {
        times.push_back(now);
        // The base class still does the work, so the recorded effect animates and finishes like an
        // ordinary one.
        return TFieldEffectInstance::advance(now);
    }
    std::vector<int64_t> times;
};
} // namespace

TEST(EffectInstanceTest, FieldEffectsSitOnTheirFieldLiftedByTheElevation)
{
    const TAppearanceType splash = patternType(1, 1, 1, 1);
    const TFieldEffectInstance effect(splash, { 10, 20, 7 }, 8, {});
    // A field measures 32 and the elevation is subtracted from both axes: 10 * 32 - 8 = 312 and 20
    // * 32 - 8 = 632. The floor stays 7.
    EXPECT_EQ(components(effect.getPosition()), std::make_tuple(312, 632, 7));
}

TEST(EffectInstanceTest, FieldEffectsFinishWithTheirAnimation)
{
    // With a single phase and no animation there is nothing to wait for, so the effect is finished
    // before it is ever advanced.
    EXPECT_TRUE(TFieldEffectInstance(patternType(1, 1, 1, 1), { 1, 1, 7 }, 0, {}).isFinished());

    TFieldEffectInstance endless(patternType(2, 1, 1, 1, 1, 2, fixedAnimation({ 100, 100 })), { 1, 1, 7 }, 0, {});
    // Without a loop count the animation repeats, so no amount of time finishes the effect.
    endless.advance(100000);
    EXPECT_FALSE(endless.isFinished());

    const TAppearanceType counted
        = patternType(3, 1, 1, 1, 1, 2, fixedAnimation({ 100, 100 }, TAppearanceTypeAnimation::LoopCounted, 1));
    // One loop of two phases lasts 100 + 100: at 150 the second phase is still running, at 200 the
    // loop is over.
    TFieldEffectInstance once(counted, { 1, 1, 7 }, 0, {});
    once.advance(150);
    EXPECT_FALSE(once.isFinished());
    once.advance(200);
    EXPECT_TRUE(once.isFinished());
}

TEST(EffectInstanceTest, TutorialEffectsRepeatUntilStopped)
{
    const TAppearanceType counted
        = patternType(3, 1, 1, 1, 1, 2, fixedAnimation({ 100, 100 }, TAppearanceTypeAnimation::LoopCounted, 1));
    TTutorialFieldEffectInstance marker(counted, { 1, 1, 7 }, 0, {});
    std::vector<bool> changes;
    // Without the wrap the single loop would end on its last phase at 200.
    for (const int64_t now : { 100, 200, 300, 10050, 10150 })
        changes.push_back(marker.advance(now));
    EXPECT_EQ(changes, (std::vector<bool> { true, true, true, true, true }));
    EXPECT_FALSE(marker.isFinished());
    // Only the explicit stop ends the marker; its animation, limited to one loop, did not do so
    // even after 10150.
    marker.stop();
    EXPECT_TRUE(marker.isFinished());
}

TEST(EffectInstanceTest, DelayedEffectsShowNothingUntilTheirDelayHasPassed)
{
    const TAppearanceType type = patternType(7, 1, 1, 1, 1, 4, fixedAnimation({ 100, 100, 100, 100 }));
    // The wrapped effect starts its animation at 1000, the same time at which the delay of 250
    // begins.
    auto inner = std::make_shared<TRecordingEffect>(type, worldmap::TWorldMapCoordinate(10, 20, 7), 0, TAnimationInfo { 1000 });
    TDelayedEffectInstance delayed(inner, 1000, 250);

    // 1250 = 1000 + 250 still belongs to the delay; the effect appears only after that moment.
    for (const int64_t now : { 1000, 1100, 1250 }) {
        EXPECT_FALSE(delayed.advance(now)) << now;
        // The placeholder type is the same object on each call, so callers may compare its
        // address, and it is never the hidden effect's type.
        EXPECT_EQ(&delayed.getAppearanceType(), &delayed.getAppearanceType());
        EXPECT_NE(&delayed.getAppearanceType(), &type);
        EXPECT_EQ(delayed.getCurrentSpriteInfo()->getVariant(), IAppearanceInstanceSpriteInfo::VariantDummy);
        std::vector<TAppearanceInstanceRenderInfo> renderInfos;
        delayed.appendRenderInfos({ 10, 20, 7 }, renderInfos);
        EXPECT_TRUE(renderInfos.empty());
    }
    // During the delay the wrapped effect is not advanced at all, so its animation cannot run on
    // unseen.
    EXPECT_TRUE(inner->times.empty());

    delayed.advance(1251);
    // The delay is taken off the time passed on: 1251 - 250 = 1001. The effect thus sees 1 since
    // its start at 1000 and plays from the beginning; with the plain time it would skip the first
    // 250.
    EXPECT_EQ(inner->times, std::vector<int64_t> { 1001 });
    EXPECT_EQ(&delayed.getAppearanceType(), &type);
    // From here on the wrapper answers with the wrapped effect's own values.
    EXPECT_EQ(delayed.getCurrentSpriteInfo(), inner->getCurrentSpriteInfo());
    std::vector<TAppearanceInstanceRenderInfo> renderInfos;
    delayed.appendRenderInfos({ 10, 20, 7 }, renderInfos);
    ASSERT_EQ(renderInfos.size(), 1u);
    EXPECT_EQ(renderInfos.front().appearanceType, &type);
    EXPECT_EQ(components(delayed.getPosition()), components(inner->getPosition()));
    EXPECT_EQ(delayed.isFinished(), inner->isFinished());
    // A missing effect is refused at construction, so the later calls need not check for it.
    EXPECT_THROW(TDelayedEffectInstance(nullptr, 0, 0), std::invalid_argument);
}

class TEffectFactoryTest : public ::testing::Test {
protected:
    // Effect 56 is added before the manager loads, since the records are read only once. The
    // factory is made last, over the loaded manager.
    void SetUp() override
    {
        asset::Appearances appearances = syntheticAppearances();
        auto& marker = *appearances.add_effect();
        marker.set_id(56);
        addFrameGroup(marker, asset::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, { 10 });
        manager->loadAppearances(serialized(appearances), spritesheets);
        factory = std::make_shared<TAppearanceInstanceFactory>(manager);
    }

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> spritesheets = testSpritesheets();
    std::shared_ptr<TAppearancesManager> manager = std::make_shared<TAppearancesManager>();
    std::shared_ptr<TAppearanceInstanceFactory> factory;
};

TEST_F(TEffectFactoryTest, EffectsAreMadeOfEffectTypesAndCounted)
{
    auto effect = factory->createFieldEffectInstance(13, { 10, 20, 7 }, 8, {});
    const TAppearanceType& swirl = factory->getAppearanceType(EAppearanceKind::EFFECT, 13);
    EXPECT_EQ(&effect->getAppearanceType(), &swirl);
    EXPECT_EQ(components(effect->getPosition()), std::make_tuple(312, 632, 7));
    // The factory registers the instance under its type, and releasing the last pointer takes it
    // off again, so the count follows the lifetime without a call by the owner.
    EXPECT_EQ(factory->getAppearanceInstanceTracker()->getInstanceCount(swirl), 1);
    effect.reset();
    EXPECT_EQ(factory->getAppearanceInstanceTracker()->getInstanceCount(swirl), 0);
}

TEST_F(TEffectFactoryTest, TutorialMarkersOfKnownKindsOnly)
{
    // Kind 0 shows effect 56 and kind 1 the next id, 57.
    const auto pointer = factory->createTutorialFieldEffectInstance(0, { 3, 4, 7 });
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->getAppearanceType().id, 56);
    EXPECT_EQ(pointer->getAppearanceType().kind, EAppearanceKind::EFFECT);
    // Effect 57 is unknown: the fallback effect.
    const auto second = factory->createTutorialFieldEffectInstance(1, { 3, 4, 7 });
    ASSERT_TRUE(second);
    // For an unknown id the factory hands out a fallback type, where the manager's own lookup
    // would throw. Equal addresses show that the instance uses that same object.
    EXPECT_EQ(&second->getAppearanceType(), &factory->getAppearanceType(EAppearanceKind::EFFECT, 57));
    // Kinds past the known two and negative ones yield a null pointer rather than the fallback
    // effect, so callers have to check the result.
    EXPECT_FALSE(factory->createTutorialFieldEffectInstance(2, { 3, 4, 7 }));
    EXPECT_FALSE(factory->createTutorialFieldEffectInstance(-1, { 3, 4, 7 }));
}

} // namespace quarn::appearances::tests
