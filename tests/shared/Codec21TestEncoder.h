/*
 * Turns bytes into a stream of literal and match tokens, packed from the lowest bit of each byte
 * upwards. encode() walks the input, takes the latest earlier position with the same hash as its
 * one candidate, and hands the tokens to match() and put(). A test may also call those two itself,
 * ending with finish() to get the last byte.
 */
#pragma once
// Test-only encoder of the bit-packed LZ format (packed-buffer codec 21), greedy
// over a hash of 3 bytes; the program itself only decodes this format.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testcodecs {

class TCodec21TestEncoder {
public:
    static std::string encode(const std::string& input)
    {
        TCodec21TestEncoder encoder;
        const size_t size = input.size();
        std::vector<int64_t> head(1 << 16, -1);
        auto hashAt = [&](size_t p) {
            const uint32_t v = uint32_t(uint8_t(input[p])) | uint32_t(uint8_t(input[p + 1])) << 8
                | uint32_t(uint8_t(input[p + 2])) << 16;
            return (v * 2654435761u) >> 16;
        };
        size_t position = 0;
        while (position < size) {
            size_t bestLength = 0, bestDistance = 0;
            if (position + 3 <= size) {
                const uint32_t hash = hashAt(position);
                const int64_t candidate = head[hash];
                // The current position replaces the candidate after it is read, so the search
                // cannot find itself.
                head[hash] = static_cast<int64_t>(position);
                if (candidate >= 0 && position - candidate <= MaxDistance) {
                    size_t length = 0;
                    const size_t limit = std::min(MaxLength, size - position);
                    while (length < limit && input[candidate + length] == input[position + length])
                        ++length;
                    // Two triples can share a hash, so a candidate may match for fewer than 3
                    // bytes, which the format has no code for; a literal goes out instead.
                    if (length >= 3) {
                        bestLength = length;
                        bestDistance = position - candidate;
                    }
                }
            }
            if (bestLength == 0) {
                encoder.put(0, 1);
                encoder.put(uint8_t(input[position]), 8);
                ++position;
                continue;
            }
            encoder.match(bestLength, bestDistance);
            // Positions inside the match are entered too, so that later matches can start there.
            for (size_t p = position + 1; p < position + bestLength && p + 3 <= size; ++p)
                head[hashAt(p)] = static_cast<int64_t>(p);
            position += bestLength;
        }
        return encoder.finish();
    }

    // Encodes one match token; exposed so tests can build streams token by token.
    void match(size_t length, size_t distance)
    {
        put(1, 1);
        const uint32_t extra = static_cast<uint32_t>(length - 3);
        struct Class {
            unsigned zeros, bits;
            uint32_t offset;
        };
        // Each class covers lengths from its offset on, named by its count of zeros. Length 10 is
        // extra 7: one zero, a 1, then 3 in two bits. The last class needs no closing 1 and ends
        // at extra 563, which is length 566.
        static const Class classes[]
            = { { 0, 2, 0 }, { 1, 2, 4 }, { 2, 2, 8 }, { 3, 3, 12 }, { 4, 5, 20 }, { 5, 9, 52 } };
        for (const Class& c : classes) {
            if (extra < c.offset + (1u << c.bits)) {
                put(0, c.zeros);
                if (c.zeros < 5)
                    put(1, 1);
                put(extra - c.offset, c.bits);
                break;
            }
        }
        const uint32_t code = static_cast<uint32_t>(distance - 1);
        if (code < 64) {
            put(0, 4);
            put(code, 6);
        } else {
            // k is the position of the top bit, which is not sent: distance 100 gives code 99, k
            // 6, then 1 in four bits and 35 in six. The largest distance needs k 20, the last that
            // fits the four bits.
            unsigned k = 6;
            while ((code >> (k + 1)) != 0)
                ++k;
            put(k - 5, 4);
            put(code - (1u << k), k);
        }
    }

    void put(uint32_t value, unsigned bits)
    {
        for (unsigned i = 0; i < bits; ++i) {
            // A full byte is written when the next bit arrives, so finish() has a byte left to
            // write unless the stream is empty, and adds no blank one after a full byte.
            if (m_count == 8) {
                m_out.push_back(static_cast<char>(m_byte));
                m_byte = 0;
                m_count = 0;
            }
            m_byte |= ((value >> i) & 1) << m_count;
            ++m_count;
        }
    }

    std::string finish()
    {
        if (m_count > 0)
            m_out.push_back(static_cast<char>(m_byte));
        m_count = 0;
        m_byte = 0;
        return m_out;
    }

private:
    static constexpr size_t MaxLength = 566;
    static constexpr size_t MaxDistance = 2097152;

    std::string m_out;
    uint32_t m_byte = 0;
    unsigned m_count = 0;
};

} // namespace testcodecs
