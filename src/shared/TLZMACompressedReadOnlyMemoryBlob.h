#pragma once
// The blob of a file stored packed (an asset kept under its name plus ".lzma"):
// reading its bytes unpacks them, so its users see an ordinary blob.

#include "shared/TReadOnlyMemoryBlob.h"

#include <atomic>
#include <optional>

namespace shared {

class TLZMACompressedReadOnlyMemoryBlob : public TReadOnlyMemoryBlob {
public:
    explicit TLZMACompressedReadOnlyMemoryBlob(const QString& path);
    explicit TLZMACompressedReadOnlyMemoryBlob(const QByteArray& bytes);
    ~TLZMACompressedReadOnlyMemoryBlob() override;

    // The unpacked bytes, read and unpacked on every call. Bytes without the packed-buffer header
    // come back unchanged. A packed buffer that cannot be unpacked also comes back unchanged, but
    // is logged as critical and sets `unpackFailed`, so that callers do not parse packed bytes.
    QByteArray data() const override;
    // Also refuses a packed header that claims more than `maximumLength` unpacked bytes.
    QByteArray boundedData(qint64 maximumLength) const override;
    // Whether the last call of `data` met a packed buffer it could not unpack.
    bool unpackFailed() const;

private:
    // The unpacked bytes, or nothing when a packed buffer could not be unpacked within the bound.
    std::optional<QByteArray> unpack(const QByteArray& raw, qint64 maximumLength) const;

    mutable std::atomic<bool> m_unpackFailed { false };
};

} // namespace shared
