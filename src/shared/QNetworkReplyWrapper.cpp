/*
 * Relays a reply's signals as the wrapper's own and answers reads straight from the reply, keeping
 * no copy of its state.
 */
#include "shared/QNetworkReplyWrapper.h"

#include <QNetworkRequest>

namespace shared {

QNetworkReplyWrapper::QNetworkReplyWrapper(QNetworkReply* reply)
    : QObject(reply)
    , m_reply(reply)
{
    // The name error is both a getter and a signal, so the overload must be picked by its
    // parameter.
    connect(reply, &QNetworkReply::errorOccurred, this,
        qOverload<QNetworkReply::NetworkError>(&QNetworkReplyWrapper::error));
    connect(reply, &QNetworkReply::finished, this, &QNetworkReplyWrapper::finished);
    // Passes on the received count and drops the total.
    connect(reply, &QNetworkReply::downloadProgress, this,
        [this](qint64 bytesReceived, qint64) { emit progress(bytesReceived); });
}

QNetworkReply::NetworkError QNetworkReplyWrapper::error() const
{
    return m_reply->error();
}

QString QNetworkReplyWrapper::errorString() const
{
    return m_reply->errorString();
}

QByteArray QNetworkReplyWrapper::readAll()
{
    return m_reply->readAll();
}

QUrl QNetworkReplyWrapper::url() const
{
    return m_reply->request().url();
}

} // namespace shared
