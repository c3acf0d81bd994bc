/*
 * Runs downloads in parallel up to a limit and keeps the others waiting in order. A URL enters
 * through enqueue(), waits in m_queue, moves to m_running when startWaitingDownloads() finds a
 * free place, and leaves through takeRunning() when its reply ends. Each ending announces the
 * result and then fills the free place again. A URL is in at most one of the two containers, so
 * repeated requests share one download and one result.
 */
#include "shared/TDownloadPool.h"

#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/QNetworkReplyWrapper.h"

#include <QNetworkRequest>
#include <algorithm>

namespace shared {

TDownloadPool::TDownloadPool(
    int maximumConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> network, QObject* parent)
    : QObject(parent)
    , m_network(std::move(network))
    , m_maximumConcurrentDownloads(maximumConcurrentDownloads)
{
    if (m_network)
        m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TDownloadPool::~TDownloadPool()
{
    // Replies still running must not call back into a destroyed pool.
    for (QNetworkReplyWrapper* wrapper : qAsConst(m_running)) {
        // The order matters: abort() can emit finished at once, and a connected pool would then
        // erase from m_running during this loop.
        wrapper->disconnect(this);
        wrapper->reply()->abort();
        wrapper->reply()->deleteLater();
    }
}

void TDownloadPool::download(const QUrl& url)
{
    enqueue(url, false);
}

void TDownloadPool::downloadWithPriority(const QUrl& url)
{
    enqueue(url, true);
}

void TDownloadPool::enqueue(const QUrl& url, bool atFront)
{
    // Parsing the text again in strict mode rejects malformed URLs that a tolerant parse would
    // have repaired. The failure is emitted before enqueue() returns, so a consumer must be
    // connected before it asks.
    const QUrl strict(url.toString(), QUrl::StrictMode);
    if (!strict.isValid() || strict.isRelative()) {
        emit failed(url, QNetworkReply::ProtocolInvalidOperationError, "Invalid URL");
        return;
    }
    // A waiting URL asked for again moves rather than doubles: with A, B waiting, download(A)
    // gives B, A. One that is already running is not queued, as its result will serve this request
    // too.
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), url), m_queue.end());
    if (m_running.contains(url))
        return;
    if (atFront)
        m_queue.push_front(url);
    else
        m_queue.push_back(url);
    startWaitingDownloads();
}

void TDownloadPool::setMaximumConcurrentDownloads(int maximum)
{
    // Lowering the limit aborts nothing: with 4 running and a new limit of 2, the next download
    // starts when only 1 is left. Zero or less lets the running ones end and starts no more.
    m_maximumConcurrentDownloads = maximum;
    if (maximum > 0)
        startWaitingDownloads();
}

int TDownloadPool::getMaximumConcurrentDownloads() const
{
    return m_maximumConcurrentDownloads;
}

int TDownloadPool::getRunningDownloadCount() const
{
    return m_running.size();
}

int TDownloadPool::getPendingDownloadCount() const
{
    // Counts running and waiting together: 2 running and 3 queued give 5.
    return m_running.size() + static_cast<int>(m_queue.size());
}

void TDownloadPool::setCache(QAbstractNetworkCache* cache)
{
    m_network->setCache(cache);
}

void TDownloadPool::setTransferTimeout(int milliseconds)
{
    m_transferTimeoutMs = milliseconds;
}

void TDownloadPool::startWaitingDownloads()
{
    while (!m_queue.empty() && m_running.size() < m_maximumConcurrentDownloads) {
        const QUrl url = m_queue.front();
        m_queue.pop_front();
        QNetworkRequest request(url);
        // The timeout is read when a request starts, so a change does not reach those already
        // running.
        request.setTransferTimeout(m_transferTimeoutMs);
        QNetworkReplyWrapper* wrapper = m_network->get(request);
        connect(wrapper, &QNetworkReplyWrapper::finished, this, [this, wrapper] { onReplyFinished(wrapper); });
        connect(wrapper, qOverload<QNetworkReply::NetworkError>(&QNetworkReplyWrapper::error), this,
            [this, wrapper](QNetworkReply::NetworkError) { onReplyError(wrapper); });
        connect(wrapper, &QNetworkReplyWrapper::progress, this,
            [this, wrapper](qint64 bytesReceived) { emit progress(wrapper->url(), bytesReceived); });
        m_running.insert(url, wrapper);
    }
}

bool TDownloadPool::takeRunning(QNetworkReplyWrapper* wrapper)
{
    // Looked up by the wrapper, not only by URL: after a failure the same URL may already run again.
    const auto it = m_running.find(wrapper->url());
    // A failing reply can signal both error and finished. The first signal removes the entry, and
    // the second finds none and is ignored, so a download is announced once.
    if (it == m_running.end() || it.value() != wrapper)
        return false;
    m_running.erase(it);
    wrapper->disconnect(this);
    return true;
}

void TDownloadPool::onReplyError(QNetworkReplyWrapper* wrapper)
{
    if (!takeRunning(wrapper))
        return;
    // The entry is already gone here, so a consumer may ask for the same URL again from within its
    // slot.
    emit failed(wrapper->url(), wrapper->error(), wrapper->errorString());
    wrapper->reply()->deleteLater();
    startWaitingDownloads();
}

void TDownloadPool::onReplyFinished(QNetworkReplyWrapper* wrapper)
{
    if (!takeRunning(wrapper))
        return;
    if (wrapper->error() != QNetworkReply::NoError)
        emit failed(wrapper->url(), wrapper->error(), wrapper->errorString());
    else
        emit success(wrapper->url(), wrapper->readAll());
    // Deleted later because the reply's own signal is still being handled.
    wrapper->reply()->deleteLater();
    startWaitingDownloads();
}

} // namespace shared
