#pragma once
// The game server's own view of the wire, written from the protocol's byte
// layout and nothing of the client: frames (u16 length, u32 header word,
// payload), the inner length with its padding, and what the client sends.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace quarn::testsupport::peers {

enum class EPeerCompression {
    None,
    PerPacket, // header bit 31
    ContinuousStream, // header bit 30
};

// One frame as it was cut from the client's bytes.
struct TPeerFrame {
    uint16_t length = 0;
    uint32_t headerWord = 0;
    QByteArray payload;
};

// The header word of a server frame: the low 30 bits of the number and the compression flag.
uint32_t serverHeaderWord(uint32_t sequenceNumber, EPeerCompression compression);
// A frame with the length the payload gives; `length` overrides it for broken frames.
QByteArray frame(uint32_t headerWord, const QByteArray& payload);
QByteArray frameWithLength(uint16_t length, uint32_t headerWord, const QByteArray& payload);
// u16 little-endian length, the data, and (for a payload to encrypt) zero padding to 8-byte blocks.
QByteArray withInnerLength(const QByteArray& data, bool padToBlocks);
// Splits whole frames off the front of `bytes`; an incomplete frame stays.
QList<TPeerFrame> takeFrames(QByteArray& bytes);
uint16_t readU16(const char* bytes);
uint32_t readU32(const char* bytes);

} // namespace quarn::testsupport::peers
