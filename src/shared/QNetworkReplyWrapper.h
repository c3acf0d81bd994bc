#pragma once
// A thin, overridable view of one network reply for the download pool; it is
// the reply's child and goes with it.

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

namespace shared {

class QNetworkReplyWrapper : public QObject {
    Q_OBJECT
public:
    explicit QNetworkReplyWrapper(QNetworkReply* reply);

    virtual QNetworkReply::NetworkError error() const;
    virtual QString errorString() const;
    virtual QByteArray readAll();
    // The URL that was asked for, not a redirect target.
    virtual QUrl url() const;
    QNetworkReply* reply() const { return m_reply; }

signals:
    void error(QNetworkReply::NetworkError code);
    void finished();
    void progress(qint64 BytesReceivedFromRequest);

private:
    QNetworkReply* m_reply;
};

} // namespace shared
