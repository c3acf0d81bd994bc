/*
 * Builds damaged asset bytes in memory, either by patching a copy of a valid file or by writing
 * the headers from scratch. PNG fields are overwritten in place in big-endian order, while WAV
 * fields are appended in little-endian order. Claimed sizes are written as given, whatever amount
 * of data really follows.
 */
#include "support/HostileAssetFiles.h"

#include <zlib.h>

#include <stdexcept>

namespace quarn::testsupport {

namespace {
// Overwrites four existing bytes, highest first; the caller makes sure that offset + 3 lies inside
// the array.
void putBigEndian(QByteArray& bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

// Writes the lowest `size` bytes, so 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

QByteArray pngClaimingSize(const QByteArray& png, quint32 width, quint32 height)
{
    // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4), 5 more bytes, CRC (4).
    constexpr int TypeOffset = 12;
    constexpr int WidthOffset = 16;
    constexpr int CrcOffset = 29;
    // The CRC ends at byte 33, so this check keeps all the writes below inside the array.
    if (png.size() < CrcOffset + 4 || png.mid(TypeOffset, 4) != "IHDR")
        throw std::invalid_argument("not a PNG with a header chunk");
    QByteArray out = png;
    putBigEndian(out, WidthOffset, width);
    putBigEndian(out, WidthOffset + 4, height);
    // Computed after both sizes are in place. It covers the chunk type and its 13 data bytes, 17
    // in all, but not the length before them.
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(out.constData() + TypeOffset), 17);
    putBigEndian(out, CrcOffset, static_cast<quint32>(crc));
    return out;
}

QByteArray packedBufferClaiming(quint64 unpackedLength)
{
    const QByteArray payload(32, '\x5d');
    QByteArray out;
    out.append('\x70');
    out.append('\x05');
    // Each length is written in groups of 7 bits, lowest first, with the high bit set while more
    // follow: 300 becomes AC 02. The do-while gives a length of 0 its one byte.
    for (quint64 value : { unpackedLength, static_cast<quint64>(payload.size()) }) {
        do {
            auto byte = static_cast<char>(value & 0x7F);
            value >>= 7;
            if (value)
                byte = static_cast<char>(byte | 0x80);
            out.append(byte);
        } while (value);
    }
    return out + payload;
}

QByteArray withBrokenLzipCrc(const QByteArray& packedLzip)
{
    // The member ends in CRC-32 (4 bytes), data size (8) and member size (8).
    constexpr int TrailerLength = 20;
    if (packedLzip.size() < TrailerLength)
        throw std::invalid_argument("too short for an lzip member");
    QByteArray out = packedLzip;
    const int crcOffset = out.size() - TrailerLength;
    // XOR with a nonzero value changes the byte whatever it was.
    out[crcOffset] = static_cast<char>(out[crcOffset] ^ 0x5A);
    return out;
}

namespace {

// A WAV file: RIFF, WAVE, the format chunk, then a data chunk claiming `dataBytes` around 64 bytes of samples.
QByteArray wavFile(const TWavFormat& format, quint32 dataBytes)
{
    QByteArray out("RIFF");
    // The RIFF size is the data size plus 36 header bytes; near the 32-bit maximum the sum would
    // wrap to a small number, so it is capped.
    appendLittleEndian(out, dataBytes > 0xFFFFFFFFu - 36 ? 0xFFFFFFFFu : dataBytes + 36, 4);
    out.append("WAVEfmt ");
    appendLittleEndian(out, 16, 4);
    appendLittleEndian(out, format.format, 2);
    appendLittleEndian(out, format.channels, 2);
    appendLittleEndian(out, format.sampleRate, 4);
    appendLittleEndian(out, format.sampleRate * format.channels * (format.bitsPerSample / 8u), 4);
    appendLittleEndian(out, static_cast<quint32>(format.channels * (format.bitsPerSample / 8u)), 2);
    appendLittleEndian(out, format.bitsPerSample, 2);
    out.append("data");
    appendLittleEndian(out, dataBytes, 4);
    out.append(QByteArray(64, '\x10'));
    return out;
}

} // namespace

QByteArray wavClaimingDataSize(quint32 dataBytes)
{
    return wavFile(TWavFormat(), dataBytes);
}

QByteArray wavWithFormat(const TWavFormat& format)
{
    // 64 is the number of sample bytes really written, so the sizes are true here.
    return wavFile(format, 64);
}

QByteArray wavWithDataBeforeFormat()
{
    QByteArray out("RIFF");
    // "WAVE" (4), the data chunk's header (8) and its 5 bytes make 17.
    appendLittleEndian(out, 17, 4);
    out.append("WAVEdata");
    appendLittleEndian(out, 5, 4);
    out.append("\x01\x02\x03\x04\x05", 5);
    return out;
}

QByteArray randomBytes(int size)
{
    QByteArray out;
    // The state must not start at 0, since the shifts and XORs below would keep it there.
    quint32 state = 0x2545F491u;
    for (int i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        out.append(static_cast<char>(state & 0xFF));
    }
    return out;
}

} // namespace quarn::testsupport
