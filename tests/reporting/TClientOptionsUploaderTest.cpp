// The client options upload, posted to a real HTTP server on 127.0.0.1: sent
// once, and never with the player's credentials.
#include "reporting/TClientOptionsUploader.h"
#include "shared/TCrashHandler.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace quarn::testsupport;
using quarn::config::TClientOptionsUploader;

namespace {
const QString loginEmail = QStringLiteral("knight.kay@example.org");

QJsonObject optionsDocument(int frameRateLimit)
{
    return QJsonObject {
        { "clientOptionsVersion", 6 },
        { "options",
            QJsonObject {
                { "loginEmailAddress", loginEmail },
                { "rememberLoginEmail", true },
                { "sessionRemainLoggedIn", true },
                { "frameRateLimit", frameRateLimit },
            } },
        { "pinnedCharacters", QJsonArray { "0a1b" } },
        { "survey", QJsonObject { { "id", 7 }, { "status", 1 } } },
    };
}

// What the client options export looks like.
QByteArray exportOf(const QJsonObject& document)
{
    return qCompress(QJsonDocument(document).toJson(QJsonDocument::Compact)).toBase64();
}

const QJsonObject decodedConfig(const QJsonObject& uploaded)
{
    const QByteArray compressed = QByteArray::fromBase64(uploaded["config"].toString().toUtf8());
    return QJsonDocument::fromJson(qUncompress(compressed)).object();
}

struct TServerFixture {
    TServerFixture() { server.setReply("/tracking", THttpResponse { 200, "application/json", "{}", false }); }
    QJsonObject document(int index) const { return QJsonDocument::fromJson(server.requests().at(index).body).object(); }
    TLocalHttpServer server;
};
} // namespace

TEST(TClientOptionsUploader, SendsTheOptionsWithoutTheSavedLoginEmail)
{
    TServerFixture fixture;
    TClientOptionsUploader uploader(fixture.server.url("/tracking"));
    uploader.uploadOptionsOnce(exportOf(optionsDocument(60)));
    ASSERT_TRUE(waitUntil([&] { return fixture.server.requests().size() == 1; }));

    const QJsonObject uploaded = fixture.document(0);
    EXPECT_EQ(uploaded.keys(), (QStringList { "clientID", "config", "dataType" }));
    EXPECT_EQ(uploaded["dataType"].toInt(), 4);
    EXPECT_EQ(uploaded["clientID"].toString(), shared::getMachineId());

    QJsonObject expected = optionsDocument(60);
    QJsonObject options = expected["options"].toObject();
    options.remove("loginEmailAddress");
    expected["options"] = options;
    EXPECT_EQ(decodedConfig(uploaded), expected);
    EXPECT_FALSE(qUncompress(QByteArray::fromBase64(uploaded["config"].toString().toUtf8())).contains("knight.kay"));
    EXPECT_FALSE(fixture.server.requests().first().body.contains("knight.kay"));
}

TEST(TClientOptionsUploader, SendsOneDocumentPerUploader)
{
    TServerFixture fixture;
    TClientOptionsUploader uploader(fixture.server.url("/tracking"));
    uploader.uploadOptionsOnce(exportOf(optionsDocument(60)));
    uploader.uploadOptionsOnce(exportOf(optionsDocument(61)));
    // Tracking switched off and on again makes a new uploader, which sends again.
    TClientOptionsUploader renewed(fixture.server.url("/tracking"));
    renewed.uploadOptionsOnce(exportOf(optionsDocument(30)));

    ASSERT_TRUE(waitUntil([&] { return fixture.server.requests().size() >= 2; }));
    QList<int> limits;
    for (int i = 0; i < fixture.server.requests().size(); ++i)
        limits.append(decodedConfig(fixture.document(i))["options"]["frameRateLimit"].toInt());
    std::sort(limits.begin(), limits.end());
    EXPECT_EQ(limits, (QList<int> { 30, 60 }));
}

TEST(TClientOptionsUploader, AnExportThatCannotBeReadIsNotSent)
{
    const struct {
        const char* name;
        QByteArray optionsExport;
    } cases[] = {
        { "empty", QByteArray() },
        { "not Base64", "%%% not base64 %%%" },
        { "not compressed: its first bytes give a huge length", QByteArray("{\"options\":{}}").toBase64() },
        { "not JSON", qCompress("loginEmailAddress=knight.kay@example.org").toBase64() },
        { "JSON array", qCompress("[\"knight.kay@example.org\"]").toBase64() },
    };
    for (const auto& testCase : cases) {
        TServerFixture fixture;
        TClientOptionsUploader uploader(fixture.server.url("/tracking"));
        uploader.uploadOptionsOnce(testCase.optionsExport);
        // The unreadable export used up nothing: a readable one is still sent, and it is the only request.
        uploader.uploadOptionsOnce(exportOf(optionsDocument(45)));
        ASSERT_TRUE(waitUntil([&] { return fixture.server.requests().size() == 1; })) << testCase.name;
        EXPECT_EQ(decodedConfig(fixture.document(0))["options"]["frameRateLimit"].toInt(), 45) << testCase.name;
    }
}
