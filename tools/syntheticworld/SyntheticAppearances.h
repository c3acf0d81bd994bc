#pragma once
// The synthetic appearances loaded into an appearances manager, with spritesheet metadata
// that covers their sprites, for code that makes appearance instances; and the decoded sheets
// of those sprites, for code that draws them.

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "sprites/TSpritesheetManager.h"

#include <memory>

namespace quarn::syntheticworld {

std::shared_ptr<appearances::TAppearancesManager> loadSyntheticAppearances();
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeSyntheticInstanceFactory();
// Stores every sheet the metadata names, decoded, as BMP sheets of the synthetic installation
// (each sprite one opaque colour); the manager's cache must hold syntheticSpritesheetCount sheets.
void storeSyntheticSpritesheets(sprites::TSpritesheetManager& manager);
constexpr uint32_t syntheticSpritesheetCount = 100;

} // namespace quarn::syntheticworld
