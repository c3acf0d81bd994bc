#pragma once
// Invented object types for the trade tests, loaded through the real appearances asset path.

#include "appearances/TAppearanceInstanceFactory.h"

#include <memory>

namespace quarn::trade::tests {

constexpr uint16_t glimmerCoinId = 7101; // the gold coin, cumulative
constexpr uint16_t reedArrowId = 7102; // cumulative
constexpr uint16_t clayJugId = 7103; // a liquid container
constexpr uint16_t tinHelmId = 7104; // plain, takeable
constexpr uint16_t mossTokenId = 7105; // cumulative, a trade currency
constexpr uint16_t stoneAltarId = 7106; // plain, not takeable

// The factory over the invented types; loading them names the glimmer coin the gold coin, process-wide.
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeTradeTestFactory();

} // namespace quarn::trade::tests
