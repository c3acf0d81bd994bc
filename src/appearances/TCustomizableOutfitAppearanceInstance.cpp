/*
 * Builds an idle and a moving sequence, hands them to the outfit base and keeps typed pointers to
 * the same two objects. updatePatterns pushes the configuration into both, has the base rebuild
 * them and then refreshes the preview, which is made from a copy of the idle sequence.
 */
#include "appearances/TCustomizableOutfitAppearanceInstance.h"

namespace quarn::appearances {

namespace {
std::shared_ptr<TCustomizableOutfitAppearanceInstanceSpriteSequence> customizableSequence(
    const TAppearanceType& type, EFrameGroup group, bool moving)
{
    // The sequence owns its own sprites info, so it does not depend on the lifetime of the type
    // passed in.
    return std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(
        std::make_shared<const TAppearanceTypeSpritesInfo>(type.getFrameGroupSpriteInfo(group)), moving);
}
} // namespace

TCustomizableOutfitAppearanceInstance::TCustomizableOutfitAppearanceInstance(const TAppearanceType& outfitType,
    ECreatureLookDirection direction, const TOutfitConfiguration& configuration, const TAnimationInfo& animationInfo)
    : TOutfitAppearanceInstance(outfitType, animationInfo,
        customizableSequence(outfitType, EFrameGroup::OUTFIT_IDLE, false),
        customizableSequence(outfitType, EFrameGroup::OUTFIT_MOVING, walksOnOwnClock(outfitType)))
    , m_configuration(configuration)
    , m_customizableIdle(std::static_pointer_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence>(m_idleSequence))
    , m_customizableMoving(
          std::static_pointer_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence>(m_movingSequence))
{
    const auto column = static_cast<uint8_t>(direction);
    // The typed pointers must be set before this call. restart is true to force the first build,
    // and the qualified name states that this class's version runs, as virtual dispatch in a
    // constructor reaches no further derived class.
    TCustomizableOutfitAppearanceInstance::updatePatterns(column, column, 0, true);
}

void TCustomizableOutfitAppearanceInstance::updatePatterns(
    uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted, bool restart)
{
    if (restart || !patternsUnchanged(idleDirection, movingDirection, mounted)) {
        // The configuration has to go in before the rebuild, since the sequences read it only
        // while rebuilding.
        m_customizableIdle->setOutfitConfiguration(m_configuration);
        m_customizableMoving->setOutfitConfiguration(m_configuration);
        rebuildSequences(idleDirection, movingDirection, mounted);
    }
    TCustomizableOutfitAppearanceInstance::updatePreview();
}

void TCustomizableOutfitAppearanceInstance::updatePreview()
{
    // The still keeps the colours and add-ons; it shows the phase a fresh animation starts on.
    TCustomizableOutfitAppearanceInstanceSpriteSequence still(*m_customizableIdle);
    // Column 2 is south, row 0 the body; rebuild adds the add-on rows itself.
    still.rebuild({ 2, 0, 0 }, TAnimationInfo { 0 }, reverseAddonFlags(), true);
    setPreview(still.getCurrentSpriteInfo());
}

TOutfitConfiguration TCustomizableOutfitAppearanceInstance::getOutfitConfiguration() const
{
    return m_configuration;
}

} // namespace quarn::appearances
