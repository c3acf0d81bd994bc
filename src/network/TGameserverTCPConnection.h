#pragma once
// One TCP socket to a game server: tunes the socket when it connects, writes the
// text line that opens every game-server conversation and re-emits the socket's
// signals in the program's terms.

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QTcpSocket;

namespace quarn::network {

class TGameserverTCPConnection : public QObject {
    Q_OBJECT

public:
    explicit TGameserverTCPConnection(std::shared_ptr<QTcpSocket> socket);
    ~TGameserverTCPConnection() override;

    std::shared_ptr<QTcpSocket> socket() const;
    // The first line is written after `connected` has been emitted.
    void setConnectionTarget(const QUrl& url, const QString& firstLine);
    QUrl url() const;

signals:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void readyRead();

private slots:
    void onConnected();
    void onError(QAbstractSocket::SocketError SocketError);
    void onReadyRead();

private:
    std::shared_ptr<QTcpSocket> m_pSocket;
    QString m_FirstLine;
    QUrl m_Url;
};

} // namespace quarn::network
