/*
 * Runs each load and save of the news file as a job on a private thread pool. A loaded document
 * comes back through a future watcher and is announced by signal; a failed load or save is only
 * logged. Jobs hold their own share of the file helper and do not touch this object.
 */
#include "news/TNewsDiskIOAsync.h"

#include "news/NewsDocument.h"
#include "shared/TQuarnFileSystemHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <stdexcept>

namespace quarn::news {

TNewsDiskIOAsync::TNewsDiskIOAsync(std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper)
    : m_fileSystemHelper(std::move(fileSystemHelper))
{
    // A single thread is what keeps the jobs in order; with two, a save could overtake an earlier
    // one.
    m_pool.setMaxThreadCount(1);
}

void TNewsDiskIOAsync::loadNewsDataFromDiskIfPossible()
{
    auto* watcher = new QFutureWatcher<std::shared_ptr<TNewsData>>(this);
    // Connected before setFuture, so that even a job that ends at once is noticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        std::shared_ptr<TNewsData> data;
        if (watcher->isFinished() && !watcher->isCanceled())
            data = watcher->result();
        // Deleted later because this runs inside the watcher's own signal.
        watcher->deleteLater();
        if (data)
            emit loadingNewsDataSucceeded(data);
    });
    watcher->setFuture(QtConcurrent::run(&m_pool, [files = m_fileSystemHelper]() -> std::shared_ptr<TNewsData> {
        try {
            std::shared_ptr<TNewsData> data = parseNewsDocument(files->readCompendium());
            // The entries were made on this thread; the storage and QML use them on the main thread.
            QThread* mainThread = QCoreApplication::instance()->thread();
            // Only the thread an object lives in may move it elsewhere, so this cannot wait for
            // the finished handler.
            for (const auto& entry : data->gameNews)
                entry->moveToThread(mainThread);
            return data;
        } catch (const std::runtime_error& error) {
            qDebug() << "Did not load compendium from disk due to:" << error.what();
            return nullptr;
        }
    }));
}

void TNewsDiskIOAsync::saveNewsDataToDiskIfPossible(std::shared_ptr<TNewsData> pNewsData)
{
    QtConcurrent::run(&m_pool, [files = m_fileSystemHelper, data = std::move(pNewsData)] {
        try {
            files->writeCompendium(newsDataToJsonDocument(*data));
        } catch (const std::exception& error) {
            // Catches more than the load does: std::invalid_argument from the conversion is no
            // std::runtime_error.
            qWarning() << "Failed to write compendium to disk due to:" << error.what();
        }
    });
}

bool TNewsDiskIOAsync::waitForPendingDiskOperations()
{
    if (m_pool.waitForDone(pendingOperationsTimeoutMs))
        return true;
    qWarning() << "News disk operations still pending after" << pendingOperationsTimeoutMs
               << "ms; closing without them";
    return false;
}

} // namespace quarn::news
