#pragma once
// The picture of a monster or boss race for the screens that list races: its outfit, or
// the object it shows itself as.

#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceFactory.h"

#include <cstdint>
#include <memory>

namespace quarn::appearances {

// Looks the race up in the monster table, then the boss table; null for a race in neither.
std::shared_ptr<TAppearanceInstance> createMonsterAppearanceInstance(
    uint16_t raceId, TAppearanceInstanceFactory& factory);

} // namespace quarn::appearances
