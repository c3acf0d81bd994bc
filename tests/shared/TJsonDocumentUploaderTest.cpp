// JSON posts against a real HTTP server on 127.0.0.1: every way a reply can end.
#include "shared/TJsonDocumentUploaderBase.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include <QJsonObject>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace quarn::testsupport;
using shared::TJsonDocumentHttpPostSender;
using shared::TJsonDocumentUploaderBase;

namespace {
// One uploader with its sender, collecting each finished signal in results: a test posts, waits
// until the list has grown and then looks at the outcome. The sender must be declared before the
// uploader, whose initializer takes it, and it stays reachable so that a test can change its
// timeout.
struct TUploaderFixture {
    TUploaderFixture()
        : sender(std::make_shared<TJsonDocumentHttpPostSender>())
        , uploader(nullptr, sender)
    {
        // The lambda captures this, so the fixture must stay at its address. The connection ends
        // with the uploader, which is a member and cannot outlive it.
        QObject::connect(
            &uploader, &TJsonDocumentUploaderBase::finished, [this](bool success, const QJsonDocument& reply) {
                results.append({ success, reply });
            });
    }
    std::shared_ptr<TJsonDocumentHttpPostSender> sender;
    TJsonDocumentUploaderBase uploader;
    QList<QPair<bool, QJsonDocument>> results;
};

// Gives a URL on which nothing listens. Port 0 lets the system pick a free port, and closing the
// probe releases it. The number must be read before close, because a server that no longer listens
// reports 0.
QUrl unusedLocalUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QString("http://127.0.0.1:%1/service").arg(port));
}
} // namespace

TEST(TJsonDocumentUploader, PostsCompactJsonWithItsHeaders)
{
    TLocalHttpServer server;
    server.setReply("/service", THttpResponse { 200, "application/json", "{}", false });
    TUploaderFixture fixture;
    fixture.uploader.post(server.url("/service"), QJsonDocument(QJsonObject { { "type", "login" }, { "n", 1 } }));
    // The outcome comes later as a signal, so the test has to wait for it before looking at the
    // server's records.
    ASSERT_TRUE(waitUntil([&] { return !fixture.results.isEmpty(); }));
    ASSERT_EQ(server.requests().size(), 1);
    const THttpRequest& request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray("POST"));
    // QJsonObject keeps its keys sorted, so n comes before type although it was inserted second.
    EXPECT_EQ(request.body, QByteArray(R"({"n":1,"type":"login"})"));
    EXPECT_EQ(request.headers.value("content-type"), QByteArray("application/json"));
    EXPECT_EQ(request.headers.value("content-disposition"), QByteArray("form-data; name=\"metadata\""));
}

TEST(TJsonDocumentUploader, RepliesAreJudgedByTheServicesErrorFields)
{
    // The HTTP status is judged first: a 500 fails with code 0 although its body says errorCode 9.
    // A body that is not JSON, or is empty, fails with -100. A JSON reply fails when errorCode is
    // a whole number such as 3 or -7; the text "5" and the fraction 2.5 count as no error, and an
    // array, which has no fields, succeeds.
    const struct {
        const char* name;
        THttpResponse response;
        bool success;
        // A reply with a service error still hands its document on; the failures without a usable
        // document deliver a null one.
        bool documentEmpty;
        int errorCode;
        QString errorMessage; // null: any non-empty text
    } cases[] = {
        { "empty object", { 200, "application/json", "{}", false }, true, false, 0, "" },
        { "service error", { 200, "application/json", R"({"errorCode":3,"errorMessage":"x"})", false }, false, false, 3,
            "x" },
        { "error code as text", { 200, "application/json", R"({"errorCode":"5","a":1})", false }, true, false, 0, "" },
        { "fractional error code", { 200, "application/json", R"({"errorCode":2.5})", false }, true, false, 0, "" },
        { "negative error code", { 200, "application/json", R"({"errorCode":-7})", false }, false, false, -7, "" },
        { "no JSON", { 200, "text/html", "<html>", false }, false, true, -100, QString() },
        { "empty body", { 200, "application/json", "", false }, false, true, -100, QString() },
        { "array reply", { 200, "application/json", "[1]", false }, true, false, 0, "" },
        { "HTTP error", { 500, "application/json", R"({"errorCode":9})", false }, false, true, 0, QString() },
    };
    for (const auto& testCase : cases) {
        // A new server and uploader for each case, so that no code or message is carried over from
        // the case before.
        TLocalHttpServer server;
        server.setReply("/service", testCase.response);
        TUploaderFixture fixture;
        fixture.uploader.post(server.url("/service"), QJsonDocument(QJsonObject()));
        ASSERT_TRUE(waitUntil([&] { return !fixture.results.isEmpty(); })) << testCase.name;
        EXPECT_EQ(fixture.results.first().first, testCase.success) << testCase.name;
        EXPECT_EQ(fixture.results.first().second.isNull(), testCase.documentEmpty) << testCase.name;
        EXPECT_EQ(fixture.uploader.getLastErrorCode(), testCase.errorCode) << testCase.name;
        // The table relies on the difference between a null QString and "": null asks for some
        // text, "" for none. The comparison in the else branch also accepts a null message, since
        // QString treats null and empty as equal.
        if (testCase.errorMessage.isNull())
            EXPECT_FALSE(fixture.uploader.getLastErrorMessage().isEmpty()) << testCase.name;
        else
            EXPECT_EQ(fixture.uploader.getLastErrorMessage(), testCase.errorMessage) << testCase.name;
    }
}

