#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"

#include "shared/Bundle.h"

#include <QDebug>
#include <climits>
#include <string>

namespace shared {

TLZMACompressedReadOnlyMemoryBlob::TLZMACompressedReadOnlyMemoryBlob(const QString& path)
    : TReadOnlyMemoryBlob(path)
{
}

TLZMACompressedReadOnlyMemoryBlob::TLZMACompressedReadOnlyMemoryBlob(const QByteArray& bytes)
    : TReadOnlyMemoryBlob(bytes)
{
}

TLZMACompressedReadOnlyMemoryBlob::~TLZMACompressedReadOnlyMemoryBlob() = default;

QByteArray TLZMACompressedReadOnlyMemoryBlob::data() const
{
    const QByteArray raw = TReadOnlyMemoryBlob::data();
    const std::string packed(raw.constData(), static_cast<size_t>(raw.size()));
    std::string unpacked;
    if (bundleUnpackString(unpacked, packed) && unpacked.size() <= static_cast<size_t>(INT_MAX)) {
        m_unpackFailed = false;
        return QByteArray(unpacked.data(), static_cast<int>(unpacked.size()));
    }
    const bool failed = bundleHasPackedHeader(packed);
    m_unpackFailed = failed;
    if (failed)
        qCritical().noquote() << QString("packed file '%1' cannot be unpacked").arg(fileName());
    return raw;
}

bool TLZMACompressedReadOnlyMemoryBlob::unpackFailed() const
{
    return m_unpackFailed;
}

} // namespace shared
