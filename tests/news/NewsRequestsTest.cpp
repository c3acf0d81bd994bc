// The news query, the news-viewed notice and the event schedule against a local web service: what
// goes out byte for byte, the retry limit, the once-a-day caches, read flags and the documents' readers.
#include "news/EventSchedule.h"
#include "news/NewsDocument.h"
#include "news/TEventsUploader.h"
#include "news/TNewsRequestUploader.h"
#include "news/TNewsStorage.h"
#include "news/TNewsViewsUploader.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TLocalHttpServer.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quarn::news;
using quarn::testsupport::waitUntil;

namespace {

// A file helper whose cache files exist but cannot be read, as on a failing disk.
class TUnreadableCacheFiles : public quarn::shared::TQuarnFileSystemHelper {
public:
    using TQuarnFileSystemHelper::TQuarnFileSystemHelper;
    // Both reads throw while the writes stay those of the base class, so a reply can still be
    // stored.
    QJsonDocument readCompendium() const override { throw std::runtime_error("I/O error on file 'compendium.json'"); }
    QJsonDocument readEventSchedule() const override
    {
        throw std::runtime_error("I/O error on file 'eventschedule.json'");
    }
};

// The tests share one pattern: set the clock and the reply, send a request, then compare signals
// and the requests the server has seen. The clock is shared by the storage and the uploaders, so
// moving it changes the time for all of them at once.
class NewsRequests : public ::testing::Test {
protected:
    NewsRequests()
    {
        // The reply is read when a request arrives, so a test can change it between two requests.
        // The status is 200 even for service errors, which are told apart by the JSON body alone.
        server.setHandler("/service", [this](const quarn::testsupport::THttpRequest&) {
            return quarn::testsupport::THttpResponse { 200, "application/json", reply };
        });
        setBerlinTime(QDate(2026, 1, 14), QTime(12, 0));
    }

    void setBerlinTime(const QDate& date, const QTime& time)
    {
        // Milliseconds times 1000000 gives nanoseconds; for dates in 2026 that is about 1.8e18 and
        // still fits into 64 signed bits.
        clock->setNanoseconds(QDateTime(date, time, quarn::shared::serverTimeZone).toMSecsSinceEpoch() * 1000000);
    }
    qint64 nowSeconds() { return clock->currentDateTime().toSecsSinceEpoch(); }

    // The uploader receives the storage as it is at this moment. A test that replaces the storage
    // has to build its query afterwards.
    std::unique_ptr<TNewsRequestUploader> newsQuery(std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> helper)
    {
        return std::make_unique<TNewsRequestUploader>(server.url("/service"), storage, nullptr,
            std::make_shared<::shared::TJsonDocumentHttpPostSender>(), helper, clock);
    }
    std::unique_ptr<TNewsRequestUploader> newsQuery() { return newsQuery(files); }

    // Sends and waits for the answer.
    void ask(TNewsRequestUploader& query, const TNewsQueryParameters& parameters)
    {
        // Both spies exist before the query is sent, because an answer from the cache file is
        // signalled within sendNewsQuery itself.
        QSignalSpy received(&query, &TNewsRequestUploader::receivedNewsEntries);
        QSignalSpy failed(&query, &TNewsRequestUploader::newsQueryFailed);
        query.sendNewsQuery(parameters);
        // Either outcome ends the wait, so a failed query doesn't hold the test up until the
        // timeout.
        waitUntil([&] { return !received.isEmpty() || !failed.isEmpty(); });
    }

