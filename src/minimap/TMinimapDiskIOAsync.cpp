/*
 * Runs the blocking file work of the base class on a pool with a single thread and brings the
 * results of loads back to the thread of this object as signals. Saves and merges report nothing
 * back. As all jobs share one queue, a tile load requested after a save of that tile reads what
 * the save wrote, and a merge's read and write are not interrupted by another job.
 */
#include "minimap/TMinimapDiskIOAsync.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace quarn::minimap {

namespace {

// Runs `work` on the pool and hands its result to `onResult` on this object's thread.
template <typename TResult, typename TWork, typename TOnResult>
void runAndReport(QObject* owner, QThreadPool* pool, TWork work, TOnResult onResult)
{
    // Owned by `owner`, so a watcher whose result is never delivered is still deleted along with
    // it.
    auto* watcher = new QFutureWatcher<TResult>(owner);
    // Connected before setFuture, so that a job that ends at once is not missed. With `owner` as
    // context the lambda runs on the owner's thread and is dropped if the owner is gone.
    QObject::connect(watcher, &QFutureWatcher<TResult>::finished, owner, [watcher, onResult]() {
        const TResult result = watcher->result();
        // Deleted later and not at once, because this code runs inside the watcher's own signal.
        watcher->deleteLater();
        onResult(result);
    });
    watcher->setFuture(QtConcurrent::run(pool, std::move(work)));
}

} // namespace

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper)
    : TMinimapDiskIO(std::move(fileSystemHelper))
    , m_threadPool(std::make_shared<QThreadPool>())
{
    // One thread keeps every read and write in the order it was asked for.
    m_threadPool->setMaxThreadCount(1);
    qRegisterMetaType<quarn::minimap::TMinimapTile>("TMinimapTile");
    qRegisterMetaType<quarn::minimap::TMinimapTileID>("TMinimapTileID");
    qRegisterMetaType<quarn::protobuf::minimap::MinimapMarkerFileContent>(
        "quarn::protobuf::minimap::MinimapMarkerFileContent");
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync()
{
    // Queued jobs use `this` and the file helper of the base class, so they must have ended before
    // either is destroyed. This also means that saves still waiting are written.
    m_threadPool->waitForDone();
}

void TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists(const TMinimapTileID& tileId)
{
    // The first lambda runs on the pool thread, the second on this object's thread. The id is
    // captured for both, since a null tile cannot say which tile failed.
    runAndReport<std::shared_ptr<TMinimapTile>>(
        this, m_threadPool.get(), [this, tileId]() { return loadTileFromFileSystem(tileId); },
        [this, tileId](const std::shared_ptr<TMinimapTile>& tile) {
            if (tile)
                emit loadingMinimapTileSucceeded(*tile);
            else
                emit loadingMinimapTileFailed(tileId);
        });
}

void TMinimapDiskIOAsync::saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile)
{
    // The dirty flag is read at the time of the call, not when the job runs. The job shares
    // ownership of the tile, which keeps it alive until it is written.
    if (!tile || !tile->isDirty())
        return;
    QtConcurrent::run(m_threadPool.get(), [this, tile]() { saveTileToFileSystem(*tile); });
}

void TMinimapDiskIOAsync::mergeTileIntoFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile)
{
    if (!tile || !tile->isDirty())
        return;
    QtConcurrent::run(m_threadPool.get(), [this, tile]() { mergeTileIntoFileSystem(*tile); });
}

void TMinimapDiskIOAsync::addTileUnderFileSystemIfPossible(std::shared_ptr<TMinimapTile> tile)
{
    // The dirty flag is not asked here: a tile brought from elsewhere is merged whatever its flag
    // says.
    if (!tile)
        return;
    QtConcurrent::run(m_threadPool.get(), [this, tile]() { addTileUnderFileSystem(*tile); });
}

void TMinimapDiskIOAsync::loadMinimapMarkerFileContentFromDiskIfPossible()
{
    using TContent = std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent>;
    runAndReport<TContent>(
        this, m_threadPool.get(), [this]() { return loadMinimapMarkerFileContentFromDisk(); },
        [this](const TContent& content) {
            // Without content no signal is emitted, so a listener must not wait for an answer to
            // every load.
            if (content)
                emit loadingMinimapMarkersSucceeded(*content);
        });
}

void TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible(
    std::shared_ptr<protobuf::minimap::MinimapMarkerFileContent> content)
{
    if (!content)
        return;
    // Queued behind an earlier load, so a protection set by that load already holds when this job
    // runs.
    QtConcurrent::run(m_threadPool.get(), [this, content]() { saveMinimapMarkerFileContentToDisk(*content); });
}

bool TMinimapDiskIOAsync::waitForDone()
{
    // Covers the file work, not its reports: the signals of finished loads still need the event
    // loop of this object's thread and can arrive after this returns.
    return m_threadPool->waitForDone();
}

} // namespace quarn::minimap
