/*
 * Decodes an LZ payload block by block and hands the finished blocks to a writer.
 * bundleCodec14Decode() reads ten property bytes, then TDecoder pulls range-coded symbols and raw
 * bits from the two streams that TChunkStreams separates. Window, probabilities, recent distances
 * and decision state carry over from block to block, so blocks must be decoded in order and each
 * symbol read exactly where it stands. Failures deep in the decoder are thrown as TDecodeFailure
 * and become return codes at the entry function.
 */
#include "shared/BundleCodec14.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <vector>

namespace shared {

namespace {

struct TDecodeFailure {
    int code;
};

[[noreturn]] void failWith(int code)
{
    throw TDecodeFailure { code };
}

constexpr size_t PropertiesSize = 10;
constexpr uint32_t TopValue = 1u << 24;
// Half of the 4096 scale that bit() splits the range by, so an untrained model gives 0 and 1 even
// chances.
constexpr uint16_t InitialProbability = 2048;
// The state is the last three decisions as base-4 digits, hence 4 * 4 * 4.
constexpr unsigned StateCount = 64;
// The top of basicLengthCode(), 16 + 127; it announces that the length goes on.
constexpr uint32_t LongestLengthCode = 143;
// Ends an LZ block when it comes with length code 0. It is the highest distance that code can
// reach: slot 7 gives at most 33 + 16 + 15.
constexpr uint64_t EndOfBlockDistance = 64;
constexpr size_t WindowPiece = 8192;
constexpr size_t DeltaMinimumSize = 512;
constexpr uint32_t RunBaseLength = 11;
constexpr uint8_t DictionaryEscape = 254;
constexpr uint8_t FirstDictionaryCode = 130;

// Codes 130 to 251 of text blocks.
constexpr const char* DictionaryWords[] = { "ac", "ad", "ai", "al", "am", "an", "ar", "as", "at", "ea", "ec", "ed",
    "ee", "el", "en", "er", "es", "et", "id", "ie", "ig", "il", "in", "io", "is", "it", "of", "ol", "on", "oo", "or",
    "os", "ou", "ow", "ul", "un", "ur", "us", "ba", "be", "ca", "ce", "co", "ch", "de", "di", "ge", "gh", "ha", "he",
    "hi", "ho", "ra", "re", "ri", "ro", "rs", "la", "le", "li", "lo", "ld", "ll", "ly", "se", "si", "so", "sh", "ss",
    "st", "ma", "me", "mi", "ne", "nc", "nd", "ng", "nt", "pa", "pe", "ta", "te", "ti", "to", "th", "tr", "wa", "ve",
    "all", "and", "but", "dow", "for", "had", "hav", "her", "him", "his", "man", "mor", "not", "now", "one", "out",
    "she", "the", "was", "wer", "whi", "whe", "wit", "you", "any", "are", "that", "said", "with", "have", "this",
    "from", "were", "tion" };
constexpr size_t DictionarySize = sizeof(DictionaryWords) / sizeof(DictionaryWords[0]);
static_assert(DictionarySize == 122, "codes 130 to 251");

enum TStreamKind { RawBitStream = 0, RangeCoderStream = 1 };

// The range-coder and raw-bit streams arrive interleaved in chunks. A chunk of the other stream met
// while looking for the next chunk of one stream waits in that stream's queue. The next chunk of a
// stream is looked for as soon as the last byte of its current chunk is taken; running out of
// chunks is an error only when a byte is then actually needed.
class TChunkStreams {
public:
    // Keeps a reference to the reader, which must therefore outlive this object.
    TChunkStreams(const bundleCodec14Reader& reader, uint32_t codedBlockSize)
        : m_reader(reader)
        , m_codedBlockSize(codedBlockSize)
    {
    }

    // False when the payload lacks a non-empty chunk for either stream.
    bool start()
    {
        load(RangeCoderStream);
        load(RawBitStream);
        return !m_streams[RangeCoderStream].chunk.empty() && !m_streams[RawBitStream].chunk.empty();
    }

