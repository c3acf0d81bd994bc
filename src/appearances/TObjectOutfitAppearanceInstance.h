#pragma once
// An object type shown where an outfit is expected: a creature disguised as an object.
// Standing and walking show the same picture.

#include "appearances/TOutfitAppearanceInstance.h"

namespace quarn::appearances {

class TObjectOutfitAppearanceInstance : public TOutfitAppearanceInstance {
public:
    // `objectType` must outlive the instance.
    TObjectOutfitAppearanceInstance(const TAppearanceType& objectType, const TAnimationInfo& animationInfo);

    // An object has no directions to face.
    void updatePatterns(uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted, bool restart) override;
    void updatePreview() override;
};

} // namespace quarn::appearances
