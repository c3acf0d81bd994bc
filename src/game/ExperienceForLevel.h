#pragma once
// How much experience a level takes, for the texts that tell the player how far the next level is.

#include <cstdint>

namespace quarn::game {

// The experience still missing to reach `level`; 0 once it is reached. Signed throughout: level 0 takes
// -200, and a negative experience is measured as it stands.
int64_t getExperienceStillNeededForLevel(uint16_t level, int64_t experience);

} // namespace quarn::game