    quarn::testsupport::TTemporaryInstallation installation;
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> files
        = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<quarn::testsupport::TFakeClockService> clock
        = std::make_shared<quarn::testsupport::TFakeClockService>();
    // Needs the clock declared above it, since members are initialized in order of declaration.
    std::shared_ptr<TNewsStorage> storage = std::make_shared<TNewsStorage>(clock);
    quarn::testsupport::TLocalHttpServer server;
    // The smallest useful reply: an edit date and neither entries nor events.
    QByteArray reply = R"({"maxeditdate": 5})";
};

// Builds an element that the reader accepts. A test spoils or adds a single field, so that a
// rejected element has just one possible cause.
QJsonObject eventElement(qint64 start, qint64 end)
{
    return QJsonObject { { "startdate", double(start) }, { "enddate", double(end) }, { "name", "Lantern Tide" },
        { "description", "Lanterns drift along the river." }, { "colorlight", "#ffcc00" },
        { "colordark", "darkorange" }, { "displaypriority", 4 }, { "isseasonal", false } };
}

QByteArray scheduleOf(const QJsonArray& elements)
{
    return QJsonDocument(QJsonObject { { "eventlist", elements } }).toJson(QJsonDocument::Compact);
}

// Requests add up through the test: one overview, three page queries, one that is held back, then
// one overview and one page query after the news have changed.
TEST_F(NewsRequests, APageQueryGoesOutThreeTimesUntilTheNewsChange)
{
    auto query = newsQuery();
    // As the news dialog does: the storage takes each reply before anyone looks at it.
    QObject::connect(
        query.get(), &TNewsRequestUploader::receivedNewsEntries, storage.get(), &TNewsStorage::mergeReceivedNewsData);
    // This reply brings edit date 5 into the storage. The page queries below return the same 5, so
    // they count as repeats while the news stay unchanged.
    ask(*query, { 0, 0, false, false });
    ASSERT_EQ(storage->getMaxEditDate(), 5);
    quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
    for (int attempt = 0; attempt < 3; ++attempt)
        ask(*query, { 10, 10, false, false });
    // Sent directly and not through ask, which would wait for an answer that can't come.
    query->sendNewsQuery({ 10, 10, false, false });
    // The condition is never true, so this simply runs the event loop for 300 ms and gives a
    // request that should not exist time to show up.
    waitUntil([] { return false; }, 300);
    // One overview and three page queries make 4; the fourth page query is not among them.
    ASSERT_EQ(server.requests().size(), 4);
    const auto& request = server.requests().back();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.headers.value("content-type"), QByteArray("application/json"));
    // The JSON object keeps its keys sorted, so the compact body has one fixed byte sequence to
    // compare with.
    EXPECT_EQ(request.body,
        QByteArray(R"({"count":10,"isreturner":false,"offset":10,"showrewardnews":false,"type":"news"})"));
    const QString url = server.url("/service").toString();
    EXPECT_EQ(warnings.messages().filter("Didn't send news query").size(), 1) << warnings.text().toStdString();
    EXPECT_TRUE(warnings.messages().contains(
        QString("Didn't send news query with params (10, 10) (URL: %1) due to too many retries.").arg(url)))
        << warnings.text().toStdString();

    // A reply with a new max edit date: the news changed, every query may go out again.
    reply = R"({"maxeditdate": 6})";
    // The storage has merged edit date 6 in place of 5 by the time the next query goes out.
    ask(*query, { 0, 0, false, false });
    ASSERT_EQ(server.requests().size(), 5);
    // The same parameters that were refused above, now sent as the sixth request.
    query->sendNewsQuery({ 10, 10, false, false });
    EXPECT_TRUE(waitUntil([&] { return server.requests().size() == 6; }));
}

// What decides is whether a ten o'clock in Berlin lies between writing and asking, not how old the
// file is.
TEST_F(NewsRequests, TheOverviewIsAnsweredFromTheFileUntilTheNextTenInBerlin)
{
    struct TCase {
        QDate writtenDay;
        QTime written;
        QDate askedDay;
        QTime asked;
        bool fromFile;
    };
    const QDate winter(2026, 1, 14);
    const QDate summer(2026, 7, 14);
    // Berlin is one hour ahead of UTC in January and two in July, so a reset computed with a fixed
    // offset would fail on one of the two days.
    for (const QDate& day : { winter, summer }) {
        // Written at 10:00 the day before, the file holds through 9:59 and ends exactly at 10:00.
        // Written at 9:59 the same day, it is already out of date one minute later, because the
        // reset has passed in between.
        for (const TCase& testCase : { TCase { day.addDays(-1), QTime(10, 0), day, QTime(9, 59), true },
                 TCase { day.addDays(-1), QTime(10, 0), day, QTime(10, 0), false },
                 TCase { day, QTime(9, 59), day, QTime(10, 0), false } }) {
            SCOPED_TRACE(testCase.askedDay.toString(Qt::ISODate).toStdString() + " "
                + testCase.asked.toString().toStdString() + " written " + testCase.written.toString().toStdString());
            // The file's time stamp comes from the clock, so the clock has to show the time of
            // writing first and is moved to the time of asking only afterwards.
            setBerlinTime(testCase.writtenDay, testCase.written);
            files->writeCompendium(
                QJsonDocument(QJsonObject { { "maxeditdate", 12 }, { "lastupdatetimestamp", double(nowSeconds()) } }));
            setBerlinTime(testCase.askedDay, testCase.asked);
            auto query = newsQuery();
            QSignalSpy received(query.get(), &TNewsRequestUploader::receivedNewsEntries);
            // The server keeps its requests across all cases of the loop, so each case compares
            // with the count at its own start.
            const int before = server.requests().size();
            query->sendNewsQuery({ 0, 0, false, false });
            if (testCase.fromFile) {
                // No event loop has run since the query was sent, so the signal must have come
                // from within the call.
                ASSERT_EQ(received.size(), 1) << "answered at once";
                EXPECT_EQ(received.front().front().value<std::shared_ptr<TNewsData>>()->maxEditDate, 12);
                EXPECT_EQ(server.requests().size(), before);
            } else {
                // A network answer needs the event loop and so can't be here yet; a signal at this
                // point would mean the old file was used.
                EXPECT_TRUE(received.isEmpty());
                ASSERT_TRUE(waitUntil([&] { return received.size() == 1; }));
                EXPECT_EQ(server.requests().size(), before + 1);
                // The reply itself has no time stamp: the loaded news are stamped with the time of
                // asking.
                EXPECT_EQ(
                    received.front().front().value<std::shared_ptr<TNewsData>>()->lastUpdateTimestamp, nowSeconds());
            }
        }
    }
}

