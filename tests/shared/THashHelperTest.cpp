/*
 * Checks the helper's SHA-256 and SHA-1 against published digests, and its comparison against raw,
 * hex and mismatched input.
 */
#include "shared/THashHelper.h"

#include <gtest/gtest.h>

using shared::THashHelper;

TEST(THashHelper, ProducesTheFips180Digests)
{
    struct Case {
        QByteArray input;
        QByteArray sha256;
        QByteArray sha1;
    };
    // Empty, 3-byte and 56-byte inputs. With 56 bytes the padding no longer fits into the first
    // 64-byte block, so a second block has to be processed.
    const Case cases[] = {
        { QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
            "da39a3ee5e6b4b0d3255bfef95601890afd80709" },
        { "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
            "a9993e364706816aba3e25717850c26c9cd0d89d" },
        { "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1" },
    };
    // Shared by the cases, so nothing of one input may leak into the next digest.
    THashHelper hashes;
    for (const Case& c : cases) {
        EXPECT_EQ(hashes.sha256(c.input).toHex(), c.sha256) << c.input.constData();
        EXPECT_EQ(hashes.sha1(c.input).toHex(), c.sha1) << c.input.constData();
    }
}

TEST(THashHelper, MatchesOnlyTheRawDigest)
{
    THashHelper hashes;
    const QByteArray hex = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_TRUE(hashes.matchesSha256(QByteArray::fromHex(hex), "abc"));
    // The hex text is 64 bytes long, the digest 32; callers must decode it first.
    EXPECT_FALSE(hashes.matchesSha256(hex, "abc"));
    EXPECT_FALSE(hashes.matchesSha256(QByteArray::fromHex(hex), "abd"));
}
