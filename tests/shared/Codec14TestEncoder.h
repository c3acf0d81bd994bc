/*
 * Builds a payload from blocks that the caller adds one at a time and ends with finish(). Two
 * streams grow side by side: modelled bits go through a range coder, while block types, sizes,
 * trailers and the upper distance bits go out as raw bits. The block methods share the history,
 * the hash table, the previous byte and the adaptive probabilities, so their order shapes the
 * stream. A restart cuts both streams into a new segment, and finish() lays the segments out as
 * tagged chunks behind a ten-byte header.
 */
#pragma once
// Test-only encoder of the range-coded LZ format (packed-buffer codec 14): the
// mirror image of the program's decoder, so tests and benchmarks have real
// streams to decode. Text and executable blocks take their bytes as they are
// before the decoder's transform; delta blocks take the decoded differences.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testcodecs {

// One object makes one payload: finish() adds its end block on each call and clears neither the
// segments nor the history. Each probability must be changed in the same order as in the decoder,
// so moving an encodeBit call changes the format.
class TCodec14TestEncoder {
public:
    // The dictionary size bounds match distances and the coded block size sets the chunk length.
    // The raw block size is used to split data in lzBlocks and is written to the header; lz() does
    // not enforce it.
    TCodec14TestEncoder(uint32_t dictionarySize, uint32_t codedBlockSize, uint32_t rawBlockSize)
        : m_windowSize(dictionarySize)
        , m_codedBlockSize(codedBlockSize)
        , m_rawBlockSize(rawBlockSize)
        , m_literals(256 * 256, Half)
        , m_runModel(256 * 256, Half)
        , m_decisions(64 * 3, Half)
        , m_repeatIndex(64 * 4, Half)
        , m_slots(7 * 32, Half)
        , m_lowBits(32 * 16, Half)
        , m_head(1 << 16, -1)
    {
        std::fill(std::begin(m_lengthLow), std::end(m_lengthLow), Half);
        std::fill(std::begin(m_lengthMiddle), std::end(m_lengthMiddle), Half);
        std::fill(std::begin(m_lengthHigh), std::end(m_lengthHigh), Half);
    }

    // Plain LZ blocks (type 1) of at most the raw block size each.
    void lzBlocks(const std::string& data)
    {
        for (size_t offset = 0; offset < data.size(); offset += m_rawBlockSize)
            lz(data.substr(offset, m_rawBlockSize));
    }

    // One LZ block: type 1, 2 (text; `expandedLength` leads it) or 3 (executable).
    void lz(const std::string& bytes, uint32_t type = 1, uint32_t expandedLength = 0)
    {
        beginBlock(type);
        if (type == 2)
            integer(expandedLength);
        // The whole block joins the history first, so matches can be compared ahead of the
        // position and may overlap it. The positions enter the hash table one by one as they are
        // coded, so a candidate lies before the current position.
        const size_t end = m_history.size() + bytes.size();
        m_history += bytes;
        size_t position = end - bytes.size();
        while (position < end) {
            size_t length = 0, distance = 0;
            findMatch(position, end, length, distance);
            if (length >= 2) {
                // A distance among the last four is sent as a two-bit index instead of a full
                // distance.
                const int repeat = repeatIndexOf(distance);
                if (repeat >= 0)
                    repeatMatch(repeat, length);
                else
                    newMatch(length, distance);
                for (size_t p = position; p < position + length; ++p)
                    insertHash(p);
                position += length;
                m_previous = uint8_t(m_history[position - 1]);
            } else if (m_repeats[0] > 0 && copyAllowed(position, m_repeats[0], 1)
                && m_history[position] == m_history[position - m_repeats[0]]) {
                // Decisions 1, 0, 0 mean a single byte copied from the most recent distance. The
                // list of repeats stays as it is.
                encodeBit(m_decisions[m_state * 3], 1);
                encodeBit(m_decisions[m_state * 3 + 1], 0);
                encodeBit(m_decisions[m_state * 3 + 2], 0);
                m_state = (m_state * 4 + 2) % 64;
                insertHash(position);
                m_previous = uint8_t(m_history[position++]);
            } else {
                encodeBit(m_decisions[m_state * 3], 0);
                encodeLiteral(uint8_t(m_history[position]));
                m_state = (m_state * 4) % 64;
                insertHash(position);
                m_previous = uint8_t(m_history[position++]);
            }
        }
        // End of block: length code 0 with distance value 64.
        encodeBit(m_decisions[m_state * 3], 1);
        // A real match of length 2 has distance values 0 to 63, because findMatch keeps them below
        // distanceLimit(0). The value 64 still fits slot 7, so it is free to mark the end.
        encodeBit(m_decisions[m_state * 3 + 1], 1);
        lengthCode(0, true);
        distanceValue(0, 64);
        m_state = (m_state * 4 + 1) % 64;
    }

