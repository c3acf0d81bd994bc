// The frame-rate history from sampling to the document the tracking service
// receives, posted to a real HTTP server on 127.0.0.1.
#include "reporting/TFPSCounter.h"
#include "reporting/TFPSHistory.h"
#include "reporting/TFPSHistoryController.h"
#include "reporting/TFPSHistoryToJsonConverter.h"
#include "reporting/TFPSHistoryUploader.h"
#include "shared/TCrashHandler.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TLocalHttpServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace quarn::testsupport;
using namespace systemsurvey;

namespace {
// Drives a frame counter with a hand-moved clock, so that every rate and time stamp can be worked
// out in advance, then follows the samples through conversion, upload and clearing.
// THistoryFixture ties the parts together: takeSample() fills the history, and a controller from
// makeController() posts that same history to the fixture's server. Uploads finish asynchronously,
// so tests wait on finishedUploads before they read the received requests.
constexpr int softwareRenderer = 3;

// The clock moves solely when a test advances it, so results don't depend on the speed of the
// machine. The callback set up in makeController() holds a pointer to this object, so a fixture
// must stay in place and outlive the uploader.
struct THistoryFixture {
    THistoryFixture()
        : clock(std::make_shared<TFakeClockService>(int64_t(1700000000000) * 1000000))
        , history(std::make_shared<TFPSHistory>(std::make_shared<TFPSCounter>(clock), clock))
    {
        // Uploads succeed by default; a test that needs a failure replaces this reply before it
        // uploads.
        server.setReply("/fps", THttpResponse { 200, "application/json", "{}", false });
    }

    // Counts frames `gapsMs` apart on the history's counter, then takes a sample.
    void takeSample(std::initializer_list<int64_t> gapsMs)
    {
        // The clock moves before the frame is counted, so each number is the time since the frame
        // before it. The first frame after a reset has no predecessor, which is why the lists
        // start with 0: { 0, 16, 40 } gives three frames but two gaps.
        for (const int64_t gap : gapsMs) {
            clock->advanceMilliseconds(gap);
            history->counter()->startNewFrame();
        }
        history->sampleCurrentFPSInformationAndClearFPSCounter();
    }

    std::shared_ptr<TFPSHistoryController> makeController()
    {
        auto uploader = std::make_shared<TFPSHistoryUploader>(server.url("/fps"),
            std::make_shared<TFPSHistoryToJsonConverter>(), std::make_shared<shared::TJsonDocumentHttpPostSender>());
        // The count also rises when the server answers with an error, so it tells that an upload
        // is over, not that it succeeded.
        QObject::connect(uploader.get(), &TFPSHistoryUploader::finished, [this] { ++finishedUploads; });
        // The controller shares the fixture's history, so samples taken after this call are part
        // of its next upload.
        return std::make_shared<TFPSHistoryController>(uploader, history, softwareRenderer);
    }

    // The index must be below the number of received requests, so tests assert that number first.
    // A body that isn't a JSON object comes back as an empty object and fails the checks on its
    // fields.
    QJsonObject receivedDocument(int index) const
    {
        return QJsonDocument::fromJson(server.requests().at(index).body).object();
    }

    TLocalHttpServer server;
    std::shared_ptr<TFakeClockService> clock;
    std::shared_ptr<TFPSHistory> history;
    int finishedUploads = 0;
};
} // namespace

TEST(TFPSHistory, ASampleTakesTheCountersFiguresAndTheClocksTimeThenResetsTheCounter)
{
    THistoryFixture fixture;
    fixture.takeSample({ 0, 16, 40 });
    // This pause lies between two samples: it moves the next time stamp from 56 to 556 ms past the
    // start but isn't measured as a frame gap.
    fixture.clock->advanceMilliseconds(500);
    fixture.takeSample({ 0 }); // only one frame since the reset
    fixture.takeSample({}); // no frame at all

    const auto& samples = fixture.history->samples();
    ASSERT_EQ(fixture.history->size(), 3);
    // The shortest gap gives the maximum, 1000 / 16 = 62.5, and the longest the minimum, 1000 / 40
    // = 25.
    EXPECT_DOUBLE_EQ(samples[0].maximumFPS, 62.5);
    EXPECT_DOUBLE_EQ(samples[0].minimumFPS, 25.0);
    // The average comes from the mean gap, (16 + 40) / 2 = 28 ms or about 35.7 frames per second,
    // not from the mean of the two rates, which would be 43.75.
    EXPECT_DOUBLE_EQ(samples[0].averageFPS, 1e9 / 28000000.0);
    EXPECT_EQ(samples[0].timeStamp, QDateTime::fromMSecsSinceEpoch(1700000000056, Qt::UTC));
    // A single frame has no gap to measure, so minimum and average must be zero rather than the
    // result of a division by zero.
    EXPECT_EQ(samples[1].minimumFPS, 0.0);
    EXPECT_EQ(samples[1].averageFPS, 0.0);
    EXPECT_EQ(samples[1].timeStamp, QDateTime::fromMSecsSinceEpoch(1700000000556, Qt::UTC));
    EXPECT_LT(samples[2].maximumFPS, 1e-9);
    EXPECT_EQ(samples[2].minimumFPS, 0.0);
    EXPECT_EQ(fixture.history->counter()->frameCount(), 0u);

    fixture.history->clear();
    EXPECT_EQ(fixture.history->size(), 0);
}

