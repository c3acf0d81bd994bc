/*
 * Loads a private key once, in the constructor, and keeps the two numbers that raw decryption
 * needs. The text of the key file is joined to one base64 string, decoded to DER and parsed by
 * Crypto++; decrypt then works on these numbers without changing them.
 */
#include "support/peers/TPeerRsaKey.h"

#include <QFile>
#include <crypto++/filters.h>
#include <crypto++/nbtheory.h>
#include <crypto++/rsa.h>
#include <stdexcept>

namespace quarn::testsupport::peers {

namespace {
constexpr int PeerRsaBlockLength = 128;
}

TPeerRsaKey::TPeerRsaKey()
{
    QFile file(QUARN_PEER_RSA_KEY_FILE);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the game server's RSA test key cannot be read");
    QByteArray base64;
    // The BEGIN and END lines are no base64, so lines that start with dashes are left out.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.startsWith("-----"))
            base64 += line.trimmed();
    const QByteArray der = QByteArray::fromBase64(base64);
    CryptoPP::RSA::PrivateKey key;
    CryptoPP::StringSource source(reinterpret_cast<const CryptoPP::byte*>(der.constData()), der.size(), true);
    key.Load(source);
    m_Modulus = key.GetModulus();
    m_PrivateExponent = key.GetPrivateExponent();
}

QByteArray TPeerRsaKey::decrypt(const QByteArray& block) const
{
    if (block.size() != PeerRsaBlockLength)
        return QByteArray();
    const CryptoPP::Integer cipher(reinterpret_cast<const CryptoPP::byte*>(block.constData()), block.size());
    // The power is taken modulo n, so a number of n or more would give the same plain bytes as a
    // smaller one.
    if (cipher >= m_Modulus)
        return QByteArray();
    const CryptoPP::Integer plain = CryptoPP::ModularExponentiation(cipher, m_PrivateExponent, m_Modulus);
    QByteArray bytes(PeerRsaBlockLength, '\0');
    // Encode fills the whole length it is given, so a small number gets zero bytes in front.
    plain.Encode(reinterpret_cast<CryptoPP::byte*>(bytes.data()), bytes.size());
    return bytes;
}

} // namespace quarn::testsupport::peers
