/*
 * Unpacks a blob's bytes as they are read. Both readers fetch the raw bytes from the base class
 * and pass them to unpack, which also records whether a packed buffer failed; data then falls back
 * to the raw bytes, while boundedData throws.
 */
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"

#include "shared/Bundle.h"

#include <QDebug>
#include <algorithm>
#include <climits>
#include <stdexcept>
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
    return unpack(raw, INT_MAX).value_or(raw);
}

QByteArray TLZMACompressedReadOnlyMemoryBlob::boundedData(qint64 maximumLength) const
{
    // The packed file itself is never larger than what it may unpack to plus a small header.
    const QByteArray raw = TReadOnlyMemoryBlob::boundedData(maximumLength + 64);
    // The cap at INT_MAX is there because unpack passes the length to QByteArray as an int.
    std::optional<QByteArray> unpacked = unpack(raw, std::min<qint64>(maximumLength, INT_MAX));
    if (!unpacked)
        throw std::runtime_error(QString("I/O error on file '%1': %2")
                                     .arg(fileName(), "Packed data cannot be unpacked.")
                                     .toStdString());
    // Bytes without the packed header skip the unpacking bound. With a limit of 1000 the raw read
    // is asked for with 1064, so this check is what holds a plain buffer of 1040 bytes to the
    // limit.
    if (unpacked->size() > maximumLength)
        throw std::runtime_error(QString("I/O error on file '%1': File is larger than %2 bytes")
                                     .arg(fileName())
                                     .arg(maximumLength)
                                     .toStdString());
    return *unpacked;
}

std::optional<QByteArray> TLZMACompressedReadOnlyMemoryBlob::unpack(const QByteArray& raw, qint64 maximumLength) const
{
    const std::string packed(raw.constData(), static_cast<size_t>(raw.size()));
    std::string unpacked;
    // A negative limit is raised to 0, since the cast to uint64_t would turn it into a huge one.
    if (bundleUnpackString(unpacked, packed, static_cast<uint64_t>(std::max<qint64>(maximumLength, 0)))) {
        m_unpackFailed = false;
        return QByteArray(unpacked.data(), static_cast<int>(unpacked.size()));
    }
    // Unpacking also fails for plain bytes, so the header decides whether this is an error or an
    // ordinary unpacked file.
    const bool failed = bundleHasPackedHeader(packed);
    m_unpackFailed = failed;
    if (!failed)
        return raw;
    qCritical().noquote() << QString("packed file '%1' cannot be unpacked").arg(fileName());
    return std::nullopt;
}

bool TLZMACompressedReadOnlyMemoryBlob::unpackFailed() const
{
    return m_unpackFailed;
}

} // namespace shared
