#pragma once
// Helpers of the sound engine's tests: catalogues built in code, the synthetic clips and a frequency estimate.

#include "protobuf/sounds.pb.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::sound::tests {

protobuf::sound::Sound* addSound(protobuf::sound::Sounds& sounds, uint32_t id, const QString& filename);
protobuf::sound::NumericSoundEffect* addEffect(protobuf::sound::Sounds& sounds, uint32_t id,
    protobuf::sound::ENumericSoundType type, const std::vector<uint32_t>& soundIds);
QByteArray serialized(const protobuf::sound::Sounds& sounds);

// The tone of interleaved samples' first channel, from its zero crossings.
double estimatedFrequency(const std::vector<int16_t>& samples, unsigned channelCount, unsigned sampleRate);

} // namespace quarn::sound::tests