    void literals(const std::string& bytes)
    {
        // These bytes use the same literal model as LZ blocks but no match decisions, so m_state
        // keeps its value for the next LZ block.
        beginBlock(7);
        integer(static_cast<uint32_t>(bytes.size()));
        for (char c : bytes) {
            encodeLiteral(uint8_t(c));
            m_previous = uint8_t(c);
        }
        appendToWindow(bytes);
    }

    void stored(const std::string& bytes)
    {
        beginBlock(8);
        integer(static_cast<uint32_t>(bytes.size()));
        for (char c : bytes)
            rawBits(uint8_t(c), 8);
        appendToWindow(bytes);
    }

    // A delta block of type 16 to 20 from its decoded differences; runs of 11 or more repeat
    // the byte before them.
    void delta(uint32_t type, const std::string& differences)
    {
        beginBlock(type);
        const size_t size = differences.size();
        integer(static_cast<uint32_t>(size));
        uint8_t context = 0;
        size_t position = 0;
        while (position < size) {
            size_t run = 0;
            if (position > 0)
                while (position + run < size && differences[position + run] == differences[position - 1])
                    ++run;
            // Shorter runs are sent as single bytes, since the length code starts at 11: a run of
            // 15 sends code 4.
            if (run >= 11) {
                encodeBit(m_runFlag, 1);
                lengthCode(run - 11, true);
                position += run;
                context = uint8_t(differences[position - 1]);
                continue;
            }
            encodeBit(m_runFlag, 0);
            const uint8_t byte = uint8_t(differences[position++]);
            tree(&m_runModel[context * 256], byte, 8);
            context = byte;
        }
        // The window must hold what the decoder produces, not the differences, because later LZ
        // blocks match against it.
        std::string decoded = differences;
        if (size >= 512) {
            // Types 16 to 19 have strides 1 to 4 and type 20 has 8. The differences lie channel
            // after channel: with type 17 and 512 bytes, the first 256 fill the even positions and
            // the rest the odd ones. The sum runs on from one channel into the next. Below 512
            // bytes nothing is summed.
            const size_t stride = type == 20 ? 8 : type - 15;
            uint8_t sum = 0;
            size_t next = 0;
            for (size_t channel = 0; channel < stride; ++channel)
                for (size_t p = channel; p < size; p += stride)
                    decoded[p] = static_cast<char>(sum = uint8_t(sum + uint8_t(differences[next++])));
        }
        appendToWindow(decoded);
    }

    // Both coders restart after the block just written.
    void restartCoders()
    {
        // The trailer of the open block tells of the restart, so it has to be set before
        // closeBlock writes it. Probabilities, history, repeats and state carry on across the
        // restart.
        m_trailer = 1;
        closeBlock();
        closeSegment(true);
    }

