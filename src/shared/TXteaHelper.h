#pragma once
// The packet cipher of the game-server connection after login: XTEA (32 cycles,
// ECB) under a 16-byte session key, with random padding to whole blocks and the
// caller's word byte order on keys and data.

#include <QByteArray>
#include <QDataStream>
#include <crypto++/modes.h>
#include <crypto++/osrng.h>
#include <crypto++/secblock.h>
#include <crypto++/tea.h>

namespace shared {

class TXteaHelper {
public:
    // Starts with a random key.
    explicit TXteaHelper(QDataStream::ByteOrder byteOrder);
    // Wipes the key.
    virtual ~TXteaHelper();

    // Throws std::invalid_argument "XTEA Keylength is invalid" unless the key has 16 bytes.
    virtual void setKey(const QByteArray& key);
    // The key as the cipher reads it: big-endian words.
    virtual QByteArray key() const;
    // Pads to a multiple of 8 bytes with random bytes, then enciphers.
    virtual QByteArray encrypt(const QByteArray& plain);
    // Throws std::invalid_argument "Wrong size of data to decrypt" unless the length is a multiple of 8.
    // Padding is kept: the packet layer knows the real length.
    virtual QByteArray decrypt(const QByteArray& cipher);

private:
    void toCipherOrder(QByteArray& bytes) const;

    const QDataStream::ByteOrder m_byteOrder;
    CryptoPP::AutoSeededRandomPool m_random;
    CryptoPP::SecByteBlock m_key;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption m_encryption;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption m_decryption;
};

} // namespace shared
