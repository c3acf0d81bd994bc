#include "game/ExperienceForLevel.h"

namespace quarn::game {

int64_t getExperienceStillNeededForLevel(uint16_t level, int64_t experience)
{
    // 100 * (L^3 - 6L^2 + 17L - 12) / 6. The bracket is a multiple of 6 for every level, so dividing first
    // loses nothing; level 65,535 takes about 4.7 * 10^15, far from the 64-bit limit, while from level 508 on
    // the value no longer fits 32 bits.
    const auto l = static_cast<int64_t>(level);
    const int64_t levelExperience = (((l - 6) * l + 17) * l - 12) / 6 * 100;
    return levelExperience > experience ? levelExperience - experience : 0;
}

} // namespace quarn::game