    uint8_t next(TStreamKind kind)
    {
        TStream& stream = m_streams[kind];
        if (stream.position >= stream.chunk.size())
            failWith(bundleCodec14InputEnded);
        // Copied out before load(), which replaces the chunk the byte lies in.
        const uint8_t byte = stream.chunk[stream.position++];
        if (stream.position == stream.chunk.size())
            load(kind);
        return byte;
    }

    // Drops the rest of both current chunks and loads the next chunk of each stream.
    void restart()
    {
        load(RangeCoderStream);
        load(RawBitStream);
    }

private:
    struct TStream {
        std::vector<uint8_t> chunk;
        size_t position = 0;
        std::deque<std::vector<uint8_t>> waiting;
    };

    // The reader may deliver less than asked, so this repeats until the count is met. A delivery
    // larger than asked is refused as well, since it would wrap the remaining count.
    void readExactly(uint8_t* buffer, size_t count)
    {
        while (count > 0) {
            const size_t delivered = m_reader(buffer, count);
            if (delivered == 0 || delivered > count)
                failWith(bundleCodec14InputEnded);
            buffer += delivered;
            count -= delivered;
        }
    }

    // False at the clean end of the payload.
    bool readChunk(TStreamKind& kind, std::vector<uint8_t>& bytes)
    {
        uint8_t header;
        if (m_reader(&header, 1) != 1)
            return false;
        kind = (header & 0x80) ? RangeCoderStream : RawBitStream;
        // Bit 0x80 picks the stream and bit 0x40 stands for a full-size chunk without a length
        // field. Otherwise three bytes give the length, high byte first: 80 00 01 00 starts a
        // range-coder chunk of 256 bytes.
        size_t length = m_codedBlockSize;
        if (!(header & 0x40)) {
            uint8_t field[3];
            readExactly(field, sizeof(field));
            length = (size_t(field[0]) << 16) | (size_t(field[1]) << 8) | field[2];
            if (length > m_codedBlockSize)
                failWith(bundleCodec14BadData);
        }
        bytes.resize(length);
        readExactly(bytes.data(), length);
        return true;
    }

    void load(TStreamKind kind)
    {
        TStream& stream = m_streams[kind];
        stream.position = 0;
        stream.chunk.clear();
        // Queued chunks come first, as they arrived earlier than anything still in the reader. The
        // loop also steps over chunks of length 0; at the end of input the chunk stays empty,
        // which is what next() tests.
        while (stream.chunk.empty()) {
            if (!stream.waiting.empty()) {
                stream.chunk.swap(stream.waiting.front());
                stream.waiting.pop_front();
                continue;
            }
            TStreamKind found = kind;
            bool loaded = false;
            while (readChunk(found, m_incoming)) {
                if (found == kind) {
                    loaded = true;
                    break;
                }
                m_streams[found].waiting.push_back(std::move(m_incoming));
                m_incoming = {};
            }
            if (!loaded)
                return; // no further chunk: the stream has ended
            stream.chunk.swap(m_incoming);
        }
    }

