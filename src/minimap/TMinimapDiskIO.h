#pragma once
// Reads and writes what the minimap keeps on disk, in the installation's minimap directory: each tile as two PNG
// images (colours and waypoint costs) and all markers as one file. Results are reported through signals.

#include "minimap/TMinimapTile.h"
#include "protobuf/minimapmarkers.pb.h"

#include <QObject>

#include <memory>

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

Q_DECLARE_METATYPE(quarn::protobuf::minimap::MinimapMarkerFileContent)

namespace quarn::minimap {

class TMinimapDiskIO : public QObject {
    Q_OBJECT

public:
    explicit TMinimapDiskIO(std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper);
    ~TMinimapDiskIO() override;

    virtual void loadTileFromFileSystemIfItExists(const TMinimapTileID& tileId) = 0;
    // Only a dirty tile is written.
    virtual void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile) = 0;
    // For a dirty tile whose saved state never arrived: reads the saved pair, fills the fields the tile has not seen
    // from it and writes the result, so that neither the live nor the saved exploration is lost.
    virtual void mergeTileIntoFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile) = 0;
    // For a tile brought from elsewhere: the saved pair keeps its explored fields, `tile` fills the others; then the
    // result is written.
    virtual void addTileUnderFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile) = 0;
    virtual void loadMinimapMarkerFileContentFromDiskIfPossible() = 0;
    virtual void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent> content)
        = 0;
    // Blocks until every queued read and write has finished.
    virtual bool waitForDone() = 0;

signals:
    void loadingMinimapTileSucceeded(quarn::minimap::TMinimapTile MinimapTile);
    void loadingMinimapTileFailed(quarn::minimap::TMinimapTileID MinimapTileID);
    void loadingMinimapMarkersSucceeded(quarn::protobuf::minimap::MinimapMarkerFileContent MinimapMarkersFileContent);

protected:
    // The work itself; file errors end in a log line, never in an exception.
    // Null when either image is missing, does not decode or is not a 256 by 256 indexed image.
    std::shared_ptr<TMinimapTile> loadTileFromFileSystem(const TMinimapTileID& tileId) const;
    void saveTileToFileSystem(const TMinimapTile& tile) const;
    void mergeTileIntoFileSystem(const TMinimapTile& tile) const;
    void addTileUnderFileSystem(const TMinimapTile& tile) const;
    // A missing file gives an empty content. A damaged file gives null: it is moved aside under a time-stamped
    // name first, so that the next save cannot overwrite the markers it still holds.
    std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent> loadMinimapMarkerFileContentFromDisk();
    // Writes nothing while a damaged file could not be moved aside.
    void saveMinimapMarkerFileContentToDisk(const protobuf::minimap::MinimapMarkerFileContent& content) const;

public:
    // The name a damaged marker file is kept under, beside the marker file.
    static QString damagedMarkerFileName(const QString& timeStamp);

private:
    std::shared_ptr<shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    // Only the worker thread reads and writes it.
    bool m_markerFileProtected = false;
};

} // namespace quarn::minimap
