/*
 * Fixes the order: 0 comes first, 3 last, without repeats.
 */
#include "sound/SoundStateOrder.h"

namespace quarn::sound {

const std::vector<int> soundStateOrder { 0, 1, 2, 3 };

} // namespace quarn::sound
