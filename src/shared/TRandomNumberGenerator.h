#pragma once
// The one random number generator of the process, for game-side randomness
// that needs no cryptographic strength. All ranges include both ends.

#include <cstdint>
#include <memory>
#include <random>

namespace shared {

class TRandomNumberGenerator {
public:
    TRandomNumberGenerator();
    virtual ~TRandomNumberGenerator() = default;

    // Each throws std::invalid_argument "Min <= Max" when min > max.
    virtual int randomInt(int min, int max);
    virtual int64_t randomInt64(int64_t min, int64_t max);
    // A value in [min, max) (exactly min when both are equal).
    virtual float randomFloat(float min, float max);
    virtual uint32_t randomUInt(uint32_t min, uint32_t max);

private:
    template <typename T> T uniform(T min, T max);

    std::mt19937 m_engine;
};

// The process-wide generator, created on first call.
std::shared_ptr<TRandomNumberGenerator> getRandomNumberGenerator();

} // namespace shared
