#include "config/TConfigBackupReader.h"

#include "shared/BundleZipArchive.h"
#include "shared/TFileSystemHelper.h"

#include <QFileInfo>

#include <algorithm>

namespace quarn::config {

namespace {
// A name is stored as a plain relative path: no directory entries, no way up or out of the
// installation, no Windows separators or drive letters.
bool isSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.endsWith('/') || name.startsWith('/') || name.contains('\\') || name.contains(':'))
        return false;
    return !name.split('/').contains(QStringLiteral(".."));
}
} // namespace

TConfigBackupReader::TConfigBackupException::TConfigBackupException(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

TConfigBackupReader::TConfigBackupReader(std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper,
    const QString& archivePath, QStringList allowedTopDirectories)
    : m_fileSystemHelper(std::move(fileSystemHelper))
    , m_allowedTopDirectories(std::move(allowedTopDirectories))
{
    QByteArray bytes;
    try {
        bytes = m_fileSystemHelper->readFileStrict(archivePath);
    } catch (const std::runtime_error& error) {
        throw TConfigBackupException(qtTrId("configbackup_read_backup_failed").arg(QString::fromStdString(error.what())));
    }

    ::shared::bundleArchive archive;
    if (!::shared::bundleReadZipArchive(archive, bytes.toStdString()))
        throw TConfigBackupException(qtTrId("configbackup_unpack_failed"));

    for (const ::shared::bundleArchiveEntry& entry : archive) {
        const auto name = entry.find("name");
        const auto data = entry.find("data");
        if (name == entry.end() || data == entry.end())
            throw TConfigBackupException(qtTrId("configbackup_unsupported_format"));
        const QString entryName = QString::fromStdString(name->second);
        if (!isSafeEntryName(entryName))
            throw TConfigBackupException(qtTrId("configbackup_unsupported_format"));
        m_entries.push_back({ QDir::cleanPath(entryName), QByteArray::fromStdString(data->second) });
    }
}

void TConfigBackupReader::restore(const QDir& baseDirectory) const
{
    for (const TEntry& entry : m_entries) {
        const bool allowed = std::any_of(m_allowedTopDirectories.begin(), m_allowedTopDirectories.end(),
            [&](const QString& directory) { return entry.name.startsWith(directory + '/'); });
        if (!allowed)
            continue;

        const QString targetPath = m_fileSystemHelper->getContainedPath(baseDirectory, entry.name);
        try {
            m_fileSystemHelper->makeDirectory(QFileInfo(targetPath).absolutePath());
        } catch (const std::runtime_error& error) {
            throw TConfigBackupException(
                qtTrId("configbackup_create_directory_failed").arg(QString::fromStdString(error.what())));
        }
        try {
            m_fileSystemHelper->writeFile(targetPath, entry.data);
        } catch (const std::runtime_error& error) {
            throw TConfigBackupException(
                qtTrId("configbackup_write_file_failed").arg(targetPath, QString::fromStdString(error.what())));
        }
    }
}

bool TConfigBackupReader::containsConfiguration() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const TEntry& entry) {
        return entry.name.contains(QStringLiteral("conf")) || entry.name.contains(QStringLiteral("characterdata"));
    });
}

} // namespace quarn::config