    // Ends with a type-9 block and returns the payload.
    std::string finish()
    {
        beginBlock(9);
        closeBlock();
        closeSegment(false);
        std::string payload;
        // The header is big-endian: four bytes of window size, then three for each block size.
        for (int shift : { 24, 16, 8, 0 })
            payload.push_back(static_cast<char>(m_windowSize >> shift));
        for (uint32_t value : { m_codedBlockSize, m_rawBlockSize })
            for (int shift : { 16, 8, 0 })
                payload.push_back(static_cast<char>(value >> shift));
        for (const auto& segment : m_segments) {
            std::vector<std::string> range = chunks(segment.first, 0x80);
            std::vector<std::string> raw = chunks(segment.second, 0x00);
            // Within a segment the chunks alternate, raw before range, until the longer stream
            // runs out.
            for (size_t i = 0; i < std::max(range.size(), raw.size()); ++i) {
                if (i < raw.size())
                    payload += raw[i];
                if (i < range.size())
                    payload += range[i];
            }
        }
        return payload;
    }

private:
    // An even chance on the 12-bit scale, where a probability is that of a 1 bit out of 4096.
    static constexpr uint16_t Half = 2048;

    void beginBlock(uint32_t type)
    {
        // The trailer of the previous block is written only now, because restartCoders may still
        // change it until the next block begins.
        closeBlock();
        integer(type);
        m_open = true;
    }

    void closeBlock()
    {
        if (m_open)
            integer(m_trailer);
        m_open = false;
        m_trailer = 0;
    }

    // Range coder bytes are cut where the decoder stops reading them; before a restart each
    // stream keeps one spare byte, which the decoder drops with the rest of its chunk.
    void closeSegment(bool spare)
    {
        // Five shifts push out the cached byte and the four bytes of m_low, along with any bytes
        // held back for a carry.
        for (int i = 0; i < 5; ++i)
            shiftLow();
        // Counts five bytes to start decoding and one per normalization. One caused by the very
        // last bit is left out, as no further bit needs it: 40 normalizations ending that way give
        // 44 bytes.
        const size_t read = 5 + m_normalizations - (m_lastBitNormalized ? 1 : 0);
        m_rangeBytes.resize(read);
        // Leftover bits move to the top of the byte with zeros below: 101 becomes 10100000.
        if (m_bitCount > 0)
            m_rawBytes.push_back(static_cast<char>(m_bitBuffer << (8 - m_bitCount)));
        if (spare) {
            m_rangeBytes.push_back('\0');
            m_rawBytes.push_back('\0');
        }
        m_segments.emplace_back(m_rangeBytes, m_rawBytes);
        m_rangeBytes.clear();
        m_rawBytes.clear();
        m_low = 0;
        m_range = 0xFFFFFFFF;
        m_cache = 0;
        m_cacheSize = 1;
        m_normalizations = 0;
        m_lastBitNormalized = false;
        m_bitBuffer = 0;
        m_bitCount = 0;
    }

    std::vector<std::string> chunks(const std::string& bytes, char streamBit) const
    {
        std::vector<std::string> out;
        for (size_t offset = 0; offset < bytes.size(); offset += m_codedBlockSize) {
            const std::string body = bytes.substr(offset, m_codedBlockSize);
            std::string chunk(1, streamBit);
            // A full chunk sets 0x40 and has no size. A shorter one gives its size in three bytes,
            // so five raw bytes start with 00 00 00 05.
            if (body.size() == m_codedBlockSize) {
                chunk[0] = static_cast<char>(chunk[0] | 0x40);
            } else {
                for (int shift : { 16, 8, 0 })
                    chunk.push_back(static_cast<char>(body.size() >> shift));
            }
            out.push_back(chunk + body);
        }
        return out;
    }

