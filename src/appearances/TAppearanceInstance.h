#pragma once
// One shown thing of an appearance type (an object, an outfit, an effect): the type with what
// differs between two things of it (serial number, shown pattern, animation).

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAnimationInfo.h"
#include "appearances/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TSpritePattern.h"
#include "shared/TWorldMapSubfieldExtent.h"

#include <memory>

namespace quarn::appearances {

class TWorldMapAppearanceInstance;

class TAppearanceInstance {
public:
    // `appearanceType` must outlive the instance. Shows pattern (0, 0, 0) of the type's
    // OBJECT_INITIAL group (the idle group for outfits).
    TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo);
    TAppearanceInstance(const TAppearanceInstance&) = delete;
    TAppearanceInstance& operator=(const TAppearanceInstance&) = delete;
    virtual ~TAppearanceInstance() = default;

    virtual const TAppearanceType& getAppearanceType() const;
    virtual const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& getCurrentSpriteInfo() const;
    virtual const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& getFirstSpriteInfo() const;
    // Moves the animation to `now`; whether the picture changed.
    virtual bool advance(int64_t now);
    virtual uint8_t getElevationOffset() const;
    // The pixels by which the things below the instance on its field lift it.
    virtual void setElevationOffset(uint8_t elevationOffset);
    // The type's shift with the elevation offset in z.
    virtual worldmap::TWorldMapSubfieldExtent getDisplacement() const;
    virtual worldmap::TWorldMapSubfieldExtent getMovementOffset() const;
    virtual bool isCreatureAppearance() const;
    // The instance as one that lies on map fields, or null; cheaper than a dynamic cast on the per-frame path.
    virtual const TWorldMapAppearanceInstance* asWorldMapAppearanceInstance() const { return nullptr; }
    // Rebuilds the pictures for the pattern and restarts the animation from its start.
    virtual void setPattern(const TSpritePattern& pattern);

    // Distinct for every instance made in this process, in order of construction.
    uint32_t getSerialNumber() const { return m_serialNumber; }
    const TAnimationInfo& getAnimationInfo() const { return m_animationInfo; }

protected:
    // The OBJECT_INITIAL group the instance shows, for the pattern rules of the kinds.
    const TAppearanceTypeSpritesInfo& getSpritesInfo() const { return m_spriteSequence->getSpritesInfo(); }
    // Null while the shown frame group has no animation.
    std::shared_ptr<animation::TAnimator> getAnimator() const { return m_spriteSequence->getAnimator(); }
    // Makes `sequence` the one the base operations show (an outfit's idle pictures).
    void setSpriteSequence(std::shared_ptr<TAppearanceInstanceSpriteSequence> sequence)
    {
        m_spriteSequence = std::move(sequence);
    }

private:
    const TAppearanceType& m_appearanceType;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_spriteSequence;
    uint8_t m_elevationOffset = 0;
    uint32_t m_serialNumber;
    TAnimationInfo m_animationInfo;
};

} // namespace quarn::appearances
