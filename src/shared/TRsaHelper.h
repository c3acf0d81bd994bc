#pragma once
// Encrypts the game login block with the game server's RSA public key (raw RSA,
// exponent 65537): the block is filled up to the modulus length with random
// bytes at its least significant end.

#include <QByteArray>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

namespace shared {

// The game server's public modulus, 128 bytes, most significant byte first.
extern const QByteArray RsaPublicKeyModulus;

class TRsaHelper {
public:
    TRsaHelper();
    virtual ~TRsaHelper();

    // Throws std::runtime_error "Rsa public key validation failed" for a modulus Crypto++ rejects.
    virtual void setPublicKey(const QByteArray& modulus);
    // Returns exactly as many bytes as the modulus has. Throws std::invalid_argument when no key is
    // set, when the block is longer than the modulus or when its number is not below the modulus
    // (the server could not read such a block back).
    virtual QByteArray encrypt(const QByteArray& block);

private:
    CryptoPP::RSAFunction m_publicKey;
    CryptoPP::AutoSeededRandomPool m_random;
    bool m_hasKey = false;
};

} // namespace shared
