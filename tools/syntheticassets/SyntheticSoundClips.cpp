/*
 * Renders a mono sine tone in memory, encodes it through a temporary file and returns the encoded
 * bytes; the mapping from sound id to frequency is separate, so callers pass the frequency in
 * themselves.
 */
#include "syntheticassets/SyntheticSoundClips.h"

#include <QFile>
#include <QTemporaryDir>

#include <SFML/Audio/OutputSoundFile.hpp>

#include <cmath>
#include <vector>

namespace quarn::syntheticassets {

double clipFrequencyForSoundId(uint32_t soundId)
{
    // Id 3 gives 220 + 165 = 385 Hz.
    return 220.0 + 55.0 * soundId;
}

QByteArray writeSoundClip(const QString& fileName, double frequency, double seconds)
{
    const QString suffix = fileName.section(QLatin1Char('.'), -1).toLower();
    if (suffix != QLatin1String("wav") && suffix != QLatin1String("flac") && suffix != QLatin1String("ogg"))
        return {};
    const auto frames = static_cast<std::size_t>(seconds * clipSampleRate);
    std::vector<sf::Int16> samples(frames * clipChannelCount);
    const double step = 2.0 * M_PI * frequency / clipSampleRate;
    for (std::size_t frame = 0; frame < frames; ++frame)
        samples[frame] = static_cast<sf::Int16>(std::lround(16383.0 * std::sin(step * static_cast<double>(frame))));

    // The encoders write only to files.
    QTemporaryDir directory;
    if (!directory.isValid())
        return {};
    const QString path = directory.filePath(QStringLiteral("clip.") + suffix);
    {
        // The inner scope destroys the encoder before the file is read back: its destructor closes
        // the file, and until then the end of the clip may not be on disk.
        sf::OutputSoundFile output;
        if (!output.openFromFile(path.toStdString(), clipSampleRate, clipChannelCount))
            return {};
        output.write(samples.data(), samples.size());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace quarn::syntheticassets