// A read that throws must lead to a request, as a missing file does, and leave a warning behind.
TEST_F(NewsRequests, AnUnreadableCacheFileCountsAsMissing)
{
    auto unreadable = std::make_shared<TUnreadableCacheFiles>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
    auto query = newsQuery(unreadable);
    ask(*query, { 0, 0, false, false });
    EXPECT_EQ(server.requests().size(), 1);

    TEventsUploader events(
        server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), unreadable, clock);
    QSignalSpy updated(&events, &TEventsUploader::updated);
    events.requestUpdate();
    // The default reply contains no event list, yet the update is still announced.
    EXPECT_TRUE(waitUntil([&] { return updated.size() == 1; }));
    // The server has seen one news query and one schedule request, so neither was answered from a
    // file.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(warnings.text().contains("I/O error on file 'compendium.json'")) << warnings.text().toStdString();
    EXPECT_TRUE(warnings.text().contains("I/O error on file 'eventschedule.json'")) << warnings.text().toStdString();
}

// The stored read id alone is not enough: an entry with the same id but a new publish date counts
// as unread again.
TEST_F(NewsRequests, AnEntryIsReadWhenTheReadIdAndItsPublishDateStillHold)
{
    const QDateTime published(QDate(2026, 1, 2), QTime(8, 0), Qt::UTC);
    struct TCase {
        uint32_t newestRead;
        QDateTime replied;
        bool read;
    };
    // With entry 40 in the file, id 40 and the same date give read; id 40 with a date 60 seconds
    // later gives unread; id 39 leaves entry 40 unread whatever its date.
    for (const TCase& testCase :
        { TCase { 40, published, true }, TCase { 40, published.addSecs(60), false }, TCase { 39, published, false } }) {
        SCOPED_TRACE(testCase.newestRead);
        // A new storage for each case keeps the read id of the previous one out. The query is
        // built further down, since it takes the storage on construction.
        storage = std::make_shared<TNewsStorage>(clock);
        auto file = std::make_shared<TNewsData>();
        file->idOfNewestReadEntry = testCase.newestRead;
        file->maxEditDate = 5;
        // The entry is stored with its read flag off, so a read result can only come from
        // comparing id and date.
        file->gameNews.push_back(
            std::make_shared<TNewsEntry>(40, 0, GameContents, Regular, "Ferry", "", published, 0, false));
        storage->mergeLoadedNewsData(file);
        // Edit date and id match the stored news; the publish date is the only part that varies
        // with the case.
        reply = QJsonDocument(QJsonObject { { "maxeditdate", 5 },
                                  { "gamenews",
                                      QJsonArray { QJsonObject { { "id", 40 }, { "category", "GAME CONTENTS" },
                                          { "publishdate", double(testCase.replied.toSecsSinceEpoch()) } } } } })
                    .toJson();
        auto query = newsQuery();
        QSignalSpy received(query.get(), &TNewsRequestUploader::receivedNewsEntries);
        query->sendNewsQuery({ 0, 10, false, false });
        ASSERT_TRUE(waitUntil([&] { return received.size() == 1; }));
        const auto data = received.front().front().value<std::shared_ptr<TNewsData>>();
        ASSERT_EQ(data->gameNews.size(), 1u);
        EXPECT_EQ(data->gameNews.front()->isRead(), testCase.read);
    }
}

