#pragma once
// An effect that the server asks to show only after a delay: until then it shows nothing
// and reports a type without pictures; afterwards it is its inner effect, whose animation
// starts when the delay has passed. Not counted by the instance tracker (the inner effect is).

#include "appearances/TEffectInstance.h"

#include <memory>

namespace quarn::appearances {

class TDelayedEffectInstance : public TEffectInstance {
public:
    // `innerEffect` was made with the same start time.
    TDelayedEffectInstance(std::shared_ptr<TEffectInstance> innerEffect, int64_t startTime, int64_t delay);

    const TAppearanceType& getAppearanceType() const override;
    const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& getCurrentSpriteInfo() const override;
    // False until the delay has passed; then the inner effect's advance, shifted by the delay.
    bool advance(int64_t now) override;
    void appendRenderInfos(const worldmap::TWorldMapCoordinate& field,
        std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const override;
    worldmap::TWorldMapSubfieldCoordinate getPosition() const override;
    bool isFinished() const override;

private:
    // Visible from strictly after the start plus the delay.
    bool isVisible() const { return m_lastTime > m_startTime + m_delay; }

    std::shared_ptr<TEffectInstance> m_innerEffect;
    int64_t m_delay;
    int64_t m_startTime;
    int64_t m_lastTime;
};

} // namespace quarn::appearances
