#pragma once
// One worker thread of the asset loader: takes requests from the shared queue, asks the asset
// file helper for each asset's blob and queues the result for the loader's thread.

#include <QObject>

#include <atomic>
#include <memory>

namespace quarn::assets {

class TAssetAsyncLoaderWorkQueue;
class TAssetFileSystemHelper;

class TAssetAsyncLoaderWorker : public QObject {
    Q_OBJECT
public:
    TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> workQueue,
        std::shared_ptr<TAssetFileSystemHelper> fileSystemHelper, std::shared_ptr<std::atomic<bool>> stopFlag);
    ~TAssetAsyncLoaderWorker() override;

public slots:
    // The worker's loop; returns once the stop flag is set.
    void startLoading();

signals:
    // One result was added to the results queue.
    void assetLoaded();

private:
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_workQueue;
    std::shared_ptr<TAssetFileSystemHelper> m_fileSystemHelper;
    std::shared_ptr<std::atomic<bool>> m_stopFlag;
};

} // namespace quarn::assets
