/*
 * Checks how a sequence picks one picture per animation phase for a pattern cell and how time
 * moves it through them. A new sequence is empty; rebuild() fills in the pictures and, for an
 * animated group, makes the animator that advance() then drives. The sprite grids are numbered
 * from 1, so the ids read back tell which cell and phase were taken.
 */
#include "InstanceTestTypes.h"

#include "appearances/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"

#include <gtest/gtest.h>

namespace quarn::appearances::tests {

namespace {
// The cast is to a reference, so an info of another class throws std::bad_cast instead of giving a
// wrong id.
std::vector<uint32_t> spriteIds(const TAppearanceInstanceSpriteSequence::TSpriteInfos& infos)
{
    std::vector<uint32_t> ids;
    for (const auto& info : infos)
        ids.push_back(dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(*info).getSpriteId());
    return ids;
}

// Copies the group out of the type, so a temporary type may be passed and the sequence still owns
// valid data.
std::shared_ptr<const TAppearanceTypeSpritesInfo> initialGroup(const TAppearanceType& type)
{
    return std::make_shared<const TAppearanceTypeSpritesInfo>(type.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL));
}

const TAppearanceInstanceSpriteSequence::TReverseAddonFlags noReverse { false, false, false, false };
} // namespace

TEST(TAppearanceInstanceSpriteSequenceTest, APatternCellTakesOneSpritePerPhase)
{
    // 4 by 1 by 1, one layer, 8 sprites: two phases.
    TAppearanceInstanceSpriteSequence sequence(initialGroup(patternType(1, 4, 1, 1, 1, 2)));
    // Constructing does not choose any pictures; that takes a rebuild.
    EXPECT_TRUE(sequence.getSpriteInfos().empty());
    // Each phase holds four cells, so column 3 is sprite 4 in the first phase and 4 + 4 = 8 in the
    // second.
    sequence.rebuild({ 3, 0, 0 }, {}, noReverse, true);
    EXPECT_EQ(spriteIds(sequence.getSpriteInfos()), (std::vector<uint32_t> { 4, 8 }));
    // Without animation the first picture is the current one.
    EXPECT_EQ(sequence.getCurrentSpriteInfo(), sequence.getFirstSpriteInfo());
    EXPECT_FALSE(sequence.getAnimator());
    EXPECT_FALSE(sequence.advance(10000));

    // A rebuild replaces the earlier pictures and does not add to them.
    sequence.rebuild({ 1, 0, 0 }, {}, noReverse, true);
    EXPECT_EQ(spriteIds(sequence.getSpriteInfos()), (std::vector<uint32_t> { 2, 6 }));
}

TEST(TAppearanceInstanceSpriteSequenceTest, PicturesUseThePatternsBoundingBox)
{
    TAppearanceType type = patternType(1, 2, 1, 1);
    // One box for two columns: column 0 has its own, column 1 has none.
    type.frameGroups[EFrameGroup::OBJECT_INITIAL].boundingBoxesPerDirection = { QRect(1, 2, 3, 4) };
    TAppearanceInstanceSpriteSequence sequence(initialGroup(type));
    sequence.rebuild({ 0, 0, 0 }, {}, noReverse, true);
    EXPECT_EQ(sequence.getFirstSpriteInfo()->getRectangle(), QRect(1, 2, 3, 4));
    // Past the boxes: the first sprite's size.
    sequence.rebuild({ 1, 0, 0 }, {}, noReverse, true);
    EXPECT_EQ(sequence.getFirstSpriteInfo()->getRectangle(), QRect(0, 0, 32, 32));
}

TEST(TAppearanceInstanceSpriteSequenceTest, ACellOutsideTheGridShowsTheFallbackSprite)
{
    TAppearanceInstanceSpriteSequence sequence(initialGroup(patternType(1, 2, 1, 1)));
    // Column 5 does not wrap around into the grid of two, which would give sprite 2; it gives a
    // single picture with id 0.
    sequence.rebuild({ 5, 0, 0 }, {}, noReverse, true);
    EXPECT_EQ(spriteIds(sequence.getSpriteInfos()), (std::vector<uint32_t> { 0 }));
}

