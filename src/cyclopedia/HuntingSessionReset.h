#pragma once
// Resetting the hunting session clears every analyser storage of the character's session, in a fixed order.

namespace quarn::config {
class TCharacterConfigurationManager;
}

namespace quarn::cyclopedia {

// Looted and wasted items, impact data, damage taken, the hunting session with its experience, then the experience once
// more, and the recent loot drops; tracked items and the all-time highest hits stay. A storage the manager does not
// hold is skipped.
void resetHuntingSession(const config::TCharacterConfigurationManager& configurationManager);

} // namespace quarn::cyclopedia
