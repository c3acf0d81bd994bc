/*
 * Encrypts and decrypts byte arrays in 8-byte blocks, each by itself with no link to the block
 * before. The constructor turns the key into four words that both directions read and never
 * change. decrypt runs the steps of encrypt backwards, so a change to one has to be mirrored in
 * the other.
 */
#include "support/peers/TPeerXtea.h"

#include "support/peers/PeerWire.h"

namespace quarn::testsupport::peers {

namespace {
constexpr uint32_t Delta = 0x9E3779B9u;
constexpr int Cycles = 32;

void writeU32(char* bytes, uint32_t value)
{
    // Lowest byte first: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
} // namespace

TPeerXtea::TPeerXtea(const QByteArray& key)
{
    for (int i = 0; i < 4 && key.size() >= 16; ++i)
        m_key[static_cast<size_t>(i)] = readU32(key.constData() + 4 * i);
}

QByteArray TPeerXtea::encrypt(const QByteArray& plain) const
{
    QByteArray bytes = plain;
    // With 20 bytes the blocks at 0 and 8 are worked on and the last 4 bytes stay.
    for (int offset = 0; offset + 8 <= bytes.size(); offset += 8) {
        uint32_t v0 = readU32(bytes.constData() + offset), v1 = readU32(bytes.constData() + offset + 4);
        uint32_t sum = 0;
        for (int cycle = 0; cycle < Cycles; ++cycle) {
            v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + m_key[sum & 3]);
            // sum moves on between the two halves, so v0 and v1 are mixed with different sums.
            sum += Delta;
            v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + m_key[(sum >> 11) & 3]);
        }
        writeU32(bytes.data() + offset, v0);
        writeU32(bytes.data() + offset + 4, v1);
    }
    return bytes;
}

QByteArray TPeerXtea::decrypt(const QByteArray& cipher) const
{
    QByteArray bytes = cipher;
    for (int offset = 0; offset + 8 <= bytes.size(); offset += 8) {
        uint32_t v0 = readU32(bytes.constData() + offset), v1 = readU32(bytes.constData() + offset + 4);
        // The sum that encrypt ends with; the product wraps at 32 bits to 0xC6EF3720.
        uint32_t sum = Delta * Cycles;
        for (int cycle = 0; cycle < Cycles; ++cycle) {
            v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + m_key[(sum >> 11) & 3]);
            sum -= Delta;
            v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + m_key[sum & 3]);
        }
        writeU32(bytes.data() + offset, v0);
        writeU32(bytes.data() + offset + 4, v1);
    }
    return bytes;
}

} // namespace quarn::testsupport::peers