TEST_F(NewsRequests, FailuresAreReportedWithTheServiceText)
{
    // Arrives with status 200, so the failure has to be recognized from the body.
    reply = R"({"errorCode": 3, "errorMessage": "news desk closed"})";
    auto query = newsQuery();
    QSignalSpy failed(query.get(), &TNewsRequestUploader::newsQueryFailed);
    QSignalSpy received(query.get(), &TNewsRequestUploader::receivedNewsEntries);
    // The first flag appears as isreturner in the body checked at the end, the second as
    // showrewardnews.
    query->sendNewsQuery({ 0, 0, true, false });
    ASSERT_TRUE(waitUntil([&] { return failed.size() == 1; }));
    EXPECT_EQ(failed.front().front().toString(), QString("news desk closed"));
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(server.requests().front().body,
        QByteArray(R"({"count":0,"isreturner":true,"offset":0,"showrewardnews":false,"type":"news"})"));
}

TEST_F(NewsRequests, TheViewedNoticeNamesTheEntryIn64Bits)
{
    TNewsViewsUploader viewed(server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    // The id is above the signed 32-bit maximum of 2147483647. The news file stores such an id as
    // a negative number, but the service must get it as the positive 3000000000.
    viewed.sendNewsViewed(3000000000u);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(server.requests().front().body, QByteArray(R"({"type":"newsviewed","viewedid":3000000000})"));
}

TEST(NewsDocument, ReadsCountsEntriesAndDefaults)
{
    // The input mixes valid values with wrong types, a negative count, two names for one category
    // and incomplete entries, to pin down what each of them turns into.
    const auto data = parseNewsDocument(QJsonDocument::fromJson(R"({
        "maxeditdate": 17, "idOfNewestReadEntry": 9, "isreturner": true, "showrewardnews": "yes",
        "categorycounts": {"NEWS": 3, "USEFUL INFO": 5, "SUPPORT": -4, "MAJOR UPDATES": 2},
        "gamenews": [{"id": 9, "index": 1, "category": "SUPPORT", "type": "RETURNER", "headline": "Back at the docks",
                      "message": "<b>Welcome</b>", "publishdate": 1767225600, "campaignid": 3},
                     {"index": 4}, {"id": "x"}]})"));
    EXPECT_EQ(data->maxEditDate, 17);
    EXPECT_EQ(data->idOfNewestReadEntry, 9u);
    EXPECT_TRUE(data->isReturner);
    // The string "yes" is not a JSON boolean and therefore reads as false.
    EXPECT_FALSE(data->showRewardNews);
    // NEWS and USEFUL INFO stand for the same category. Keys are visited in sorted order and the
    // first one wins: the result is 3, neither the later 5 nor the sum 8.
    EXPECT_EQ(data->categoryCounts.at(UsefulInfo), 3) << "NEWS sorts before USEFUL INFO";
    EXPECT_EQ(data->categoryCounts.at(MajorUpdates), 2);
    // The dialog's page bounds are unsigned; a negative count would wrap them.
    EXPECT_EQ(data->categoryCounts.at(Support), 0);
    // Of the three elements only the one with just an index is dropped. The one whose id is the
    // text "x" stays and gets id 0.
    ASSERT_EQ(data->gameNews.size(), 2u) << "an element without an id is left out, any id value is taken";
    const TNewsEntry& entry = *data->gameNews.front();
    EXPECT_EQ(entry.getCategory(), Support);
    EXPECT_EQ(entry.getType(), Returner);
    EXPECT_EQ(entry.getHeadline(), QString("Back at the docks"));
    // 1767225600 seconds after the epoch is midnight UTC on 1 January 2026.
    EXPECT_EQ(entry.getDisplayFrom(), QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(entry.getCampaignId(), 3);
    // This entry has nothing but its unusable id, so category and type show the defaults.
    const TNewsEntry& bare = *data->gameNews.back();
    EXPECT_EQ(bare.getId(), 0u);
    EXPECT_EQ(bare.getCategory(), UsefulInfo);
    EXPECT_EQ(bare.getType(), Regular);

    // A top-level array instead of an object gives empty news and not a null pointer, so callers
    // can use the result directly.
    const auto empty = parseNewsDocument(QJsonDocument::fromJson("[1, 2]"));
    EXPECT_EQ(empty->maxEditDate, 0);
    EXPECT_TRUE(empty->gameNews.empty());
}

TEST_F(NewsRequests, EventScheduleSkipsInvalidElementsAndTakesBerlinDays)
{
    // Gives the event times in UTC, so that the shift to Berlin days is visible in the expected
    // dates.
    const auto utc = [](int year, int month, int day, int hour, int minute) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
    };
    // A start that is half a second off is not a whole number, which alone makes this element
    // invalid.
    QJsonObject fractional = eventElement(utc(2026, 1, 10, 12, 0), utc(2026, 1, 11, 12, 0));
    fractional["startdate"] = double(utc(2026, 1, 10, 12, 0)) + 0.5;
    // The number 1 is not accepted in place of a boolean, so this element is skipped as well.
    QJsonObject seasonalNumber = eventElement(utc(2026, 1, 10, 12, 0), utc(2026, 1, 11, 12, 0));
    seasonalNumber["isseasonal"] = 1;
    QJsonObject winterEvening = eventElement(utc(2026, 1, 20, 22, 13), utc(2026, 1, 21, 0, 0));
    winterEvening["specialevent"] = 2;
    // Start and end are the same moment, which is a valid event.
    const QJsonObject summerNight = eventElement(utc(2026, 7, 20, 23, 30), utc(2026, 7, 20, 23, 30));
    // The two invalid elements come first, so the valid ones must move up to positions 0 and 1 in
    // the order of the reply.
    reply = scheduleOf({ fractional, seasonalNumber, winterEvening, summerNight });

    TEventsUploader events(
        server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), files, clock);
    QSignalSpy updated(&events, &TEventsUploader::updated);
    events.requestUpdate();
    ASSERT_TRUE(waitUntil([&] { return updated.size() == 1; }));
    EXPECT_EQ(server.requests().front().body, QByteArray(R"({"type":"eventschedule"})"));
    const auto list = updated.front().front().value<EventList>();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].startDate, QDate(2026, 1, 20)) << "22:13 UTC in winter is 23:13 in Berlin";
    EXPECT_EQ(list[0].endDate, QDate(2026, 1, 21)) << "00:00 UTC in winter is 01:00 in Berlin";
    EXPECT_EQ(list[0].specialEvent, 2);
    EXPECT_EQ(list[0].primaryColor, QColor(0xff, 0xcc, 0x00));
    EXPECT_EQ(list[0].secondaryColor, QColor("darkorange"));
    EXPECT_EQ(list[0].displayPriority, 4);
    EXPECT_EQ(list[1].startDate, QDate(2026, 7, 21)) << "23:30 UTC in summer is 01:30 in Berlin";
    EXPECT_EQ(list[1].specialEvent, 0) << "a missing special-event number reads 0";

    // The cache holds until the next reset and is stamped when it was stored.
    const QJsonObject cached = files->readEventSchedule().object();
    EXPECT_EQ(cached.value("lastupdatetimestamp").toDouble(), double(nowSeconds()));
    // The clock still shows the time at which the cache was stored, so no reset lies in between
    // and the file answers without a second request.
    events.requestUpdate();
    ASSERT_EQ(updated.size(), 2) << "answered from the file at once";
    EXPECT_EQ(updated.back().front().value<EventList>().size(), 2u);
    EXPECT_EQ(server.requests().size(), 1);
}

