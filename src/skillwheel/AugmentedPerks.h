#pragma once
// The perks (spell augmentations) that the skill-wheel dialog lists, in ascending order.

#include <set>

namespace skillwheel {

extern const std::set<int> augmentedPerks;

} // namespace skillwheel
