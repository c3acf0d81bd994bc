/*
 * Parses a WAVE file held in memory into mono float samples, then measures how strongly a given
 * frequency sounds in them. The reader walks the chunks in order, takes channel count and sample
 * rate from the format chunk, and finishes at the data chunk, so whatever follows that is not
 * looked at. The tone functions work on the decoded samples: one measures a single stretch, the
 * other slides it along the recording and keeps the highest result.
 */
#include "WaveWriterOutput.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace quarn::client::tests {

namespace {

constexpr uint16_t floatFormatTag = 0x0003;
constexpr uint16_t extensibleFormatTag = 0xFFFE;
// The sub-format GUID of IEEE float samples in an extensible format chunk.
constexpr unsigned char floatSubFormat[16] = { 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa,
    0x00, 0x38, 0x9b, 0x71 };
// A data chunk with this length is taken to run to the end of the bytes.
constexpr uint32_t lengthStillOpen = 0xFFFFFFFFu;

uint16_t read16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

uint32_t read32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

} // namespace

// Returns nothing and fills error on failure; on success error is left untouched. The overall
// length in the RIFF header is not compared with the real size.
std::optional<TWaveWriterOutput> readWaveWriterOutput(const QByteArray& bytes, QString& error)
{
    const auto size = static_cast<std::size_t>(bytes.size());
    const char* data = bytes.constData();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = QStringLiteral("not a RIFF/WAVE file (%1 bytes)").arg(size);
        return std::nullopt;
    }
    TWaveWriterOutput output;
    // Zero also means that no format chunk has been seen, which works because a format with zero
    // channels is rejected below.
    unsigned channelCount = 0;
    std::size_t at = 12;
    while (true) {
        // Padding after an odd last chunk can put the position one past the end, so this has to be
        // checked before any subtraction from size.
        if (at + 8 > size) {
            error = channelCount == 0 ? QStringLiteral("truncated: no format chunk in %1 bytes").arg(size)
                                      : QStringLiteral("truncated: no data chunk in %1 bytes").arg(size);
            return std::nullopt;
        }
        const char* chunk = data + at;
        const uint32_t length = read32(chunk + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(chunk, "data", 4) == 0) {
            if (channelCount == 0) {
                error = QStringLiteral("the data chunk comes before the format chunk");
                return std::nullopt;
            }
            const std::size_t available = size - body;
            if (length != lengthStillOpen && length > available) {
                error = QStringLiteral("truncated: the data chunk claims %1 bytes, %2 are there")
                            .arg(length)
                            .arg(available);
                return std::nullopt;
            }
            const std::size_t frameBytes = channelCount * sizeof(float);
            // The division drops an incomplete last frame: 20 bytes of stereo at 8 bytes per frame
            // give 2 frames.
            const std::size_t frames = (length == lengthStillOpen ? available : length) / frameBytes;
            output.samples.resize(frames);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                float sum = 0.0f;
                for (unsigned channel = 0; channel < channelCount; ++channel) {
                    // The word is put into host byte order first, then its bits are copied into a
                    // float.
                    const uint32_t word = read32(data + body + frame * frameBytes + channel * sizeof(float));
                    float sample;
                    std::memcpy(&sample, &word, sizeof sample);
                    sum += sample;
                }
                // Averaging keeps the level of identical channels, while opposite ones cancel: 0.5
                // and -0.5 give 0.
                output.samples[frame] = sum / static_cast<float>(channelCount);
            }
            return output;
        }
        if (length > size - body) {
            error = QStringLiteral("truncated: the chunk \"%1\" claims %2 bytes, %3 are there")
                        .arg(QString::fromLatin1(chunk, 4))
                        .arg(length)
                        .arg(size - body);
            return std::nullopt;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) {
                error = QStringLiteral("a format chunk of %1 bytes").arg(length);
                return std::nullopt;
            }
            const char* format = data + body;
            const uint16_t tag = read16(format);
            // The sub-format fills bytes 24 to 39, hence the minimum length of 40 before it is
            // compared.
            const bool isFloat = tag == floatFormatTag
                || (tag == extensibleFormatTag && length >= 40
                    && std::memcmp(format + 24, floatSubFormat, sizeof floatSubFormat) == 0);
            channelCount = read16(format + 2);
            output.sampleRate = read32(format + 4);
            const uint16_t bits = read16(format + 14);
            if (!isFloat || bits != 32) {
                error = QStringLiteral("not 32-bit float samples (format tag %1, %2 bits)").arg(tag).arg(bits);
                return std::nullopt;
            }
            if (channelCount == 0 || output.sampleRate == 0) {
                error = QStringLiteral("%1 channels at %2 Hz").arg(channelCount).arg(output.sampleRate);
                return std::nullopt;
            }
        }
        // Chunks are padded to an even length.
        at = body + length + (length & 1u);
    }
}

// Goertzel's algorithm: a two-value recurrence yields the magnitude at one frequency without a
// full transform.
double toneAmplitude(const float* first, std::size_t count, unsigned sampleRate, double frequency)
{
    if (count < 2)
        return 0.0;
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / sampleRate);
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (std::size_t index = 0; index < count; ++index) {
        // The window fades both ends to zero to limit leakage from other frequencies. Its divisor
        // is why fewer than two samples return early.
        const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(index) / (count - 1));
        const double current = first[index] * window + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // Squared magnitude from the last two states; rounding can push it slightly below zero, so it
    // is clamped before the root.
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // The Hann window keeps half of a tone's amplitude on average.
    return 2.0 * std::sqrt(std::max(power, 0.0)) / (static_cast<double>(count) * 0.5);
}

// Gives 0 when no full window fits after from.
double loudestToneAmplitude(const TWaveWriterOutput& output, std::size_t from, double frequency, double windowSeconds)
{
    const auto window = static_cast<std::size_t>(windowSeconds * output.sampleRate);
    double loudest = 0.0;
    for (std::size_t start = from; window > 0 && start + window <= output.samples.size(); start += window / 2)
        loudest = std::max(loudest, toneAmplitude(output.samples.data() + start, window, output.sampleRate, frequency));
    return loudest;
}

} // namespace quarn::client::tests
