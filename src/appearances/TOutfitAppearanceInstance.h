#pragma once
// The picture of a creature's body or mount: an outfit type facing one of four directions,
// standing or walking, with or without a rider, and its still preview facing south.

#include "appearances/ECreatureLookDirection.h"
#include "appearances/TAppearanceInstance.h"

namespace quarn::appearances {

class TOutfitAppearanceInstance : public TAppearanceInstance {
public:
    // `outfitType` must outlive the instance.
    TOutfitAppearanceInstance(
        const TAppearanceType& outfitType, ECreatureLookDirection direction, const TAnimationInfo& animationInfo);

    // Advances both the idle and the walking pictures.
    bool advance(int64_t now) override;
    bool isCreatureAppearance() const override;

    // Directions are pattern columns (ECreatureLookDirection); `mounted` 1 shows the outfit
    // ridden (a mount itself is always given 0). Without `restart`, unchanged values keep
    // the running animations.
    virtual void updatePatterns(uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted, bool restart);
    virtual const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& getIdleSpriteInfo() const;
    virtual const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& getMovingSpriteInfo() const;
    virtual const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& getPreviewSpriteInfo() const;
    // Whether either advanced sequence changed its picture.
    virtual bool advanceSequences(int64_t now, bool idle, bool moving);
    // Paces the walking animation by the creature's current step.
    virtual void setStepDuration(int64_t stepDuration, int64_t stepStart);
    virtual void updatePreview();

protected:
    // For the kinds that bring their own sequences; `idle` becomes the shown sequence.
    TOutfitAppearanceInstance(const TAppearanceType& type, const TAnimationInfo& animationInfo,
        std::shared_ptr<TAppearanceInstanceSpriteSequence> idle,
        std::shared_ptr<TAppearanceInstanceSpriteSequence> moving);

    bool patternsUnchanged(uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted) const;
    // Stores the values and rebuilds both sequences for them, restarting the idle animation
    // from time 0; the walking animator keeps its timing.
    void rebuildSequences(uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted);
    // The instance's type's reverse-addon flags, in the order the sequences take them.
    TAppearanceInstanceSpriteSequence::TReverseAddonFlags reverseAddonFlags() const;
    void setPreview(std::shared_ptr<const IAppearanceInstanceSpriteInfo> preview) { m_preview = std::move(preview); }
    // Whether the type's walking animation is one clock for all: then it runs as any other.
    static bool walksOnOwnClock(const TAppearanceType& outfitType);

    uint8_t m_idleDirection = 0;
    uint8_t m_movingDirection = 0;
    uint8_t m_mounted = 0;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_idleSequence;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_movingSequence;

private:
    std::shared_ptr<const IAppearanceInstanceSpriteInfo> m_preview;
};

} // namespace quarn::appearances
