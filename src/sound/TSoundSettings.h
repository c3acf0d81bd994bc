#pragma once
// The fixed parameters of the sound engine: the advanced configuration hands them out, the sound configuration
// copies them, and the start-up reads whether sound is to be tried at all.

#include <cstdint>
#include <utility>

namespace quarn::sound {

struct TSoundSettings {
    using TSecondsRange = std::pair<uint16_t, uint16_t>;

    bool failInitialization = false;
    uint32_t numberOfSoundStreams = 64;
    uint8_t fadeSteps = 100;
    uint16_t ambienceStreamFadeDuration = 1000;
    uint16_t ambienceObjectStreamFadeDuration = 500;
    uint8_t distanceFadePerStep = 10;
    uint8_t distanceFadeBase = 100;
    uint8_t distanceModifierForZ = 3;
    uint16_t musicFadeDuration = 2000;
    int32_t musicMaxSecondsPlaying = -1;
    TSecondsRange musicRandomDelayFirstTrackSeconds { 10, 120 };
    TSecondsRange musicRandomDelayNextTrackSeconds { 120, 600 };
    TSecondsRange musicRandomDelayEarliestRepetitionInSeconds { 600, 1200 };
    TSecondsRange musicRandomDelayEarliestRepetitionForImmediateInSeconds { 60, 180 };
    uint16_t distanceAttackImpactDelay = 250;
    bool disableAmbienceStreams = false;
    bool disableAmbienceObjectSounds = false;
    uint8_t musicVolumeWithBattlesign = 100;
    float ambienceStreamSingleSoundsDelayMultiplier = 2.0f;
    uint32_t playableSoundDataCachingTimeInSeconds = 60;
};

} // namespace quarn::sound
