#pragma once
// The two process-wide values of the sound engine: whether it could start (the options page shows it, the sound
// configuration reads it) and how much a floor difference weighs in sound distances.

namespace quarn::config {

// False until the start-up probe opened an audio device; cleared again when the engine is configured to fail.
bool isSoundEngineInitialized();
void setSoundEngineInitialized(bool initialized);

// A copy of the sound settings' floor weight, set when the sound configuration is made.
int soundDistanceModifierForZ();
void setSoundDistanceModifierForZ(int modifier);

} // namespace quarn::config
