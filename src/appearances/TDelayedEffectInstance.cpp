/*
 * Wraps an effect and holds it back until the delayed effect is visible. Until then callers get a
 * shared empty type and picture, nothing is drawn and the inner effect is not advanced; afterwards
 * calls are forwarded to it. Position and the finished state come from the inner effect
 * throughout.
 */
#include "appearances/TDelayedEffectInstance.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TDummyAppearanceInstanceSpriteInfo.h"

#include <stdexcept>

namespace quarn::appearances {

namespace {
// What a delayed effect is while it is not yet visible: a type without pictures and a
// picture of nothing, the same for every delayed effect.
const TAppearanceType& hiddenEffectType()
{
    // Built once and kept until the program ends, so the returned reference stays valid. A hidden
    // effect reports the kind OBJECT with id 0.
    static const TAppearanceType type = makeEmptyAppearanceType(EAppearanceKind::OBJECT, 0);
    return type;
}

const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& hiddenEffectSpriteInfo()
{
    // A static is needed because getCurrentSpriteInfo returns a reference to the pointer itself; a
    // local one would dangle.
    static const std::shared_ptr<const IAppearanceInstanceSpriteInfo> info
        = std::make_shared<TDummyAppearanceInstanceSpriteInfo>();
    return info;
}

const TEffectInstance& checked(const std::shared_ptr<TEffectInstance>& innerEffect)
{
    // Runs while the base's arguments are evaluated, so a null pointer throws before anything is
    // dereferenced.
    if (!innerEffect)
        throw std::invalid_argument("a delayed effect needs an inner effect");
    return *innerEffect;
}

worldmap::TWorldMapCoordinate fieldOf(const TEffectInstance& effect)
{
    const auto position = effect.getPosition();
    constexpr int32_t pixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
    // Integer division drops the offset inside the field: x at two fields plus 5 pixels gives 2. z
    // is taken over unchanged.
    return worldmap::TWorldMapCoordinate(position.x / pixels, position.y / pixels, position.z);
}
} // namespace

// The base is initialised before the members, so innerEffect is still intact there and is moved
// from only afterwards.
TDelayedEffectInstance::TDelayedEffectInstance(std::shared_ptr<TEffectInstance> innerEffect, int64_t startTime, int64_t delay)
    : TEffectInstance(checked(innerEffect).getAppearanceType(), fieldOf(checked(innerEffect)), TAnimationInfo { delay })
    , m_innerEffect(std::move(innerEffect))
    , m_delay(delay)
    , m_startTime(startTime)
    , m_lastTime(startTime)
{
}

const TAppearanceType& TDelayedEffectInstance::getAppearanceType() const
{
    // The answer changes once the effect becomes visible, so a reference fetched earlier goes on
    // naming the empty type.
    return isVisible() ? m_innerEffect->getAppearanceType() : hiddenEffectType();
}

const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& TDelayedEffectInstance::getCurrentSpriteInfo() const
{
    return isVisible() ? m_innerEffect->getCurrentSpriteInfo() : hiddenEffectSpriteInfo();
}

bool TDelayedEffectInstance::advance(int64_t now)
{
    m_lastTime = now;
    if (!isVisible())
        return false;
    // The inner effect runs on a clock that lags by the delay: with a delay of 300, a now of 1500
    // reaches it as 1200. It thus does not skip the phases that passed while it was hidden.
    return m_innerEffect->advance(now - m_delay);
}

void TDelayedEffectInstance::appendRenderInfos(
    const worldmap::TWorldMapCoordinate& field, std::vector<TAppearanceInstanceRenderInfo>& renderInfos) const
{
    if (isVisible())
        m_innerEffect->appendRenderInfos(field, renderInfos);
}

worldmap::TWorldMapSubfieldCoordinate TDelayedEffectInstance::getPosition() const
{
    return m_innerEffect->getPosition();
}

bool TDelayedEffectInstance::isFinished() const
{
    return m_innerEffect->isFinished();
}

} // namespace quarn::appearances
