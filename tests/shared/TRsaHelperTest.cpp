/*
 * Checks raw RSA encryption of blocks of up to 128 bytes: a fixed result for a full block, random
 * filling of short ones, and rejection of unsuitable blocks and moduli. Short blocks are decrypted
 * with the matching test key to see what was really encrypted.
 */
#include "shared/TRsaHelper.h"

#include "support/RsaTestKey.h"

#include <gtest/gtest.h>

using quarn::testsupport::decryptWithTestKey;
using shared::TRsaHelper;

namespace {
// The leading zero byte keeps a 128-byte block numerically below a modulus whose top byte is not
// zero. The rest is a repeatable pattern: 48 at index 1, 85 at index 2.
QByteArray loginLikeBlock(int length)
{
    QByteArray block(1, '\0');
    for (int i = 1; i < length; ++i)
        block.append(static_cast<char>((i * 37 + 11) % 256));
    return block;
}
} // namespace

TEST(TRsaHelper, FullBlockMatchesOpenSslRawRsa)
{
    TRsaHelper rsa;
    rsa.setPublicKey(shared::RsaPublicKeyModulus);
    ASSERT_EQ(shared::RsaPublicKeyModulus.size(), 128);
    // openssl pkeyutl -encrypt -pkeyopt rsa_padding_mode:none with the test key, on this block.
    const QByteArray expected
        = "59EBB38FB888FB40EA06951E58E4E4BE4033CB13882FD95C77652071ADE5B045EC27C09E3246A6D1E310BE21"
          "6D8F152C409FEB08EDA184CA51D0105C5AF6956CB89056866F7782F4FFF4C707F876398F0267D92C254C436D"
          "E43BF441F62BFC3DC426B8E3F6AF0CFB110BB79BA794B75CB44F986FA73215D0838BBA8447E9523F";
    EXPECT_EQ(rsa.encrypt(loginLikeBlock(128)).toHex().toUpper(), expected);
}

TEST(TRsaHelper, ShortBlockIsFilledWithRandomBytesAtTheEnd)
{
    TRsaHelper rsa;
    rsa.setPublicKey(shared::RsaPublicKeyModulus);
    const QByteArray block = loginLikeBlock(100);
    const QByteArray first = rsa.encrypt(block);
    const QByteArray second = rsa.encrypt(block);
    ASSERT_EQ(first.size(), 128);
    // The 100 given bytes leave 28 to fill, and fresh filler makes two encryptions of the same
    // block differ.
    EXPECT_NE(first, second);
    EXPECT_EQ(decryptWithTestKey(first).left(100), block);
    EXPECT_EQ(decryptWithTestKey(second).left(100), block);
    EXPECT_NE(decryptWithTestKey(first).mid(100), decryptWithTestKey(second).mid(100));
    EXPECT_EQ(rsa.encrypt(loginLikeBlock(127)).size(), 128);
}

TEST(TRsaHelper, BlockThatDoesNotFitTheModulusThrows)
{
    TRsaHelper rsa;
    // No modulus has been set yet, so not even a short block fits.
    EXPECT_THROW(rsa.encrypt(loginLikeBlock(10)), std::invalid_argument);
    rsa.setPublicKey(shared::RsaPublicKeyModulus);
    EXPECT_THROW(rsa.encrypt(loginLikeBlock(129)), std::invalid_argument);
    // The length is right here, but the block read as a number exceeds the modulus. The next line
    // shows that a number equal to the modulus is refused too.
    EXPECT_THROW(rsa.encrypt(QByteArray(128, '\xFF')), std::invalid_argument);
    EXPECT_THROW(rsa.encrypt(shared::RsaPublicKeyModulus), std::invalid_argument);
}

TEST(TRsaHelper, InvalidModulusIsRejected)
{
    TRsaHelper rsa;
    QByteArray even = shared::RsaPublicKeyModulus;
    // The last byte is the least significant one, so clearing its lowest bit makes the modulus
    // even, which a product of two odd primes cannot be.
    even[127] = static_cast<char>(even[127] & 0xFE);
    try {
        rsa.setPublicKey(even);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Rsa public key validation failed");
    }
}
