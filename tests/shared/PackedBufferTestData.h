#pragma once
// Test-only helpers that build packed buffers: the header around a payload,
// and generated inputs that compress the way asset data does.

#include <cstdint>
#include <string>

namespace testcodecs {

inline void appendLength(std::string& out, uint64_t value)
{
    do {
        unsigned char byte = value & 0x7F;
        value >>= 7;
        if (value)
            byte |= 0x80;
        out.push_back(static_cast<char>(byte));
    } while (value);
}

inline std::string packedBuffer(int codec, uint64_t unpackedLength, const std::string& payload)
{
    std::string out;
    out.push_back('\x70');
    out.push_back(static_cast<char>(codec));
    appendLength(out, unpackedLength);
    appendLength(out, payload.size());
    return out + payload;
}

// Words from a small vocabulary, numbers and binary runs: repetitive at several distances.
inline std::string generatedAssetData(size_t length, uint32_t seed)
{
    static const char* const words[] = { "appearance", "sprite", "creature", "the ", "and ", "outfit", "market",
        "container", "0123456789", "\x01\x00\x00\x00", "\xFF\xFE", "    " };
    std::string out;
    out.reserve(length);
    uint32_t state = seed;
    while (out.size() < length) {
        state = state * 1664525u + 1013904223u;
        const uint32_t pick = state >> 24;
        if (pick < 200) {
            out += words[pick % 12];
        } else {
            out.push_back(static_cast<char>(state >> 8));
        }
    }
    out.resize(length);
    return out;
}

} // namespace testcodecs