TEST(TJsonDocumentUploader, UnreachableHostFailsWithTheNetworkError)
{
    TUploaderFixture fixture;
    fixture.uploader.post(unusedLocalUrl(), QJsonDocument(QJsonObject()));
    ASSERT_TRUE(waitUntil([&] { return !fixture.results.isEmpty(); }));
    EXPECT_FALSE(fixture.results.first().first);
    EXPECT_TRUE(fixture.results.first().second.isNull());
    // A network failure leaves the code at 0, the same as a success, so callers have to go by the
    // success flag and the message.
    EXPECT_EQ(fixture.uploader.getLastErrorCode(), 0);
    EXPECT_EQ(fixture.uploader.getLastErrorMessage(), QString("Connection refused"));
}

TEST(TJsonDocumentUploader, AServiceThatNeverAnswersFailsAfterTheTimeOut)
{
    TLocalHttpServer server;
    // With the last field true the server takes the request but holds its reply back, so the
    // sender's timeout is what ends the post.
    server.setReply("/service", THttpResponse { 200, "application/json", "", true });
    TUploaderFixture fixture;
    fixture.sender->setTransferTimeout(200);
    fixture.uploader.post(server.url("/service"), QJsonDocument(QJsonObject()));
    ASSERT_TRUE(waitUntil([&] { return !fixture.results.isEmpty(); }));
    EXPECT_FALSE(fixture.results.first().first);
    EXPECT_EQ(fixture.uploader.getLastErrorCode(), 0);
    EXPECT_TRUE(fixture.uploader.getLastErrorMessage().startsWith("No reply from http://127.0.0.1"))
        << fixture.uploader.getLastErrorMessage().toStdString();
}

TEST(TJsonDocumentUploader, AnErrorIsForgottenByTheNextReply)
{
    TLocalHttpServer server;
    int calls = 0;
    // The count is raised before it is compared, so the first call gets the service error and the
    // second a plain success. The handler holds calls by reference, which therefore has to live as
    // long as the requests do.
    server.setHandler("/service", [&](const THttpRequest&) {
        return ++calls == 1 ? THttpResponse { 200, "application/json", R"({"errorCode":4,"errorMessage":"no"})", false }
                            : THttpResponse { 200, "application/json", R"({"ok":true})", false };
    });
    TUploaderFixture fixture;
    fixture.uploader.post(server.url("/service"), QJsonDocument(QJsonObject()));
    ASSERT_TRUE(waitUntil([&] { return fixture.results.size() == 1; }));
    fixture.uploader.post(server.url("/service"), QJsonDocument(QJsonObject()));
    // Results accumulate in the fixture, so the second reply is awaited as the second entry.
    ASSERT_TRUE(waitUntil([&] { return fixture.results.size() == 2; }));
    EXPECT_TRUE(fixture.results[1].first);
    EXPECT_EQ(fixture.uploader.getLastErrorCode(), 0);
    // The message goes back to null, not just to the text of a reply without one.
    EXPECT_TRUE(fixture.uploader.getLastErrorMessage().isNull());
}
