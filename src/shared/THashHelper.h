#pragma once
// SHA-256 and SHA-1 digests of byte arrays, returned as raw bytes; callers that
// send or show a digest turn it into text themselves.

#include <QByteArray>

namespace shared {

class THashHelper {
public:
    virtual ~THashHelper();

    virtual QByteArray sha256(const QByteArray& data) const;
    virtual QByteArray sha1(const QByteArray& data) const;
    // True when `digest` is the raw 32-byte SHA-256 digest of `data`.
    virtual bool matchesSha256(const QByteArray& digest, const QByteArray& data) const;
};

} // namespace shared