    const bundleCodec14Reader& m_reader;
    const uint32_t m_codedBlockSize;
    TStream m_streams[2];
    std::vector<uint8_t> m_incoming;
};

// The window comes from calloc, so it has to go back through free rather than delete.
struct TFreeDeleter {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};

class TDecoder {
public:
    TDecoder(const bundleCodec14Reader& reader, uint32_t dictionarySize, uint32_t codedBlockSize, uint32_t rawBlockSize)
        : m_streams(reader, codedBlockSize)
        , m_windowSize(dictionarySize)
        , m_rawBlockSize(rawBlockSize)
        , m_literals(256 * 256, InitialProbability)
    {
        if (m_windowSize == 0)
            failWith(bundleCodec14BadData);
        // calloc: the pages of a large dictionary are only touched as far as the output reaches.
        m_window.reset(static_cast<uint8_t*>(std::calloc(size_t(m_windowSize) + 8, 1)));
        if (!m_window)
            throw std::bad_alloc();
        m_block.resize(m_rawBlockSize);
        // The two-dimensional tables are filled as one flat run of elements. Entry 0 of a bit tree
        // is not used, because nodes count from 1.
        std::fill(&m_decisions[0][0], &m_decisions[0][0] + StateCount * 3, InitialProbability);
        std::fill(&m_repeatIndex[0][0], &m_repeatIndex[0][0] + StateCount * 4, InitialProbability);
        std::fill(&m_slots[0][0], &m_slots[0][0] + 7 * 32, InitialProbability);
        std::fill(&m_lowBits[0][0], &m_lowBits[0][0] + 32 * 16, InitialProbability);
        std::fill(std::begin(m_lengthLow), std::end(m_lengthLow), InitialProbability);
        std::fill(std::begin(m_lengthMiddle), std::end(m_lengthMiddle), InitialProbability);
        std::fill(std::begin(m_lengthHigh), std::end(m_lengthHigh), InitialProbability);
        // The first chunks must be loaded before the range coder can take its opening bytes.
        if (!m_streams.start())
            failWith(bundleCodec14InputEnded);
        startRangeCoder();
    }

    int run(const bundleCodec14Writer& writer)
    {
        // A block of size 0 ends the data, whatever its type. A writer that takes less than the
        // whole block stops decoding.
        for (;;) {
            const size_t size = decodeBlock();
            if (size == 0)
                return 0;
            if (writer(m_block.data(), size) < size)
                return bundleCodec14WriterFull;
        }
    }

private:
    void startRangeCoder()
    {
        // The first byte is skipped and the next four form the code, high byte first: 00 12 34 56
        // 78 gives 0x12345678. Probabilities are left alone, since this also runs in the middle of
        // the data.
        m_range = 0xFFFFFFFF;
        m_streams.next(RangeCoderStream);
        m_code = 0;
        for (int i = 0; i < 4; ++i)
            m_code = (m_code << 8) | m_streams.next(RangeCoderStream);
    }

    // One bit with the adaptive probability `p` of a 1.
    unsigned bit(uint16_t& p)
    {
        // One byte is enough here. Probabilities stay within 31 to 4064, so a split of a range of
        // at least 2^24 leaves no part below 2^16, and one shift by 8 bits brings it back over the
        // limit.
        if (m_range < TopValue) {
            m_range <<= 8;
            m_code = (m_code << 8) | m_streams.next(RangeCoderStream);
        }
        const uint32_t bound = (m_range >> 12) * p;
        if (m_code < bound) {
            m_range = bound;
            // Moves p by 1/32 of its distance to the limit: after a 1, 2048 becomes 2111; after a
            // 0 it becomes 1984. The shift rounds to 0 near the ends, so neither bit value ever
            // loses its whole share of the range.
            p += (4095 - p) >> 5;
            return 1;
        }
        m_range -= bound;
        m_code -= bound;
        p -= p >> 5;
        return 0;
    }

    // `bits` bits, most significant first, with the probabilities of nodes 1 to 2^bits - 1.
    uint32_t tree(uint16_t* probabilities, unsigned bits)
    {
        // The node number collects the bits behind a leading 1, which is taken off at the end:
        // bits 1, 0, 1 go through nodes 1, 3, 6 to 13, and 13 - 8 is 5.
        uint32_t node = 1;
        for (unsigned i = 0; i < bits; ++i)
            node = 2 * node + bit(probabilities[node]);
        return node - (1u << bits);
    }

