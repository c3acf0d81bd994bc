#pragma once
// A temporary installation with the helpers the asset classes work on: the installation's file
// helper and an asset file helper over it.

#include "assets/TAssetFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TTemporaryInstallation.h"

#include <memory>

namespace quarn::assets::tests {

class TAssetTestInstallation {
public:
    TAssetTestInstallation();

    // Writes a file below "assets/" and returns its path.
    QString writeAsset(const QString& fileName, const QByteArray& bytes) const;
    QString writeSound(const QString& fileName, const QByteArray& bytes) const;
    // Writes the synthetic installation into it (with pictured sprites when `pictured`).
    void writeSyntheticInstallation(int additionalSpritesheets = 0, bool pictured = false) const;
    QString assetPath(const QString& fileName) const;

    testsupport::TTemporaryInstallation files;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> installation;
    std::shared_ptr<TAssetFileSystemHelper> assetFiles;
};

} // namespace quarn::assets::tests