TEST(TAppearanceInstanceSpriteSequenceTest, AGroupWithoutSpritesShowsNothing)
{
    // Without sprites both getters return null, so users of a sequence must be ready for that.
    TAppearanceInstanceSpriteSequence sequence(std::make_shared<const TAppearanceTypeSpritesInfo>());
    sequence.rebuild({}, {}, noReverse, true);
    EXPECT_EQ(sequence.getCurrentSpriteInfo(), nullptr);
    EXPECT_EQ(sequence.getFirstSpriteInfo(), nullptr);
}

TEST(TAppearanceInstanceSpriteSequenceTest, AdvancingFollowsTheAnimatorAndEveryRebuildRestartsIt)
{
    TAppearanceInstanceSpriteSequence sequence(initialGroup(patternType(1, 1, 1, 1, 1, 3, fixedAnimation({ 100, 100, 100 }))));
    sequence.rebuild({}, { 1000 }, noReverse, true);
    // Holding the old animator keeps it alive, so the one made by the next rebuild cannot land at
    // the same address and the comparison below is sound.
    const auto animator = sequence.getAnimator();
    ASSERT_TRUE(animator);
    // advance() reports whether the picture changed. Started at 1000, 1050 is still in the first
    // phase, 1150 reaches the second, and 1160 stays there.
    EXPECT_FALSE(sequence.advance(1050));
    EXPECT_TRUE(sequence.advance(1150));
    EXPECT_EQ(spriteIds({ sequence.getCurrentSpriteInfo() }), (std::vector<uint32_t> { 2 }));
    EXPECT_FALSE(sequence.advance(1160));

    sequence.rebuild({}, { 1000 }, noReverse, true);
    EXPECT_NE(sequence.getAnimator(), animator);
    // The second picture was showing before; the rebuild goes back to the first.
    EXPECT_EQ(sequence.getCurrentSpriteInfo(), sequence.getFirstSpriteInfo());
}

TEST(TAppearanceInstanceSpriteSequenceTest, CopiesShareTheirPicturesUntilEitherRebuilds)
{
    TAppearanceInstanceSpriteSequence sequence(initialGroup(patternType(1, 1, 1, 1, 1, 2, fixedAnimation({ 100, 100 }))));
    sequence.rebuild({}, {}, noReverse, true);
    // Copying takes over the pointers, so both sequences refer to one animator and the same
    // pictures.
    TAppearanceInstanceSpriteSequence copy(sequence);
    EXPECT_EQ(copy.getAnimator(), sequence.getAnimator());
    EXPECT_EQ(copy.getFirstSpriteInfo(), sequence.getFirstSpriteInfo());
    // Rebuilding the copy gives it an animator of its own and leaves the original with the old
    // one.
    copy.rebuild({}, {}, noReverse, true);
    EXPECT_NE(copy.getAnimator(), sequence.getAnimator());
}

TEST(TAppearanceInstanceSpriteSequenceTest, AnAnimationLongerThanTheGridShowsTheFirstPicture)
{
    // Three phases of animation over a grid of two.
    TAppearanceInstanceSpriteSequence sequence(initialGroup(patternType(1, 1, 1, 1, 1, 2, fixedAnimation({ 100, 100, 100 }))));
    sequence.rebuild({}, {}, noReverse, true);
    // 250 ms lies in the third phase, index 2, but only the pictures 0 and 1 exist. The animator
    // keeps its phase and the sequence falls back to the first picture.
    sequence.advance(250);
    EXPECT_EQ(sequence.getAnimator()->getPhase(), 2);
    EXPECT_EQ(sequence.getCurrentSpriteInfo(), sequence.getFirstSpriteInfo());
}

} // namespace quarn::appearances::tests
