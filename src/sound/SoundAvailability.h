#pragma once
// Whether the machine can play sound: probed once at start-up; every sound object exists only when it can.

namespace quarn::sound {

// Opens the default audio device and closes it again; false (with the warning "Sound engine could not not be
// initialized") when there is no device or no audio library. Sets the engine's initialised flag either way.
bool probeDefaultAudioDevice();

} // namespace quarn::sound
