#pragma once
// The vocations that may use a spell of the static spell tables: all of them, or none.

#include <cstdint>
#include <set>

namespace quarn::game {

// Knight 1, paladin 2, sorcerer 3, druid 4.
extern const std::set<uint8_t> allVocations;
extern const std::set<uint8_t> noVocation;

} // namespace quarn::game
