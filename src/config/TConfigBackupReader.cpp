#include "config/TConfigBackupReader.h"

#include "shared/BundleZipArchive.h"
#include "shared/TFileSystemHelper.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <utility>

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
    // Every entry is first written beside its target; the targets are replaced only once all of
    // them are on disk, so a failure half-way leaves the installation's files as they were.
    std::vector<std::pair<QString, QString>> staged; // (written copy, target)
    const auto removeStaged = [&] {
        for (const auto& [copy, target] : staged)
            QFile::remove(copy);
    };
    for (const TEntry& entry : m_entries) {
        const bool allowed = std::any_of(m_allowedTopDirectories.begin(), m_allowedTopDirectories.end(),
            [&](const QString& directory) { return entry.name.startsWith(directory + '/'); });
        if (!allowed)
            continue;

        const QString targetPath = m_fileSystemHelper->getContainedPath(baseDirectory, entry.name);
        const QString copyPath = targetPath + QStringLiteral(".restoring");
        try {
            m_fileSystemHelper->makeDirectory(QFileInfo(targetPath).absolutePath());
        } catch (const std::runtime_error& error) {
            removeStaged();
            throw TConfigBackupException(
                qtTrId("configbackup_create_directory_failed").arg(QString::fromStdString(error.what())));
        }
        try {
            m_fileSystemHelper->writeFile(copyPath, entry.data);
        } catch (const std::runtime_error& error) {
            removeStaged();
            throw TConfigBackupException(
                qtTrId("configbackup_write_file_failed").arg(targetPath, QString::fromStdString(error.what())));
        }
        staged.emplace_back(copyPath, targetPath);
    }

    for (std::size_t index = 0; index < staged.size(); ++index) {
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(staged[index].first).toStdString(),
            QFile::encodeName(staged[index].second).toStdString(), error);
        if (error) {
            for (std::size_t rest = index; rest < staged.size(); ++rest)
                QFile::remove(staged[rest].first);
            throw TConfigBackupException(qtTrId("configbackup_write_file_failed")
                                             .arg(staged[index].second, QString::fromStdString(error.message())));
        }
    }
}

bool TConfigBackupReader::containsConfiguration() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const TEntry& entry) {
        return entry.name.contains(QStringLiteral("conf")) || entry.name.contains(QStringLiteral("characterdata"));
    });
}

QStringList TConfigBackupReader::entryNames() const
{
    QStringList names;
    for (const TEntry& entry : m_entries)
        names.append(entry.name);
    return names;
}

} // namespace quarn::config
