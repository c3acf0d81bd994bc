#pragma once
// The pictures of a customizable outfit: every phase tinted with the four outfit colours
// and stacked with the chosen add-ons.

#include "appearances/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TOutfitConfiguration.h"

namespace quarn::appearances {

class TCustomizableOutfitAppearanceInstanceSpriteSequence : public TAppearanceInstanceSpriteSequence {
public:
    TCustomizableOutfitAppearanceInstanceSpriteSequence(
        std::shared_ptr<const TAppearanceTypeSpritesInfo> spritesInfo, bool moving);

    // Add-on rows are stacked over the body, in reverse order when the type asks for it
    // in the pattern's direction.
    void rebuild(const TSpritePattern& pattern, const TAnimationInfo& animationInfo,
        const TReverseAddonFlags& reverseAddons, bool useReverseAddons) override;
    // Takes effect at the next rebuild.
    virtual void setOutfitConfiguration(const TOutfitConfiguration& configuration);

private:
    std::shared_ptr<const IAppearanceInstanceSpriteInfo> makePart(
        const TSpritePattern& cell, uint32_t phase, const QRect& boundingBox) const;

    TOutfitConfiguration m_configuration;
};

} // namespace quarn::appearances
