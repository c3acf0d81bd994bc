#pragma once
// Brings the map an older client explored into this client's minimap: the stand-alone client's automap directory
// (one binary file per area, with that area's markers) or the browser client's minimap file (one JSON line per area).
// The files are read and unpacked on a worker thread; each area is applied on the GUI thread in file order, the
// worker waiting while enough areas are queued, so that the interface keeps running. `finished` reports the counts.

#include "minimap/TMinimapMarker.h"
#include "minimap/TMinimapTile.h"

#include <QFileInfo>
#include <QObject>
#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quarn::minimap {

class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTileStorage;

class TMinimapImporter : public QObject {
    Q_OBJECT

public:
    static constexpr int areaBytes = 65536;
    // Areas read ahead of the GUI thread at most.
    static constexpr int queuedAreas = 2;
    // The disk thread is let to catch up after this many tiles.
    static constexpr int tilesBetweenDiskWaits = 50;

    // What one area of an older client brings: its tile (none when its data was unusable) and its markers.
    struct TImportedArea {
        std::optional<TMinimapTile> tile;
        std::vector<TMinimapMarker> markers;
    };

    TMinimapImporter(std::shared_ptr<TMinimapTileStorage> tileStorage,
        std::shared_ptr<TMinimapMarkerStorage> markerStorage, std::shared_ptr<TMinimapDiskIO> diskIO);
    // Stops reading and waits for the worker.
    ~TMinimapImporter() override;

    // Both return at once; one import at a time (a second request while one runs is ignored and returns false).
    bool importStandaloneAutomapDirectory(const QString& directoryPath);
    bool importBrowserMinimapFile(const QString& filePath);
    bool isRunning() const { return m_running; }

    // The readers, usable on any thread. Null when the file cannot be used at all.
    static std::optional<TImportedArea> readStandaloneAutomapFile(const QFileInfo& file);
    // Null for a line of the wrong shape.
    static std::optional<TImportedArea> readBrowserMinimapLine(const QByteArray& line);
    // The 65536 bytes a raw deflate stream unpacks to; empty for any other size or a malformed stream.
    static QByteArray inflateMinimapData(const QByteArray& packed);
    // The origin an automap file's name gives: eight digits, x and y divided by 256 and the floor; none otherwise.
    static std::optional<TMinimapTileID> automapAreaOfFileName(const QString& fileName);

signals:
    void finished(int Tiles, int Markers);

private:
    // Worker thread: hands one area to the GUI thread, waiting while `queuedAreas` are not applied yet.
    void deliver(TImportedArea area);
    // GUI thread.
    void apply(const TImportedArea& area);
    void finish();
    bool start(std::function<void()> work);

    std::shared_ptr<TMinimapTileStorage> m_tileStorage;
    std::shared_ptr<TMinimapMarkerStorage> m_markerStorage;
    std::shared_ptr<TMinimapDiskIO> m_diskIO;
    QThreadPool m_worker;
    QSemaphore m_freeSlots { queuedAreas };
    std::atomic<bool> m_stopping { false };
    bool m_running = false;
    int m_tiles = 0;
    int m_markers = 0;
};

} // namespace quarn::minimap
