// The multipart crash report, read back by a real HTTP server on 127.0.0.1.
#include "shared/TCrashReportSender.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/TTemporaryInstallation.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace quarn::testsupport;
using shared::TCrashReportData;
using shared::TCrashReportSender;

namespace {
struct TPart {
    QByteArray headers;
    QByteArray body;
};

// Splits a multipart/form-data body at its boundary.
QList<TPart> partsOf(const THttpRequest& request)
{
    const QByteArray type = request.headers.value("content-type");
    // A delimiter in the body is the header's boundary with two dashes in front; the 9 is the
    // length of "boundary=", and quotes around the value are dropped.
    const QByteArray boundary = "--" + type.mid(type.indexOf("boundary=") + 9).replace("\"", "");
    QList<TPart> parts;
    int position = request.body.indexOf(boundary);
    while (position >= 0) {
        // The 2 skips the line break after the delimiter. With "--B\r\nH: v\r\n\r\nab\r\n--B--"
        // start is 5 and next is 17, so chunk is the 10 bytes "H: v\r\n\r\nab", split is 4, and
        // the part gets the headers "H: v" and the body "ab".
        const int start = position + boundary.size() + 2;
        const int next = request.body.indexOf(boundary, start);
        // The closing delimiter has no successor, so it ends the loop without adding a part.
        if (next < 0)
            break;
        const QByteArray chunk = request.body.mid(start, next - start - 2);
        const int split = chunk.indexOf("\r\n\r\n");
        parts.append({ chunk.left(split), chunk.mid(split + 4) });
        position = next;
    }
    return parts;
}

// Holds a dump with metadata on disk, a local server and a sender for that dump. The members'
// order matters, since sender is built from dumpPath, sessionPath and data above it. The
// constructor's lambdas hold this, so the object must stay where it was made.
struct TSenderFixture {
    TSenderFixture()
    {
        data->operator[]("Version") = "13.11.12985";
        data->operator[]("Login Host") = "www.quarn.com";
        // Reads response when a request arrives, so a test can still change it before send.
        server.setHandler("/crash", [this](const THttpRequest&) { return response; });
        QObject::connect(
            &sender, &TCrashReportSender::sendingFinished, [this](bool success) { results.append(success); });
    }
    TTemporaryInstallation installation;
    QString dumpPath = installation.writeFile("crashdump/id.dmp", "dump bytes");
    // Only the path is made here; a test that wants a session file writes it.
    QString sessionPath = installation.path("crashdump/id.dmp.session");
    QString metadataPath = installation.writeFile("crashdump/id.dmp.json", "{}");
    std::shared_ptr<TCrashReportData> data = std::make_shared<TCrashReportData>();
    TLocalHttpServer server;
    THttpResponse response { 200, "text/plain", "thanks", false };
    TCrashReportSender sender { dumpPath, sessionPath, data };
    QList<bool> results;
};
} // namespace

TEST(TCrashReportSender, FullReportCarriesTheDumpAndOneTextPartPerKey)
{
    TSenderFixture fixture;
    fixture.sender.send(fixture.server.url("/crash"), true);
    // The reply comes in through the event loop, so the requests and results are read only after
    // this wait.
    ASSERT_TRUE(waitUntil([&] { return !fixture.results.isEmpty(); }));
    ASSERT_EQ(fixture.server.requests().size(), 1);
    const QList<TPart> parts = partsOf(fixture.server.requests().first());
    ASSERT_EQ(parts.size(), 3); // no session file: no "sessiondump" part
    EXPECT_TRUE(parts[0].headers.contains("form-data; name=\"minidump\"; filename=\"id.dmp\""));
    EXPECT_TRUE(parts[0].headers.contains("application/octet-stream"));
    EXPECT_EQ(parts[0].body, QByteArray("dump bytes"));
    // The space in the key is percent-encoded in the part's name. "Login Host" comes before
    // "Version" because the parts follow key order.
    EXPECT_TRUE(parts[1].headers.contains("form-data; name=\"Login%20Host\""));
    EXPECT_TRUE(parts[1].headers.contains("text/plain; charset=utf-8"));
    EXPECT_EQ(parts[1].body, QByteArray("www.quarn.com"));
    EXPECT_TRUE(parts[2].headers.contains("form-data; name=\"Version\""));
    EXPECT_EQ(parts[2].body, QByteArray("13.11.12985"));
    EXPECT_EQ(fixture.results, QList<bool> { true });
    // Sent: the dump and its companions are gone.
    EXPECT_FALSE(QFile::exists(fixture.dumpPath));
    EXPECT_FALSE(QFile::exists(fixture.metadataPath));
}

TEST(TCrashReportSender, SessionRecordingIsSentWhenThereIsOne)
{
    TSenderFixture fixture;
    // The sender already exists at this point, so it must not settle the question of a session
    // file in its constructor.
    fixture.installation.writeFile("crashdump/id.dmp.session", "session");
    fixture.sender.send(fixture.server.url("/crash"), true);
    ASSERT_TRUE(waitUntil([&] { return !fixture.results.isEmpty(); }));
    const QList<TPart> parts = partsOf(fixture.server.requests().first());
    ASSERT_EQ(parts.size(), 4);
    EXPECT_TRUE(parts[1].headers.contains("form-data; name=\"sessiondump\"; filename=\"id.dmp.session\""));
    EXPECT_EQ(parts[1].body, QByteArray("session"));
    EXPECT_FALSE(QFile::exists(fixture.sessionPath));
}

TEST(TCrashReportSender, ReportWithoutDumpsSendsOnlyTheMetadata)
{
    TSenderFixture fixture;
    // With dumps switched off, this file must stay out of the request even though it exists; the
    // two parts left are the metadata keys.
    fixture.installation.writeFile("crashdump/id.dmp.session", "session");
    fixture.sender.send(fixture.server.url("/crash"), false);
    ASSERT_TRUE(waitUntil([&] { return !fixture.results.isEmpty(); }));
    const QList<TPart> parts = partsOf(fixture.server.requests().first());
    ASSERT_EQ(parts.size(), 2);
    for (const TPart& part : parts) {
        EXPECT_FALSE(part.headers.contains("minidump"));
        EXPECT_FALSE(part.headers.contains("sessiondump"));
    }
}

TEST(TCrashReportSender, AFailedUploadKeepsTheDumpForTheNextStart)
{
    // The first case fails through its status, with 30 seconds allowed for the transfer. The
    // second carries status 200, but with its last field set and 200 ms allowed it has to fail as
    // well.
    const struct {
        THttpResponse response;
        int timeoutMs;
    } cases[] = {
        { { 500, "text/plain", "broken", false }, 30000 },
        { { 200, "text/plain", "", true }, 200 },
    };
    for (const auto& testCase : cases) {
        TSenderFixture fixture;
        fixture.response = testCase.response;
        fixture.sender.setTransferTimeout(testCase.timeoutMs);
        fixture.sender.send(fixture.server.url("/crash"), true);
        ASSERT_TRUE(waitUntil([&] { return !fixture.results.isEmpty(); }));
        EXPECT_EQ(fixture.results, QList<bool> { false });
        EXPECT_TRUE(QFile::exists(fixture.dumpPath));
        EXPECT_TRUE(QFile::exists(fixture.metadataPath));
    }
}
