#pragma once
// A thin, overridable view of a network access manager, through which the
// download pool starts its requests.

#include <QAbstractNetworkCache>
#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <memory>

namespace shared {

class QNetworkReplyWrapper;

class QNetworkAccessManagerWrapper : public QObject {
    Q_OBJECT
public:
    explicit QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> manager);

    // A GET of the request; the returned wrapper's signals are already connected.
    virtual QNetworkReplyWrapper* get(const QNetworkRequest& request);
    virtual void setCache(QAbstractNetworkCache* cache);
    virtual void setRedirectPolicy(QNetworkRequest::RedirectPolicy policy);

signals:
    void authenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);

private:
    std::shared_ptr<QNetworkAccessManager> m_manager;
};

} // namespace shared