TEST(TFPSHistoryToJsonConverter, WritesRoundedRatesInSampleOrder)
{
    THistoryFixture fixture;
    fixture.takeSample({ 0, 16, 40 });
    // With one gap, maximum, minimum and average are the same rate, so all three round down to
    // 333. The first sample covers rounding up: 62.5 becomes 63 and 35.7 becomes 36.
    fixture.takeSample({ 0, 3 }); // 333.33 frames per second
    const QJsonObject document = TFPSHistoryToJsonConverter().convert(*fixture.history, 5).object();

    const QDateTime first = fixture.history->samples()[0].timeStamp;
    const QDateTime second = fixture.history->samples()[1].timeStamp;
    const QJsonObject expected {
        { "dataType", 1 },
        { "clientID", shared::getMachineId() },
        { "renderer", 5 },
        { "FPSHistory",
            QJsonArray {
                QJsonObject { { "maxFPS", 63 }, { "minFPS", 25 }, { "averageFPS", 36 },
                    { "timeStamp", first.toString("yyyy-MM-dd hh:mm:ss,zzz") } },
                QJsonObject { { "maxFPS", 333 }, { "minFPS", 333 }, { "averageFPS", 333 },
                    { "timeStamp", second.toString("yyyy-MM-dd hh:mm:ss,zzz") } },
            } },
    };
    EXPECT_EQ(document, expected);
    // Comparing the length, 23 characters, checks the zero padding and the three millisecond
    // digits without tying the test to a time zone.
    EXPECT_EQ(document["FPSHistory"][0]["timeStamp"].toString().size(), QString("2023-11-14 22:13:20,056").size());
}

TEST(TFPSHistoryController, PostsTheHistoryAndEmptiesIt)
{
    THistoryFixture fixture;
    auto controller = fixture.makeController();
    fixture.takeSample({ 0, 16, 40 });
    fixture.takeSample({ 0, 20 });
    controller->uploadHistoryAndClearIt();
    // Checked before the event loop is run to wait for the upload: the history is emptied by the
    // call itself, not by the server's answer.
    EXPECT_EQ(fixture.history->size(), 0);

    ASSERT_TRUE(waitUntil([&] { return fixture.finishedUploads == 1; }));
    ASSERT_EQ(fixture.server.requests().size(), 1);
    EXPECT_EQ(fixture.server.requests().first().method, QByteArray("POST"));
    const QJsonObject document = fixture.receivedDocument(0);
    EXPECT_EQ(document["dataType"].toInt(), 1);
    EXPECT_EQ(document["renderer"].toInt(), softwareRenderer);
    EXPECT_EQ(document["clientID"].toString(), shared::getMachineId());
    const QJsonArray samples = document["FPSHistory"].toArray();
    ASSERT_EQ(samples.size(), 2);
    EXPECT_EQ(samples[0]["maxFPS"].toInt(), 63);
    EXPECT_EQ(samples[1]["averageFPS"].toInt(), 50);
}

TEST(TFPSHistoryController, AnEmptyHistorySendsNothingSoADisconnectFollowedByClosingSendsOnce)
{
    THistoryFixture fixture;
    auto controller = fixture.makeController();
    controller->uploadHistoryAndClearIt(); // upload tick with nothing collected

    fixture.takeSample({ 0, 10 });
    // This is the one call that finds a sample. It leaves the history empty, so the next call has
    // nothing to post.
    controller->uploadHistoryAndClearIt(); // the session disconnects
    controller->uploadHistoryAndClearIt(); // the client closes
    ASSERT_TRUE(waitUntil([&] { return fixture.finishedUploads >= 1; }));
    ASSERT_EQ(fixture.server.requests().size(), 1);
    EXPECT_EQ(fixture.receivedDocument(0)["FPSHistory"].toArray().size(), 1);
}

TEST(TFPSHistoryController, SamplesOfAFailedUploadAreDropped)
{
    THistoryFixture fixture;
    fixture.server.setReply("/fps", THttpResponse { 500, "text/plain", "down", false });
    auto controller = fixture.makeController();
    fixture.takeSample({ 0, 10 });
    controller->uploadHistoryAndClearIt();
    ASSERT_TRUE(waitUntil([&] { return fixture.finishedUploads == 1; }));
    EXPECT_EQ(fixture.history->size(), 0);

    fixture.server.setReply("/fps", THttpResponse { 200, "application/json", "{}", false });
    fixture.takeSample({ 0, 25 });
    controller->uploadHistoryAndClearIt();
    ASSERT_TRUE(waitUntil([&] { return fixture.finishedUploads == 2; }));
    ASSERT_EQ(fixture.server.requests().size(), 2);
    const QJsonArray samples = fixture.receivedDocument(1)["FPSHistory"].toArray();
    ASSERT_EQ(samples.size(), 1); // the failed upload's sample is not sent again
    // 1000 / 25 = 40 identifies the new sample; the dropped one, with its gap of 10 ms, would show
    // 100.
    EXPECT_EQ(samples[0]["maxFPS"].toInt(), 40);
}
