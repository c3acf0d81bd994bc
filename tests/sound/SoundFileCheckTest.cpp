// The check a sound file passes before the sound library opens it: the chunks of a WAV file up to its data, and
// the channels and sample rate every format declares.

#include "sound/SoundFileCheck.h"
#include "support/HostileAssetFiles.h"
#include "support/TTemporaryInstallation.h"
#include "syntheticassets/SyntheticSoundClips.h"

#include <gtest/gtest.h>

namespace quarn::sound::tests {
namespace {

using testsupport::TWavFormat;
using testsupport::wavWithFormat;

// Builds small WAV files in memory, byte by byte, and checks what soundDataDefect says about each,
// then writes the same bytes to disk and expects soundFileDefect to agree. The helpers nest:
// littleEndian encodes one number, format joins such numbers into a format chunk, and riff wraps
// chunks into a whole file, whose last chunk may lie about its size. An empty answer means no
// objection, which is also the expected answer for random or empty bytes.
QByteArray littleEndian(quint32 value, int size)
{
    QByteArray bytes;
    // The lowest byte goes first: 22050 is 0x5622, so size 4 gives 22 56 00 00. A size of 2 drops
    // the upper half, and size must not exceed 4, since a shift by 32 is undefined.
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// RIFF, WAVE and the given chunks, each an id and its bytes (the size written is theirs unless given).
QByteArray riff(const std::vector<std::pair<QByteArray, QByteArray>>& chunks, qint64 claimedLastSize = -1)
{
    // The outer size counts these four letters too, and is taken from the real bytes even when the
    // last chunk claims otherwise. No pad byte is added, so chunks should have an even length.
    QByteArray body("WAVE");
    for (size_t i = 0; i < chunks.size(); ++i) {
        const bool last = i + 1 == chunks.size();
        // The claim is 64 bits wide so that -1 can mean "none" while 0xFFFFFFF0 still fits. With
        // 100000, a data chunk of 32 bytes is announced as 100000 and nothing is appended to make
        // up the difference.
        body += chunks[i].first
            + littleEndian(static_cast<quint32>(last && claimedLastSize >= 0 ? claimedLastSize : chunks[i].second.size()), 4)
            + chunks[i].second;
    }
    return "RIFF" + littleEndian(static_cast<quint32>(body.size()), 4) + body;
}

// The 16 bytes of a format chunk.
QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // The two derived fields follow from the others: 22050 Hz, one channel and 16 bits give 44100
    // bytes a second and 2 bytes a frame.
    return littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(rate, 4)
        + littleEndian(rate * channels * bits / 8, 4) + littleEndian(static_cast<quint32>(channels * bits / 8), 2)
        + littleEndian(bits, 2);
}

} // namespace

TEST(SoundFileCheck, WhatTheLibraryMayOpenAndWhatNot)
{
    const QByteArray pcm = format(1, 1, 22050, 16);
    const QByteArray samples(32, '\x10');
    // Overlong data is accepted, but an overlong format or list chunk is not.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* defect; // empty: the library may open it
    } cases[] = {
        { "synthetic WAV", syntheticassets::writeSoundClip("a.wav", 440.0, 0.2), "" },
        { "synthetic FLAC", syntheticassets::writeSoundClip("a.flac", 440.0, 0.2), "" },
        { "synthetic Ogg Vorbis", syntheticassets::writeSoundClip("a.ogg", 440.0, 0.2), "" },
        { "no sound file at all: the library refuses it", testsupport::randomBytes(300), "" },
        { "empty", QByteArray(), "" },
        { "a list chunk before the format", riff({ { "LIST", "INFOname" }, { "fmt ", pcm }, { "data", samples } }), "" },
        { "data claiming more than the file holds", riff({ { "fmt ", pcm }, { "data", samples } }, 100000), "" },
        { "24 bits in stereo at 48 kHz", wavWithFormat({ 1, 2, 48000, 24 }), "" },
        { "data before the format", testsupport::wavWithDataBeforeFormat(), "no format chunk before its data chunk" },
        { "no format, a list chunk, then data", riff({ { "LIST", "INFO" }, { "data", samples } }),
            "no format chunk before its data chunk" },
        { "no data chunk", riff({ { "fmt ", pcm } }), "ends before its data chunk" },
        { "cut inside a chunk header", riff({ { "fmt ", pcm } }) + "da", "ends before its data chunk" },
        { "format chunk of 8 bytes", riff({ { "fmt ", pcm.left(8) }, { "data", samples } }), "format chunk is 8 bytes" },
        { "format chunk past the end", riff({ { "fmt ", pcm } }, 0xFFFFFFF0u), "runs past its end" },
        { "list chunk past the end", riff({ { "LIST", "INFO" } }, 0x7FFFFFFF), "runs past its end" },
        { "no channels", wavWithFormat({ 1, 0, 22050, 16 }), "0 channels" },
        { "nine channels", wavWithFormat({ 1, 9, 22050, 16 }), "9 channels" },
        { "no sample rate", wavWithFormat({ 1, 1, 0, 16 }), "at 0 Hz" },
        { "a sample rate of 4 GHz", wavWithFormat({ 1, 1, 4000000000u, 16 }), "at 4000000000 Hz" },
        { "samples of 12 bits", wavWithFormat({ 1, 1, 22050, 12 }), "12 bits" },
        { "no bits", wavWithFormat({ 1, 1, 22050, 0 }), "0 bits" },
        { "floating point samples", wavWithFormat({ 3, 1, 22050, 32 }), "format 3" },
        { "a bad second format chunk", riff({ { "fmt ", pcm }, { "fmt ", format(1, 0, 22050, 16) }, { "data", samples } }),
            "0 channels" },
    };
    testsupport::TTemporaryInstallation files;
    for (const auto& c : cases) {
        const QString defect = soundDataDefect(c.bytes);
        // An empty text needs its own branch, because contains() is true of it for any defect.
        if (*c.defect == '\0')
            EXPECT_EQ(defect, QString()) << c.name;
        else
            EXPECT_TRUE(defect.contains(QLatin1String(c.defect))) << c.name << ": " << defect.toStdString();
        // A file gives the same answer as its bytes.
        EXPECT_EQ(soundFileDefect(files.writeFile(QStringLiteral("sounds/clip"), c.bytes)), defect) << c.name;
    }
    // A file that isn't there counts as no defect, just like empty bytes.
    EXPECT_EQ(soundFileDefect(files.path(QStringLiteral("sounds/missing.wav"))), QString());
}

} // namespace quarn::sound::tests