    void shiftLow()
    {
        // A byte can go out once no later carry can change it. Top bytes of 0xFF are therefore
        // only counted in m_cacheSize. With cache 0x12, two held 0xFF bytes and a carry, the
        // output is 13 00 00; without the carry it is 12 FF FF.
        if (uint32_t(m_low) < 0xFF000000u || (m_low >> 32) != 0) {
            const uint8_t carry = uint8_t(m_low >> 32);
            uint8_t pending = m_cache;
            do {
                m_rangeBytes.push_back(static_cast<char>(uint8_t(pending + carry)));
                pending = 0xFF;
            } while (--m_cacheSize != 0);
            m_cache = uint8_t(m_low >> 24);
        }
        ++m_cacheSize;
        m_low = (m_low & 0x00FFFFFF) << 8;
    }

    void encodeBit(uint16_t& p, unsigned bit)
    {
        // A 1 takes the lower part of the range and a 0 the upper. The shifts by 5 move p from
        // 2048 to 2111 or 1984 and keep it between 31 and 4064, so neither part can become empty.
        const uint32_t bound = (m_range >> 12) * p;
        if (bit) {
            m_range = bound;
            p += (4095 - p) >> 5;
        } else {
            m_low += bound;
            m_range -= bound;
            p -= p >> 5;
        }
        m_lastBitNormalized = m_range < (1u << 24);
        // One shift is enough: with p in its bounds, a range of at least 2^24 shrinks by less than
        // a factor of 256.
        if (m_lastBitNormalized) {
            m_range <<= 8;
            shiftLow();
            ++m_normalizations;
        }
    }

    void tree(uint16_t* probabilities, uint32_t value, unsigned bits)
    {
        // The node number starts at 1 and takes in each bit sent, so every prefix has its own
        // probability and entry 0 stays unused.
        uint32_t node = 1;
        for (int i = int(bits) - 1; i >= 0; --i) {
            const unsigned bit = (value >> i) & 1;
            encodeBit(probabilities[node], bit);
            node = 2 * node + bit;
        }
    }

    // Literals take the previous byte as context, which stored and delta blocks leave alone.
    void encodeLiteral(uint8_t byte) { tree(&m_literals[m_previous * 256], byte, 8); }

    void rawBits(uint32_t value, unsigned bits)
    {
        for (int i = int(bits) - 1; i >= 0; --i) {
            m_bitBuffer = (m_bitBuffer << 1) | ((value >> i) & 1);
            if (++m_bitCount == 8) {
                m_rawBytes.push_back(static_cast<char>(m_bitBuffer));
                m_bitBuffer = 0;
                m_bitCount = 0;
            }
        }
    }

    void longRawBits(uint32_t value, unsigned bits)
    {
        if (bits > 16) {
            rawBits(value >> 16, bits - 16);
            rawBits(value & 0xFFFF, 16);
        } else {
            rawBits(value, bits);
        }
    }

    void integer(uint32_t value)
    {
        // 0 and 1 share width 0 and are told apart by one more bit; the search below needs a set
        // bit to stop at.
        if (value <= 1) {
            rawBits(0, 5);
            rawBits(value, 1);
            return;
        }
        unsigned width = 31;
        while (!(value >> width))
            --width;
        // The top bit is implied by the width: 300 is sent as width 8, then 44 in eight bits.
        rawBits(width, 5);
        longRawBits(value - (1u << width), width);
    }

    void basicLengthCode(uint32_t code)
    {
        if (code < 8) {
            encodeBit(m_lengthChoice1, 0);
            tree(m_lengthLow, code, 3);
        } else if (code < 16) {
            encodeBit(m_lengthChoice1, 1);
            encodeBit(m_lengthChoice2, 0);
            tree(m_lengthMiddle, code - 8, 3);
        } else {
            encodeBit(m_lengthChoice1, 1);
            encodeBit(m_lengthChoice2, 1);
            tree(m_lengthHigh, code - 16, 7);
        }
    }

