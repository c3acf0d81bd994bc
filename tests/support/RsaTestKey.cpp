/*
 * Reads the private key from its PEM fixture on every call and applies the bare RSA private
 * operation to the cipher block. Padding is neither checked nor removed, so callers see the block
 * as it was before encryption.
 */
#include "support/RsaTestKey.h"

#include <QFile>
#include <crypto++/filters.h>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>
#include <gtest/gtest.h>
#include "QuarnBuildPaths.h"

namespace quarn::testsupport {

namespace {
CryptoPP::RSA::PrivateKey testPrivateKey()
{
    QFile file(QUARN_SOURCE_DIR "/tests/shared/fixtures/rsa-test-private-key.pem");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray base64;
    // Leaves out the BEGIN and END lines; the rest joins into the Base64 text of the DER key.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.startsWith("-----"))
            base64 += line;
    const QByteArray der = QByteArray::fromBase64(base64);
    CryptoPP::RSA::PrivateKey key;
    CryptoPP::StringSource source(reinterpret_cast<const CryptoPP::byte*>(der.constData()), der.size(), true);
    key.Load(source);
    return key;
}
} // namespace

QByteArray decryptWithTestKey(const QByteArray& cipher)
{
    CryptoPP::AutoSeededRandomPool random;
    const CryptoPP::Integer c(reinterpret_cast<const CryptoPP::byte*>(cipher.constData()), cipher.size());
    const CryptoPP::Integer m = testPrivateKey().CalculateInverse(random, c);
    QByteArray plain(128, '\0');
    // Encode fills the given length and pads on the left with zeros.
    m.Encode(reinterpret_cast<CryptoPP::byte*>(plain.data()), plain.size());
    return plain;
}

} // namespace quarn::testsupport
