/*
 * Enciphers and deciphers byte arrays with XTEA in place on a private copy. The cipher reads
 * big-endian words, so with any other byte order keys and data have their words reversed on the
 * way in, and data again on the way out. Both cipher objects must hold the same key, which is why
 * they are set together.
 */
#include "shared/TXteaHelper.h"

#include <stdexcept>

namespace shared {

namespace {
constexpr int KeyLength = 16;
constexpr int BlockLength = 8;

// Little-endian and big-endian words differ by the order of their 4 bytes.
void reverseWords(QByteArray& bytes)
{
    // data() detaches the array from the caller's shared copy before bytes move. 01 02 03 04
    // becomes 04 03 02 01; doing it twice restores the input.
    char* data = bytes.data();
    for (int i = 0; i + 4 <= bytes.size(); i += 4) {
        std::swap(data[i], data[i + 3]);
        std::swap(data[i + 1], data[i + 2]);
    }
}
} // namespace

TXteaHelper::TXteaHelper(QDataStream::ByteOrder byteOrder)
    : m_byteOrder(byteOrder)
    , m_key(KeyLength)
{
    m_random.GenerateBlock(m_key.data(), m_key.size());
    m_encryption.SetKey(m_key.data(), m_key.size());
    m_decryption.SetKey(m_key.data(), m_key.size());
}

TXteaHelper::~TXteaHelper() = default; // SecByteBlock zeroes its bytes when freed.

void TXteaHelper::toCipherOrder(QByteArray& bytes) const
{
    if (m_byteOrder != QDataStream::BigEndian)
        reverseWords(bytes);
}

void TXteaHelper::setKey(const QByteArray& key)
{
    // Checked before anything changes, so a rejected key leaves the old one in use.
    if (key.size() != KeyLength)
        throw std::invalid_argument("XTEA Keylength is invalid");
    QByteArray converted = key;
    toCipherOrder(converted);
    CryptoPP::SecByteBlock newKey(reinterpret_cast<const CryptoPP::byte*>(converted.constData()), KeyLength);
    // The converted copy would otherwise leave key bytes behind in ordinary heap memory.
    converted.fill('\0');
    m_encryption.SetKey(newKey.data(), newKey.size());
    m_decryption.SetKey(newKey.data(), newKey.size());
    // After the swap newKey holds the old key and wipes it on leaving the scope.
    m_key.swap(newKey);
}

QByteArray TXteaHelper::key() const
{
    return QByteArray(reinterpret_cast<const char*>(m_key.data()), static_cast<int>(m_key.size()));
}

QByteArray TXteaHelper::encrypt(const QByteArray& plain)
{
    QByteArray data = plain;
    // 13 bytes get 3 more; 16 bytes, or none, get 0 through the outer remainder.
    const int padding = (BlockLength - data.size() % BlockLength) % BlockLength;
    if (padding > 0) {
        CryptoPP::byte random[BlockLength];
        m_random.GenerateBlock(random, padding);
        data.append(reinterpret_cast<const char*>(random), padding);
    }
    // Comes after the padding, because the padding bytes belong to the last words too.
    toCipherOrder(data);
    auto* bytes = reinterpret_cast<CryptoPP::byte*>(data.data());
    m_encryption.ProcessData(bytes, bytes, static_cast<size_t>(data.size()));
    toCipherOrder(data);
    return data;
}

QByteArray TXteaHelper::decrypt(const QByteArray& cipher)
{
    if (cipher.size() % BlockLength != 0)
        throw std::invalid_argument("Wrong size of data to decrypt");
    QByteArray data = cipher;
    toCipherOrder(data);
    auto* bytes = reinterpret_cast<CryptoPP::byte*>(data.data());
    m_decryption.ProcessData(bytes, bytes, static_cast<size_t>(data.size()));
    toCipherOrder(data);
    return data;
}

} // namespace shared