    uint32_t rawBits(unsigned count)
    {
        // Takes bits from the high end of each byte. Callers ask for at most 16 bits, so at most
        // 23 unread bits are in the 32-bit buffer; bits already used are masked off. With B4
        // loaded, 5 bits give 22 and 3 bits remain.
        while (m_bitCount < count) {
            m_bitBuffer = (m_bitBuffer << 8) | m_streams.next(RawBitStream);
            m_bitCount += 8;
        }
        m_bitCount -= count;
        return (m_bitBuffer >> m_bitCount) & ((1u << count) - 1);
    }

    uint32_t longRawBits(unsigned count)
    {
        if (count <= 16)
            return rawBits(count);
        const uint32_t high = rawBits(count - 16);
        return (high << 16) | rawBits(16);
    }

    uint32_t integer()
    {
        // Five bits give the width, then that many bits follow below an implied leading 1: width 3
        // and bits 101 give 8 + 5 = 13. Width 0 reads one bit for the values 0 and 1.
        const uint32_t width = rawBits(5);
        const uint32_t value = longRawBits(width == 0 ? 1 : width);
        return width > 0 ? value + (1u << width) : value;
    }

    uint32_t basicLengthCode()
    {
        // Two choice bits pick the range: 0 to 7, 8 to 15 or 16 to 143.
        if (!bit(m_lengthChoice1))
            return tree(m_lengthLow, 3);
        if (!bit(m_lengthChoice2))
            return 8 + tree(m_lengthMiddle, 3);
        return 16 + tree(m_lengthHigh, 7);
    }

    // Longer than any block can hold fails at once, so corrupt data cannot loop for long.
    uint64_t extendedLengthCode()
    {
        uint64_t code = basicLengthCode();
        if (code != LongestLengthCode)
            return code;
        // Each 0 flag adds another 143 and a 1 flag ends the chain: 143, flags 0 and 1, then code
        // 5 make 286 + 5 = 291. The last code is added as it is, even when it is 143.
        while (!bit(m_lengthExtension)) {
            code += LongestLengthCode;
            if (code > m_rawBlockSize)
                failWith(bundleCodec14BadData);
        }
        return code + basicLengthCode();
    }

    uint64_t distanceValue(uint64_t lengthCode)
    {
        // Short matches have slot trees of their own; length codes from 6 on share the last one.
        // Codes 0 to 2 also use shorter trees, which limits how far back such matches reach.
        const unsigned treeIndex = static_cast<unsigned>(std::min<uint64_t>(lengthCode, 6));
        const unsigned slotBits = lengthCode == 0 ? 3 : lengthCode <= 2 ? 4 : 5;
        const uint32_t slot = tree(m_slots[treeIndex], slotBits);
        if (slot <= 2)
            return slot;
        // From slot 7 on, raw bits supply what lies above the low four bits. Those four come least
        // significant first and are reversed: slot 8 with raw bits 2 and tree value 1 gives 65 +
        // 32 + 8 = 105. The raw bits must be read before the tree.
        const uint64_t extra = slot > 6 ? longRawBits(slot - 6) : 0;
        const uint32_t low = tree(m_lowBits[slot], 4);
        const uint32_t reversed = ((low & 1) << 3) | ((low & 2) << 1) | ((low & 4) >> 1) | ((low & 8) >> 3);
        return (uint64_t(1) << (slot - 2)) + 1 + extra * 16 + reversed;
    }

    // Counts window output; at the window's end the bytes since the last copy go to the block.
    void advance(size_t count)
    {
        m_windowPosition += count;
        m_produced += count;
        m_written += count;
        // Read before the wrap below, while the position still lies just behind the last byte.
        m_previous = m_window.get()[m_windowPosition - 1];
        if (m_windowPosition == m_windowSize) {
            copyOut();
            m_windowPosition = 0;
            m_copyStart = 0;
        }
    }

    void copyOut()
    {
        // The block buffer cannot overflow here, because putByte() and copyMatch() check
        // m_produced against the raw block size before they write.
        const size_t count = m_windowPosition - m_copyStart;
        std::memcpy(m_block.data() + m_blockFill, m_window.get() + m_copyStart, count);
        m_blockFill += count;
        m_copyStart = m_windowPosition;
    }

