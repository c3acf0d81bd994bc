/*
 * Keeps a directory tree for one test under a QTemporaryDir, which deletes it together with this
 * object. Reading and writing resolve their relative paths through path(), and failures are thrown
 * as exceptions, so a test stops at the broken file.
 */
#include "support/TTemporaryInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace quarn::testsupport {

TTemporaryInstallation::TTemporaryInstallation()
{
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath("bin"))
        throw std::runtime_error("cannot create a temporary installation directory");
}

QString TTemporaryInstallation::basePath() const
{
    return m_dir.path();
}

QString TTemporaryInstallation::applicationPath() const
{
    return path("bin");
}

QString TTemporaryInstallation::path(const QString& relativePath) const
{
    // filePath() returns an absolute argument unchanged, so only relative paths stay below the
    // base directory.
    return QDir(m_dir.path()).filePath(relativePath);
}

QString TTemporaryInstallation::writeFile(const QString& relativePath, const QByteArray& bytes) const
{
    const QString filePath = path(relativePath);
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    // Opening for writing empties an existing file, so the bytes replace its content. A short
    // write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + filePath.toStdString());
    return filePath;
}

QByteArray TTemporaryInstallation::readFile(const QString& relativePath) const
{
    QFile file(path(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file " + file.fileName().toStdString());
    return file.readAll();
}

} // namespace quarn::testsupport
