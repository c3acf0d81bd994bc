/*
 * Keeps an idle and a moving sprite sequence for one outfit type and selects their pictures by
 * direction and mount. The public constructor makes both from the type's frame groups, passes them
 * to the protected one, then rebuilds them for the first direction and makes the preview. Later,
 * updatePatterns rebuilds them when a value changes or a restart is asked for, and
 * advanceSequences moves them on in time. The preview is held apart from both, so turning or
 * mounting leaves it alone until updatePreview runs again.
 */
#include "appearances/TOutfitAppearanceInstance.h"

namespace quarn::appearances {

namespace {
// Outfits restart their idle animations on the shared clock origin.
constexpr TAnimationInfo originAnimation { 0 };
// The preview always faces south, on foot.
const TSpritePattern previewPattern { 2, 0, 0 };

std::shared_ptr<const TAppearanceTypeSpritesInfo> frameGroup(const TAppearanceType& type, EFrameGroup group)
{
    return std::make_shared<const TAppearanceTypeSpritesInfo>(type.getFrameGroupSpriteInfo(group));
}
} // namespace

TOutfitAppearanceInstance::TOutfitAppearanceInstance(
    const TAppearanceType& outfitType, ECreatureLookDirection direction, const TAnimationInfo& animationInfo)
    : TOutfitAppearanceInstance(outfitType, animationInfo,
        std::make_shared<TAppearanceInstanceSpriteSequence>(frameGroup(outfitType, EFrameGroup::OUTFIT_IDLE)),
        std::make_shared<TAppearanceInstanceSpriteSequence>(
            frameGroup(outfitType, EFrameGroup::OUTFIT_MOVING), walksOnOwnClock(outfitType)))
{
    // The direction's numeric value serves as the pattern column, as with column 2 for south in
    // the preview.
    const auto column = static_cast<uint8_t>(direction);
    rebuildSequences(column, column, 0);
    TOutfitAppearanceInstance::updatePreview();
}

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType& type, const TAnimationInfo& animationInfo,
    std::shared_ptr<TAppearanceInstanceSpriteSequence> idle, std::shared_ptr<TAppearanceInstanceSpriteSequence> moving)
    : TAppearanceInstance(type, animationInfo)
    , m_idleSequence(std::move(idle))
    , m_movingSequence(std::move(moving))
{
    // Reads the member, since `idle` was moved from above and is null by now.
    setSpriteSequence(m_idleSequence);
}

bool TOutfitAppearanceInstance::walksOnOwnClock(const TAppearanceType& outfitType)
{
    // True when the moving group's animation is not marked synchronized; the public constructor
    // hands this to the walking sequence.
    return !outfitType.getFrameGroupSpriteInfo(EFrameGroup::OUTFIT_MOVING).animation.synchronized;
}

bool TOutfitAppearanceInstance::advance(int64_t now)
{
    return advanceSequences(now, true, true);
}

bool TOutfitAppearanceInstance::isCreatureAppearance() const
{
    return true;
}

bool TOutfitAppearanceInstance::patternsUnchanged(uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted) const
{
    return idleDirection == m_idleDirection && movingDirection == m_movingDirection && mounted == m_mounted;
}

TAppearanceInstanceSpriteSequence::TReverseAddonFlags TOutfitAppearanceInstance::reverseAddonFlags() const
{
    const auto& type = getAppearanceType();
    return { type.reverseAddonsEast, type.reverseAddonsWest, type.reverseAddonsNorth, type.reverseAddonsSouth };
}

void TOutfitAppearanceInstance::rebuildSequences(uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted)
{
    // Remembered so that the next updatePatterns can tell whether anything changed.
    m_idleDirection = idleDirection;
    m_movingDirection = movingDirection;
    m_mounted = mounted;
    const auto reverseAddons = reverseAddonFlags();
    // Only the column differs between the two: idle 2, moving 1 and mounted 1 give the cells (2,
    // 0, 1) and (1, 0, 1).
    m_idleSequence->rebuild({ idleDirection, 0, mounted }, originAnimation, reverseAddons, true);
    m_movingSequence->rebuild({ movingDirection, 0, mounted }, originAnimation, reverseAddons, true);
}

void TOutfitAppearanceInstance::updatePatterns(
    uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted, bool restart)
{
    if (!restart && patternsUnchanged(idleDirection, movingDirection, mounted))
        return;
    rebuildSequences(idleDirection, movingDirection, mounted);
}

const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& TOutfitAppearanceInstance::getIdleSpriteInfo() const
{
    return m_idleSequence->getCurrentSpriteInfo();
}

const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& TOutfitAppearanceInstance::getMovingSpriteInfo() const
{
    return m_movingSequence->getCurrentSpriteInfo();
}

const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& TOutfitAppearanceInstance::getPreviewSpriteInfo() const
{
    // Null until updatePreview or setPreview has run, which a class using the protected
    // constructor must see to itself.
    return m_preview;
}

bool TOutfitAppearanceInstance::advanceSequences(int64_t now, bool idle, bool moving)
{
    // Both advance whatever the first reports.
    const bool idleChanged = idle && m_idleSequence->advance(now);
    // The flag is tested first, so a sequence that is switched off is not advanced and counts as
    // unchanged.
    const bool movingChanged = moving && m_movingSequence->advance(now);
    return idleChanged || movingChanged;
}

void TOutfitAppearanceInstance::setStepDuration(int64_t stepDuration, int64_t stepStart)
{
    m_movingSequence->setStepDuration(stepDuration, stepStart);
}

void TOutfitAppearanceInstance::updatePreview()
{
    // Rebuilds a copy, so that m_idleSequence keeps its own direction and mount.
    TAppearanceInstanceSpriteSequence still(*m_idleSequence);
    still.rebuild(previewPattern, originAnimation, reverseAddonFlags(), true);
    // The first picture, not the current one, keeps the preview independent of how far the
    // animation has run.
    m_preview = still.getFirstSpriteInfo();
}

} // namespace quarn::appearances