    void putByte(uint8_t byte)
    {
        if (m_produced >= m_rawBlockSize)
            failWith(bundleCodec14BadData);
        m_window.get()[m_windowPosition] = byte;
        advance(1);
    }

    void copyMatch(uint64_t distance, uint64_t length)
    {
        // m_produced does not exceed the raw block size, so the subtraction cannot wrap.
        if (length > m_rawBlockSize - m_produced || distance > m_windowSize)
            failWith(bundleCodec14BadData);
        // A distance of 0 names the byte at the write position itself: the one written a window ago.
        const uint64_t back = distance == 0 ? m_windowSize : distance;
        // m_written counts window output over all blocks, so this rejects a match that reaches
        // back before the first byte.
        if (back > m_written)
            failWith(bundleCodec14BadData);
        // A source behind the window's start is found at its end: with a window of 1000, position
        // 10 and 30 bytes back, it is 980.
        const size_t source
            = m_windowPosition >= back ? m_windowPosition - back : m_windowPosition + m_windowSize - back;
        // Neither side of a match may run across the window's end. That lets advance() meet the
        // end exactly and keeps the copies below in one piece.
        if (source + length > m_windowSize || m_windowPosition + length > m_windowSize)
            failWith(bundleCodec14BadData);
        uint8_t* window = m_window.get();
        // An overlapping match must be copied byte by byte, front to back, because it reads what
        // it has just written: 5 bytes from 1 back repeat the last byte five times.
        if (source + length <= m_windowPosition || m_windowPosition + length <= source) {
            std::memcpy(window + m_windowPosition, window + source, length);
        } else {
            for (size_t i = 0; i < length; ++i)
                window[m_windowPosition + i] = window[source + i];
        }
        advance(length);
    }

    size_t decodeLz()
    {
        // Just the per-block counters start afresh; the window position, m_state and m_repeats go
        // on from the block before.
        m_produced = 0;
        m_blockFill = 0;
        m_copyStart = m_windowPosition;
        uint16_t* literals = m_literals.data();
        for (;;) {
            uint16_t* decision = m_decisions[m_state];
            if (!bit(decision[0])) {
                putByte(static_cast<uint8_t>(tree(literals + m_previous * 256, 8)));
                // Appends the decision as a base-4 digit and drops the oldest: 0 literal, 1 new
                // match, 2 single repeated byte, 3 repeat with a length. Literal, new match,
                // literal gives state 4.
                m_state = (m_state * 4) % StateCount;
            } else if (bit(decision[1])) {
                const uint64_t lengthCode = extendedLengthCode();
                const uint64_t distance = distanceValue(lengthCode);
                m_state = (m_state * 4 + 1) % StateCount;
                // The end marker is tested after the state has changed but before the distance
                // enters m_repeats, so the next block starts with this decision in its state and
                // the old distances.
                if (lengthCode == 0 && distance == EndOfBlockDistance)
                    break;
                m_repeats[3] = m_repeats[2];
                m_repeats[2] = m_repeats[1];
                m_repeats[1] = m_repeats[0];
                m_repeats[0] = distance + 1;
                copyMatch(m_repeats[0], lengthCode + 2);
            } else if (bit(decision[2])) {
                // The index is read with the state from before this decision, so m_state may
                // change only afterwards.
                const uint32_t index = tree(m_repeatIndex[m_state], 2);
                const uint64_t lengthCode = extendedLengthCode();
                m_state = (m_state * 4 + 3) % StateCount;
                const uint64_t chosen = m_repeats[index];
                // Moves the chosen distance to the front: index 2 turns 5, 9, 3, 7 into 3, 5, 9,
                // 7.
                for (uint32_t i = index; i > 0; --i)
                    m_repeats[i] = m_repeats[i - 1];
                m_repeats[0] = chosen;
                copyMatch(chosen, lengthCode + 2);
            } else {
                // Copies one byte from the latest distance and leaves the order of the distances
                // as it is.
                copyMatch(m_repeats[0], 1);
                m_state = (m_state * 4 + 2) % StateCount;
            }
        }
        copyOut();
        return m_produced;
    }

