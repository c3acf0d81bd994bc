#pragma once
// The game server's private RSA test key, read from the test fixtures: it opens the login
// blocks that the client encrypted with the built-in public key, by the raw RSA function
// (m = c^d mod n), so that the client's padding and byte order are checked as they are.

#include <QByteArray>
#include <crypto++/integer.h>

namespace quarn::testsupport::peers {

class TPeerRsaKey {
public:
    // Throws std::runtime_error when the key file cannot be read.
    TPeerRsaKey();

    // The 128 plain bytes of a 128-byte block, most significant first, leading zeros kept;
    // empty for a block of another length or a number not below the modulus.
    QByteArray decrypt(const QByteArray& block) const;

private:
    CryptoPP::Integer m_Modulus;
    CryptoPP::Integer m_PrivateExponent;
};

} // namespace quarn::testsupport::peers
