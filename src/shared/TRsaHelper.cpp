/*
 * Holds one public key and one random pool. A key must be set before a block can be encrypted; the
 * block is then padded, checked against the modulus, raised to the public exponent and written out
 * at fixed width.
 */
#include "shared/TRsaHelper.h"

#include <stdexcept>

namespace shared {

namespace {
constexpr long PublicExponent = 65537;
}

const QByteArray RsaPublicKeyModulus = QByteArray::fromHex(
    "C5DD7252322E89F8094CE9C5A45ADEC35F63438D92734F63BD0F76E0B6BA1806B35C52D963306506D3035B8294B5463D"
    "30276CC1FE1815A999C9F633B5EA1D0B801A173C77C898229AD148706847FFE1D60391D2E806E96A10E081F03A5FF711"
    "5A403517FC17838AD968A7CFD646050869AF35DA075C948FA81D6416B3EDAEB3");

TRsaHelper::TRsaHelper() = default;

TRsaHelper::~TRsaHelper() = default;

void TRsaHelper::setPublicKey(const QByteArray& modulus)
{
    CryptoPP::RSAFunction key;
    key.Initialize(CryptoPP::Integer(reinterpret_cast<const CryptoPP::byte*>(modulus.constData()),
                       static_cast<size_t>(modulus.size())),
        CryptoPP::Integer(PublicExponent));
    if (!key.Validate(m_random, 3))
        throw std::runtime_error("Rsa public key validation failed");
    // The key is stored only after validation, so a rejected modulus leaves an earlier key in use.
    m_publicKey = key;
    m_hasKey = true;
}

QByteArray TRsaHelper::encrypt(const QByteArray& block)
{
    if (!m_hasKey)
        throw std::invalid_argument("RSA encryption without a public key");
    const CryptoPP::Integer& modulus = m_publicKey.GetModulus();
    const int length = static_cast<int>(modulus.MinEncodedSize());
    if (block.size() > length)
        throw std::invalid_argument(
            QString("RSA block of %1 bytes is longer than the key's %2").arg(block.size()).arg(length).toStdString());

    QByteArray padded = block;
    if (padded.size() < length) {
        // With a 128-byte modulus and a 100-byte block, 28 random bytes go in from offset 100, and
        // the block keeps the leading positions.
        const int fill = length - padded.size();
        padded.resize(length);
        m_random.GenerateBlock(
            reinterpret_cast<CryptoPP::byte*>(padded.data()) + (length - fill), static_cast<size_t>(fill));
    }
    const CryptoPP::Integer message(
        reinterpret_cast<const CryptoPP::byte*>(padded.constData()), static_cast<size_t>(padded.size()));
    // Equal length does not make the number smaller: a full-length block starting with FF exceeds
    // a modulus starting with C5, while a leading zero byte always keeps it below.
    if (message >= modulus)
        throw std::invalid_argument("RSA block is not below the modulus");

    const CryptoPP::Integer cipher = m_publicKey.ApplyFunction(message);
    QByteArray result(length, '\0');
    // `Encode` fills up with leading zeros, so a small result still takes the whole length.
    cipher.Encode(reinterpret_cast<CryptoPP::byte*>(result.data()), static_cast<size_t>(length));
    return result;
}

} // namespace shared
