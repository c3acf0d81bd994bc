// The crash report of the previous run: sent whole when the player agrees, never when the player declines, and its
// files removed after a successful upload or a decline.
#include "TGameClientTestSupport.h"

#include "shared/TCrashReportData.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

TEST(GameClientCrashReport, TheAnswerDecidesWhatIsSentAndWhenTheFilesGo)
{
    // One row per outcome. The status only matters when a request is made, so the declined row
    // never gets its 200 served. Only the refused upload, status 500, keeps its files.
    const struct {
        const char* name;
        bool send;
        int status;
        int expectedRequests;
        bool filesRemain;
    } cases[] = {
        { "declined", false, 200, 0, false },
        { "sent and received", true, 200, 1, false },
        { "sent and refused", true, 500, 1, true },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        quarn::testsupport::TLocalHttpServer server;
        server.setReply("/crash", quarn::testsupport::THttpResponse { testCase.status, "text/plain", "", false });
        TGameClientTestBench bench;
        // The address comes from the server started for this row, so the configuration is written
        // anew each time and before the client is made.
        bench.installation.writeFile("conf/config.ini",
            "[URLS]\ncrashReportUrl=" + server.url("/crash").toString().toUtf8() + "\n");
        const QDir crashes = bench.fileSystemHelper->getCrashDumpDirectory();
        // The bench writes relative to the installation's base path, while the crash directory is
        // looked up through the file system helper, so the path is converted first.
        const auto writeCrashFile = [&](const QString& name, const QByteArray& bytes) {
            bench.installation.writeFile(QDir(bench.installation.basePath()).relativeFilePath(crashes.filePath(name)), bytes);
        };
        writeCrashFile("run.dmp", "dump of the crash");
        writeCrashFile("run.dmp.json", R"({"ProductName":"Quarn Client"})");
        writeCrashFile("run.dmp.session", "recorded session");

        TTestGameClient& client = bench.makeClient();
        const auto data = client.prepareCrashReportOfPreviousRun();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ((*data)[QStringLiteral("ProductName")], QString("Quarn Client"));
        client.onSendCrashReportRequested(testCase.send);
        if (testCase.expectedRequests) {
            ASSERT_TRUE(waitUntil([&] { return server.requests().size() == testCase.expectedRequests; }));
        }
        if (testCase.filesRemain) {
            // Files that stay give no event to wait for. The event loop runs for 200 ms so that a
            // wrong removal after the 500 answer would show, then all three files must still be
            // there.
            QTest::qWait(200);
            EXPECT_EQ(crashes.entryList(QDir::Files).size(), 3);
        } else {
            EXPECT_TRUE(waitUntil([&] { return crashes.entryList(QDir::Files).isEmpty(); }));
        }
        // Counted again after the files have settled, so a repeated upload fails here, and so does
        // any request after a decline.
        EXPECT_EQ(server.requests().size(), testCase.expectedRequests);
        if (testCase.expectedRequests) {
            EXPECT_TRUE(server.requests().first().body.contains("dump of the crash"));
            EXPECT_TRUE(server.requests().first().body.contains("recorded session"));
        }
    }
}

TEST(GameClientCrashReport, WithoutACrashDumpThereIsNothingToReport)
{
    TGameClientTestBench bench;
    TTestGameClient& client = bench.makeClient();
    EXPECT_EQ(client.prepareCrashReportOfPreviousRun(), nullptr);
    // Agreeing without a prepared report has no expectation of its own: the test passes when the
    // call returns normally.
    client.onSendCrashReportRequested(true);
}

} // namespace
} // namespace quarn::client::tests
