#pragma once
// Loads and saves the news file on a thread of its own, one job at a time in the order they were
// asked for, so disk work never blocks the interface and writes never overlap.

#include "news/TNewsDiskIO.h"

#include <QThreadPool>

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::news {

class TNewsDiskIOAsync : public TNewsDiskIO {
    Q_OBJECT
public:
    // How long closing the client waits for the last save.
    static constexpr int pendingOperationsTimeoutMs = 5000;

    explicit TNewsDiskIOAsync(std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper);

    void loadNewsDataFromDiskIfPossible() override;
    void saveNewsDataToDiskIfPossible(std::shared_ptr<quarn::news::TNewsData> pNewsData) override;
    bool waitForPendingDiskOperations() override;

private:
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> m_fileSystemHelper;
    QThreadPool m_pool;
};

} // namespace quarn::news
