// The frame-drop logger with a fake clock, reporting to a real HTTP server on 127.0.0.1.
#include "logging/FPSDropsLogger.h"
#include "shared/TCrashHandler.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace quarn::testsupport;
using quarn::logging::FPSDropsLogger;

namespace {
struct TLoggerFixture {
    TLoggerFixture()
    {
        server.setReply("/fps", THttpResponse { 200, "application/json", "{}", false });
    }
    // 200 frames of 16 ms with `spike` at the middle (index 100), after the warm-up.
    void feedPattern(qint64 spike)
    {
        for (std::size_t i = 0; i < FPSDropsLogger::frameCount; ++i)
            logger.addFrameDuration(i == FPSDropsLogger::frameCount / 2 ? spike : 16);
    }
    QList<QJsonObject> reports() const
    {
        QList<QJsonObject> result;
        for (const THttpRequest& request : server.requests())
            result.append(QJsonDocument::fromJson(request.body).object());
        return result;
    }
    // Every report posted so far has arrived once a marker report posted after them has.
    QList<QJsonObject> reportsAfterMarker()
    {
        logger.resetMeasurements();
        feedPattern(100000 + markers++);
        waitUntil([&] { return !server.requests().isEmpty() && reports().last().value("durationOfSpike").toInt() >= 100000; });
        QList<QJsonObject> result = reports();
        result.removeLast();
        return result;
    }

    TLocalHttpServer server;
    qint64 now = 1'000'000;
    int markers = 0;
    FPSDropsLogger logger { server.url("/fps"),
        [] {
            FPSDropsLogger::TGraphicsSettings settings;
            settings.rendererName = "OpenGL";
            settings.lightEffectsActive = true;
            settings.frameRateLimit = 60;
            settings.vsyncActive = true;
            return settings;
        },
        [this] { return now; } };
};
} // namespace

TEST(FPSDropsLogger, NothingIsReportedDuringTheFirstMinute)
{
    TLoggerFixture fixture;
    fixture.now += 59999;
    fixture.feedPattern(5000);
    fixture.now += 1;
    EXPECT_TRUE(fixture.reportsAfterMarker().isEmpty());
}

TEST(FPSDropsLogger, RecordSpikesAreReportedWithTheirSurroundings)
{
    TLoggerFixture fixture;
    fixture.logger.setCharacterName("Knight Kay");
    fixture.logger.setWorldName("Antica");
    fixture.logger.setPlayerPosition(32000, 31744, 7);
    fixture.now += 60000;
    fixture.feedPattern(400);
    ASSERT_TRUE(waitUntil([&] { return fixture.server.requests().size() == 1; }));
    const QJsonObject report = fixture.reports().first();
    EXPECT_EQ(report, (QJsonObject { { "dataType", 3 }, { "clientID", shared::getMachineId() },
                          { "playerPosition", "32000,31744,7" }, { "characterName", "Knight Kay" },
                          { "worldName", "Antica" }, { "renderer", "OpenGL" }, { "lightEffectsActive", true },
                          { "frameRateLimitActive", false }, { "frameRateLimit", 60 }, { "vsyncActive", true },
                          { "durationOfSpike", 400 }, { "averageDurationBeforeSpike", 16 },
                          { "averageDurationAfterSpike", 16 } }));

    fixture.feedPattern(400); // not above the record
    fixture.feedPattern(500);
    ASSERT_TRUE(waitUntil([&] { return fixture.server.requests().size() == 2; }));
    EXPECT_EQ(fixture.reports().last().value("durationOfSpike").toInt(), 500);
}

TEST(FPSDropsLogger, SpikesBelowTheFirstRecordOrTheAverageAreIgnored)
{
    TLoggerFixture fixture;
    fixture.now += 60000;
    fixture.feedPattern(250); // not above the initial record of 300
    for (std::size_t i = 0; i < FPSDropsLogger::frameCount; ++i)
        fixture.logger.addFrameDuration(i == FPSDropsLogger::frameCount / 2 ? 350 : 40); // not 10 times the average
    EXPECT_TRUE(fixture.reportsAfterMarker().isEmpty());
}

TEST(FPSDropsLogger, ASpikeIsJudgedWhenItReachesTheMiddle)
{
    // A new frame enters at the back; 99 frames later it is the middle one, with 100 frames before it.
    for (const int framesAfterSpike : { 98, 99 }) {
        TLoggerFixture fixture;
        fixture.now += 60000;
        for (std::size_t i = 0; i < FPSDropsLogger::frameCount; ++i)
            fixture.logger.addFrameDuration(16);
        fixture.logger.addFrameDuration(700);
        for (int i = 0; i < framesAfterSpike; ++i)
            fixture.logger.addFrameDuration(16);
        const QList<QJsonObject> reports = fixture.reportsAfterMarker();
        ASSERT_EQ(reports.size(), framesAfterSpike == 99 ? 1 : 0) << framesAfterSpike;
        if (!reports.isEmpty()) {
            EXPECT_EQ(reports.first().value("durationOfSpike").toInt(), 700);
        }
    }
}

TEST(FPSDropsLogger, AnOpenDialogMutesTheLoggerAndEmptiesItsFrames)
{
    TLoggerFixture fixture;
    fixture.now += 60000;
    // Without the dialog, this spike would be judged 70 frames later.
    for (std::size_t i = 0; i < 150; ++i)
        fixture.logger.addFrameDuration(i == 120 ? 900 : 16);
    fixture.logger.onDialogVisibleChanged(true);
    fixture.feedPattern(800); // ignored while the dialog is open
    fixture.logger.onDialogVisibleChanged(false);
    for (std::size_t i = 0; i < 70; ++i)
        fixture.logger.addFrameDuration(16);
    EXPECT_TRUE(fixture.reportsAfterMarker().isEmpty()) << "neither the 900 before nor the 800 during the dialog";
}

TEST(FPSDropsLogger, ResetsFromTheRenderThreadDoNotRaceWithNewFrames)
{
    TLoggerFixture fixture;
    fixture.now += 60000;
    std::atomic<bool> running { true };
    std::thread renderThread([&] {
        while (running)
            fixture.logger.resetMeasurements();
    });
    for (int i = 0; i < 20000; ++i)
        fixture.logger.addFrameDuration(16);
    running = false;
    renderThread.join();
    fixture.logger.resetMeasurements();
    fixture.feedPattern(600);
    ASSERT_TRUE(waitUntil([&] { return fixture.server.requests().size() == 1; }));
    EXPECT_EQ(fixture.reports().first().value("averageDurationBeforeSpike").toInt(), 16);
    EXPECT_EQ(fixture.reports().first().value("averageDurationAfterSpike").toInt(), 16);
}
