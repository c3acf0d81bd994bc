#pragma once
// The pictures one pattern of one frame group shows, one per animation phase, with the
// animator that says which phase is current. Built once per pattern change; per frame an
// instance only advances the animator and hands out the picture already built.

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAnimationInfo.h"
#include "appearances/TAnimator.h"
#include "appearances/TAppearanceTypeSpritesInfo.h"
#include "appearances/TSpritePattern.h"

#include <array>
#include <memory>
#include <vector>

namespace quarn::appearances {

class TAppearanceInstanceSpriteSequence {
public:
    // The type's reverseAddonsEast, reverseAddonsWest, reverseAddonsNorth and
    // reverseAddonsSouth, in that order; only outfits with add-ons read them.
    using TReverseAddonFlags = std::array<bool, 4>;
    using TSpriteInfos = std::vector<std::shared_ptr<const IAppearanceInstanceSpriteInfo>>;

    // A moving sequence is an outfit's walking picture, whose animation follows the
    // creature's steps.
    explicit TAppearanceInstanceSpriteSequence(
        std::shared_ptr<const TAppearanceTypeSpritesInfo> spritesInfo, bool moving = false);
    // Shares the animator and the pictures with `other` until either rebuilds.
    TAppearanceInstanceSpriteSequence(const TAppearanceInstanceSpriteSequence& other) = default;
    TAppearanceInstanceSpriteSequence& operator=(const TAppearanceInstanceSpriteSequence&) = delete;

    // Replaces the animator by one started at `startTime`; nothing for a frame group
    // without animation. A moving sequence keeps its walking animator and its timing.
    virtual void createAnimator(int64_t startTime);
    virtual ~TAppearanceInstanceSpriteSequence() = default;
    // Builds the pictures of `pattern` and restarts the animation from the info's start.
    virtual void rebuild(const TSpritePattern& pattern, const TAnimationInfo& animationInfo,
        const TReverseAddonFlags& reverseAddons, bool useReverseAddons);
    virtual TSpriteInfos getSpriteInfos() const;
    // The current phase's picture (the first one without animation, or when the animation
    // names a phase the sprite grid does not have); a null pointer without pictures.
    virtual const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& getCurrentSpriteInfo() const;
    virtual const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& getFirstSpriteInfo() const;
    virtual std::shared_ptr<animation::TAnimator> getAnimator() const;
    // Whether the current picture changed.
    virtual bool advance(int64_t now);
    // Paces a walking animation by the creature's current step; nothing for others.
    virtual void setStepDuration(int64_t stepDuration, int64_t stepStart);

    const TAppearanceTypeSpritesInfo& getSpritesInfo() const { return *m_spritesInfo; }

protected:
    std::shared_ptr<const TAppearanceTypeSpritesInfo> m_spritesInfo;
    std::shared_ptr<animation::TAnimator> m_animator;
    TSpriteInfos m_spriteInfos;
    bool m_moving;
};

} // namespace quarn::appearances
