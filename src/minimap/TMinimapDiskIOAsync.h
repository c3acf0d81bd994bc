#pragma once
// The minimap's disk IO as the client runs it: every read and write runs, in the order asked, on one worker thread
// of its own, and every result is reported on the GUI thread.

#include "minimap/TMinimapDiskIO.h"

#include <QThreadPool>

namespace quarn::minimap {

class TMinimapDiskIOAsync : public TMinimapDiskIO {
    Q_OBJECT

public:
    explicit TMinimapDiskIOAsync(std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper);
    // Waits for the queued work, which reads this object.
    ~TMinimapDiskIOAsync() override;

    void loadTileFromFileSystemIfItExists(const TMinimapTileID& tileId) override;
    void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile) override;
    void mergeTileIntoFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile) override;
    void addTileUnderFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile) override;
    void loadMinimapMarkerFileContentFromDiskIfPossible() override;
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent> content) override;
    bool waitForDone() override;

private:
    std::shared_ptr<QThreadPool> m_threadPool;
};

} // namespace quarn::minimap
