/*
 * Checks which sprites an outfit shows while standing, while walking and in its preview. An outfit
 * keeps separate idle and moving sequences: pattern updates choose their cells, timestamps advance
 * their phases, and a step duration sets the pace of the walk. Customizable outfits stack coloured
 * add-ons on the body, while an object disguise shows the same picture in every role. The helpers
 * convert between pattern cells and sprite ids, so an expectation names a direction, row and phase
 * instead of a bare number.
 */
#include "InstanceTestTypes.h"

#include "appearances/ColorTables.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/TMovingOutfitAnimator.h"
#include "appearances/TObjectOutfitAppearanceInstance.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn::appearances::tests {

namespace {
// Directions in x, add-on rows in y, on foot and ridden in z; two phases. Sprite n + 1 sits
// at index n, so a cell's id tells its pattern.
constexpr int32_t width = 4;
constexpr int32_t depth = 2;

// Each group is borrowed from a hand-made object type, so ids start at 1 in both; an id alone
// doesn't tell idle from moving. Two phases of sprites exist even without an animation, in which
// case the first is expected to show.
TAppearanceType outfitType(int32_t height, int32_t layers, const std::optional<TAppearanceTypeAnimation>& idle,
    const std::optional<TAppearanceTypeAnimation>& moving)
{
    TAppearanceType type;
    type.id = 130;
    type.kind = EAppearanceKind::OUTFIT;
    const auto group = [&](const std::optional<TAppearanceTypeAnimation>& animation) {
        return patternType(1, width, height, depth, layers, 2, animation)
            .getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL);
    };
    type.insertFrameGroup(EFrameGroup::OUTFIT_IDLE, group(idle));
    type.insertFrameGroup(EFrameGroup::OUTFIT_MOVING, group(moving));
    return type;
}

// The layer varies fastest, then x, y, z and the phase. With height and layers 1, column 1 of
// phase 1 is (1 * 2 * 1) * 4 + 1 = 9, plus 1 makes sprite 10.
uint32_t spriteId(
    int32_t height, int32_t layers, uint32_t x, uint32_t y, uint32_t z, uint32_t phase, uint32_t layer = 0)
{
    return static_cast<uint32_t>(layers
               * (((static_cast<int32_t>(phase) * depth + static_cast<int32_t>(z)) * height + static_cast<int32_t>(y))
                       * width
                   + static_cast<int32_t>(x)))
        + layer + 1;
}

// Zero stands for null or any other kind of picture; since real ids start at 1, such a picture
// fails the comparison instead of crashing.
uint32_t shownId(const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& info)
{
    const auto* spritesheet = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(info.get());
    return spritesheet ? spritesheet->getSpriteId() : 0;
}

// The base sprite ids of a layered picture's parts, bottom first.
std::vector<uint32_t> partIds(const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& info)
{
    std::vector<uint32_t> ids;
    const auto* layered = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(info.get());
    // A picture that isn't layered gives an empty list, which matches no expected stack.
    if (!layered)
        return ids;
    for (const auto& part : layered->getParts()) {
        // Coloured parts answer with their base sprite, leaving the mask aside; uncoloured parts
        // are plain sprites.
        if (const auto* masked = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(part.get()))
            ids.push_back(masked->getBaseSprite().spriteId);
        else
            ids.push_back(shownId(part));
    }
    return ids;
}

const TAppearanceTypeAnimation twoPhases = fixedAnimation({ 100, 100 });
} // namespace

TEST(OutfitAppearanceInstance, ShowsItsDirectionStandingAndWalkingAndItsPreviewFacesSouth)
{
    const auto type = outfitType(1, 1, std::nullopt, std::nullopt);
    for (const auto direction : { ECreatureLookDirection::NORTH, ECreatureLookDirection::EAST,
             ECreatureLookDirection::SOUTH, ECreatureLookDirection::WEST }) {
        const TOutfitAppearanceInstance outfit(type, direction, {});
        // The enumerator's value is the grid column. The preview is always compared with column 2,
        // whichever way the outfit looks.
        const auto x = static_cast<uint32_t>(direction);
        EXPECT_EQ(shownId(outfit.getIdleSpriteInfo()), spriteId(1, 1, x, 0, 0, 0));
        EXPECT_EQ(shownId(outfit.getMovingSpriteInfo()), spriteId(1, 1, x, 0, 0, 0));
        EXPECT_EQ(shownId(outfit.getCurrentSpriteInfo()), spriteId(1, 1, x, 0, 0, 0));
        EXPECT_EQ(shownId(outfit.getPreviewSpriteInfo()), spriteId(1, 1, 2, 0, 0, 0));
        EXPECT_TRUE(outfit.isCreatureAppearance());
    }
}

