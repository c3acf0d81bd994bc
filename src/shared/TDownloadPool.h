#pragma once
// Downloads whole resources by URL with a bounded number of requests in
// flight and a queue for the rest; every result is announced by URL, so any
// number of consumers can share one pool.

#include <QAbstractNetworkCache>
#include <QByteArray>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>
#include <deque>
#include <memory>

namespace shared {

class QNetworkAccessManagerWrapper;
class QNetworkReplyWrapper;

class TDownloadPool : public QObject {
    Q_OBJECT
public:
    // A request that receives nothing for this long fails, so no download waits forever.
    static constexpr int defaultTransferTimeoutMs = 30000;

    TDownloadPool(int maximumConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> network,
        QObject* parent = nullptr);
    ~TDownloadPool() override;

    // Queues at the back; a relative or invalid URL fails at once with "Invalid URL".
    virtual void download(const QUrl& url);
    // Queues at the front, with the same validation.
    virtual void downloadWithPriority(const QUrl& url);
    virtual void setMaximumConcurrentDownloads(int maximum);
    virtual int getMaximumConcurrentDownloads() const;
    virtual int getRunningDownloadCount() const;
    virtual int getPendingDownloadCount() const;
    virtual void setCache(QAbstractNetworkCache* cache);
    void setTransferTimeout(int milliseconds);

signals:
    void success(QUrl url, QByteArray data);
    void failed(QUrl url, QNetworkReply::NetworkError code, QString errorString);
    void progress(QUrl Url, qint64 BytesReceivedFromRequest);

private:
    void enqueue(const QUrl& url, bool atFront);
    void startWaitingDownloads();
    // Removes the wrapper's download when it is still the running one of its URL.
    bool takeRunning(QNetworkReplyWrapper* wrapper);
    void onReplyError(QNetworkReplyWrapper* wrapper);
    void onReplyFinished(QNetworkReplyWrapper* wrapper);

    std::shared_ptr<QNetworkAccessManagerWrapper> m_network;
    QMap<QUrl, QNetworkReplyWrapper*> m_running;
    int m_maximumConcurrentDownloads;
    std::deque<QUrl> m_queue;
    int m_transferTimeoutMs = defaultTransferTimeoutMs;
};

} // namespace shared
