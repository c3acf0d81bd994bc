#pragma once
// The game server's XTEA, written from the published algorithm: 32 cycles on
// 64-bit blocks, the 128-bit key and each block read as little-endian 32-bit
// words. Independent of the client's cipher helper and of Crypto++.

#include <QByteArray>
#include <array>
#include <cstdint>

namespace quarn::testsupport::peers {

class TPeerXtea {
public:
    // `key` must have 16 bytes.
    explicit TPeerXtea(const QByteArray& key);

    // Both take whole 8-byte blocks; a trailing partial block is left as it is.
    QByteArray encrypt(const QByteArray& plain) const;
    QByteArray decrypt(const QByteArray& cipher) const;

private:
    std::array<uint32_t, 4> m_key {};
};

} // namespace quarn::testsupport::peers
