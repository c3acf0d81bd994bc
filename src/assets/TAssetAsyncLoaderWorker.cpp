/*
 * Runs a loop on one thread that waits for requests, loads each through the file helper and hands
 * the result back through the shared queue. Both mutexes are free during the load, so several
 * workers can read at once.
 */
#include "assets/TAssetAsyncLoaderWorker.h"

#include "assets/TAssetAsyncLoaderWorkQueue.h"
#include "assets/TAssetFileSystemHelper.h"

#include <QMutexLocker>
#include <QThread>

namespace quarn::assets {

TAssetAsyncLoaderWorker::TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> workQueue,
    std::shared_ptr<TAssetFileSystemHelper> fileSystemHelper, std::shared_ptr<std::atomic<bool>> stopFlag)
    : m_workQueue(std::move(workQueue))
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_stopFlag(std::move(stopFlag))
{
}

TAssetAsyncLoaderWorker::~TAssetAsyncLoaderWorker() = default;

void TAssetAsyncLoaderWorker::startLoading()
{
    auto& queue = *m_workQueue;
    while (!*m_stopFlag) {
        {
            QMutexLocker locker(&queue.queueMutex);
            // The wait releases the mutex and times out after 100 ms, so a missed wake-up only
            // delays the worker.
            if (queue.pendingRequests.empty())
                queue.requestsAvailable.wait(&queue.queueMutex, TAssetAsyncLoaderWorkQueue::idleWaitMilliseconds);
        }
        std::optional<std::pair<TAsset, bool>> request;
        {
            QMutexLocker locker(&queue.queueMutex);
            // A stop that came while waiting wins over requests enqueued after it.
            if (*m_stopFlag)
                break;
            request = queue.takeNextRequest();
        }
        // Another worker may have taken the request, or the wait timed out.
        if (!request)
            continue;

        // The flag is true for a request from the priority lane.
        QThread::currentThread()->setPriority(request->second ? QThread::HighPriority : QThread::NormalPriority);
        TAssetLoadResult result { request->first, nullptr, {} };
        try {
            result.blob = m_fileSystemHelper->readAssetAsBlob(result.asset);
        } catch (const std::exception& error) {
            // Not only I/O errors: whatever keeps an asset from loading must reach the loader as its error.
            result.errorText = error.what();
        } catch (...) {
            result.errorText = "unknown error while loading the asset";
        }
        // An empty error text means success to the loader, so a null blob needs a text here.
        if (!result.blob && result.errorText.empty())
            result.errorText = "no data for the asset";
        {
            // Stored before the signal is sent, so the loader finds the result when its slot runs.
            QMutexLocker locker(&queue.resultsMutex);
            queue.results.push_back(std::move(result));
        }
        emit assetLoaded();
    }
}

} // namespace quarn::assets
