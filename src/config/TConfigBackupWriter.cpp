#include "config/TConfigBackupWriter.h"

#include "shared/BundleZipArchive.h"
#include "shared/TFileSystemHelper.h"

#include <QFileInfo>

#include <stdexcept>

namespace quarn::config {

TConfigBackupWriter::TConfigBackupWriter(
    std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper, TBackupFileList files)
    : m_fileSystemHelper(std::move(fileSystemHelper))
    , m_files(std::move(files))
{
}

void TConfigBackupWriter::write(const QString& targetPath) const
{
    ::shared::bundleArchive archive;
    for (const auto& [filePath, relativeDirectory] : m_files) {
        const QString name = relativeDirectory + '/' + QFileInfo(filePath).fileName();
        const QByteArray data = m_fileSystemHelper->readFileStrict(filePath);
        archive.push_back({ { "name", name.toStdString() }, { "data", data.toStdString() } });
    }
    const std::string bytes = ::shared::bundleWriteZipArchive(archive);
    if (bytes.empty())
        throw std::runtime_error("Could not create the archive.");
    m_fileSystemHelper->writeFile(targetPath, QByteArray::fromStdString(bytes));
}

} // namespace quarn::config
