#pragma once
// Names one purchasable amount of a store offer; an offer is found by the id of any of its amounts.

#include <cstdint>

namespace quarn::store {

using TOfferID = uint32_t;

} // namespace quarn::store
