/*
 * Runs the two start screen requests, for the boosted creature and for the live figures, against a
 * local HTTP server, a temporary directory and a fake clock. A test writes a cache file with a
 * chosen time stamp, sets the clock and calls requestUpdate. Figures from a valid cache are
 * announced during that call; otherwise a request goes to the server and the announcement follows
 * once the event loop has handled the reply.
 */
#include "game/TBoostedCreatureRequestUploader.h"
#include "game/TLiveInformationRequestUploader.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TLocalHttpServer.h"
#include "support/TTemporaryInstallation.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using quarn::game::TBoostedCreatureRequestUploader;
using quarn::game::TLiveInformationRequestUploader;
using quarn::testsupport::waitUntil;

namespace {

class StartScreenRequests : public ::testing::Test {
protected:
    StartScreenRequests()
    {
        // Status and reply are read when a request arrives, so a test can change them between two
        // requests.
        server.setHandler("/service", [this](const quarn::testsupport::THttpRequest&) {
            return quarn::testsupport::THttpResponse { status, "application/json", reply };
        });
    }

    void setBerlinTime(const QDate& date, const QTime& time)
    {
        // Tests give wall clock time in Berlin, which in January is one hour ahead of UTC: 10:00
        // there is 09:00 UTC. Milliseconds times 1000000 give the nanoseconds the clock takes.
        const QDateTime berlin(date, time, QTimeZone(QByteArrayLiteral("Europe/Berlin")));
        clock->setNanoseconds(berlin.toMSecsSinceEpoch() * 1000000);
    }

    enum ECache { BoostedCreatureCache, LiveInformationCache };
    // The figures are taken by value because the stamp is inserted into them. Writing goes through
    // the helper that the requests also receive, so both use the same file.
    void writeCache(ECache cache, QJsonObject figures, qint64 stamp)
    {
        figures.insert(QStringLiteral("lastupdatetimestamp"), stamp);
        if (cache == BoostedCreatureCache)
            files->writeBoostedCreature(QJsonDocument(figures));
        else
            files->writeOnlineNumbers(QJsonDocument(figures));
    }

    // In seconds, the unit of lastupdatetimestamp.
    qint64 nowSeconds() { return clock->currentDateTime().toSecsSinceEpoch(); }

    // Declared first because files is built from its path; it is also destroyed last.
    quarn::testsupport::TTemporaryInstallation installation;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> files
        = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<quarn::testsupport::TFakeClockService> clock
        = std::make_shared<quarn::testsupport::TFakeClockService>();
    quarn::testsupport::TLocalHttpServer server;
    int status = 200;
    QByteArray reply = "{}";
};

TEST_F(StartScreenRequests, BoostedCreatureCacheHoldsUntilTheNextTenInBerlin)
{
    const QDate day(2026, 1, 14);
    struct TCase {
        QTime written;
        QDate askedDay;
        QTime asked;
        bool fromCache;
    };
    // What counts is whether ten o'clock has passed, not the age. A cache from 9:59 is stale one
    // minute later, while one from 10:00 lasts until 9:59:59 the next day.
    for (const TCase& testCase : { TCase { QTime(9, 59), day, QTime(9, 59, 59), true },
             TCase { QTime(9, 59), day, QTime(10, 0), false }, TCase { QTime(10, 0), day.addDays(1), QTime(9, 59, 59), true },
             TCase { QTime(10, 0), day.addDays(1), QTime(10, 0), false } }) {
        // The clock is set twice: first to the time of writing, which nowSeconds turns into the
        // stamp, then to the time of asking.
        setBerlinTime(day, testCase.written);
        writeCache(BoostedCreatureCache, { { "creatureraceid", 21 }, { "bossraceid", 4 } }, nowSeconds());
        setBerlinTime(testCase.askedDay, testCase.asked);
        TBoostedCreatureRequestUploader request(
            server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), files, clock);
        QSignalSpy received(&request, &TBoostedCreatureRequestUploader::boostedCreatureReceived);
        // The server keeps its list across all cases, so only the difference tells whether this
        // case sent a request.
        const int requestsBefore = server.requests().size();
        request.requestUpdate();
        if (testCase.fromCache) {
            // No waiting here, because cached figures are announced before requestUpdate returns.
            EXPECT_EQ(received.count(), 1);
            EXPECT_EQ(request.getBoostedCreatureRace(), 21);
            EXPECT_EQ(request.getBoostedBossRace(), 4);
        } else {
            // Nothing may be announced before the reply has arrived.
            EXPECT_EQ(received.count(), 0);
            ASSERT_TRUE(waitUntil([&] { return received.count() == 1; }));
            ASSERT_EQ(server.requests().size(), requestsBefore + 1);
            EXPECT_EQ(QJsonDocument::fromJson(server.requests().last().body).object(),
                (QJsonObject { { "type", "boostedcreature" } }));
        }
    }
}

