// The frame-drop logger with a fake clock. Reports are recorded where they are posted;
// one test follows them to a real HTTP server on 127.0.0.1.
#include "logging/FPSDropsLogger.h"
#include "shared/TCrashHandler.h"
#include "shared/TJsonDocumentUploaderBase.h"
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
class TRecordingUploader : public shared::TJsonDocumentUploaderBase {
public:
    TRecordingUploader()
        : TJsonDocumentUploaderBase(nullptr, nullptr)
    {
    }
    void post(const QUrl& url, const QJsonDocument& document) override
    {
        urls.append(url);
        reports.append(document.object());
    }
    QList<QUrl> urls;
    QList<QJsonObject> reports;
};

FPSDropsLogger::TGraphicsSettings graphicsSettings()
{
    FPSDropsLogger::TGraphicsSettings settings;
    settings.rendererName = "OpenGL";
    settings.lightEffectsActive = true;
    settings.frameRateLimit = 60;
    settings.vsyncActive = true;
    return settings;
}

struct TLoggerFixture {
    // 200 frames of 16 ms with `spike` as the middle one (index 100).
    void feedPattern(qint64 spike)
    {
        for (std::size_t i = 0; i < FPSDropsLogger::frameCount; ++i)
            logger.addFrameDuration(i == FPSDropsLogger::frameCount / 2 ? spike : 16);
    }
    QList<int> spikes() const
    {
        QList<int> result;
        for (const QJsonObject& report : uploader->reports)
            result.append(report.value("durationOfSpike").toInt());
        return result;
    }

    qint64 now = 1'000'000;
    std::shared_ptr<TRecordingUploader> uploader = std::make_shared<TRecordingUploader>();
    FPSDropsLogger logger { QUrl("http://127.0.0.1/fps"), graphicsSettings, [this] { return now; }, uploader };
};
} // namespace

TEST(FPSDropsLogger, NothingIsReportedDuringTheFirstMinute)
{
    TLoggerFixture fixture;
    fixture.now += 59999;
    fixture.feedPattern(5000);
    EXPECT_TRUE(fixture.spikes().isEmpty());
    fixture.now += 1;
    fixture.feedPattern(5000);
    EXPECT_EQ(fixture.spikes(), QList<int> { 5000 });
}

TEST(FPSDropsLogger, RecordSpikesReachTheServiceWithTheirSurroundings)
{
    TLocalHttpServer server;
    server.setReply("/fps", THttpResponse { 200, "application/json", "{}", false });
    qint64 now = 0;
    FPSDropsLogger logger(server.url("/fps"), graphicsSettings, [&] { return now; });
    logger.setCharacterName("Knight Kay");
    logger.setWorldName("Velmorin");
    logger.setPlayerPosition(32000, 31744, 7);
    now = 60000;
    const auto feed = [&](qint64 spike) {
        for (std::size_t i = 0; i < FPSDropsLogger::frameCount; ++i)
            logger.addFrameDuration(i == FPSDropsLogger::frameCount / 2 ? spike : 16);
    };
    feed(400);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(QJsonDocument::fromJson(server.requests().first().body).object(),
        (QJsonObject { { "dataType", 3 }, { "clientID", shared::getMachineId() }, { "playerPosition", "32000,31744,7" },
            { "characterName", "Knight Kay" }, { "worldName", "Velmorin" }, { "renderer", "OpenGL" },
            { "lightEffectsActive", true }, { "frameRateLimitActive", false }, { "frameRateLimit", 60 },
            { "vsyncActive", true }, { "durationOfSpike", 400 }, { "averageDurationBeforeSpike", 16 },
            { "averageDurationAfterSpike", 16 } }));
    EXPECT_EQ(server.requests().first().headers.value("content-type"), QByteArray("application/json"));
}

TEST(FPSDropsLogger, OnlyRecordSpikesAreReported)
{
    TLoggerFixture fixture;
    fixture.now += 60000;
    fixture.feedPattern(400);
    fixture.feedPattern(400); // not above the record
    fixture.feedPattern(500);
    EXPECT_EQ(fixture.spikes(), (QList<int> { 400, 500 }));
    EXPECT_EQ(fixture.uploader->urls.last(), QUrl("http://127.0.0.1/fps"));
}

TEST(FPSDropsLogger, SpikesBelowTheFirstRecordOrTheAverageAreIgnored)
{
    TLoggerFixture fixture;
    fixture.now += 60000;
    fixture.feedPattern(250); // not above the initial record of 300
    for (std::size_t i = 0; i < FPSDropsLogger::frameCount; ++i)
        fixture.logger.addFrameDuration(i == FPSDropsLogger::frameCount / 2 ? 350 : 40); // not 10 times the average
    EXPECT_TRUE(fixture.spikes().isEmpty());
}

TEST(FPSDropsLogger, ASpikeIsJudgedWhenItReachesTheMiddle)
{
    // A new frame enters at the back; 99 frames later it is the middle one, with 100 frames before it.
    TLoggerFixture fixture;
    fixture.now += 60000;
    for (std::size_t i = 0; i < FPSDropsLogger::frameCount; ++i)
        fixture.logger.addFrameDuration(16);
    fixture.logger.addFrameDuration(700);
    for (int i = 0; i < 98; ++i)
        fixture.logger.addFrameDuration(16);
    EXPECT_TRUE(fixture.spikes().isEmpty());
    fixture.logger.addFrameDuration(16);
    EXPECT_EQ(fixture.spikes(), QList<int> { 700 });
    const QJsonObject report = fixture.uploader->reports.first();
    EXPECT_EQ(report.value("averageDurationBeforeSpike").toInt(), 16);
    EXPECT_EQ(report.value("averageDurationAfterSpike").toInt(), 16);
}

TEST(FPSDropsLogger, AveragesAroundTheSpikeTruncate)
{
    TLoggerFixture fixture;
    fixture.now += 60000;
    for (std::size_t i = 0; i < FPSDropsLogger::frameCount; ++i) {
        const bool before = i < FPSDropsLogger::frameCount / 2;
        fixture.logger.addFrameDuration(i == FPSDropsLogger::frameCount / 2 ? 900 : (before ? (i % 2 ? 20 : 21) : 10));
    }
    ASSERT_EQ(fixture.spikes(), QList<int> { 900 });
    EXPECT_EQ(fixture.uploader->reports.first().value("averageDurationBeforeSpike").toInt(), 20); // 20.5
    EXPECT_EQ(fixture.uploader->reports.first().value("averageDurationAfterSpike").toInt(), 10);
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
    EXPECT_TRUE(fixture.spikes().isEmpty()) << "neither the 900 before nor the 800 during the dialog";
    fixture.feedPattern(600);
    EXPECT_EQ(fixture.spikes(), QList<int> { 600 });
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
    ASSERT_EQ(fixture.spikes(), QList<int> { 600 });
    EXPECT_EQ(fixture.uploader->reports.first().value("averageDurationBeforeSpike").toInt(), 16);
}
