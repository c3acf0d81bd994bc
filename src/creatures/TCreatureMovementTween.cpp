/*
 * Turns the progress of a timed step into a field to draw on and a pixel offset from that field.
 * startStep sets up the geometry and a new duration tween, advance moves that tween on, and the
 * getters derive their results from its progress at each call. The halfway test picks the drawn
 * field, the reference of the offset and the elevation alike, so the three switch together. A step
 * begun before the last one ended gets a stretch above 1, which lets the slide start behind its
 * origin.
 */
#include "creatures/TCreatureMovementTween.h"

#include <algorithm>
#include <cmath>

namespace quarn::creatures {

namespace {
constexpr int32_t pixelsPerField = 32;

// The cast cuts toward zero, so opposite directions stay symmetric: 0.455 of a field is 14.56 and
// becomes 14 or -14.
int32_t pixels(int32_t fields, double lengths)
{
    return static_cast<int32_t>(fields * lengths * pixelsPerField);
}
} // namespace

TCreatureMovementTween::TCreatureMovementTween()
    : m_durationTween(std::make_shared<animation::TDurationTween>())
    , m_origin(0, 0, 0)
    , m_stepOffset(0, 0, 0)
    , m_backOffset(0, 0, 0)
    , m_previousBackOffset(0, 0, 0)
{
}

void TCreatureMovementTween::stopStep()
{
    const int64_t start = m_durationTween->getStart();
    const auto elapsed
        = static_cast<int64_t>(std::floor(m_durationTween->getProgress() * double(m_durationTween->getEnd() - start)));
    // The step is cut to the time already played and replaced by a tween one millisecond long,
    // advanced to its end or its start. A step from 1000 to 1400 stopped at progress 0.5 becomes
    // 1199 to 1200.
    const int64_t newEnd = start + elapsed;
    m_durationTween = std::make_shared<animation::TDurationTween>(newEnd - 1, newEnd);
    m_durationTween->advance(m_positionAtDestination == 1 ? newEnd : newEnd - 1);
}

bool TCreatureMovementTween::advance(int64_t now)
{
    return m_durationTween->advance(now);
}

worldmap::TWorldMapExtent TCreatureMovementTween::getVisualFieldDelta() const
{
    // The result is relative to the creature's position, which may already be the destination
    // while the step plays. In that case the first half has to point back to the origin; otherwise
    // the second half has to point forward.
    const worldmap::TWorldMapExtent none(0, 0, 0);
    if (m_positionAtDestination == 1)
        return isPastHalfway() ? none : m_backOffset;
    return isPastHalfway() ? m_stepOffset : none;
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffset() const
{
    return isPastHalfway() ? getOffsetFromDestination() : getOffsetFromOrigin();
}

uint32_t TCreatureMovementTween::getVisualFieldElevation() const
{
    return isPastHalfway() ? m_destinationElevation : m_originElevation;
}

void TCreatureMovementTween::setPositionAtDestination(uint32_t positionAtDestination)
{
    m_positionAtDestination = positionAtDestination;
}

uint32_t TCreatureMovementTween::getPositionAtDestination() const
{
    return m_positionAtDestination;
}

void TCreatureMovementTween::startStep(const TCreatureMovement& movement, uint32_t positionAtDestination)
{
    m_stretch = 1.0;
    // This test and the copy of the back offset need the old step's values, so they must come
    // before the assignments below, which overwrite them.
    if (!isRestingAtDestination() && m_positionAtDestination == 1 && movement.origin == getDestination()) {
        // The new step continues the one still playing: the slide covers what is left of it.
        m_previousBackOffset = m_backOffset;
        // Brings the old tween to the moment the new step starts, so that the remainder is
        // measured there and not at the last frame. With 0.3 left the stretch is 1.3; the cap
        // keeps it at 1.5 at most.
        m_durationTween->advance(movement.start);
        const double remaining = 1.0 - m_durationTween->getProgress();
        m_stretch = 1.0 + std::min(remaining, 0.5);
    }
    m_origin = movement.origin;
    m_originElevation = movement.originElevation;
    m_destinationElevation = movement.destinationElevation;
    m_direction = movement.direction;
    // Zero for a far move, which makes the destination equal the origin.
    m_stepOffset = getStepOffset(movement.direction);
    m_backOffset = worldmap::TWorldMapExtent(-m_stepOffset.x, -m_stepOffset.y, -m_stepOffset.z);
    m_durationTween = std::make_shared<animation::TDurationTween>(movement.start, movement.end);
    m_positionAtDestination = positionAtDestination;
}

int64_t TCreatureMovementTween::getStartTime() const
{
    return m_durationTween->getStart();
}

int64_t TCreatureMovementTween::getEndTime() const
{
    return m_durationTween->getEnd();
}

bool TCreatureMovementTween::isRestingAtDestination() const
{
    return m_durationTween->isFinished() && m_positionAtDestination == 1;
}

bool TCreatureMovementTween::isFinished() const
{
    return m_durationTween->isFinished();
}

bool TCreatureMovementTween::isPastHalfway() const
{
    // With a stretch of 1.3 the halfway point comes at progress 0.65 instead of 0.5.
    return m_durationTween->getProgress() / m_stretch >= 0.5;
}

worldmap::TWorldMapCoordinate TCreatureMovementTween::getOrigin() const
{
    return m_origin;
}

worldmap::TWorldMapCoordinate TCreatureMovementTween::getDestination() const
{
    return worldmap::TWorldMapCoordinate(m_origin + m_stepOffset);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromDestination() const
{
    // Distance still to go, in fields. At progress 0 and stretch 1.3 it is 1.3: the 0.3 above one
    // field is laid along the previous step's direction and the new step counts as one whole
    // field. Once it drops to 1 or less, only the new direction matters.
    double back = (1.0 - m_durationTween->getProgress()) * m_stretch;
    const double remainder = getPreviousStepRemainder();
    int32_t x = 0;
    int32_t y = 0;
    if (remainder > 0) {
        x = pixels(m_previousBackOffset.x, remainder);
        y = pixels(m_previousBackOffset.y, remainder);
        back = 1.0;
    }
    return worldmap::TWorldMapSubfieldExtent(x + pixels(m_backOffset.x, back), y + pixels(m_backOffset.y, back), 0);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromOrigin() const
{
    // Same point seen from the other field: at the start of a plain step east the destination
    // offset is -32, and adding 32 gives 0.
    const auto fromDestination = getOffsetFromDestination();
    return worldmap::TWorldMapSubfieldExtent(m_stepOffset.x * pixelsPerField + fromDestination.x,
        m_stepOffset.y * pixelsPerField + fromDestination.y, 0);
}

double TCreatureMovementTween::getPreviousStepRemainder() const
{
    return std::max((1.0 - m_durationTween->getProgress()) * m_stretch - 1.0, 0.0);
}

} // namespace quarn::creatures
