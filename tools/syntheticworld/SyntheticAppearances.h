#pragma once
// The synthetic appearances loaded into an appearances manager, with spritesheet metadata
// that covers their sprites, for code that makes appearance instances.

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"

#include <memory>

namespace quarn::syntheticworld {

std::shared_ptr<appearances::TAppearancesManager> loadSyntheticAppearances();
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeSyntheticInstanceFactory();

} // namespace quarn::syntheticworld
