/*
 * Keeps the sound engine's two process-wide values as atomics, so threads can read and write each
 * one without a lock; they are independent and are not updated together in one step.
 */
#include "config/SoundEngineState.h"

#include <atomic>

namespace quarn::config {

namespace {
std::atomic<bool> gSoundEngineInitialized { false };
std::atomic<int> gSoundDistanceModifierForZ { 3 };
} // namespace

bool isSoundEngineInitialized()
{
    return gSoundEngineInitialized.load();
}

void setSoundEngineInitialized(bool initialized)
{
    gSoundEngineInitialized.store(initialized);
}

int soundDistanceModifierForZ()
{
    return gSoundDistanceModifierForZ.load();
}

void setSoundDistanceModifierForZ(int modifier)
{
    gSoundDistanceModifierForZ.store(modifier);
}

} // namespace quarn::config
