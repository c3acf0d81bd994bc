/*
 * Turns one pattern of a frame group into a list of ready pictures and lets an animator's phase
 * number pick among them. rebuild fills the list and then calls createAnimator; after that,
 * advance moves the phase and getCurrentSpriteInfo uses it as an index into the list. Without an
 * animator the first picture stands for the whole sequence.
 */
#include "appearances/TAppearanceInstanceSpriteSequence.h"

#include "appearances/TMovingOutfitAnimator.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"

namespace quarn::appearances {

namespace {
// Gives the getters something to refer to when there are no pictures, as they return references
// and not values.
const std::shared_ptr<const IAppearanceInstanceSpriteInfo> noSpriteInfo;
// Milliseconds one walking cycle takes at the least and at the most.
constexpr int64_t minWalkingCycle = 280;
constexpr int64_t maxWalkingCycle = 720;
} // namespace

TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(
    std::shared_ptr<const TAppearanceTypeSpritesInfo> spritesInfo, bool moving)
    : m_spritesInfo(std::move(spritesInfo))
    , m_moving(moving)
{
}

void TAppearanceInstanceSpriteSequence::createAnimator(int64_t startTime)
{
    if (!m_spritesInfo->hasAnimation)
        return;
    if (!m_moving) {
        m_animator = std::make_shared<animation::TAnimator>(m_spritesInfo->animation, startTime);
        return;
    }
    // A walk turning to a new direction goes on in step.
    const auto phaseCount = static_cast<uint32_t>(m_spritesInfo->animation.phases.size());
    // The cast gives null both for no animator and for one of another class, so the first call
    // goes on to make the walking animator.
    if (auto* walking = dynamic_cast<animation::TMovingOutfitAnimator*>(m_animator.get())) {
        walking->setPhaseCount(phaseCount);
        return;
    }
    m_animator = std::make_shared<animation::TMovingOutfitAnimator>(phaseCount,
        m_spritesInfo->animation.loopType == TAppearanceTypeAnimation::LoopPingPong, minWalkingCycle, maxWalkingCycle);
}

void TAppearanceInstanceSpriteSequence::rebuild(
    const TSpritePattern& pattern, const TAnimationInfo& animationInfo, const TReverseAddonFlags&, bool)
{
    m_spriteInfos.clear();
    const QRect boundingBox = m_spritesInfo->getPatternBoundingBox(pattern);
    // The pictures are added in phase order, which lets the animator's phase serve as the index;
    // the one bounding box holds for the whole pattern.
    for (auto& sprite : m_spritesInfo->getPatternSprites(pattern))
        m_spriteInfos.push_back(std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(sprite), boundingBox));
    createAnimator(animationInfo.startTime);
}

TAppearanceInstanceSpriteSequence::TSpriteInfos TAppearanceInstanceSpriteSequence::getSpriteInfos() const
{
    return m_spriteInfos;
}

// The reference points into the picture list, so it must not be kept across a rebuild, which
// clears that list.
const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& TAppearanceInstanceSpriteSequence::getCurrentSpriteInfo() const
{
    if (m_spriteInfos.empty())
        return noSpriteInfo;
    if (!m_animator)
        return m_spriteInfos.front();
    const int phase = m_animator->getPhase();
    // With three pictures, phase 2 gives the last one, while phase 3 or -1 falls back to the
    // first.
    if (phase < 0 || static_cast<size_t>(phase) >= m_spriteInfos.size())
        return m_spriteInfos.front();
    return m_spriteInfos[static_cast<size_t>(phase)];
}

const std::shared_ptr<const IAppearanceInstanceSpriteInfo>& TAppearanceInstanceSpriteSequence::getFirstSpriteInfo() const
{
    return m_spriteInfos.empty() ? noSpriteInfo : m_spriteInfos.front();
}

std::shared_ptr<animation::TAnimator> TAppearanceInstanceSpriteSequence::getAnimator() const
{
    return m_animator;
}

bool TAppearanceInstanceSpriteSequence::advance(int64_t now)
{
    if (!m_animator)
        return false;
    const int before = m_animator->getPhase();
    m_animator->advance(now);
    return m_animator->getPhase() != before;
}

void TAppearanceInstanceSpriteSequence::setStepDuration(int64_t stepDuration, int64_t stepStart)
{
    if (auto* walking = dynamic_cast<animation::TMovingOutfitAnimator*>(m_animator.get()))
        walking->setStepDuration(stepDuration, stepStart);
}

} // namespace quarn::appearances
