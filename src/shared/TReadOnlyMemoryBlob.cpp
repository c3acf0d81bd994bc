/*
 * Serves bytes from memory or from a file that is opened anew for each read, and turns failures
 * into exceptions that name the path. A file that disappears after construction is noticed only by
 * the read.
 */
#include "shared/TReadOnlyMemoryBlob.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace shared {

namespace {
[[noreturn]] void throwFileError(const QString& path, const QString& reason)
{
    throw std::runtime_error(QString("I/O error on file '%1': %2").arg(path, reason).toStdString());
}
} // namespace

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QString& path)
    : m_path(path)
{
    if (!QFile::exists(path))
        throwFileError(path, "File does not exist");
}

TReadOnlyMemoryBlob::TReadOnlyMemoryBlob(const QByteArray& bytes)
    : m_bytes(bytes)
{
}

TReadOnlyMemoryBlob::~TReadOnlyMemoryBlob() = default;

QByteArray TReadOnlyMemoryBlob::data() const
{
    if (!m_bytes.isEmpty())
        return m_bytes;

    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        throwFileError(m_path, "Could not open file.");
    if (file.error() != QFileDevice::NoError)
        throwFileError(m_path, file.errorString());
    QByteArray bytes = file.readAll();
    // `readAll` has no failure result of its own, so only this second check tells a broken read
    // from a short file.
    if (file.error() != QFileDevice::NoError)
        throwFileError(m_path, file.errorString());
    return bytes;
}

QByteArray TReadOnlyMemoryBlob::boundedData(qint64 maximumLength) const
{
    const qint64 length = m_path.isEmpty() ? m_bytes.size() : QFileInfo(m_path).size();
    // A length equal to the maximum passes: with 100, a 100-byte file is read and a 101-byte one
    // throws.
    if (length > maximumLength)
        throwFileError(m_path, QString("File is larger than %1 bytes").arg(maximumLength));
    // The qualified name bypasses an override of `data` in a derived class.
    return TReadOnlyMemoryBlob::data();
}

QString TReadOnlyMemoryBlob::fileName() const
{
    return m_path;
}

} // namespace shared
