#include "game/ExperienceForLevel.h"

namespace quarn::game {

uint64_t getExperienceStillNeededForLevel(uint16_t level, uint64_t experience)
{
    // Level 1 needs nothing; for every level the cubic's numerator is a multiple of 6. In 64 bits the
    // highest level (65,535) needs about 4.7 * 10^15, far from any overflow.
    const auto l = static_cast<int64_t>(level);
    const int64_t numerator = l * l * l - 6 * l * l + 17 * l - 12;
    const uint64_t needed = numerator > 0 ? static_cast<uint64_t>(100 * (numerator / 6)) : 0;
    return needed > experience ? needed - experience : 0;
}

} // namespace quarn::game
