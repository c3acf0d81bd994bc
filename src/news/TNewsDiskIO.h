#pragma once
// The news file on disk as the rest of the client sees it: loaded once at start-up, saved whenever
// the news storage asks.

#include "news/TNewsData.h"

#include <QObject>

#include <memory>

namespace quarn::news {

class TNewsDiskIO : public QObject {
    Q_OBJECT
public:
    virtual void loadNewsDataFromDiskIfPossible() = 0;
    virtual void saveNewsDataToDiskIfPossible(std::shared_ptr<quarn::news::TNewsData> pNewsData) = 0;
    // Returns false when jobs were still running when the wait gave up.
    virtual bool waitForPendingDiskOperations() = 0;

signals:
    void loadingNewsDataSucceeded(std::shared_ptr<quarn::news::TNewsData> pNewsData);
};

} // namespace quarn::news