    uint32_t blockCount()
    {
        // The bound lets the block decoders index m_block by this count without further checks.
        const uint32_t count = integer();
        if (count > m_rawBlockSize)
            failWith(bundleCodec14BadData);
        return count;
    }

    // Literal, stored and delta blocks reach the window after decoding, in pieces.
    void copyIntoWindow(size_t count)
    {
        const uint8_t* from = m_block.data();
        while (count > 0) {
            // A piece ends at the window's end at the latest, so the position wraps exactly to 0.
            // Counting the bytes in m_written makes them reachable for matches of later LZ blocks.
            const size_t piece = std::min({ count, WindowPiece, size_t(m_windowSize - m_windowPosition) });
            std::memcpy(m_window.get() + m_windowPosition, from, piece);
            from += piece;
            count -= piece;
            m_written += piece;
            m_windowPosition += piece;
            if (m_windowPosition == m_windowSize)
                m_windowPosition = 0;
        }
    }

    size_t decodeLiterals()
    {
        const uint32_t count = blockCount();
        uint16_t* literals = m_literals.data();
        for (uint32_t i = 0; i < count; ++i) {
            // Shares its model and the preceding byte with the literals of LZ blocks, so both
            // kinds train the same probabilities.
            m_previous = static_cast<uint8_t>(tree(literals + m_previous * 256, 8));
            m_block[i] = m_previous;
        }
        copyIntoWindow(count);
        return count;
    }

    size_t decodeStored()
    {
        const uint32_t count = blockCount();
        for (uint32_t i = 0; i < count; ++i)
            m_block[i] = static_cast<uint8_t>(rawBits(8));
        copyIntoWindow(count);
        return count;
    }

    size_t decodeDelta(size_t stride)
    {
        const uint32_t count = blockCount();
        // Allocated at the first delta block and then kept, with what it has learned, for later
        // ones.
        if (m_runModel.empty())
            m_runModel.assign(256 * 256, InitialProbability);
        uint8_t context = 0;
        size_t position = 0;
        while (position < count) {
            if (!bit(m_runFlag)) {
                context = static_cast<uint8_t>(tree(m_runModel.data() + context * 256, 8));
                m_block[position++] = context;
                continue;
            }
            const uint64_t run = extendedLengthCode() + RunBaseLength;
            // A run repeats the byte before it, so it cannot open the block. Length code 4 stands
            // for 15 copies.
            if (position == 0 || run > count - position)
                failWith(bundleCodec14BadData);
            context = m_block[position - 1];
            std::memset(m_block.data() + position, context, run);
            position += run;
        }
        // Smaller blocks hold their bytes directly and skip the summing.
        if (count >= DeltaMinimumSize)
            deltaInverse(count, stride);
        copyIntoWindow(count);
        return count;
    }

    // The decoded bytes are the differences of one running sum, channel after channel.
    void deltaInverse(size_t count, size_t stride)
    {
        m_scratch.resize(count);
        uint8_t sum = 0;
        size_t next = 0;
        // The sum is not reset between channels. With stride 2, the bytes 1, 2, 3, 4 sum to 1, 3
        // for the even places and 6, 10 for the odd ones, giving 1, 6, 3, 10.
        for (size_t channel = 0; channel < stride; ++channel) {
            for (size_t position = channel; position < count; position += stride) {
                sum = static_cast<uint8_t>(sum + m_block[next++]);
                m_scratch[position] = sum;
            }
        }
        std::memcpy(m_block.data(), m_scratch.data(), count);
    }

