/*
 * Sets up a missile's whole flight in the constructor: start and target pixels, duration and
 * direction picture. After that, advance moves both the animation and the flight, and the position
 * and the end come from the flight alone.
 */
#include "appearances/TMissileEffectInstance.h"

#include <cmath>

namespace quarn::appearances {

namespace {
// Shared by all missiles and read only in the constructor, so a change leaves missiles already
// flying as they are.
int64_t flyDelay = 150;

constexpr int32_t pixelsPerField = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;

// The cell of the 3 by 3 direction grid (row-major, the centre never shows) for a course
// of (dx, dy) pixels, y growing to the south.
uint32_t directionCode(int32_t dx, int32_t dy)
{
    constexpr double degreesPerRadian = 57.29577951308232;
    // Degrees run counter-clockwise from east; dy is negated because y grows to the south. The
    // ranges share their bounds, so the order of the tests decides: exactly 112.5 gives 0, not 1.
    const double angle = std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * degreesPerRadian;
    if (angle >= 112.5 && angle <= 157.5)
        return 0;
    if (angle >= 67.5 && angle <= 112.5)
        return 1;
    if (angle >= 22.5 && angle <= 67.5)
        return 2;
    // West lies across the jump from 180 to -180, hence the "or".
    if (angle >= 157.5 || angle <= -157.5)
        return 3;
    if (angle >= -22.5 && angle <= 22.5)
        return 5;
    if (angle >= -157.5 && angle <= -112.5)
        return 6;
    if (angle >= -112.5 && angle <= -67.5)
        return 7;
    // What remains is the south-east, between -67.5 and -22.5.
    return 8;
}
} // namespace

TMissileEffectInstance::TMissileEffectInstance(const TAppearanceType& appearanceType,
    const worldmap::TWorldMapCoordinate& from, uint8_t fromElevation, const worldmap::TWorldMapCoordinate& to,
    uint8_t toElevation, const TAnimationInfo& animationInfo)
    : TEffectInstance(appearanceType, from, animationInfo)
{
    const worldmap::TWorldMapSubfieldCoordinate start(
        pixelsPerField * from.x - fromElevation, pixelsPerField * from.y - fromElevation, from.z);
    const worldmap::TWorldMapSubfieldCoordinate target(
        pixelsPerField * to.x - toElevation, pixelsPerField * to.y - toElevation, from.z);
    const double fieldsX = static_cast<double>(to.x) - from.x;
    const double fieldsY = static_cast<double>(to.y) - from.y;
    // Rounded down: 4 fields east give 2 steps, 300 ms at a delay of 150, while 3 fields give 1
    // step. Within one field there are 0 steps, so the flight starts and ends at the same time.
    const auto steps = static_cast<int64_t>(std::sqrt(std::sqrt(fieldsX * fieldsX + fieldsY * fieldsY)));
    // The course includes the elevations, unlike the duration, which counts fields only.
    const int32_t dx = target.x - start.x;
    const int32_t dy = target.y - start.y;
    m_flight = std::make_shared<animation::TWorldMapLinearMovementTween>(animationInfo.startTime,
        animationInfo.startTime + steps * flyDelay, start, worldmap::TWorldMapSubfieldExtent(dx, dy, 0));
    // Due east gives code 5, which is column 2 of row 1.
    const uint32_t code = directionCode(dx, dy);
    setPattern({ code % 3, code / 3, 0 });
}

void TMissileEffectInstance::setFlyDelay(int64_t delay)
{
    flyDelay = delay;
}

int64_t TMissileEffectInstance::getFlyDelay()
{
    return flyDelay;
}

bool TMissileEffectInstance::advance(int64_t now)
{
    TEffectInstance::advance(now);
    m_flight->advance(now);
    return true;
}

worldmap::TWorldMapSubfieldCoordinate TMissileEffectInstance::getPosition() const
{
    return m_flight->getCurrentPosition();
}

bool TMissileEffectInstance::isFinished() const
{
    return m_flight->isFinished();
}

} // namespace quarn::appearances
