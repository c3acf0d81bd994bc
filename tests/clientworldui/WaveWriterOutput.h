#pragma once
// What OpenAL Soft's wave writer mixed, read back from its file, and how loud a tone is in it: sound has no screen,
// so the window test listens to the program's output for the synthetic clips' frequencies.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace quarn::client::tests {

struct TWaveWriterOutput {
    unsigned sampleRate = 0;
    // The channels mixed to one (their mean), frame by frame.
    std::vector<float> samples;
};

// Reads an extensible (or plain) WAV file of 32-bit float samples. While the writer still writes, the data chunk's
// length is the placeholder 0xFFFFFFFF: then every whole frame present counts. Anything else malformed, another sample
// format, or a file shorter than its header or data chunk claims, gives nothing and says why in `error`.
std::optional<TWaveWriterOutput> readWaveWriterOutput(const QByteArray& bytes, QString& error);

// The amplitude of the tone of `frequency` in `count` samples from `first` (Goertzel's algorithm over a Hann window,
// scaled so that a full-length sine of amplitude A gives about A).
double toneAmplitude(const float* first, std::size_t count, unsigned sampleRate, double frequency);

// The loudest the tone is in any window of `windowSeconds` (stepping by half a window) from the sample `from` on.
double loudestToneAmplitude(const TWaveWriterOutput& output, std::size_t from, double frequency,
    double windowSeconds = 0.2);

} // namespace quarn::client::tests
