#pragma once
// An outfit tinted in four colours with up to two add-ons, as a player dresses it.

#include "appearances/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TOutfitConfiguration.h"

namespace quarn::appearances {

class TCustomizableOutfitAppearanceInstance : public TOutfitAppearanceInstance {
public:
    TCustomizableOutfitAppearanceInstance(const TAppearanceType& outfitType, ECreatureLookDirection direction,
        const TOutfitConfiguration& configuration, const TAnimationInfo& animationInfo);

    // Also recomputes the preview on every call, even when nothing else changed.
    void updatePatterns(uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted, bool restart) override;
    void updatePreview() override;
    virtual TOutfitConfiguration getOutfitConfiguration() const;

private:
    TOutfitConfiguration m_configuration;
    // The same objects as the base's sequences, typed for their colours and add-ons.
    std::shared_ptr<TCustomizableOutfitAppearanceInstanceSpriteSequence> m_customizableIdle;
    std::shared_ptr<TCustomizableOutfitAppearanceInstanceSpriteSequence> m_customizableMoving;
};

} // namespace quarn::appearances
