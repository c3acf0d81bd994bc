#pragma once
// Posts one JSON document to a web service and hands back the raw reply.
// Every post has a time-out, so a service that never answers still ends in a
// reported failure. Posts still in flight when the sender goes finish or time
// out all the same (reporting to nobody), so a report made just before a
// session ends is not cut off.

#include <QAuthenticator>
#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

namespace shared {

class TJsonDocumentHttpPostSender : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultTransferTimeoutMs = 30000;

    explicit TJsonDocumentHttpPostSender(QObject* parent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    virtual void post(const QUrl& url, const QJsonDocument& document);
    // The longest time a post may go without receiving anything.
    void setTransferTimeout(int milliseconds);

signals:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public slots:
    void onFinished(QNetworkReply* Reply);

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    int m_transferTimeoutMs = defaultTransferTimeoutMs;
    int m_postsInFlight = 0;
};

} // namespace shared
