// Reading the wave writer's file back: its extensible float format while it is still written and once closed, and the
// files it must refuse; and the tone level that the window test listens for.
#include "WaveWriterOutput.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace quarn::client::tests {
namespace {

void append16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void append32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// A file as OpenAL Soft's wave writer lays it out: RIFF, an extensible format chunk of 40 bytes, the data chunk.
QByteArray waveFile(const std::vector<float>& interleaved, quint16 channels, quint32 dataLength,
    bool floatSubFormat = true, quint16 bits = 32)
{
    QByteArray bytes("RIFF");
    append32(bytes, 0xFFFFFFFFu);
    bytes.append("WAVEfmt ");
    append32(bytes, 40);
    append16(bytes, 0xFFFE);
    append16(bytes, channels);
    append32(bytes, 44100);
    append32(bytes, 44100u * channels * bits / 8);
    append16(bytes, static_cast<quint16>(channels * bits / 8));
    append16(bytes, bits);
    append16(bytes, 22);
    append16(bytes, bits);
    append32(bytes, 3);
    append32(bytes, floatSubFormat ? 3 : 1);
    bytes.append("\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 12);
    bytes.append("data");
    append32(bytes, dataLength);
    for (const float sample : interleaved) {
        quint32 word;
        std::memcpy(&word, &sample, sizeof word);
        append32(bytes, word);
    }
    return bytes;
}

TEST(WaveWriterOutput, ReadsTheWritersFileWhileOpenAndOnceClosedAndRefusesWhatIsNotWhole)
{
    // Two stereo frames and half of a third.
    const std::vector<float> interleaved { 0.5f, 0.25f, -1.0f, 0.0f, 0.75f };
    const QByteArray stillWritten = waveFile(interleaved, 2, 0xFFFFFFFFu);
    const QByteArray closed = waveFile({ 0.5f, 0.25f, -1.0f, 0.0f }, 2, 16);
    struct TCase {
        const char* name;
        QByteArray bytes;
        std::size_t frames; // 0: refused
        const char* reason;
    };
    const std::vector<TCase> cases {
        { "still written: whole frames only", stillWritten, 2, "" },
        { "closed", closed, 2, "" },
        { "data shorter than its chunk claims", closed.left(closed.size() - 1), 0, "truncated" },
        { "cut inside the format chunk", stillWritten.left(30), 0, "truncated" },
        { "cut before the data chunk", stillWritten.left(60), 0, "truncated" },
        { "empty", QByteArray(), 0, "not a RIFF/WAVE file" },
        { "16-bit integer samples", waveFile({}, 2, 0, false, 16), 0, "not 32-bit float" },
        { "integer sub-format", waveFile({}, 2, 0, false), 0, "not 32-bit float" },
    };
    for (const TCase& test : cases) {
        QString error;
        const auto output = readWaveWriterOutput(test.bytes, error);
        if (test.frames == 0) {
            EXPECT_FALSE(output) << test.name;
            EXPECT_TRUE(error.contains(QLatin1String(test.reason))) << test.name << ": " << error.toStdString();
            continue;
        }
        ASSERT_TRUE(output) << test.name << ": " << error.toStdString();
        EXPECT_EQ(output->sampleRate, 44100u) << test.name;
        // The channels' mean.
        EXPECT_EQ(output->samples, (std::vector<float> { 0.375f, -0.5f })) << test.name;
    }
}

TEST(WaveWriterOutput, ToneAmplitudeFindsTheSinesFrequencyAndNotItsNeighbours)
{
    const unsigned rate = 44100;
    std::vector<float> samples(rate / 5);
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * 605.0 * index / rate));
    EXPECT_NEAR(toneAmplitude(samples.data(), samples.size(), rate, 605.0), 0.5, 0.01);
    EXPECT_LT(toneAmplitude(samples.data(), samples.size(), rate, 550.0), 0.001);
    EXPECT_LT(toneAmplitude(samples.data(), samples.size(), rate, 660.0), 0.001);

    // Silence, then the tone: only windows from its start on hear it.
    TWaveWriterOutput output { rate, std::vector<float>(rate, 0.0f) };
    output.samples.insert(output.samples.end(), samples.begin(), samples.end());
    EXPECT_NEAR(loudestToneAmplitude(output, 0, 605.0), 0.5, 0.01);
    EXPECT_EQ(loudestToneAmplitude(output, output.samples.size(), 605.0), 0.0);
}

} // namespace
} // namespace quarn::client::tests