TEST(OutfitAppearanceInstance, UnchangedPatternsKeepTheIdleAnimationUnlessRestarted)
{
    const auto type = outfitType(1, 1, twoPhases, std::nullopt);
    TOutfitAppearanceInstance outfit(type, ECreatureLookDirection::WEST, {});
    // Phases last 100 ms, so 150 is in the second one. This has to hold first, or a restart
    // couldn't be told from no change.
    EXPECT_TRUE(outfit.advance(150));
    ASSERT_EQ(shownId(outfit.getIdleSpriteInfo()), spriteId(1, 1, 3, 0, 0, 1));

    // The arguments are the standing direction, the walking direction, the riding row and whether
    // to restart. The direction is already 3, so the running phase is kept.
    outfit.updatePatterns(3, 3, 0, false);
    EXPECT_EQ(shownId(outfit.getIdleSpriteInfo()), spriteId(1, 1, 3, 0, 0, 1));

    outfit.updatePatterns(3, 3, 0, true);
    EXPECT_EQ(shownId(outfit.getIdleSpriteInfo()), spriteId(1, 1, 3, 0, 0, 0));

    // Standing one way while walking another.
    outfit.updatePatterns(1, 2, 0, false);
    // A new direction begins at the first phase even without the restart flag.
    EXPECT_EQ(shownId(outfit.getIdleSpriteInfo()), spriteId(1, 1, 1, 0, 0, 0));
    EXPECT_EQ(shownId(outfit.getMovingSpriteInfo()), spriteId(1, 1, 2, 0, 0, 0));
}

TEST(OutfitAppearanceInstance, ARiderShowsTheRiddenRowAndItsMountDoesNot)
{
    const auto type = outfitType(1, 1, std::nullopt, std::nullopt);
    TOutfitAppearanceInstance rider(type, ECreatureLookDirection::SOUTH, {});
    TOutfitAppearanceInstance mount(type, ECreatureLookDirection::SOUTH, {});
    // Both outfits share one type and differ only in the third argument: column 1 is sprite 6 when
    // riding and sprite 2 on foot.
    rider.updatePatterns(1, 1, 1, false);
    mount.updatePatterns(1, 1, 0, false);
    EXPECT_EQ(shownId(rider.getIdleSpriteInfo()), spriteId(1, 1, 1, 0, 1, 0));
    EXPECT_EQ(shownId(rider.getMovingSpriteInfo()), spriteId(1, 1, 1, 0, 1, 0));
    EXPECT_EQ(shownId(mount.getIdleSpriteInfo()), spriteId(1, 1, 1, 0, 0, 0));
    EXPECT_EQ(shownId(mount.getMovingSpriteInfo()), spriteId(1, 1, 1, 0, 0, 0));
    // The preview is always on foot.
    EXPECT_EQ(shownId(rider.getPreviewSpriteInfo()), spriteId(1, 1, 2, 0, 0, 0));
}

TEST(OutfitAppearanceInstance, TheWalkIsPacedByTheStepAndAdvancedOnlyWhenAsked)
{
    const auto type = outfitType(1, 1, std::nullopt, twoPhases);
    TOutfitAppearanceInstance outfit(type, ECreatureLookDirection::EAST, {});
    // Two phases share a 400 ms step up to the longest walking cycle: 200 ms each.
    outfit.setStepDuration(400, 1000);

    // The two flags select the idle and the moving sequence. At 1250 the walk is due for its
    // second phase, but only the second call, which asks for the moving sequence, takes it there.
    EXPECT_FALSE(outfit.advanceSequences(1250, true, false));
    EXPECT_EQ(shownId(outfit.getMovingSpriteInfo()), spriteId(1, 1, 1, 0, 0, 0));
    EXPECT_TRUE(outfit.advanceSequences(1250, false, true));
    EXPECT_EQ(shownId(outfit.getMovingSpriteInfo()), spriteId(1, 1, 1, 0, 0, 1));

    // Turning keeps the walk in step.
    outfit.updatePatterns(2, 2, 0, false);
    // False means that the phase didn't change: 1260 is still in the second phase. Had turning
    // restarted the walk, the sprite below would be the first phase's.
    EXPECT_FALSE(outfit.advanceSequences(1260, false, true));
    EXPECT_EQ(shownId(outfit.getMovingSpriteInfo()), spriteId(1, 1, 2, 0, 0, 1));
}

