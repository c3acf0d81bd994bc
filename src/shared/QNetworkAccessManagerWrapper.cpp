/*
 * Forwards requests and settings to a shared manager and hands each started reply back inside a
 * wrapper.
 */
#include "shared/QNetworkAccessManagerWrapper.h"

#include "shared/QNetworkReplyWrapper.h"

namespace shared {

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> manager)
    : m_manager(std::move(manager))
{
    // Without a manager only the signal relay is skipped; the other methods dereference it.
    if (m_manager)
        connect(m_manager.get(), &QNetworkAccessManager::authenticationRequired, this,
            &QNetworkAccessManagerWrapper::authenticationRequired);
}

QNetworkReplyWrapper* QNetworkAccessManagerWrapper::get(const QNetworkRequest& request)
{
    // The wrapper becomes the reply's child, so deleting the reply deletes both.
    return new QNetworkReplyWrapper(m_manager->get(request));
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache* cache)
{
    m_manager->setCache(cache);
}

void QNetworkAccessManagerWrapper::setRedirectPolicy(QNetworkRequest::RedirectPolicy policy)
{
    m_manager->setRedirectPolicy(policy);
}

} // namespace shared
