/*
 * Draws integers and floats from one Mersenne Twister engine, seeded once from the system's random
 * device. The range is checked before the engine is used, so a refused call leaves its state
 * unchanged.
 */
#include "shared/TRandomNumberGenerator.h"

#include <stdexcept>

namespace shared {

namespace {
void checkRange(bool inOrder)
{
    if (!inOrder)
        throw std::invalid_argument("Min <= Max");
}
} // namespace

TRandomNumberGenerator::TRandomNumberGenerator()
    : m_engine(std::random_device {}())
{
}

template <typename T> T TRandomNumberGenerator::uniform(T min, T max)
{
    checkRange(min <= max);
    return std::uniform_int_distribution<T>(min, max)(m_engine);
}

int TRandomNumberGenerator::randomInt(int min, int max)
{
    return uniform(min, max);
}

int64_t TRandomNumberGenerator::randomInt64(int64_t min, int64_t max)
{
    return uniform(min, max);
}

uint32_t TRandomNumberGenerator::randomUInt(uint32_t min, uint32_t max)
{
    return uniform(min, max);
}

float TRandomNumberGenerator::randomFloat(float min, float max)
{
    // A NaN bound fails this comparison too and throws.
    checkRange(min <= max);
    // 24 bits fill a float's mantissa. With min 2 and max 6, a draw of 0.25 gives 3.
    return std::generate_canonical<float, 24>(m_engine) * (max - min) + min;
}

std::shared_ptr<TRandomNumberGenerator> getRandomNumberGenerator()
{
    static const auto generator = std::make_shared<TRandomNumberGenerator>();
    return generator;
}

} // namespace shared
