#pragma once
// The private half of the project's RSA test key, which only tests hold: it reads back
// what the client encrypted with the built-in public modulus.

#include <QByteArray>

namespace quarn::testsupport {

// Raw RSA decryption of a 128-byte block; returns the 128 plain bytes, leading zeros kept.
QByteArray decryptWithTestKey(const QByteArray& cipher);

} // namespace quarn::testsupport
