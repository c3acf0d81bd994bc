/*
 * Defines the two shared sets, one with all four numbers, one empty.
 */
#include "game/VocationSets.h"

namespace quarn::game {

const std::set<uint8_t> allVocations { 1, 2, 3, 4 };
const std::set<uint8_t> noVocation;

} // namespace quarn::game
