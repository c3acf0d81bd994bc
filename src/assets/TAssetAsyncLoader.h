#pragma once
// Loads asset files on a small pool of worker threads: each request becomes a read-only memory
// blob, handed back on the loader's own thread. Prioritized requests overtake the normal lane,
// which holds at most one request per file name.

#include "assets/TAsset.h"
#include "shared/TQtConnectionManager.h"
#include "sprites/TSpritesheetID.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace quarn::assets {

class TAssetAsyncLoaderWorkQueue;
class TAssetFileSystemHelper;

class TAssetAsyncLoader : public QObject {
    Q_OBJECT
public:
    // Starts as many workers as the machine suggests (1 to 4).
    explicit TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> fileSystemHelper);
    // Starts exactly `workerCount` workers (at least one).
    TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> fileSystemHelper, unsigned workerCount);
    // Blocks until every worker has finished the request it is working on.
    ~TAssetAsyncLoader() override;

    virtual void enqueueAsset(const TAsset& asset, bool prioritized);
    // Stops the workers after their current request and drops the pending requests.
    virtual void stopLoading();

    // The number of workers for a given QThread::idealThreadCount, read as unsigned.
    static unsigned workerCountFor(int idealThreadCount);
    unsigned workerCount() const;

public slots:
    // Moves the pending request of that sheet into the priority lane; nothing when none is pending.
    void priorityLoadOfSpritesheet(const quarn::sprites::TSpritesheetID& SpritesheetID);

signals:
    void assetLoaded(const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& MemoryBlob);
    void assetLoadError(const quarn::assets::TAsset& Asset, const std::string& ErrorText);

private slots:
    // Delivers every result finished so far, in the order the workers finished them.
    void onWorkerThreadAssetLoaded();

private:
    std::shared_ptr<TAssetFileSystemHelper> m_fileSystemHelper;
    std::vector<QThread*> m_threads;
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_workQueue;
    std::shared_ptr<std::atomic<bool>> m_stopFlag;
    ::shared::TQtConnectionManager m_connections;
};

} // namespace quarn::assets