    void lengthCode(size_t code, bool extend)
    {
        if (code < 143 || !extend) {
            basicLengthCode(static_cast<uint32_t>(code));
            return;
        }
        // Code 143 is the escape, so 143 itself is sent as the escape plus 0. Each 0 flag adds
        // another 143: code 430 leaves 287, which takes two 0 flags, a 1 flag and a final code of
        // 1.
        basicLengthCode(143);
        size_t rest = code - 143;
        while (rest > 143) {
            encodeBit(m_lengthExtension, 0);
            rest -= 143;
        }
        encodeBit(m_lengthExtension, 1);
        basicLengthCode(static_cast<uint32_t>(rest));
    }

    // First value of a slot from 3 up: 3, 5, 9, 17, 33, 65, each slot twice as wide as the one
    // before.
    static uint64_t slotBase(unsigned slot) { return (uint64_t(1) << (slot - 2)) + 1; }

    // Distance values a slot tree of this length code can express.
    static uint64_t distanceLimit(size_t lengthCode)
    {
        // Short matches have smaller slot trees. Length 3 or 4 has 16 slots and so values up to
        // 16384; longer ones reach 2^30.
        const unsigned slotCount = lengthCode == 0 ? 8 : lengthCode <= 2 ? 16 : 32;
        return lengthCode == 0 ? 64 : slotBase(slotCount);
    }

    void distanceValue(size_t lengthCode, uint64_t value)
    {
        const unsigned treeIndex = static_cast<unsigned>(std::min<size_t>(lengthCode, 6));
        const unsigned slotBits = lengthCode == 0 ? 3 : lengthCode <= 2 ? 4 : 5;
        // Values 0 to 2 are their own slots. Value 100 falls in slot 8, which covers 65 to 128,
        // and leaves a rest of 35.
        unsigned slot = value <= 2 ? unsigned(value) : 3;
        while (value > 2 && slot + 1 < 32 && slotBase(slot + 1) <= value)
            ++slot;
        tree(&m_slots[treeIndex * 32], slot, slotBits);
        if (slot <= 2)
            return;
        const uint64_t rest = value - slotBase(slot);
        if (slot > 6)
            longRawBits(static_cast<uint32_t>(rest >> 4), slot - 6);
        // The last four bits are modelled with the lowest first, hence the reversal for a tree
        // that sends the highest first. For a rest of 35 the raw bits hold 2, and the low part 3
        // becomes 12.
        const uint32_t low = rest & 15;
        const uint32_t reversed = ((low & 1) << 3) | ((low & 2) << 1) | ((low & 4) >> 1) | ((low & 8) >> 3);
        tree(&m_lowBits[slot * 16], reversed, 4);
    }

    void newMatch(size_t length, size_t distance)
    {
        encodeBit(m_decisions[m_state * 3], 1);
        encodeBit(m_decisions[m_state * 3 + 1], 1);
        lengthCode(length - 2, true);
        distanceValue(length - 2, distance - 1);
        m_state = (m_state * 4 + 1) % 64;
        m_repeats[3] = m_repeats[2];
        m_repeats[2] = m_repeats[1];
        m_repeats[1] = m_repeats[0];
        m_repeats[0] = distance;
    }

    void repeatMatch(int index, size_t length)
    {
        encodeBit(m_decisions[m_state * 3], 1);
        encodeBit(m_decisions[m_state * 3 + 1], 0);
        encodeBit(m_decisions[m_state * 3 + 2], 1);
        tree(&m_repeatIndex[m_state * 4], uint32_t(index), 2);
        lengthCode(length - 2, true);
        m_state = (m_state * 4 + 3) % 64;
        // The chosen distance moves to the front and those before it slide back: index 2 of a, b,
        // c, d gives c, a, b, d.
        const size_t chosen = m_repeats[index];
        for (int i = index; i > 0; --i)
            m_repeats[i] = m_repeats[i - 1];
        m_repeats[0] = chosen;
    }

    int repeatIndexOf(size_t distance) const
    {
        for (int i = 0; i < 4; ++i)
            if (m_repeats[i] == distance)
                return i;
        return -1;
    }

