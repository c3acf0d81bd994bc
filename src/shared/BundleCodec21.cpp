/*
 * Unpacks a bit-packed LZ stream into a buffer whose size is known beforehand. The decode loop
 * tops up the bit reader once per token, then takes a flag bit that chooses between a literal byte
 * and a match copied from output already written. Each take checks the bits left, so input that
 * ends inside a token makes decoding fail, with the bytes written until then left in the output.
 */
#include "shared/BundleCodec21.h"

#include <cstdint>
#include <cstring>

namespace shared {

namespace {
// The longest token: flag, 5 prefix bits, 9 length bits, 4 slot bits and 20 distance bits.
constexpr unsigned LongestToken = 39;

class TBitReader {
public:
    TBitReader(const unsigned char* in, size_t length)
        : m_next(in)
        , m_end(in + length)
    {
    }

    // Leaves at least 57 bits buffered unless the input has run out, so a token needs no second
    // refill. Above 56 bits another whole byte would not fit into the 64-bit store.
    void refill()
    {
        while (m_count <= 56 && m_next != m_end) {
            m_bits |= static_cast<uint64_t>(*m_next++) << m_count;
            m_count += 8;
        }
    }

    bool take(unsigned count, uint32_t& value)
    {
        if (m_count < count)
            return false;
        value = static_cast<uint32_t>(m_bits & ((uint64_t(1) << count) - 1));
        m_bits >>= count;
        m_count -= count;
        return true;
    }

private:
    const unsigned char* m_next;
    const unsigned char* m_end;
    uint64_t m_bits = 0;
    unsigned m_count = 0;
};

// Prefix code of the extra match length: after `ones` leading zero bits a one, then `bits` bits.
struct TLengthClass {
    unsigned bits;
    uint32_t offset;
};
// The bits 0 0 1 select the third class: its 2 bits, say 3, plus 8 give 11. The ranges join
// without gaps: 0-3, 4-7, 8-11, 12-19, 20-51, then 52-563 for the last class.
constexpr TLengthClass LengthClasses[] = { { 2, 0 }, { 2, 4 }, { 2, 8 }, { 3, 12 }, { 5, 20 } };
constexpr TLengthClass LastLengthClass = { 9, 52 };

bool readExtraLength(TBitReader& reader, uint32_t& length)
{
    for (const TLengthClass& lengthClass : LengthClasses) {
        uint32_t bit;
        if (!reader.take(1, bit))
            return false;
        if (bit) {
            if (!reader.take(lengthClass.bits, length))
                return false;
            length += lengthClass.offset;
            return true;
        }
    }
    if (!reader.take(LastLengthClass.bits, length))
        return false;
    length += LastLengthClass.offset;
    return true;
}
} // namespace

bool bundleCodec21Decode(const unsigned char* in, size_t inLength, unsigned char* out, size_t outLength)
{
    static_assert(LongestToken <= 57, "one refill must hold a whole token");
    TBitReader reader(in, inLength);
    size_t position = 0;
    while (position < outLength) {
        reader.refill();
        uint32_t flag;
        if (!reader.take(1, flag))
            return false;
        if (!flag) {
            uint32_t literal;
            if (!reader.take(8, literal))
                return false;
            out[position++] = static_cast<unsigned char>(literal);
            continue;
        }
        uint32_t extraLength, slot, distance;
        if (!readExtraLength(reader, extraLength) || !reader.take(4, slot))
            return false;
        const unsigned distanceBits = slot + 5;
        // Slot 0 reads 6 bits as the distance 0-63 itself; slot 1 also reads 6 bits but adds 64,
        // giving 64-127; slot 15 reads 20 bits and adds 1048576.
        if (!reader.take(distanceBits == 5 ? 6 : distanceBits, distance))
            return false;
        if (distanceBits > 5)
            distance += uint32_t(1) << distanceBits;

        const size_t back = size_t(distance) + 1;
        const size_t length = size_t(extraLength) + 3;
        // The position never passes outLength, so the subtraction cannot wrap.
        if (back > position || length > outLength - position)
            return false;
        unsigned char* target = out + position;
        const unsigned char* source = target - back;
        if (back >= length) {
            std::memcpy(target, source, length);
        } else {
            // An overlapping match must be copied forward byte by byte, since it reads bytes it
            // has just written: back 1 and length 5 repeat the last byte five times.
            for (size_t i = 0; i < length; ++i)
                target[i] = source[i];
        }
        position += length;
    }
    return true;
}

} // namespace shared
