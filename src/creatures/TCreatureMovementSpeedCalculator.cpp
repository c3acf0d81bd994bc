#include "creatures/TCreatureMovementSpeedCalculator.h"

#include "creatures/TCreature.h"
#include "shared/StepDirection.h"

#include <cmath>
#include <limits>

namespace quarn::creatures {

int TCreatureMovementSpeedCalculator::getEffectiveSpeed(uint16_t speed) const
{
    const double value = std::log(double(speed) + m_b) * m_a + m_c + 0.5;
    // Before the login parameters arrive, or for a speed the formula cannot map, the value is
    // not a usable speed; the conversion of a non-finite value would not even be defined.
    if (!std::isfinite(value) || value < 1.0)
        return 0;
    if (value >= double(std::numeric_limits<uint16_t>::max()))
        return std::numeric_limits<uint16_t>::max();
    return static_cast<int>(value);
}

void TCreatureMovementSpeedCalculator::setParameters(double a, double b, double c)
{
    m_a = a;
    m_b = b;
    m_c = c;
}

void TCreatureMovementSpeedCalculator::setTick(uint16_t tick)
{
    m_tick = tick;
}

double TCreatureMovementSpeedCalculator::getA() const
{
    return m_a;
}

double TCreatureMovementSpeedCalculator::getB() const
{
    return m_b;
}

double TCreatureMovementSpeedCalculator::getC() const
{
    return m_c;
}

uint16_t TCreatureMovementSpeedCalculator::getTick() const
{
    return m_tick;
}

int64_t TCreatureMovementSpeedCalculator::getStepDuration(
    const TCreature& creature, const worldmap::TWorldMapExtent& stepOffset, uint16_t groundSpeed) const
{
    const bool diagonal = worldmap::getStepDirection(stepOffset) % 2 == 1;
    return stepDuration(creature, diagonal ? 3u * groundSpeed : groundSpeed);
}

int64_t TCreatureMovementSpeedCalculator::getStepDurationWithoutDiagonalFactor(
    const TCreature& creature, const worldmap::TWorldMapExtent& stepOffset, uint16_t groundSpeed) const
{
    worldmap::getStepDirection(stepOffset);
    return stepDuration(creature, groundSpeed);
}

int64_t TCreatureMovementSpeedCalculator::stepDuration(const TCreature& creature, uint32_t ground) const
{
    const int speed = getEffectiveSpeed(creature.getSpeed());
    if (speed == 0)
        return 0;
    // A tick of 0 would divide by zero as well; the finest tick is one millisecond.
    const double tick = m_tick == 0 ? 1.0 : double(m_tick);
    const double raw = std::floor(double(ground) * 1000.0 / speed);
    return static_cast<int64_t>(std::ceil(raw / tick) * tick);
}

} // namespace quarn::creatures