    // The decoder copies neither from nor into the window across its end.
    bool copyAllowed(size_t position, size_t distance, size_t length) const
    {
        if (distance == 0 || distance > m_windowSize || distance > position)
            return false;
        // Both ends are taken as places in the circular window: with a window of 1000, a copy of 3
        // bytes to position 998 is refused.
        const size_t target = position % m_windowSize;
        const size_t source = (position - distance) % m_windowSize;
        return target + length <= m_windowSize && source + length <= m_windowSize;
    }

    void findMatch(size_t position, size_t end, size_t& bestLength, size_t& bestDistance)
    {
        bestLength = 0;
        if (position + 3 > end)
            return;
        const int64_t candidate = m_head[hashAt(position)];
        if (candidate < 0)
            return;
        const size_t distance = position - size_t(candidate);
        size_t length = 0;
        const size_t limit = std::min<size_t>(end - position, 4000);
        // Compares real bytes, since different triples can share a hash. The source may run into
        // the bytes being coded, which repeats them.
        while (length < limit && m_history[candidate + length] == m_history[position + length])
            ++length;
        // A repeated distance is sent as an index, so the slot limit does not apply to it. The
        // check uses the length left after trimming at the window's end, because a shorter match
        // may have a lower limit.
        const bool repeat = repeatIndexOf(distance) >= 0;
        while (length >= 2 && !copyAllowed(position, distance, length))
            --length;
        if (length >= 2 && (repeat || distance - 1 < distanceLimit(length - 2))) {
            bestLength = length;
            bestDistance = distance;
        }
    }

    uint32_t hashAt(size_t p) const
    {
        const uint32_t v = uint32_t(uint8_t(m_history[p])) | uint32_t(uint8_t(m_history[p + 1])) << 8
            | uint32_t(uint8_t(m_history[p + 2])) << 16;
        return (v * 2654435761u) >> 16;
    }

    void insertHash(size_t p)
    {
        // The last two positions have no full triple to hash yet and are left out.
        if (p + 3 <= m_history.size())
            m_head[hashAt(p)] = static_cast<int64_t>(p);
    }

    void appendToWindow(const std::string& bytes)
    {
        const size_t start = m_history.size();
        m_history += bytes;
        for (size_t p = start; p < m_history.size(); ++p)
            insertHash(p);
    }

    const uint32_t m_windowSize;
    const uint32_t m_codedBlockSize;
    const uint32_t m_rawBlockSize;

    std::vector<uint16_t> m_literals, m_runModel, m_decisions, m_repeatIndex, m_slots, m_lowBits;
    uint16_t m_lengthChoice1 = Half, m_lengthChoice2 = Half, m_lengthExtension = Half, m_runFlag = Half;
    uint16_t m_lengthLow[8], m_lengthMiddle[8], m_lengthHigh[128];

    std::string m_history;
    // The latest position for each 16-bit hash, or -1 for none; an older position with the same
    // hash is forgotten.
    std::vector<int64_t> m_head;
    uint8_t m_previous = 0;
    // The last three tokens as base-4 digits: 0 literal, 1 new match or block end, 2 single-byte
    // repeat, 3 repeat match.
    unsigned m_state = 0;
    // 0 marks a place not yet filled; real distances start at 1.
    size_t m_repeats[4] = { 0, 0, 0, 0 };
    bool m_open = false;
    uint32_t m_trailer = 0;

    // Holds 64 bits so that a carry out of the lower 32 stays visible to shiftLow.
    uint64_t m_low = 0;
    uint32_t m_range = 0xFFFFFFFF;
    uint8_t m_cache = 0;
    uint64_t m_cacheSize = 1;
    size_t m_normalizations = 0;
    bool m_lastBitNormalized = false;
    std::string m_rangeBytes;
    uint32_t m_bitBuffer = 0;
    unsigned m_bitCount = 0;
    std::string m_rawBytes;
    std::vector<std::pair<std::string, std::string>> m_segments;
};

} // namespace testcodecs
