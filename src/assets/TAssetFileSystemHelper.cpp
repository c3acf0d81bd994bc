/*
 * Maps an asset to a path in the installation and carries out reads, writes and deletions there.
 * For a path, the type picks the directory, the file name is confined to it and a packed copy is
 * considered. The work itself goes through the installation's file helper.
 */
#include "assets/TAssetFileSystemHelper.h"

#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TReadOnlyMemoryBlob.h"

#include <QFileInfo>

#include <stdexcept>

namespace quarn::assets {

namespace {
const QString PackedSuffix = QStringLiteral(".lzma");

bool isSoundAsset(EAssetType type)
{
    return type == ASSET_TYPE_SOUND_CATALOG || type == ASSET_TYPE_SOUNDS || type == ASSET_TYPE_SOUND;
}
} // namespace

TAssetFileSystemHelper::TAssetFileSystemHelper(std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> installation)
    : m_installation(std::move(installation))
{
}

TAssetFileSystemHelper::~TAssetFileSystemHelper() = default;

void TAssetFileSystemHelper::deleteLocalFile(const QString& fileName) const
{
    // Takes the name as it stands on disk: deleting a packed file needs its ".lzma" ending, as no
    // variant is looked up here.
    const auto files = this->files();
    files->removeFile(files->getContainedPath(getAssetsDirectory(), fileName));
}

QString TAssetFileSystemHelper::getAssetFilePath(const TAsset& asset) const
{
    return getFilePath(asset.type, asset.fileName);
}

QString TAssetFileSystemHelper::getFilePath(EAssetType type, const QString& fileName) const
{
    const auto files = this->files();
    const QString path
        = files->getContainedPath(isSoundAsset(type) ? getSoundsDirectory() : getAssetsDirectory(), fileName);
    // The plain file wins when both exist. With only "a.bmp.lzma" present, "a.bmp" resolves to the
    // packed path; with neither, the plain path is returned, so a new asset is written under its
    // own name.
    if (!files->fileExists(path) && files->fileExists(path + PackedSuffix))
        return path + PackedSuffix;
    return path;
}

QDir TAssetFileSystemHelper::getAssetsDirectory() const
{
    return m_installation ? m_installation->getAssetsDirectory() : QDir();
}

QDir TAssetFileSystemHelper::getSoundsDirectory() const
{
    return m_installation ? m_installation->getSoundsDirectory() : QDir();
}

std::shared_ptr<::shared::TFileSystemHelper> TAssetFileSystemHelper::files() const
{
    // Thrown during a worker's load, this becomes the error text of that request.
    if (!m_installation)
        throw std::logic_error("no installation to read assets from");
    return m_installation->getFileSystemHelper();
}

void TAssetFileSystemHelper::forEachLocalFileDecideWhetherItShouldBeRetained(
    const std::function<bool(const QString& fileName)>& shouldBeRetained) const
{
    const auto files = this->files();
    for (const auto& file : files->listLocalFiles(getAssetsDirectory().absolutePath())) {
        // Only the bare name is passed on, packed ending included, which is what deleteLocalFile
        // expects.
        const QString fileName = QFileInfo(file.absoluteFilePath).fileName();
        if (!shouldBeRetained(fileName))
            deleteLocalFile(fileName);
    }
}

void TAssetFileSystemHelper::deleteAsset(const TAsset& asset) const
{
    deleteLocalFile(asset.fileName);
}

QByteArray TAssetFileSystemHelper::readAsset(const TAsset& asset) const
{
    return files()->readFileStrict(getAssetFilePath(asset));
}

std::shared_ptr<::shared::TReadOnlyMemoryBlob> TAssetFileSystemHelper::readAssetAsBlob(const TAsset& asset) const
{
    return files()->readFileAsBlob(getAssetFilePath(asset));
}

QString TAssetFileSystemHelper::writeAsset(const TAsset& asset, const QByteArray& bytes)
{
    // The path is resolved once, so the caller gets exactly the one written to.
    const QString path = getAssetFilePath(asset);
    files()->writeFile(path, bytes);
    return path;
}

} // namespace quarn::assets
