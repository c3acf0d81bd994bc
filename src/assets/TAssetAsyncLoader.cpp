/*
 * Feeds asset requests to worker threads and reports their results as signals. Requests go into a
 * shared queue under its queue mutex; workers add finished results under a second mutex and
 * signal, and the loader then empties that list on its own thread. The queue, file helper and stop
 * flag are shared pointers, so a worker can outlast the loader.
 */
#include "assets/TAssetAsyncLoader.h"

#include "assets/TAssetAsyncLoaderWorkQueue.h"
#include "assets/TAssetAsyncLoaderWorker.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace quarn::assets {

namespace {
// A worker finishes its current request (a file look-up) long before this.
constexpr unsigned long WorkerStopTimeoutMilliseconds = 30000;

unsigned defaultWorkerCount()
{
    static const unsigned count = TAssetAsyncLoader::workerCountFor(QThread::idealThreadCount());
    return count;
}
} // namespace

TAssetAsyncLoader::TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> fileSystemHelper)
    : TAssetAsyncLoader(std::move(fileSystemHelper), defaultWorkerCount())
{
}

TAssetAsyncLoader::TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> fileSystemHelper, unsigned workerCount)
    : m_fileSystemHelper(std::move(fileSystemHelper))
    , m_workQueue(std::make_shared<TAssetAsyncLoaderWorkQueue>())
    , m_stopFlag(std::make_shared<std::atomic<bool>>(false))
{
    registerAssetMetaTypes();
    for (unsigned i = 0; i < std::max(workerCount, 1u); ++i) {
        auto* thread = new QThread;
        auto* worker = new TAssetAsyncLoaderWorker(m_workQueue, m_fileSystemHelper, m_stopFlag);
        // The worker has no parent, since Qt refuses to move a child object to another thread. Its
        // slots then run there, while its results reach the loader as queued calls.
        worker->moveToThread(thread);
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        connect(thread, &QThread::started, worker, &TAssetAsyncLoaderWorker::startLoading);
        m_connections.addConnection(connect(
            worker, &TAssetAsyncLoaderWorker::assetLoaded, this, &TAssetAsyncLoader::onWorkerThreadAssetLoaded));
        m_threads.push_back(thread);
        thread->start(QThread::NormalPriority);
    }
}

TAssetAsyncLoader::~TAssetAsyncLoader()
{
    // Disconnected first, so that no late result reaches a loader that is being destroyed.
    m_connections.disconnectAll();
    stopLoading();
    for (QThread* thread : m_threads) {
        // The thread's event loop can only quit once startLoading has returned, which is why the
        // stop flag is set before this.
        thread->quit();
        if (!thread->wait(WorkerStopTimeoutMilliseconds)) {
            // The worker only shares the queue, the file helper and the stop flag, never the
            // loader, so it may finish on its own; deleting its thread now would crash.
            qCritical() << "an asset loader worker did not stop in time and is left running";
            continue;
        }
        thread->deleteLater();
    }
}

unsigned TAssetAsyncLoader::workerCountFor(int idealThreadCount)
{
    // A negative count wraps to a huge unsigned value and ends at 4, while 0 becomes 1.
    const auto count = static_cast<unsigned>(idealThreadCount);
    return std::clamp(count, 1u, 4u);
}

unsigned TAssetAsyncLoader::workerCount() const
{
    return static_cast<unsigned>(m_threads.size());
}

void TAssetAsyncLoader::enqueueAsset(const TAsset& asset, bool prioritized)
{
    QMutexLocker locker(&m_workQueue->queueMutex);
    if (prioritized)
        m_workQueue->priorityLane.push_back(asset);
    else
        m_workQueue->addPendingRequest(asset);
    m_workQueue->requestsAvailable.wakeAll();
}

// The flag is never cleared again, so a stopped loader stays stopped.
void TAssetAsyncLoader::stopLoading()
{
    *m_stopFlag = true;
    QMutexLocker locker(&m_workQueue->queueMutex);
    m_workQueue->pendingRequests.clear();
    m_workQueue->requestsAvailable.wakeAll();
}

void TAssetAsyncLoader::priorityLoadOfSpritesheet(const quarn::sprites::TSpritesheetID& SpritesheetID)
{
    QMutexLocker locker(&m_workQueue->queueMutex);
    auto& byName = m_workQueue->pendingRequests.get<1>();
    const auto found = byName.find(SpritesheetID);
    if (found == byName.end())
        return;
    // Copied before the erase, which destroys the element found.
    m_workQueue->priorityLane.push_back(*found);
    byName.erase(found);
}

void TAssetAsyncLoader::onWorkerThreadAssetLoaded()
{
    // One call may deliver several results: with three waiting, the first signal delivers all
    // three and the next two find the list empty.
    for (;;) {
        TAssetLoadResult result;
        {
            // Released before the signals go out, so workers can add results while a receiver
            // runs.
            QMutexLocker locker(&m_workQueue->resultsMutex);
            if (m_workQueue->results.empty())
                return;
            result = std::move(m_workQueue->results.front());
            m_workQueue->results.pop_front();
        }
        if (result.errorText.empty())
            emit assetLoaded(result.asset, result.blob);
        else if (result.asset.reportErrors)
            emit assetLoadError(result.asset, result.errorText);
    }
}

} // namespace quarn::assets
