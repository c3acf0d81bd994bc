#pragma once
// The fixed table of passive abilities, keyed and ordered by ability id.

#include "game/TPassiveAbilityInfo.h"

#include <cstdint>
#include <map>

namespace quarn::game {

using TPassiveAbilityTable = std::map<uint8_t, TPassiveAbilityInfo>;

// Built on the first call, then the same unchanging object until the program ends. The
// names are translated then, so they keep the language installed at that moment.
const TPassiveAbilityTable& buildPassiveAbilityTable();

} // namespace quarn::game
