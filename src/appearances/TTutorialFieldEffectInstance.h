#pragma once
// A field effect with which the tutorial points at a field: its animation repeats until
// the effect storage stops it.

#include "appearances/TFieldEffectInstance.h"

namespace quarn::appearances {

class TTutorialFieldEffectInstance : public TFieldEffectInstance {
public:
    TTutorialFieldEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& field,
        uint8_t elevation, const TAnimationInfo& animationInfo);

    // Finished once stopped; until then as a field effect whose animation never ends.
    bool isFinished() const override;
    void stop() { m_stopped = true; }

private:
    bool m_stopped = false;
};

} // namespace quarn::appearances
