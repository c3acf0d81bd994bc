#pragma once
// The bytes of one file as whole-file reads hand them around. A file blob reads
// its file each time `data` is called (on the caller's thread), so asset
// workers do the disk work; a memory blob returns the bytes it was given.

#include <QByteArray>
#include <QString>

namespace shared {

class TReadOnlyMemoryBlob {
public:
    // Throws std::runtime_error when no file exists at `path`.
    explicit TReadOnlyMemoryBlob(const QString& path);
    explicit TReadOnlyMemoryBlob(const QByteArray& bytes);
    virtual ~TReadOnlyMemoryBlob();

    // Throws std::runtime_error when the file cannot be opened or read.
    virtual QByteArray data() const;
    // The bytes for a parser: like `data`, but throws the I/O error when they would exceed
    // `maximumLength` (checked before anything is read or allocated) or, for a packed file, when
    // they cannot be unpacked, so that a parser never sees packed or unbounded bytes.
    virtual QByteArray boundedData(qint64 maximumLength) const;
    virtual QString fileName() const;

private:
    const QString m_path;
    const QByteArray m_bytes;
};

} // namespace shared
