#include "shared/TJsonDocumentHttpPostSender.h"

#include <QNetworkRequest>

namespace shared {

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject* parent)
    : QObject(parent)
    , m_network(std::make_shared<QNetworkAccessManager>())
{
    connect(m_network.get(), &QNetworkAccessManager::finished, this, &TJsonDocumentHttpPostSender::onFinished);
    connect(m_network.get(), &QNetworkAccessManager::authenticationRequired, this,
        &TJsonDocumentHttpPostSender::authenticationRequired);
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender()
{
    // Posts still in flight end with the sender and report nothing.
    m_network->disconnect(this);
}

void TJsonDocumentHttpPostSender::post(const QUrl& url, const QJsonDocument& document)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"metadata\"");
    request.setTransferTimeout(m_transferTimeoutMs);
    m_network->post(request, document.toJson(QJsonDocument::Compact));
}

void TJsonDocumentHttpPostSender::setTransferTimeout(int milliseconds)
{
    m_transferTimeoutMs = milliseconds;
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply* Reply)
{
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
