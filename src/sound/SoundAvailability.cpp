#include "sound/SoundAvailability.h"

#include "config/SoundEngineState.h"

#include <QLibrary>
#include <QtDebug>

#include <SFML/Audio/SoundBuffer.hpp>

namespace quarn::sound {

namespace {
// The two calls of the audio library's device interface that the probe needs. The library is the one the sound
// playback uses; it is looked up at run time, so a machine without it runs silently instead of not starting.
using TOpenDeviceFunction = void* (*)(const char* deviceName);
using TCloseDeviceFunction = char (*)(void* device);

bool openAndCloseDefaultDevice()
{
    QLibrary library(QStringLiteral("openal"), 1);
    const auto openDevice = reinterpret_cast<TOpenDeviceFunction>(library.resolve("alcOpenDevice"));
    const auto closeDevice = reinterpret_cast<TCloseDeviceFunction>(library.resolve("alcCloseDevice"));
    if (!openDevice || !closeDevice)
        return false;
    void* device = openDevice(nullptr);
    if (!device)
        return false;
    closeDevice(device);
    return true;
}
} // namespace

bool probeDefaultAudioDevice()
{
    const bool available = openAndCloseDefaultDevice();
    if (!available)
        qWarning() << "Sound engine could not be initialized";
    config::setSoundEngineInitialized(available);
    return available;
}

std::shared_ptr<const sf::SoundBuffer> openDefaultAudioDevice()
{
    if (!probeDefaultAudioDevice())
        return {};
    return std::make_shared<const sf::SoundBuffer>();
}

} // namespace quarn::sound
