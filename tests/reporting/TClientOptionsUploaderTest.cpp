// The client options upload, posted to a real HTTP server on 127.0.0.1: sent
// once, and never with the player's credentials.
#include "reporting/TClientOptionsUploader.h"
#include "config/TClientOptions.h"
#include "shared/TCrashHandler.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace quarn::testsupport;
using quarn::config::EClientOption;
using quarn::config::TClientOptions;
using quarn::config::TClientOptionsUploader;

namespace {
// Uploads client options to a local server, then unpacks the received document and compares it
// with a direct export of the same options. The config field is undone in reverse order: base64,
// zlib, then JSON. Uploads run asynchronously, so each test waits for the expected number of
// requests before it reads them.
const QString loginEmail = QStringLiteral("knight.kay@example.org");

// The player's options with a saved login e-mail.
std::unique_ptr<TClientOptions> optionsWithFrameRateLimit(int frameRateLimit)
{
    auto options = std::make_unique<TClientOptions>();
    options->setBoolOption(EClientOption::RememberLoginEmail, true);
    options->setStringOption(EClientOption::LoginEmailAddress, loginEmail);
    options->setIntOption(EClientOption::FrameRateLimit, frameRateLimit);
    return options;
}

// The export's bytes are a zlib stream without qCompress's size in front.
QByteArray uncompressedConfig(const QJsonObject& uploaded)
{
    // qUncompress expects four big-endian bytes with the expected size first. 00010000 means 65536
    // bytes, which is just an estimate: the buffer grows if the data turns out larger.
    return qUncompress(
        QByteArray::fromHex("00010000") + QByteArray::fromBase64(uploaded["config"].toString().toUtf8()));
}

// If any decoding step fails, the result is an empty object, so a damaged upload fails the
// comparison instead of stopping the test.
const QJsonObject decodedConfig(const QJsonObject& uploaded)
{
    return QJsonDocument::fromJson(uncompressedConfig(uploaded)).object();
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
    // The temporary options are destroyed at the end of this statement, before the wait begins, so
    // the uploader must have read what it needs by the time the call returns.
    uploader.uploadOptionsOnce(*optionsWithFrameRateLimit(60));
    ASSERT_TRUE(waitUntil([&] { return fixture.server.requests().size() == 1; }));

    const QJsonObject uploaded = fixture.document(0);
    // QJsonObject returns its keys sorted, so the list is alphabetical; an exact match also rules
    // out extra fields.
    EXPECT_EQ(uploaded.keys(), (QStringList { "clientID", "config", "dataType" }));
    EXPECT_EQ(uploaded["dataType"].toInt(), 4);
    EXPECT_EQ(uploaded["clientID"].toString(), shared::getMachineId());

    QJsonObject expected = optionsWithFrameRateLimit(60)->toJson().object();
    QJsonObject options = expected["options"].toObject();
    // Proves that the plain export does contain the address; otherwise its absence from the upload
    // would mean nothing.
    ASSERT_EQ(options.take("loginEmailAddress").toString(), loginEmail);
    // toObject() returned a separate copy, so the shortened options have to be put back.
    expected["options"] = options;
    EXPECT_EQ(decodedConfig(uploaded), expected);
    // The unpacked text is searched as well, because compression and base64 would hide the address
    // from a search of the raw body.
    EXPECT_FALSE(uncompressedConfig(uploaded).contains("knight.kay"));
    EXPECT_FALSE(fixture.server.requests().first().body.contains("knight.kay"));
}

TEST(TClientOptionsUploader, SendsOneDocumentPerUploader)
{
    TServerFixture fixture;
    TClientOptionsUploader uploader(fixture.server.url("/tracking"));
    uploader.uploadOptionsOnce(*optionsWithFrameRateLimit(60));
    // The changed limit marks this call: if it were sent, 61 would appear in the list below.
    uploader.uploadOptionsOnce(*optionsWithFrameRateLimit(61));
    // Tracking switched off and on again makes a new uploader, which sends again.
    TClientOptionsUploader renewed(fixture.server.url("/tracking"));
    renewed.uploadOptionsOnce(*optionsWithFrameRateLimit(30));

    ASSERT_TRUE(waitUntil([&] { return fixture.server.requests().size() >= 2; }));
    QList<int> limits;
    for (int i = 0; i < fixture.server.requests().size(); ++i)
        limits.append(decodedConfig(fixture.document(i))["options"]["frameRateLimit"].toInt());
    // The two uploaders send independently, so their requests may arrive in either order.
    std::sort(limits.begin(), limits.end());
    EXPECT_EQ(limits, (QList<int> { 30, 60 }));
}
