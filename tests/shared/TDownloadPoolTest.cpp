// The download pool against a real HTTP server on 127.0.0.1.
#include "shared/TDownloadPool.h"
#include "shared/QNetworkAccessManagerWrapper.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include <gtest/gtest.h>

using namespace quarn::testsupport;
using shared::QNetworkAccessManagerWrapper;
using shared::TDownloadPool;

namespace {
// One emission of the pool's failed signal, kept whole so that a test can check the URL, the code
// and the text after the event loop has run.
struct TFailure {
    QUrl url;
    QNetworkReply::NetworkError code;
    QString text;
};

// Ties a local server to a pool and records what the pool signals. The connections capture this,
// so a fixture has to stay at the address where it was built; tests create it as a local variable
// and use it in place.
struct TPoolFixture {
    explicit TPoolFixture(int limit)
        : pool(limit, std::make_shared<QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()))
    {
        // Connected without a context object, the lambdas run directly inside the emission. A
        // result signalled during a call to download is therefore in the lists when that call
        // returns.
        QObject::connect(&pool, &TDownloadPool::success, [this](const QUrl& url, const QByteArray& data) {
            successes.append({ url, data });
        });
        QObject::connect(&pool, &TDownloadPool::failed,
            [this](const QUrl& url, QNetworkReply::NetworkError code, const QString& text) {
                failures.append({ url, code, text });
            });
    }
    // Paths in the order in which the server lists its requests, which lets a test compare the
    // pool's queue order with a plain list.
    QList<QByteArray> requestedPaths() const
    {
        QList<QByteArray> paths;
        for (const THttpRequest& request : server.requests())
            paths.append(request.path);
        return paths;
    }
    // Counts successes and failures together and accepts more than asked for, so it cannot show a
    // surplus result. Tests that need an exact count wait once more for one result beyond it and
    // expect that wait to fail.
    bool settled(int results) const { return successes.size() + failures.size() >= results; }

    // Declared before the pool, so it is constructed first and destroyed after it: the pool has
    // its server for its whole life.
    TLocalHttpServer server;
    TDownloadPool pool;
    QList<QPair<QUrl, QByteArray>> successes;
    QList<TFailure> failures;
};
} // namespace

TEST(TDownloadPool, DownloadsAndAnnouncesByUrl)
{
    TPoolFixture fixture(5);
    fixture.server.setReply("/a.png", THttpResponse { 200, "image/png", "picture", false });
    QList<qint64> progress;
    QObject::connect(
        &fixture.pool, &TDownloadPool::progress, [&](const QUrl&, qint64 bytes) { progress.append(bytes); });
    fixture.pool.download(fixture.server.url("/a.png"));
    // Checked before the event loop runs: below the limit, a download starts within the call
    // itself.
    EXPECT_EQ(fixture.pool.getRunningDownloadCount(), 1);
    ASSERT_TRUE(waitUntil([&] { return fixture.settled(1); }));
    ASSERT_EQ(fixture.successes.size(), 1);
    EXPECT_EQ(fixture.successes[0].first, fixture.server.url("/a.png"));
    EXPECT_EQ(fixture.successes[0].second, QByteArray("picture"));
    EXPECT_FALSE(progress.isEmpty());
    // The last value is the total received, not the size of the last piece: "picture" has 7 bytes.
    EXPECT_EQ(progress.last(), 7);
    EXPECT_EQ(fixture.pool.getPendingDownloadCount(), 0);
}

