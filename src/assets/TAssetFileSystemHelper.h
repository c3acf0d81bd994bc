#pragma once
// Knows where an asset's file lies (the assets or the sounds directory, or a ".lzma"-packed
// copy) and performs the file operations on assets through the installation's file helper.

#include "assets/TAsset.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>
#include <memory>

namespace shared {
class TFileSystemHelper;
class TReadOnlyMemoryBlob;
}
namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::assets {

class TAssetFileSystemHelper {
public:
    // Without an installation both directories are the current directory and every file
    // operation throws std::logic_error.
    explicit TAssetFileSystemHelper(std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> installation);

    // Deletes the file of that name in the assets directory (also for sound assets).
    virtual void deleteLocalFile(const QString& fileName) const;
    virtual QString getAssetFilePath(const TAsset& asset) const;
    virtual ~TAssetFileSystemHelper();
    // The file inside the directory of the type; its ".lzma" variant when only that exists. A name
    // that would lead out of the directory keeps only its last component.
    virtual QString getFilePath(EAssetType type, const QString& fileName) const;
    virtual QDir getAssetsDirectory() const;
    virtual QDir getSoundsDirectory() const;
    // Offers the name of every file directly inside the assets directory; deletes those refused.
    virtual void forEachLocalFileDecideWhetherItShouldBeRetained(
        const std::function<bool(const QString& fileName)>& shouldBeRetained) const;
    virtual void deleteAsset(const TAsset& asset) const;
    virtual QByteArray readAsset(const TAsset& asset) const;
    // Throws std::runtime_error when neither the file nor its ".lzma" variant exists; reads nothing.
    virtual std::shared_ptr<::shared::TReadOnlyMemoryBlob> readAssetAsBlob(const TAsset& asset) const;
    virtual QString writeAsset(const TAsset& asset, const QByteArray& bytes);

private:
    std::shared_ptr<::shared::TFileSystemHelper> files() const;

    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_installation;
};

} // namespace quarn::assets
