#include "shared/TJsonDocumentUploaderBase.h"

#include "shared/JsonGetters.h"

#include <QJsonObject>
#include <QJsonParseError>
#include <limits>

namespace shared {

TJsonDocumentUploaderBase::TJsonDocumentUploaderBase(
    QObject* parent, std::shared_ptr<TJsonDocumentHttpPostSender> sender)
    : QObject(parent)
    , m_sender(std::move(sender))
{
    if (m_sender) {
        connect(m_sender.get(), &TJsonDocumentHttpPostSender::finished, this, &TJsonDocumentUploaderBase::onFinished);
        connect(m_sender.get(), &TJsonDocumentHttpPostSender::authenticationRequired, this,
            &TJsonDocumentUploaderBase::authenticationRequired);
    }
}

void TJsonDocumentUploaderBase::post(const QUrl& url, const QJsonDocument& document)
{
    m_sender->post(url, document);
}

void TJsonDocumentUploaderBase::onFinished(
    QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer)
{
    m_lastErrorMessage = QString();
    m_lastErrorCode = 0;
    if (NetworkErrorCode != QNetworkReply::NoError) {
        m_lastErrorMessage = NetworkErrorString;
        emit finished(false, QJsonDocument());
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument reply = QJsonDocument::fromJson(ReplyFromServer, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        m_lastErrorMessage = parseError.errorString();
        m_lastErrorCode = invalidReplyErrorCode;
        emit finished(false, QJsonDocument());
        return;
    }
    const QJsonObject object = reply.object();
    const int errorCode
        = getJsonIntClamped(object, "errorCode", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
    if (errorCode != 0) {
        m_lastErrorMessage = getJsonString(object, "errorMessage");
        m_lastErrorCode = errorCode;
        emit finished(false, reply);
        return;
    }
    emit finished(true, reply);
}

} // namespace shared
