#include "shared/TJsonDocumentHttpPostSender.h"

#include <QNetworkRequest>

namespace shared {

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject* parent)
    : QObject(parent)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    connect(m_network.get(), &QNetworkAccessManager::finished, this, &TJsonDocumentHttpPostSender::onFinished);
    connect(m_network.get(), &QNetworkAccessManager::authenticationRequired, this,
        &TJsonDocumentHttpPostSender::authenticationRequired);
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender()
{
    m_network->disconnect(this);
    if (m_postsInFlight == 0)
        return;
    // The access manager outlives the sender until its last post finished or timed out, then goes too.
    QNetworkAccessManager* network = m_network.release();
    connect(network, &QNetworkAccessManager::finished, network,
        [network, remaining = m_postsInFlight](QNetworkReply* reply) mutable {
            reply->deleteLater();
            if (--remaining == 0)
                network->deleteLater();
        });
}

void TJsonDocumentHttpPostSender::post(const QUrl& url, const QJsonDocument& document)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"metadata\"");
    request.setTransferTimeout(m_transferTimeoutMs);
    m_network->post(request, document.toJson(QJsonDocument::Compact));
    ++m_postsInFlight;
}

void TJsonDocumentHttpPostSender::setTransferTimeout(int milliseconds)
{
    m_transferTimeoutMs = milliseconds;
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply* Reply)
{
    --m_postsInFlight;
    const QNetworkReply::NetworkError code = Reply->error();
    const QByteArray bytes = Reply->isOpen() ? Reply->readAll() : QByteArray();
    // Nothing else aborts a post, so a cancelled one ran out of time.
    const QString errorString = code == QNetworkReply::OperationCanceledError
        ? QString("No reply from %1 within %2 ms").arg(Reply->request().url().toString()).arg(m_transferTimeoutMs)
        : Reply->errorString();
    emit finished(code, errorString, bytes);
    Reply->deleteLater();
}

} // namespace shared