    // The leading integer of a text block is the length after expansion; it must match.
    size_t expandDictionary(size_t count, uint32_t expandedLength)
    {
        m_scratch.clear();
        for (size_t i = 0; i < count; ++i) {
            const uint8_t byte = m_block[i];
            // Code 130 becomes "ac". The escape byte makes the next byte literal if that is 130 or
            // more; otherwise the escape byte stands for itself.
            if (byte >= FirstDictionaryCode && byte < FirstDictionaryCode + DictionarySize) {
                const char* word = DictionaryWords[byte - FirstDictionaryCode];
                m_scratch.insert(m_scratch.end(), word, word + std::strlen(word));
            } else if (byte == DictionaryEscape && i + 1 < count && m_block[i + 1] >= FirstDictionaryCode) {
                m_scratch.push_back(m_block[++i]);
            } else {
                m_scratch.push_back(byte);
            }
        }
        if (m_scratch.size() != expandedLength)
            failWith(bundleCodec14BadData);
        // The expansion replaces the block but not the window, so later matches refer to the text
        // before expansion. The swapped-in buffer may be shorter than a raw block, which
        // decodeBlock() makes good.
        m_block.swap(m_scratch);
        return expandedLength;
    }

    // Turns the absolute targets of x86 call and jump instructions back into relative ones,
    // through a delay line of 8 bytes; in place, as every output lies behind its input.
    void addressFilterInverse(size_t count)
    {
        uint8_t* bytes = m_block.data();
        uint32_t older = 0, newer = 0;
        uint32_t nextCheck = 5;
        // Has a 0 bit for each of the eight places that holds a real byte; the top bit belongs to
        // the byte about to leave, so the filling at the start is not written out.
        uint8_t valid = 0xFF;
        size_t out = 0;
        auto shift = [&](uint8_t input) {
            if (!(valid & 0x80))
                bytes[out++] = static_cast<uint8_t>(older);
            older = (older >> 8) | ((newer & 0xFF) << 24);
            newer = (newer >> 8) | (uint32_t(input) << 24);
        };
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t top = older >> 24;
            // At step i the opcode lies at i - 5 and `newer` holds the four operand bytes after
            // it, so i is the position just behind the instruction.
            if (i >= nextCheck && (top == 0xE8 || top == 0xE9)) {
                nextCheck = i + 4;
                const uint32_t y = newer + 0x01000000u;
                // Holds for operands whose top byte is 00 or FF. Their 25 bits are put back in
                // order and the position is subtracted: at i = 256, FF880080 becomes 00000010.
                if (y < 0x02000000u) {
                    const uint32_t swapped
                        = (y >> 24) + 2 * ((y >> 16) & 0xFF) + (((y >> 8) & 0xFF) << 9) + ((y & 0xFF) << 17);
                    newer = ((swapped - i) & 0x01FFFFFFu) - 0x01000000u;
                }
            }
            shift(bytes[i]);
            valid = static_cast<uint8_t>(valid << 1);
        }
        // Pushes the remaining bytes out with zeros until the mask is full again, so exactly
        // `count` bytes are written, also for blocks shorter than 8.
        while (valid != 0xFF) {
            shift(0);
            valid = static_cast<uint8_t>((valid << 1) + 1);
        }
    }

    size_t decodeBlock()
    {
        if (m_block.size() < m_rawBlockSize)
            m_block.resize(m_rawBlockSize);
        const uint32_t type = integer();
        size_t size = 0;
        switch (type) {
        case 1:
            size = decodeLz();
            break;
        case 2: {
            // Stands before the LZ data in the stream, so it must be read first.
            const uint32_t expandedLength = integer();
            size = expandDictionary(decodeLz(), expandedLength);
            break;
        }
        case 3:
            size = decodeLz();
            addressFilterInverse(size);
            break;
        case 7:
            size = decodeLiterals();
            break;
        case 8:
            size = decodeStored();
            break;
        case 9:
            break;
        case 16:
        case 17:
        case 18:
        case 19:
            size = decodeDelta(type - 15);
            break;
        case 20:
            size = decodeDelta(8);
            break;
        default:
            failWith(bundleCodec14BadData);
        }
        // Follows every block, the last one included. A 1 drops the unread bits and restarts both
        // streams, while the window and the trained models stay.
        if (integer() == 1) {
            m_streams.restart();
            m_bitBuffer = 0;
            m_bitCount = 0;
            startRangeCoder();
        }
        return size;
    }

