/*
 * Checks the cipher wrapper in ECB mode against a second XTEA written out here in plain integer
 * arithmetic. sequence() makes repeatable keys and texts, referenceEncryptLittleEndian() reads
 * them as words, enciphers those and writes them back lowest byte first, and the tests compare its
 * bytes with those of the helper. Texts compared this way are whole blocks, since random padding
 * would make the result unpredictable.
 */
#include "shared/TXteaHelper.h"

#include <gtest/gtest.h>

using shared::TXteaHelper;

namespace {
// The textbook XTEA encipher routine, kept apart from Crypto++ to check our word order against.
void referenceEncipher(quint32 v[2], const quint32 k[4])
{
    quint32 v0 = v[0], v1 = v[1], sum = 0;
    const quint32 delta = 0x9E3779B9;
    for (int i = 0; i < 32; ++i) {
        // The first half round uses sum before delta is added and the second uses it afterwards,
        // so moving the addition changes the cipher. Overflow wraps modulo 2^32, which the cipher
        // relies on.
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + k[sum & 3]);
        sum += delta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + k[(sum >> 11) & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}

quint32 littleEndianWord(const QByteArray& bytes, int offset)
{
    quint32 word = 0;
    // Runs from the last byte down so that the first ends lowest: 01 02 03 04 gives 0x04030201.
    // The cast to quint8 stops a byte above 0x7F from being sign-extended over the others.
    for (int i = 3; i >= 0; --i)
        word = (word << 8) | static_cast<quint8>(bytes[offset + i]);
    return word;
}

QByteArray referenceEncryptLittleEndian(const QByteArray& key, const QByteArray& plain)
{
    const quint32 k[4]
        = { littleEndianWord(key, 0), littleEndianWord(key, 4), littleEndianWord(key, 8), littleEndianWord(key, 12) };
    QByteArray out;
    // plain must be a multiple of 8 bytes long, or the last block would read past its end.
    for (int block = 0; block < plain.size(); block += 8) {
        quint32 v[2] = { littleEndianWord(plain, block), littleEndianWord(plain, block + 4) };
        referenceEncipher(v, k);
        for (quint32 word : v)
            for (int i = 0; i < 4; ++i)
                out.append(static_cast<char>((word >> (8 * i)) & 0xFF));
    }
    return out;
}

QByteArray sequence(int length, int start = 0)
{
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(static_cast<char>(start + i * 7));
    return bytes;
}
} // namespace

TEST(TXteaHelper, LittleEndianHelperMatchesTheReferenceCipher)
{
    const QByteArray key = sequence(16, 1);
    const QByteArray plain = sequence(24, 100);
    TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(key);
    const QByteArray cipher = helper.encrypt(plain);
    EXPECT_EQ(cipher.toHex(), referenceEncryptLittleEndian(key, plain).toHex());
    EXPECT_EQ(helper.decrypt(cipher), plain);
    // ECB: equal plain blocks give equal cipher blocks.
    const QByteArray twice = helper.encrypt(plain.left(8) + plain.left(8));
    EXPECT_EQ(twice.left(8), twice.mid(8));
}

TEST(TXteaHelper, KeyIsHeldInBigEndianWords)
{
    TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
    // Each group of four bytes comes back reversed, 00010203 as 03020100; the big-endian helper
    // below returns its bytes unchanged.
    EXPECT_EQ(helper.key().toHex(), QByteArray("03020100070605040b0a09080f0e0d0c"));
    TXteaHelper bigEndian(QDataStream::BigEndian);
    bigEndian.setKey(QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"));
    EXPECT_EQ(bigEndian.key().toHex(), QByteArray("000102030405060708090a0b0c0d0e0f"));
}

TEST(TXteaHelper, PadsToWholeBlocksWithRandomBytes)
{
    TXteaHelper helper(QDataStream::LittleEndian);
    helper.setKey(sequence(16));
    const QByteArray ten = sequence(10);
    const QByteArray cipher = helper.encrypt(ten);
    ASSERT_EQ(cipher.size(), 16);
    // The padding stays in the decrypted text, so a caller must know the true length: 10 bytes
    // come back as 16.
    EXPECT_EQ(helper.decrypt(cipher).left(10), ten);
    EXPECT_EQ(helper.decrypt(cipher).size(), 16);
    EXPECT_EQ(helper.encrypt(sequence(8)).size(), 8);
    EXPECT_EQ(helper.encrypt(QByteArray()).size(), 0);

    // 3 random padding bytes: ten tries giving the same block would mean the padding is not random.
    const QByteArray first = helper.encrypt(sequence(5));
    bool differs = false;
    for (int i = 0; i < 10 && !differs; ++i)
        differs = helper.encrypt(sequence(5)) != first;
    EXPECT_TRUE(differs);
}

TEST(TXteaHelper, RejectsBadKeysAndBadCipherLengths)
{
    TXteaHelper helper(QDataStream::LittleEndian);
    const QByteArray key = sequence(16, 3);
    helper.setKey(key);
    for (int length : { 15, 17, 0 }) {
        try {
            helper.setKey(sequence(length));
            FAIL() << length;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "XTEA Keylength is invalid");
        }
    }
    const QByteArray plain = sequence(16, 9);
    // The three refused keys must leave the earlier key in force.
    EXPECT_EQ(helper.encrypt(plain), referenceEncryptLittleEndian(key, plain));
    try {
        helper.decrypt(sequence(12));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Wrong size of data to decrypt");
    }
}