TEST_F(StartScreenRequests, BoostedCreatureReplyKeepsWhatIsNoWholeNumber)
{
    setBerlinTime(QDate(2026, 1, 14), QTime(9, 0));
    writeCache(BoostedCreatureCache, { { "creatureraceid", 21 }, { "bossraceid", 4 } }, nowSeconds());
    TBoostedCreatureRequestUploader request(
        server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), files, clock);
    // Loads 21 and 4 from the cache, giving the object values that the next reply can leave in
    // place.
    request.requestUpdate();
    // Past ten o'clock, so the next call has to ask the server.
    setBerlinTime(QDate(2026, 1, 14), QTime(11, 0));
    reply = R"({"creatureraceid": 12.5, "bossraceid": 7})";
    // Created after the first call, so that the announcement from the cache is not counted.
    QSignalSpy received(&request, &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    request.requestUpdate();
    ASSERT_TRUE(waitUntil([&] { return received.count() == 1; }));
    // The 12.5 is no whole number and leaves 21 standing, while the 7 in the same reply is
    // accepted.
    EXPECT_EQ(request.getBoostedCreatureRace(), 21);
    EXPECT_EQ(request.getBoostedBossRace(), 7);
    const QJsonObject cached = files->readBoostedCreature().object();
    // The file receives the merged figures, not the raw reply, together with a new stamp.
    EXPECT_EQ(cached.value("creatureraceid").toInt(), 21);
    EXPECT_EQ(cached.value("bossraceid").toInt(), 7);
    EXPECT_EQ(cached.value("lastupdatetimestamp").toVariant().toLongLong(), nowSeconds());
}

TEST_F(StartScreenRequests, LiveInformationCacheHoldsForTenMinutes)
{
    setBerlinTime(QDate(2026, 1, 14), QTime(12, 0));
    // The limit is inclusive: exactly 600 seconds is still valid, 601 is not.
    for (const auto& [age, fromCache] : std::vector<std::pair<int, bool>> { { 600, true }, { 601, false } }) {
        writeCache(LiveInformationCache, { { "playersonline", 321 } }, nowSeconds() - age);
        // A new object in each round, so its count starts at 0 and not at the 321 of the round
        // before.
        TLiveInformationRequestUploader request(
            server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), files, clock);
        QSignalSpy received(&request, &TLiveInformationRequestUploader::newLiveInformationReceived);
        request.requestUpdate();
        EXPECT_EQ(received.count(), fromCache ? 1 : 0) << age;
        EXPECT_EQ(request.getOnlinePlayerCount(), fromCache ? 321 : 0) << age;
        if (!fromCache) {
            ASSERT_TRUE(waitUntil([&] { return received.count() == 1; }));
        }
    }
    // One request for both rounds together proves that the valid cache sent none.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().last().body).object(), (QJsonObject { { "type", "cacheinfo" } }));
}

TEST_F(StartScreenRequests, LiveInformationReplyIsClampedAndCached)
{
    // The -5 is raised to 0, and 9000000000 is lowered to 2147483647, the largest 32-bit int.
    reply = R"({"playersonline": -5, "twitchstreams": 3, "twitchviewer": 40, "gamingyoutubestreams": 2,
        "gamingyoutubeviewer": 9000000000})";
    TLiveInformationRequestUploader request(
        server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), files, clock);
    QSignalSpy received(&request, &TLiveInformationRequestUploader::newLiveInformationReceived);
    // No cache file: always a request.
    request.requestUpdate();
    ASSERT_TRUE(waitUntil([&] { return received.count() == 1; }));
    EXPECT_EQ(request.getOnlinePlayerCount(), 0);
    EXPECT_EQ(request.getTwitchStreamCount(), 3);
    EXPECT_EQ(request.getTwitchViewerCount(), 40);
    EXPECT_EQ(request.getYouTubeStreamCount(), 2);
    EXPECT_EQ(request.getYouTubeViewerCount(), 2147483647);
    EXPECT_EQ(files->readOnlineNumbers().object().value("twitchviewer").toInt(), 40);

    // A failed request keeps the figures and still announces them.
    status = 500;
    // One second past the ten minutes, so that the cache written after the first reply is stale.
    // Within the limit the second announcement would come from that cache and the failing server
    // would never be asked.
    clock->advanceMilliseconds(601 * 1000);
    request.requestUpdate();
    ASSERT_TRUE(waitUntil([&] { return received.count() == 2; }));
    EXPECT_EQ(request.getTwitchViewerCount(), 40);
}

} // namespace
