/*
 * Lays out a temporary installation and offers file system helpers rooted in it. Names passed in
 * are relative to the asset or sound directory.
 */
#include "TAssetTestInstallation.h"

#include "shared/TFileSystemHelper.h"
#include "syntheticassets/TSyntheticInstallation.h"

namespace quarn::assets::tests {

// The initialisers build on each other, so files must be declared before installation, and
// installation before assetFiles.
TAssetTestInstallation::TAssetTestInstallation()
    : installation(std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(files.basePath()), std::make_shared<::shared::TFileSystemHelper>()))
    , assetFiles(std::make_shared<TAssetFileSystemHelper>(installation))
{
}

QString TAssetTestInstallation::writeAsset(const QString& fileName, const QByteArray& bytes) const
{
    return files.writeFile("assets/" + fileName, bytes);
}

QString TAssetTestInstallation::writeSound(const QString& fileName, const QByteArray& bytes) const
{
    return files.writeFile("sounds/" + fileName, bytes);
}

void TAssetTestInstallation::writeSyntheticInstallation(int additionalSpritesheets, bool pictured) const
{
    syntheticassets::TSyntheticInstallation::writeTo(files.basePath(), additionalSpritesheets, pictured);
}

// Also usable for files that were not written, as when a test expects the path of a missing asset
// in an error text.
QString TAssetTestInstallation::assetPath(const QString& fileName) const
{
    return files.path("assets/" + fileName);
}

} // namespace quarn::assets::tests