    TChunkStreams m_streams;
    const uint32_t m_windowSize;
    const uint32_t m_rawBlockSize;

    uint32_t m_range = 0;
    uint32_t m_code = 0;
    uint32_t m_bitBuffer = 0;
    unsigned m_bitCount = 0;

    std::unique_ptr<uint8_t, TFreeDeleter> m_window;
    size_t m_windowPosition = 0;
    // A total over all blocks that does not wrap with the window.
    uint64_t m_written = 0;
    std::vector<uint8_t> m_block;
    std::vector<uint8_t> m_scratch;
    size_t m_blockFill = 0;
    size_t m_copyStart = 0;
    size_t m_produced = 0;

    uint8_t m_previous = 0;
    unsigned m_state = 0;
    // Distances as copyMatch() takes them, latest first; 0 marks a place no match has filled yet.
    uint64_t m_repeats[4] = { 0, 0, 0, 0 };

    // One tree of 256 entries for each value of the preceding byte.
    std::vector<uint16_t> m_literals;
    std::vector<uint16_t> m_runModel;
    uint16_t m_decisions[StateCount][3];
    uint16_t m_repeatIndex[StateCount][4];
    uint16_t m_lengthChoice1 = InitialProbability;
    uint16_t m_lengthChoice2 = InitialProbability;
    uint16_t m_lengthLow[8];
    uint16_t m_lengthMiddle[8];
    uint16_t m_lengthHigh[128];
    uint16_t m_lengthExtension = InitialProbability;
    uint16_t m_slots[7][32];
    uint16_t m_lowBits[32][16];
    uint16_t m_runFlag = InitialProbability;
};

} // namespace

int bundleCodec14Decode(const bundleCodec14Reader& reader, const bundleCodec14Writer& writer, uint64_t outputLength)
{
    uint8_t properties[PropertiesSize];
    size_t have = 0;
    while (have < PropertiesSize) {
        const size_t delivered = reader(properties + have, PropertiesSize - have);
        if (delivered == 0 || delivered > PropertiesSize - have)
            return bundleCodec14InputEnded;
        have += delivered;
    }
    // Four bytes of dictionary size, then three each for the coded and raw block sizes, high byte
    // first. A claim of 00 10 00 00 is 1 MiB; with 5000 bytes of output expected, the window
    // shrinks to 5000.
    const uint32_t claimedDictionarySize = (uint32_t(properties[0]) << 24) | (uint32_t(properties[1]) << 16)
        | (uint32_t(properties[2]) << 8) | properties[3];
    // A window that wraps only after the last output byte decodes exactly like a larger one.
    const auto dictionarySize = static_cast<uint32_t>(
        std::min<uint64_t>(claimedDictionarySize, std::max<uint64_t>(outputLength, 1)));
    const uint32_t codedBlockSize = (uint32_t(properties[4]) << 16) | (uint32_t(properties[5]) << 8) | properties[6];
    const uint32_t rawBlockSize = (uint32_t(properties[7]) << 16) | (uint32_t(properties[8]) << 8) | properties[9];
    try {
        // Construction belongs inside the try block, as it already reads input and can fail. The
        // expected length bounds the window alone; decoding stops at an empty block or when the
        // writer is full.
        auto decoder = std::make_unique<TDecoder>(reader, dictionarySize, codedBlockSize, rawBlockSize);
        return decoder->run(writer);
    } catch (const TDecodeFailure& failure) {
        return failure.code;
    } catch (const std::bad_alloc&) {
        return bundleCodec14BadData;
    }
}

} // namespace shared