TEST(TDownloadPool, InvalidUrlsFailAtOnceWhicheverQueueTheyAimAt)
{
    // With a limit of 0 no download can start, so these failures come from the check of the URL
    // and not from a request. They are read without any wait, which requires the signal to be
    // emitted inside the call.
    TPoolFixture fixture(0);
    fixture.pool.download(QUrl("relative/path.png"));
    fixture.pool.downloadWithPriority(QUrl("also/relative.png"));
    // The two URLs above parse but are relative; this one does not parse at all because its
    // bracket is not closed. Both kinds give the same code and text.
    fixture.pool.download(QUrl("http://[broken"));
    ASSERT_EQ(fixture.failures.size(), 3);
    for (const TFailure& failure : fixture.failures) {
        EXPECT_EQ(failure.code, QNetworkReply::ProtocolInvalidOperationError);
        EXPECT_EQ(failure.text, QString("Invalid URL"));
    }
    EXPECT_EQ(fixture.pool.getPendingDownloadCount(), 0);
}

TEST(TDownloadPool, ARunningUrlIsRequestedOnce)
{
    TPoolFixture fixture(5);
    fixture.server.setReply("/same", THttpResponse { 200, "text/plain", "x", false });
    for (int i = 0; i < 3; ++i)
        fixture.pool.download(fixture.server.url("/same"));
    // Pending includes the running download, so three requests for one URL count as 1 and not as 0
    // or 3.
    EXPECT_EQ(fixture.pool.getPendingDownloadCount(), 1);
    ASSERT_TRUE(waitUntil([&] { return fixture.settled(1); }));
    // This wait is meant to run out: it gives a second result the time to show up before the
    // counts are checked.
    EXPECT_FALSE(waitUntil([&] { return fixture.settled(2); }, 200));
    EXPECT_EQ(fixture.server.requests().size(), 1);
    EXPECT_EQ(fixture.successes.size(), 1);
}

TEST(TDownloadPool, QueueOrderFollowsPriorityAndRepeatedRequests)
{
    // One slot makes the downloads strictly serial, so the order of requests at the server is the
    // order of the queue.
    TPoolFixture fixture(1);
    for (const char* path : { "/a", "/b", "/c", "/d" })
        fixture.server.setReply(path, THttpResponse { 200, "text/plain", path, false });
    fixture.pool.download(fixture.server.url("/a"));
    fixture.pool.download(fixture.server.url("/b"));
    fixture.pool.download(fixture.server.url("/d"));
    // /a is already running and keeps its slot. The waiting queue goes from b, d to c, b, d here,
    // and to c, d, b after the next call.
    fixture.pool.downloadWithPriority(fixture.server.url("/c"));
    fixture.pool.download(fixture.server.url("/b")); // moves b behind d
    EXPECT_EQ(fixture.pool.getRunningDownloadCount(), 1);
    // The running /a plus c, d and b. Asking for b again moved its entry and did not add a second
    // one.
    EXPECT_EQ(fixture.pool.getPendingDownloadCount(), 4);
    ASSERT_TRUE(waitUntil([&] { return fixture.settled(4); }));
    EXPECT_EQ(fixture.requestedPaths(), (QList<QByteArray> { "/a", "/c", "/d", "/b" }));
}

TEST(TDownloadPool, HttpErrorsFailOnceAndTheQueueMovesOn)
{
    const struct {
        int status;
        QNetworkReply::NetworkError code;
    } cases[] = {
        { 404, QNetworkReply::ContentNotFoundError },
        { 500, QNetworkReply::InternalServerError },
        { 503, QNetworkReply::ServiceUnavailableError },
    };
    for (const auto& testCase : cases) {
        // A fresh fixture for each status keeps the counts separate. With one slot, /good can only
        // be fetched once the failed /bad has given its slot back.
        TPoolFixture fixture(1);
        fixture.server.setReply("/bad", THttpResponse { testCase.status, "text/plain", "error page", false });
        fixture.server.setReply("/good", THttpResponse { 200, "text/plain", "fine", false });
        fixture.pool.download(fixture.server.url("/bad"));
        fixture.pool.download(fixture.server.url("/good"));
        ASSERT_TRUE(waitUntil([&] { return fixture.settled(2); }));
        EXPECT_FALSE(waitUntil([&] { return fixture.settled(3); }, 200));
        ASSERT_EQ(fixture.failures.size(), 1);
        EXPECT_EQ(fixture.failures[0].url, fixture.server.url("/bad"));
        EXPECT_EQ(fixture.failures[0].code, testCase.code);
        ASSERT_EQ(fixture.successes.size(), 1);
        EXPECT_EQ(fixture.successes[0].second, QByteArray("fine"));
    }
}

