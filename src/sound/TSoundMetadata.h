#pragma once
// The records the sound catalogue is read into: sounds with the form their data is kept and played in, numeric
// effects, ambience streams, music templates and ambience object streams, each keyed by a 16-bit id.

#include "protobuf/sounds-common.pb.h"

#include <QString>

#include <cstdint>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace quarn::sound {

// How a sound is used, which decides how its data is kept; set while the catalogue is read.
enum class ESoundMemoryPriority : int32_t {
    None = 0,
    MusicTemplate = 1,
    AmbienceStreamLoop = 2,
    AmbienceStreamDelayedEffect = 3,
    AmbienceObjectStreamLoop = 4,
    CreatureNoise = 5,
    NumericEffect = 6,
};

// The forms of a sound's data, in the only order they are converted in.
enum class ESoundDataType : int32_t {
    File = 0,
    Compressed = 1,
    RawSamples = 2,
    PlayableBuffer = 3,
};

struct TSoundMetadata {
    uint16_t id = 0;
    ESoundMemoryPriority memoryPriority = ESoundMemoryPriority::None;
    // File: read from disk when played; Compressed or RawSamples: the loaded file kept in that form.
    ESoundDataType preprocessingDataType = ESoundDataType::File;
    // File, Compressed (played as a stream) or PlayableBuffer.
    ESoundDataType playableDataType = ESoundDataType::File;
    // 0: unused playable data goes at the next clean-up; 1: after the caching time without use.
    int32_t cachePolicy = 0;
    QString filename;
    QString originalFilename;
};

using TFloatRange = std::pair<float, float>;

struct TNumericSoundEffectMetadata {
    uint16_t id = 0;
    TFloatRange randomPitch { 1.0f, 1.0f };
    TFloatRange randomVolume { 1.0f, 1.0f };
    // Nothing, one sound (a single effect) or the sounds of a random effect.
    std::variant<std::monostate, uint16_t, std::vector<uint16_t>> sounds;
    protobuf::sound::ENumericSoundType type = protobuf::sound::NUMERIC_SOUND_TYPE_UNKNOWN;
};

struct TDelayedSoundEffect {
    uint16_t numericSoundEffectId = 0;
    int64_t delayMs = 0;
};

struct TAmbienceStreamMetadata {
    uint16_t id = 0;
    uint16_t loopingSoundId = 0;
    std::vector<TDelayedSoundEffect> delayedEffects;
};

struct TMusicTemplateMetadata {
    uint16_t id = 0;
    uint16_t soundId = 0;
    protobuf::sound::EMusicType type = protobuf::sound::MUSIC_TYPE_UNKNOWN;
};

struct TAmbienceObjectStreamMetadata {
    uint16_t id = 0;
    std::vector<uint16_t> countedAppearanceTypes;
    // From an object count to the loop that plays from that many objects on, ascending.
    std::map<uint32_t, uint16_t> soundsByCount;
    uint32_t maxSoundDistance = 10;
};

} // namespace quarn::sound
