/*
 * Answers HTTP requests on the loopback address from a table of handlers keyed by path. A new
 * connection is wired to onReadyRead, which gathers bytes until one whole request is there,
 * records and announces it, then looks up its handler and writes the reply. The work is driven by
 * socket signals and timers, so the thread's event loop must run for anything to be answered. An
 * answered connection is closed, so each request is expected on a connection of its own.
 */
#include "support/TLocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace quarn::testsupport {

namespace {
// A status outside this list still goes out with its own number; only the phrase falls back to
// "Status".
const char* reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}
} // namespace

TLocalHttpServer::TLocalHttpServer(QObject* parent, quint16 port)
    : QObject(parent)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("local HTTP server cannot listen: " + m_server.errorString().toStdString());
    connect(&m_server, &QTcpServer::newConnection, this, &TLocalHttpServer::onNewConnection);
}

void TLocalHttpServer::setHandler(const QByteArray& path, THandler handler)
{
    // A second handler for the same path replaces the first, so a test can change a reply between
    // requests.
    m_handlers[path] = std::move(handler);
}

void TLocalHttpServer::setReply(const QByteArray& path, const THttpResponse& response)
{
    setHandler(path, [response](const THttpRequest&) { return response; });
}

QUrl TLocalHttpServer::url(const QByteArray& path) const
{
    // serverPort() gives the port really bound, also when 0 was asked for. The path is filled in
    // last, so a "%20" in it is not taken for a place marker.
    return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromUtf8(path)));
}

void TLocalHttpServer::onNewConnection()
{
    // One signal may find several connections waiting, so the queue is emptied until it yields
    // null.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TLocalHttpServer::onReadyRead(QTcpSocket* socket)
{
    // The request so far is kept on the socket until it is complete.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);

    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    THttpRequest request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const int contentLength = request.headers.value("content-length", "0").toInt();
    // With a blank line found at 60 and a content length of 10, the request is complete at 60 + 4
    // + 10 = 74 bytes; below that the next readyRead tries again.
    if (buffer.size() < headerEnd + 4 + contentLength)
        return;
    request.body = buffer.mid(headerEnd + 4, contentLength);
    socket->setProperty("buffer", QByteArray());
    // Recorded before the lookup, so requests that get a 404 or no answer are listed too.
    m_requests.append(request);
    emit requestReceived(request);

    const QByteArray path = request.path.split('?').value(0);
    THttpResponse response;
    if (m_handlers.contains(path))
        response = m_handlers.value(path)(request);
    else
        response = THttpResponse{404, "text/plain", "not found", false};
    if (response.neverAnswer)
        return;

    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    reply += "Content-Type: " + response.contentType + "\r\n";
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += response.extraHeaders;
    reply += "Connection: close\r\n\r\n";
    reply += response.body;
    // Socket and reply are captured by value because a delayed send runs after this function has
    // returned. disconnectFromHost() lets the written bytes go out before it closes. The timer is
    // bound to the socket, so a client that hangs up first cancels the send.
    const auto send = [socket, reply] {
        socket->write(reply);
        socket->disconnectFromHost();
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, send);
    else
        send();
}

} // namespace quarn::testsupport