TEST(TDownloadPool, AUrlRequestedAgainFromItsFailureIsNotConfusedWithTheFailedReply)
{
    // Two slots leave room for the repeated request even while the failed reply still occupies
    // one.
    TPoolFixture fixture(2);
    int calls = 0;
    fixture.server.setHandler("/flaky", [&](const THttpRequest&) {
        return ++calls == 1 ? THttpResponse { 500, "text/plain", "down", false }
                            : THttpResponse { 200, "text/plain", "up", false };
    });
    // Connected after the fixture's own recorder, so the failure is stored first. The new download
    // of the same URL then starts inside the emission, while the pool is still dealing with the
    // old reply; cleaning up by URL alone at that point could drop the new request.
    QObject::connect(&fixture.pool, &TDownloadPool::failed,
        [&](const QUrl& url, QNetworkReply::NetworkError, const QString&) { fixture.pool.download(url); });
    fixture.pool.download(fixture.server.url("/flaky"));
    ASSERT_TRUE(waitUntil([&] { return fixture.settled(2); }));
    EXPECT_FALSE(waitUntil([&] { return fixture.settled(3); }, 200));
    EXPECT_EQ(fixture.failures.size(), 1);
    ASSERT_EQ(fixture.successes.size(), 1);
    EXPECT_EQ(fixture.successes[0].second, QByteArray("up"));
}

TEST(TDownloadPool, LimitZeroHoldsTheQueueUntilRaised)
{
    TPoolFixture fixture(0);
    for (const char* path : { "/1", "/2", "/3" }) {
        fixture.server.setReply(path, THttpResponse { 200, "text/plain", "x", false });
        fixture.pool.download(fixture.server.url(path));
    }
    EXPECT_EQ(fixture.pool.getRunningDownloadCount(), 0);
    EXPECT_EQ(fixture.pool.getPendingDownloadCount(), 3);
    // Raising the limit starts waiting downloads within the call: two run, one waits, and pending
    // stays 3 because it counts both.
    fixture.pool.setMaximumConcurrentDownloads(2);
    EXPECT_EQ(fixture.pool.getMaximumConcurrentDownloads(), 2);
    EXPECT_EQ(fixture.pool.getRunningDownloadCount(), 2);
    EXPECT_EQ(fixture.pool.getPendingDownloadCount(), 3);
    ASSERT_TRUE(waitUntil([&] { return fixture.settled(3); }));
    EXPECT_EQ(fixture.successes.size(), 3);
}

TEST(TDownloadPool, ADownloadThatNeverAnswersTimesOut)
{
    TPoolFixture fixture(1);
    fixture.server.setReply("/silent", THttpResponse { 200, "text/plain", "", true });
    fixture.server.setReply("/next", THttpResponse { 200, "text/plain", "next", false });
    // Set before the first download so that the silent request already runs under it.
    fixture.pool.setTransferTimeout(200);
    fixture.pool.download(fixture.server.url("/silent"));
    fixture.pool.download(fixture.server.url("/next"));
    ASSERT_TRUE(waitUntil([&] { return fixture.settled(2); }));
    ASSERT_EQ(fixture.failures.size(), 1);
    EXPECT_EQ(fixture.failures[0].url, fixture.server.url("/silent"));
    // Just the presence of an error is required; which code a timeout gives is left open.
    EXPECT_NE(fixture.failures[0].code, QNetworkReply::NoError);
    // /next could only run in the single slot, so its success shows that the timeout released it.
    ASSERT_EQ(fixture.successes.size(), 1);
}
