#pragma once
// Whether the machine can play sound: probed once after the start screen shows; every player and the sound
// controller exist only when it can.

#include <memory>

namespace sf {
class SoundBuffer;
}

namespace quarn::sound {

// Opens the default audio device and closes it again; false (with the warning "Sound engine could not be
// initialized") when there is no device or no audio library. Sets the engine's initialised flag either way.
bool probeDefaultAudioDevice();

// The probe, then the sound library's own device, which the library opens with its first object and closes when its
// last one goes: the returned object holds it open until the players exist. Empty when the probe fails. Opening a
// device can take tens of milliseconds, so this runs on a pool thread; the library guards its device with a lock.
std::shared_ptr<const sf::SoundBuffer> openDefaultAudioDevice();

} // namespace quarn::sound
