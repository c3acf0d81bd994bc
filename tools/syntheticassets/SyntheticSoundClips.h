#pragma once
// Short sine-tone clips for the synthetic installation's sounds, so that tests can tell which sound played by its
// frequency. The format follows the file name's suffix: ".wav", ".flac" or ".ogg".

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quarn::syntheticassets {

constexpr unsigned clipSampleRate = 22050;
constexpr unsigned clipChannelCount = 1;

// A sound's tone: 220 Hz plus 55 Hz per id, so neighbouring sounds lie far apart for a frequency test.
double clipFrequencyForSoundId(uint32_t soundId);

// The clip's file bytes: a sine of `frequency` at half scale, `seconds` long. Empty for an unknown suffix or when
// the encoder refuses.
QByteArray writeSoundClip(const QString& fileName, double frequency, double seconds);

} // namespace quarn::syntheticassets
