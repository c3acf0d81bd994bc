// The web-service tests stand on this server, so check that it speaks HTTP as Qt expects.
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <gtest/gtest.h>

using namespace quarn::testsupport;

TEST(TLocalHttpServer, AnswersPostsAndRecordsThem)
{
    TLocalHttpServer server;
    server.setHandler("/login", [](const THttpRequest& request) {
        return THttpResponse{200, "application/json", "{\"echo\":" + request.body + "}", false};
    });
    QNetworkAccessManager manager;
    // The handler is registered for /login alone, so the server matches without the query, yet it
    // records the path with it.
    QNetworkRequest request(server.url("/login?x=1"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = manager.post(request, "{\"a\":1}");
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // The handler wraps the request body {"a":1} in an object of its own, so this one comparison
    // shows that the body arrived whole and that the reply came back unchanged.
    EXPECT_EQ(reply->readAll(), QByteArray("{\"echo\":{\"a\":1}}"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, QByteArray("POST"));
    EXPECT_EQ(server.requests()[0].path, QByteArray("/login?x=1"));
    // The caller owns the reply, and Qt asks for deleteLater rather than a direct delete.
    reply->deleteLater();
}

TEST(TLocalHttpServer, UnknownPathIs404AndHeldReplyNeverFinishes)
{
    TLocalHttpServer server;
    // The last field set to true makes the server hold this reply back.
    server.setReply("/slow", THttpResponse{200, "text/plain", "", true});
    QNetworkAccessManager manager;
    QNetworkReply* missing = manager.get(QNetworkRequest(server.url("/missing")));
    QNetworkReply* slow = manager.get(QNetworkRequest(server.url("/slow")));
    ASSERT_TRUE(waitUntil([&] { return missing->isFinished(); }));
    EXPECT_EQ(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    // The 404 has come in by now, so the server is known to be answering; a wait that runs out
    // here means that this one reply is held, not that nothing works.
    EXPECT_FALSE(waitUntil([&] { return slow->isFinished(); }, 300));
    // This request is still running, so it is ended before the reply is released.
    slow->abort();
    missing->deleteLater();
    slow->deleteLater();
}
