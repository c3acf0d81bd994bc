/*
 * Turns numbers and payloads into the frames the peers exchange, and cuts received bytes back into
 * frames. Multi-byte numbers go low byte first in both directions, so the append helpers and the
 * read functions must stay mirror images. On the way out, data can get its inner length first and
 * then the outer length and header word.
 */
#include "support/peers/PeerWire.h"

namespace quarn::testsupport::peers {

namespace {
void appendU16(QByteArray& bytes, uint16_t value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

void appendU32(QByteArray& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}
} // namespace

uint16_t readU16(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t readU32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    // Each byte is widened before its shift, because a byte of 0x80 or more shifted by 24 as an
    // int would reach the sign bit.
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

uint32_t serverHeaderWord(uint32_t sequenceNumber, EPeerCompression compression)
{
    // The mask keeps a large number out of the flag bits: 0x40000001 goes out as 1.
    uint32_t word = sequenceNumber & 0x3FFFFFFFu;
    if (compression == EPeerCompression::ContinuousStream)
        word |= 1u << 30;
    else if (compression == EPeerCompression::PerPacket)
        word |= 1u << 31;
    return word;
}

QByteArray frameWithLength(uint16_t length, uint32_t headerWord, const QByteArray& payload)
{
    QByteArray bytes;
    appendU16(bytes, length);
    appendU32(bytes, headerWord);
    return bytes + payload;
}

QByteArray frame(uint32_t headerWord, const QByteArray& payload)
{
    // The length counts the header word but not itself: a 10-byte payload gives 14, and 16 bytes
    // on the wire.
    return frameWithLength(static_cast<uint16_t>(payload.size() + 4), headerWord, payload);
}

QByteArray withInnerLength(const QByteArray& data, bool padToBlocks)
{
    QByteArray bytes;
    appendU16(bytes, static_cast<uint16_t>(data.size()));
    bytes += data;
    // The padding counts the two length bytes too: 5 data bytes make 7, so one zero is added while
    // the stored length stays 5.
    while (padToBlocks && bytes.size() % 8 != 0)
        bytes.append('\0');
    return bytes;
}

QList<TPeerFrame> takeFrames(QByteArray& bytes)
{
    QList<TPeerFrame> frames;
    while (bytes.size() >= 6) {
        const uint16_t length = readU16(bytes.constData());
        // A length under 4 cannot cover the header word, and the subtraction below would turn
        // negative.
        if (length < 4 || bytes.size() < 2 + length)
            break;
        frames.append({ length, readU32(bytes.constData() + 2), bytes.mid(6, length - 4) });
        bytes.remove(0, 2 + length);
    }
    return frames;
}

} // namespace quarn::testsupport::peers
