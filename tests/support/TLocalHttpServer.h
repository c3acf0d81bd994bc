#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the web-service code.
// Each path gets a handler that builds the reply; a reply can also be held
// back for a while or forever to test time-outs. Every request is recorded.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <functional>

namespace quarn::testsupport {

struct THttpRequest {
    QByteArray method;
    QByteArray path; // with the query, as sent
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct THttpResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    bool neverAnswer = false; // keep the connection open and send nothing
    int delayMs = 0; // send the reply only after this time
    QByteArray extraHeaders {}; // whole header lines, each ending in "\r\n" (caching rules, for example)
};

class TLocalHttpServer : public QObject {
    Q_OBJECT
public:
    using THandler = std::function<THttpResponse(const THttpRequest&)>;

    // `port` 0 takes any free port.
    explicit TLocalHttpServer(QObject* parent = nullptr, quint16 port = 0);

    // `path` is matched without the query; unknown paths answer 404.
    void setHandler(const QByteArray& path, THandler handler);
    void setReply(const QByteArray& path, const THttpResponse& response);
    QUrl url(const QByteArray& path) const;
    const QList<THttpRequest>& requests() const { return m_requests; }

signals:
    void requestReceived(const quarn::testsupport::THttpRequest& request);

private:
    void onNewConnection();
    void onReadyRead(class QTcpSocket* socket);

    QTcpServer m_server;
    QMap<QByteArray, THandler> m_handlers;
    QList<THttpRequest> m_requests;
};

} // namespace quarn::testsupport
