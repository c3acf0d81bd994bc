/*
 * Ties an appearance type to a sprite sequence that holds the current picture. The constructor
 * prepares the sequence with the default pattern; afterwards advance moves it in time and
 * setPattern rebuilds it for another pattern, while the picture getters read from it.
 */
#include "appearances/TAppearanceInstance.h"

namespace quarn::appearances {

namespace {
// Counts every instance ever made, of every kind; read and written on the GUI thread only.
uint32_t nextSerialNumber = 0;
} // namespace

// The sequence gets its own shared copy of the OBJECT_INITIAL sprite description. The serial
// number is taken from the counter before it is raised, so the first instance has 0.
TAppearanceInstance::TAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo)
    : m_appearanceType(appearanceType)
    , m_spriteSequence(std::make_shared<TAppearanceInstanceSpriteSequence>(
          std::make_shared<const TAppearanceTypeSpritesInfo>(
              appearanceType.getFrameGroupSpriteInfo(EFrameGroup::OBJECT_INITIAL))))
    , m_serialNumber(nextSerialNumber++)
    , m_animationInfo(animationInfo)
{
    // Must come after the sequence and the animation info are set, as the rebuild uses both.
    setPattern(TSpritePattern());
}

const TAppearanceType& TAppearanceInstance::getAppearanceType() const
{
    return m_appearanceType;
}

const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& TAppearanceInstance::getCurrentSpriteInfo() const
{
    return m_spriteSequence->getCurrentSpriteInfo();
}

const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& TAppearanceInstance::getFirstSpriteInfo() const
{
    return m_spriteSequence->getFirstSpriteInfo();
}

bool TAppearanceInstance::advance(int64_t now)
{
    return m_spriteSequence->advance(now);
}

uint8_t TAppearanceInstance::getElevationOffset() const
{
    return m_elevationOffset;
}

void TAppearanceInstance::setElevationOffset(uint8_t elevationOffset)
{
    m_elevationOffset = elevationOffset;
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getDisplacement() const
{
    // Combines the type's fixed shift with this instance's own elevation, so setElevationOffset
    // changes the result of the next call.
    return worldmap::TWorldMapSubfieldExtent(m_appearanceType.shiftX, m_appearanceType.shiftY, m_elevationOffset);
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getMovementOffset() const
{
    return worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

bool TAppearanceInstance::isCreatureAppearance() const
{
    return false;
}

void TAppearanceInstance::setPattern(const TSpritePattern& pattern)
{
    // The original start time is passed again on a pattern change. The add-on flags are matched by
    // position, so their order east, west, north, south must be kept.
    m_spriteSequence->rebuild(pattern, m_animationInfo,
        { m_appearanceType.reverseAddonsEast, m_appearanceType.reverseAddonsWest, m_appearanceType.reverseAddonsNorth,
            m_appearanceType.reverseAddonsSouth },
        true);
}

} // namespace quarn::appearances