TEST(OutfitAppearanceInstance, ASynchronisedWalkRunsOnTheSharedClock)
{
    auto synchronised = twoPhases;
    synchronised.synchronized = true;
    const auto type = outfitType(1, 1, std::nullopt, synchronised);
    TOutfitAppearanceInstance outfit(type, ECreatureLookDirection::EAST, {});
    // A synchronised animation keeps its own 100 ms phases, so 150 shows the second. Paced by this
    // long step, the walk would still be on its first.
    outfit.setStepDuration(1000, 0);
    EXPECT_TRUE(outfit.advanceSequences(150, false, true));
    EXPECT_EQ(shownId(outfit.getMovingSpriteInfo()), spriteId(1, 1, 1, 0, 0, 1));
}

TEST(CustomizableOutfitAppearanceInstance, StacksTintedAddOnsInTheTypesOrder)
{
    auto type = outfitType(3, 2, std::nullopt, std::nullopt);
    // Four different colours make a mix-up of the channels visible. The two flags switch on both
    // add-ons.
    const TOutfitConfiguration both { 10, 20, 30, 40, true, true };
    // The base sprites of the body row and the two add-on rows. With two layers per cell, column 1
    // gives 3, 11 and 19.
    const auto rows = [&](uint32_t x) {
        return std::vector<uint32_t> { spriteId(3, 2, x, 0, 0, 0), spriteId(3, 2, x, 1, 0, 0),
            spriteId(3, 2, x, 2, 0, 0) };
    };

    const TCustomizableOutfitAppearanceInstance plainOrder(type, ECreatureLookDirection::EAST, both, {});
    EXPECT_EQ(partIds(plainOrder.getIdleSpriteInfo()), rows(1));
    // The raw pointer stays usable only because plainOrder goes on holding the picture.
    const auto* layered
        = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(plainOrder.getIdleSpriteInfo().get());
    ASSERT_NE(layered, nullptr);
    const auto* body = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(layered->getParts().front().get());
    ASSERT_NE(body, nullptr);
    // The mask is the second layer of the same cell: sprite 4 next to base sprite 3.
    EXPECT_EQ(body->getMaskSprite().spriteId, spriteId(3, 2, 1, 0, 0, 0, 1));
    EXPECT_EQ(body->getColours()[0], getOutfitColor(10));
    EXPECT_EQ(body->getColours()[3], getOutfitColor(40));

    // The flag is set before the next outfit is built, so its first picture already follows it.
    // The body stays at the bottom and only the add-ons swap, giving 3, 19, 11.
    type.reverseAddonsEast = true;
    const TCustomizableOutfitAppearanceInstance reversed(type, ECreatureLookDirection::EAST, both, {});
    const auto columnOne = rows(1);
    EXPECT_EQ(
        partIds(reversed.getIdleSpriteInfo()), (std::vector<uint32_t> { columnOne[0], columnOne[2], columnOne[1] }));
    // Other directions keep the plain order, and the preview faces south.
    EXPECT_EQ(partIds(reversed.getPreviewSpriteInfo()), rows(2));
    EXPECT_EQ(reversed.getOutfitConfiguration().legsColor, 30);
}

TEST(CustomizableOutfitAppearanceInstance, ShowsOnlyTheAddOnsItsTypeHas)
{
    // There is a body row and a single add-on row, so the second add-on asked for must be skipped
    // instead of reading past the grid.
    const auto twoRows = outfitType(2, 1, std::nullopt, std::nullopt);
    const TCustomizableOutfitAppearanceInstance outfit(
        twoRows, ECreatureLookDirection::NORTH, { 0, 0, 0, 0, true, true }, {});
    EXPECT_EQ(partIds(outfit.getIdleSpriteInfo()),
        (std::vector<uint32_t> { spriteId(2, 1, 0, 0, 0, 0), spriteId(2, 1, 0, 1, 0, 0) }));

    // Without add-ons and without a mask layer, plain pictures.
    const auto oneLayer = outfitType(3, 1, std::nullopt, std::nullopt);
    const TCustomizableOutfitAppearanceInstance bare(oneLayer, ECreatureLookDirection::NORTH, {}, {});
    // shownId gives 0 for a layered picture, so this also shows that a lone body isn't wrapped in
    // a stack.
    EXPECT_EQ(shownId(bare.getIdleSpriteInfo()), spriteId(3, 1, 0, 0, 0, 0));
    EXPECT_EQ(shownId(bare.getMovingSpriteInfo()), spriteId(3, 1, 0, 0, 0, 0));
}

