#pragma once
// Invented object types for the container tests, loaded through the real appearances asset
// path, and the object instances made of them.

#include "appearances/TAppearanceInstanceFactory.h"

#include <memory>

namespace quarn::container::tests {

constexpr uint16_t travelPackId = 5001; // a container
constexpr uint16_t pebblesId = 5002; // cumulative
constexpr uint16_t flaskId = 5003; // a liquid container
constexpr uint16_t circletId = 5004; // upgradeable, classification 2
constexpr uint16_t dimLanternId = 5005; // what a lit lantern was before
constexpr uint16_t litLanternId = 5006; // names the dim lantern as its former type
constexpr uint16_t mossyCorpseId = 5007; // a corpse container
constexpr uint16_t ambergrisId = 5008; // cumulative with market data and a cyclopedia entry: stashable
constexpr uint16_t mudPuddleId = 5009; // a liquid pool
constexpr uint16_t hoardCrateId = 5010; // the supply stash
constexpr uint16_t buckleId = 5011; // plain
constexpr uint16_t anvilId = 5012; // unmovable

// The factory over the invented types; loading them names the hoard crate the supply stash, process-wide.
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeContainerTestFactory();

} // namespace quarn::container::tests
