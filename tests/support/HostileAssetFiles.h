#pragma once
// Damaged and hostile variants of asset files, for the tests that check that a bad file ends in
// a report and never in a crash, a hang or a huge allocation.

#include <QByteArray>
#include <QtGlobal>

namespace quarn::testsupport {

// The PNG with the width and height of its header replaced (the header's CRC made to match).
QByteArray pngClaimingSize(const QByteArray& png, quint32 width, quint32 height);
// A packed-buffer header (codec 5) claiming `unpackedLength` bytes around a small payload.
QByteArray packedBufferClaiming(quint64 unpackedLength);
// A packed lzip buffer whose member's CRC no longer matches its data.
QByteArray withBrokenLzipCrc(const QByteArray& packedLzip);
// A 16-bit mono PCM WAV file of a few samples whose RIFF and data chunk sizes claim `dataBytes` bytes.
QByteArray wavClaimingDataSize(quint32 dataBytes);
// The fields of a WAV file's format chunk, those of wavClaimingDataSize by default.
struct TWavFormat {
    quint16 format = 1; // PCM
    quint16 channels = 1;
    quint32 sampleRate = 22050;
    quint16 bitsPerSample = 16;
};
// A WAV file of 64 bytes of samples after a format chunk of these fields.
QByteArray wavWithFormat(const TWavFormat& format);
// 25 bytes: RIFF, WAVE, then a data chunk of 5 bytes with no format chunk before it.
QByteArray wavWithDataBeforeFormat();
// `size` bytes of a fixed pseudo-random sequence: no known file format starts like them.
QByteArray randomBytes(int size);

} // namespace quarn::testsupport