TEST(CustomizableOutfitAppearanceInstance, ThePreviewIsRemadeOnEveryPatternUpdate)
{
    const auto type = outfitType(3, 2, std::nullopt, std::nullopt);
    TCustomizableOutfitAppearanceInstance customizable(type, ECreatureLookDirection::SOUTH, {}, {});
    // Holding on to the old picture keeps its address from being reused, so the pointer comparison
    // below is reliable. The new picture is another object with equal content.
    const auto before = customizable.getPreviewSpriteInfo();
    customizable.updatePatterns(2, 2, 0, false);
    EXPECT_NE(customizable.getPreviewSpriteInfo(), before);
    EXPECT_TRUE(customizable.getPreviewSpriteInfo()->equals(*before));

    // A plain outfit keeps its preview.
    TOutfitAppearanceInstance plain(type, ECreatureLookDirection::SOUTH, {});
    const auto plainBefore = plain.getPreviewSpriteInfo();
    // Even new directions, riding and a forced restart leave the preview the very same object.
    plain.updatePatterns(0, 0, 1, true);
    EXPECT_EQ(plain.getPreviewSpriteInfo(), plainBefore);
}

TEST(ObjectOutfitAppearanceInstance, ShowsTheObjectWhateverItIsTold)
{
    // The object has one cell with two phases, sprites 1 and 2, so only time can change what is
    // shown.
    const auto object = patternType(3031, 1, 1, 1, 1, 2, twoPhases);
    TObjectOutfitAppearanceInstance disguise(object, {});
    EXPECT_EQ(shownId(disguise.getIdleSpriteInfo()), 1u);
    EXPECT_EQ(disguise.getPreviewSpriteInfo(), disguise.getIdleSpriteInfo());

    // These directions and the riding row don't exist in the object's grid and must be ignored.
    disguise.updatePatterns(3, 1, 1, true);
    EXPECT_TRUE(disguise.advance(150));
    EXPECT_EQ(shownId(disguise.getIdleSpriteInfo()), 2u);
    EXPECT_EQ(disguise.getMovingSpriteInfo(), disguise.getIdleSpriteInfo());
    EXPECT_EQ(disguise.getCurrentSpriteInfo(), disguise.getIdleSpriteInfo());
}

TEST(AppearanceInstanceSpriteSequence, AMovingSequenceKeepsItsWalkingAnimatorAcrossRebuilds)
{
    const auto type = outfitType(1, 1, twoPhases, twoPhases);
    const auto group = [&](EFrameGroup frameGroup) {
        return std::make_shared<const TAppearanceTypeSpritesInfo>(type.getFrameGroupSpriteInfo(frameGroup));
    };
    // The second argument marks the sequence as a walk. Both groups have the same animation, so
    // this flag alone decides which animator is made.
    TAppearanceInstanceSpriteSequence moving(group(EFrameGroup::OUTFIT_MOVING), true);
    TAppearanceInstanceSpriteSequence idle(group(EFrameGroup::OUTFIT_IDLE));
    moving.rebuild({ 0, 0, 0 }, {}, {}, true);
    idle.rebuild({ 0, 0, 0 }, {}, {}, true);
    // Holding the animators keeps the old idle one alive, so its replacement can't end up at the
    // same address.
    const auto walking = moving.getAnimator();
    const auto standing = idle.getAnimator();
    EXPECT_NE(std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(walking), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(standing), nullptr);

    moving.rebuild({ 1, 0, 0 }, {}, {}, true);
    idle.rebuild({ 1, 0, 0 }, {}, {}, true);
    // The walk keeps its animator through a change of direction, and with it the pace and phase;
    // the idle sequence gets a new one.
    EXPECT_EQ(moving.getAnimator(), walking);
    EXPECT_NE(idle.getAnimator(), standing);
}

} // namespace quarn::appearances::tests
