/*
 * Reads the headers of a sound before it is used and returns a description of the first defect, or
 * an empty string. Both entry points run the same two stages: waveDefect walks the chunks of a WAV
 * file by itself, and only if that finds nothing does the library open the data, after which
 * headerDefect checks the channels and rate it reports. The second stage also covers formats other
 * than WAV, which waveDefect passes over.
 */
#include "sound/SoundFileCheck.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/System/MemoryInputStream.hpp>

namespace quarn::sound {

namespace {

constexpr qint64 riffHeaderLength = 12;
constexpr qint64 chunkHeaderLength = 8;
constexpr qint64 formatChunkLength = 16;
constexpr uint16_t formatPcm = 1;
constexpr uint16_t formatExtensible = 0xFFFE;

bool hasChannelsAndRate(unsigned channels, unsigned sampleRate)
{
    // The upper limits bound the one-second buffer: at most 8 × 384000 = 3072000 samples. The
    // lower ones refuse zero.
    return channels >= 1 && channels <= maximumSoundChannels && sampleRate >= 1 && sampleRate <= maximumSoundSampleRate;
}

QString formatChunkDefect(const QByteArray& chunk)
{
    // The reads below reach byte 15, so a shorter chunk must be refused first.
    if (chunk.size() < formatChunkLength)
        return QStringLiteral("its format chunk is %1 bytes long").arg(chunk.size());
    const auto* bytes = reinterpret_cast<const uchar*>(chunk.constData());
    const uint16_t format = qFromLittleEndian<quint16>(bytes);
    const uint16_t channels = qFromLittleEndian<quint16>(bytes + 2);
    const uint32_t sampleRate = qFromLittleEndian<quint32>(bytes + 4);
    const uint16_t bitsPerSample = qFromLittleEndian<quint16>(bytes + 14);
    if (format != formatPcm && format != formatExtensible)
        return QStringLiteral("its samples are of format %1, not PCM").arg(format);
    if (!hasChannelsAndRate(channels, sampleRate))
        return QStringLiteral("it declares %1 channels at %2 Hz").arg(channels).arg(sampleRate);
    if (bitsPerSample != 8 && bitsPerSample != 16 && bitsPerSample != 24 && bitsPerSample != 32)
        return QStringLiteral("its samples are %1 bits").arg(bitsPerSample);
    return {};
}

// Walks the chunks as the library's reader does, up to the data chunk: each chunk right after the last, no pad byte
// after one of odd length. The data chunk may run past the end: the readers stop at the end of the file.
QString waveDefect(QIODevice& device)
{
    const qint64 length = device.size();
    const QByteArray riff = device.read(riffHeaderLength);
    if (riff.size() < riffHeaderLength || !riff.startsWith("RIFF") || riff.mid(8) != "WAVE")
        return {};
    // At the top of each round position equals the device's own position. A format chunk of 16
    // bytes moves it from 12 to 20 past its header and to 36 past its content.
    qint64 position = riffHeaderLength;
    bool formatSeen = false;
    for (;;) {
        const QByteArray header = device.read(chunkHeaderLength);
        if (header.size() < chunkHeaderLength)
            return QStringLiteral("the WAV file ends before its data chunk");
        const QByteArray id = header.left(4);
        // Widened to 64 bits, a size up to 4294967295 stays positive and cannot overflow the sums
        // below.
        const qint64 size = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(header.constData()) + 4);
        position += chunkHeaderLength;
        if (id == "data") {
            if (!formatSeen)
                return QStringLiteral("the WAV file has no format chunk before its data chunk");
            return {};
        }
        // Tested before the read below, which would otherwise be asked for as many bytes as the
        // header claims. The id is shown in hex because its bytes need not be printable: LIST
        // reads 4c495354.
        if (size > length - position)
            return QStringLiteral("the WAV file's chunk \"%1\" of %2 bytes runs past its end")
                .arg(QString::fromLatin1(id.toHex()))
                .arg(size);
        if (id == "fmt ") {
            const QString defect = formatChunkDefect(device.read(size));
            if (!defect.isEmpty())
                return QStringLiteral("the WAV file is unusable: ") + defect;
            formatSeen = true;
        }
        // Each round advances by at least the 8 header bytes, so the walk ends even with empty
        // chunks.
        position += size;
        if (!device.seek(position))
            return QStringLiteral("the WAV file cannot be read");
    }
}

// The library's streamed sound allocates one second of samples from the header at once.
QString headerDefect(sf::InputSoundFile& file)
{
    if (!hasChannelsAndRate(file.getChannelCount(), file.getSampleRate()))
        return QStringLiteral("the sound file declares %1 channels at %2 Hz")
            .arg(file.getChannelCount())
            .arg(file.getSampleRate());
    return {};
}

} // namespace

QString soundDataDefect(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QString defect = waveDefect(buffer); !defect.isEmpty())
        return defect;
    // The stream reads from bytes without a copy and is declared before file, so it is destroyed
    // after it.
    sf::MemoryInputStream stream;
    stream.open(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    sf::InputSoundFile file;
    if (!file.openFromStream(stream))
        return {};
    return headerDefect(file);
}

QString soundFileDefect(const QString& path)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    if (QString defect = waveDefect(input); !defect.isEmpty())
        return defect;
    input.close();
    sf::InputSoundFile file;
    if (!file.openFromFile(path.toStdString()))
        return {};
    return headerDefect(file);
}

} // namespace quarn::sound