// Listeners get an update even when the request fails, and it carries the earlier events instead
// of an empty list.
TEST_F(NewsRequests, AFailedScheduleRequestAnnouncesTheListItHad)
{
    const qint64 start = QDateTime(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    reply = scheduleOf({ eventElement(start, start + 86400) });
    TEventsUploader events(
        server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), files, clock);
    QSignalSpy updated(&events, &TEventsUploader::updated);
    events.requestUpdate();
    ASSERT_TRUE(waitUntil([&] { return updated.size() == 1; }));

    // The first request ran on 14 January at 12:00. This is exactly the next reset, so the stored
    // schedule no longer counts and the failing service is really asked.
    setBerlinTime(QDate(2026, 1, 15), QTime(10, 0));
    reply = R"({"errorCode": 1})";
    events.requestUpdate();
    ASSERT_TRUE(waitUntil([&] { return updated.size() == 2; }));
    // The error reply has no events, so this element can only stem from the first answer.
    const auto list = updated.back().front().value<EventList>();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().name, QString("Lantern Tide"));
}

// Storing the schedule is secondary: a failed write must not keep the received list from being
// announced.
TEST_F(NewsRequests, AnUnwritableScheduleCacheStillAnnouncesTheList)
{
    // A directory where the cache file should be: the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(files->getEventSchedulePath()));
    const qint64 start = QDateTime(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    reply = scheduleOf({ eventElement(start, start) });
    TEventsUploader events(
        server.url("/service"), std::make_shared<::shared::TJsonDocumentHttpPostSender>(), files, clock);
    QSignalSpy updated(&events, &TEventsUploader::updated);
    events.requestUpdate();
    ASSERT_TRUE(waitUntil([&] { return updated.size() == 1; }));
    EXPECT_EQ(updated.front().front().value<EventList>().size(), 1u);
    // The directory is still in place, which confirms that the cache file was not written.
    EXPECT_TRUE(QFileInfo(files->getEventSchedulePath()).isDir());
}

} // namespace
