#pragma once
// One JSON request to a web service and its JSON reply judged by the
// service's own error fields; the base of every web-service request class.

#include "shared/TJsonDocumentHttpPostSender.h"

#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

namespace shared {

class TJsonDocumentUploaderBase : public QObject {
    Q_OBJECT
public:
    // A reply that is no JSON fails with this error code.
    static constexpr int invalidReplyErrorCode = -100;

    TJsonDocumentUploaderBase(QObject* parent, std::shared_ptr<TJsonDocumentHttpPostSender> sender);

    virtual void post(const QUrl& url, const QJsonDocument& document);

    const QString& getLastErrorMessage() const { return m_lastErrorMessage; }
    int getLastErrorCode() const { return m_lastErrorCode; }

signals:
    void finished(bool UploadSuccessful, QJsonDocument ReplyFromServer);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public slots:
    void onFinished(
        QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer);

protected:
    std::shared_ptr<TJsonDocumentHttpPostSender> m_sender;
    QString m_lastErrorMessage;
    int m_lastErrorCode = 0;
};

} // namespace shared
