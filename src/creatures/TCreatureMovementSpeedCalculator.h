#pragma once
// How long a creature's step takes, from its speed, the ground it steps onto and the step
// parameters the server sends at login; every duration is a whole number of server ticks.

#include "shared/TWorldMapExtent.h"

#include <cstdint>

namespace quarn::creatures {

class TCreature;

class TCreatureMovementSpeedCalculator {
public:
    virtual ~TCreatureMovementSpeedCalculator() = default;

    // trunc(ln(speed + B) * A + C + 0.5); 0 when the logarithm has no finite value or the
    // result is not positive, the largest 16-bit value when it exceeds it.
    virtual int getEffectiveSpeed(uint16_t speed) const;
    virtual void setParameters(double a, double b, double c);
    virtual void setTick(uint16_t tick);
    virtual double getA() const;
    virtual double getB() const;
    virtual double getC() const;
    virtual uint16_t getTick() const;
    // A diagonal step counts three times the ground. `stepOffset` must be a one-field step
    // (std::invalid_argument otherwise). A creature whose effective speed is 0 steps in no time.
    virtual int64_t getStepDuration(const TCreature& creature, const worldmap::TWorldMapExtent& stepOffset,
        uint16_t groundSpeed) const;
    virtual int64_t getStepDurationWithoutDiagonalFactor(
        const TCreature& creature, const worldmap::TWorldMapExtent& stepOffset, uint16_t groundSpeed) const;

private:
    int64_t stepDuration(const TCreature& creature, uint32_t ground) const;

    double m_a = 0.0;
    double m_b = 0.0;
    double m_c = 0.0;
    uint16_t m_tick = 1;
};

} // namespace quarn::creatures
