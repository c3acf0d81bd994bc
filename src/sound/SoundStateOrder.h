#pragma once
// The states a sound passes through in order; a sound accepts only a state
// that comes after its current one.

#include <vector>

namespace quarn::sound {

extern const std::vector<int> soundStateOrder;

} // namespace quarn::sound
