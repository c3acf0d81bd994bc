/*
 * Lets an object type stand in for an outfit by building one sprite sequence from its
 * OBJECT_INITIAL frame group and using it for both standing and walking. Pattern updates do
 * nothing, and the preview is the sequence's current picture.
 */
#include "appearances/TObjectOutfitAppearanceInstance.h"

namespace quarn::appearances {

namespace {
std::shared_ptr<TAppearanceInstanceSpriteSequence> objectSequence(const TAppearanceType& objectType)
{
    return std::make_shared<TAppearanceInstanceSpriteSequence>(std::make_shared<const TAppearanceTypeSpritesInfo>(
        objectType.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL)));
}
} // namespace

TObjectOutfitAppearanceInstance::TObjectOutfitAppearanceInstance(
    const TAppearanceType& objectType, const TAnimationInfo& animationInfo)
    : TOutfitAppearanceInstance(objectType, animationInfo, objectSequence(objectType), nullptr)
{
    // The base constructor was given null here, and its walking getter and advanceSequences
    // dereference this pointer.
    m_movingSequence = m_idleSequence;
    setPattern(TSpritePattern());
    TObjectOutfitAppearanceInstance::updatePreview();
}

void TObjectOutfitAppearanceInstance::updatePatterns(uint8_t, uint8_t, uint8_t, bool)
{
}

void TObjectOutfitAppearanceInstance::updatePreview()
{
    setPreview(m_idleSequence->getCurrentSpriteInfo());
}

} // namespace quarn::appearances
