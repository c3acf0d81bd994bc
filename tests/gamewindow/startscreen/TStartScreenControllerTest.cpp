// The start screen's content in a real game window: its presses as game actions, the anthem, the hint, the cached live
// figures and the boosted creature, and the preview of the events.
#include "gamewindow/startscreen/TStartScreenController.h"

#include "game/TLiveInformationRequestUploader.h"
#include "gamewindow/TGameWindowController.h"
#include "input/TGameActionOpenUrl.h"
#include "shared/RaceTables.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TLocalHttpServer.h"
#include "support/TTemporaryInstallation.h"

#include "../GameWindowTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using quarn::config::EClientOption;
using quarn::gamewindow::TGameWindowController;
using quarn::gamewindow::TStartScreenController;
using quarn::gamewindowtest::TGameWindowFixture;
using quarn::testsupport::waitUntil;

namespace {

using quarn::news::EventList;
using quarn::news::TEventInformation;

// Sets the fixture's clock to a time of day in Europe/Berlin.
void setBerlinTime(TGameWindowFixture& fixture, const QDate& date, const QTime& time)
{
    // The time zone data takes care of summer time: 10:00 in Berlin is 09:00 UTC in January but
    // 08:00 UTC in July.
    const QDateTime berlin(date, time, QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    // One millisecond is 1,000,000 nanoseconds, the unit of the fake clock.
    fixture.clock->setNanoseconds(berlin.toMSecsSinceEpoch() * 1000000);
}

// The description is derived from the name, so a test can write down the expected tooltip without
// repeating its input. Events are neither seasonal nor special unless a test says so.
TEventInformation scheduledEvent(
    const char* name, const QDate& start, const QDate& end, bool seasonal = false, int32_t specialEvent = 0)
{
    TEventInformation event;
    event.name = QString::fromLatin1(name);
    event.description = QStringLiteral("Details of ") + event.name;
    event.startDate = start;
    event.endDate = end;
    event.isSeasonal = seasonal;
    event.specialEvent = specialEvent;
    return event;
}

// Reads the title through Qt's property system, so the entry type isn't needed here. An entry
// without that property adds an empty string, which then fails the comparison with the expected
// titles.
QStringList titles(const QList<QObject*>& entries)
{
    QStringList result;
    for (const QObject* entry : entries)
        result << entry->property("title").toString();
    return result;
}

// A fixed day to which the event tests relate all their dates, so that results don't depend on the
// day of the run.
const QDate eventToday(2026, 1, 14);

TEST(StartScreenController, StartScreenButtonsBecomeGameActionsOrRequests)
{
    // The methods are called by name, as a QML document would call them. ofTheWindow picks the
    // window's controller as the target instead of the start screen's.
    struct TCase {
        const char* method;
        int type;
        bool ofTheWindow = false;
    };
    const std::vector<TCase> cases { { "optionsPressed", 81, true }, { "manageAccountPressed", 177 },
        { "forgotEMailAddressOrPasswordPressed", 182 }, { "createNewAccountPressed", 176 },
        { "brakkonLogoPressed", 178 }, { "quarnLogoPressed", 175 }, { "twitchLogoPressed", 184 },
        { "youTubeLogoPressed", 185 }, { "requestOpenCalendar", 85 } };
    for (const TCase& testCase : cases) {
        // A new fixture for each case keeps the state left by one press out of the next; clearing
        // the list afterwards drops whatever building the window published.
        TGameWindowFixture fixture;
        fixture.published.clear();
        QObject* target
            = testCase.ofTheWindow ? static_cast<QObject*>(fixture.controller.get()) : fixture.startScreen.get();
        // invokeMethod returns false if the target has no invokable method of that name, so a
        // renamed or no longer exposed method fails here and not just in the document.
        ASSERT_TRUE(QMetaObject::invokeMethod(target, testCase.method)) << testCase.method;
        EXPECT_EQ(fixture.publishedTypes(), std::vector<int> { testCase.type }) << testCase.method;
    }

    TGameWindowFixture fixture;
    fixture.published.clear();
    fixture.startScreen->linkClicked(QStringLiteral("https://quarn.example.org/hint"));
    ASSERT_EQ(fixture.published.size(), 1U);
    // The cast yields null for any other kind of action, so it is checked before the URL is read.
    const auto* openUrl = dynamic_cast<const quarn::input::TGameActionOpenUrl*>(fixture.published[0].get());
    ASSERT_NE(openUrl, nullptr);
    EXPECT_EQ(openUrl->getUrl(), QStringLiteral("https://quarn.example.org/hint"));

    // The top bar's buttons call the controller and clear the mask.
    QSignalSpy exitSpy(fixture.controller.get(), &TGameWindowController::gameExitRequested);
    QSignalSpy launcherSpy(fixture.controller.get(), &TGameWindowController::openLauncherRequested);
    QQuickItem* password = fixture.item("password");
    // Gives the mask something to lose; otherwise the check for an empty password after the press
    // would pass without any clearing.
    password->setProperty("text", QStringLiteral("secret"));
    QMetaObject::invokeMethod(fixture.item("quitButton"), "clicked");
    EXPECT_EQ(exitSpy.count(), 1);
    EXPECT_EQ(password->property("text").toString(), QString());
    QMetaObject::invokeMethod(fixture.item("manageClientsButton"), "clicked");
    EXPECT_EQ(launcherSpy.count(), 1);
    fixture.published.clear();
    // The same type that optionsPressed gives in the table above, this time reached through the
    // button in the document.
    QMetaObject::invokeMethod(fixture.item("optionsButton"), "clicked");
    EXPECT_EQ(fixture.publishedTypes(), std::vector<int> { 81 });
}

TEST(StartScreenController, KeepsTheAnthemInStepWithTheSoundOptions)
{
    TGameWindowFixture fixture;
    auto& controller = *fixture.startScreen;
    auto& options = *fixture.options;
    QSignalSpy anthemSpy(&controller, &TStartScreenController::anthemEnabledChanged);

    // Starts from an audible state, with the anthem on and both volumes above zero, so that each
    // muting below has a single cause. The signals raised on the way are cleared afterwards.
    options.setBoolOption(EClientOption::SoundAnthemEnabled, true);
    options.setIntOption(EClientOption::SoundMasterVolume, 80);
    options.setIntOption(EClientOption::SoundMusicVolume, 30);
    EXPECT_FALSE(controller.isAnthemMuted());
    EXPECT_FALSE(controller.isMusicMuted());
    anthemSpy.clear();
    controller.muteAnthemPressed();
    EXPECT_TRUE(controller.isAnthemMuted());
    // The press is written back to the option itself, so the controller and the options can't
    // disagree about the anthem.
    EXPECT_FALSE(options.getBoolOption(EClientOption::SoundAnthemEnabled));
    const int anthemSignals = anthemSpy.count();
    EXPECT_EQ(anthemSignals, 1);
    // Music counts as muted as soon as either volume is zero. The master volume is raised again
    // before the music volume drops, so that each of the two is tested alone.
    options.setIntOption(EClientOption::SoundMasterVolume, 0);
    EXPECT_TRUE(controller.isMusicMuted());
    options.setIntOption(EClientOption::SoundMasterVolume, 80);
    options.setIntOption(EClientOption::SoundMusicVolume, 0);
    EXPECT_TRUE(controller.isMusicMuted());
    // Each of the three volume changes raises the signal once, the return to 80 included. With the
    // one from the press that makes four.
    EXPECT_EQ(anthemSpy.count(), anthemSignals + 3);
    // The music volume is still zero at this point, so there is nothing to hear and the button is
    // disabled.
    EXPECT_FALSE(fixture.item("muteAnthemButton")->property("enabled").toBool());
}

TEST(StartScreenController, HintsAreDownloadedAtMostOnceAnHour)
{
    quarn::testsupport::TLocalHttpServer server;
    server.setReply("/hints.json",
        { 200, "application/json", R"([{"title": "Lanterns", "richText": "Carry a <b>lantern</b> below ground."}])" });
    const qint64 tenOClock = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
    TGameWindowFixture fixture(server.url("/hints.json"));
    // The constructor's start screen downloaded the document at once.
    ASSERT_TRUE(waitUntil([&] { return fixture.startScreen->getHintAreaTitle() == QStringLiteral("Lanterns"); }));
    EXPECT_TRUE(fixture.startScreen->getHintAreaRichText().contains(QStringLiteral("<b>lantern</b>")));
    EXPECT_EQ(fixture.item("hintAreaTitle")->property("text").toString(), QStringLiteral("Lanterns"));
    // The count was reached by building the fixture alone; no call to updateHint was needed.
    EXPECT_EQ(server.requests().size(), 1);

    // The first download was at 09:00:00; at 10:00:00 the document is fetched again. The hour counts from the
    // answer's arrival, so the clock moves on only once the new document shows.
    server.setReply("/hints.json",
        { 200, "application/json", R"([{"title": "Rope bridges", "richText": "Cross them one at a time."}])" });
    fixture.clock->setNanoseconds(tenOClock * 1000000);
    fixture.startScreen->updateHint();
    ASSERT_TRUE(waitUntil([&] { return fixture.startScreen->getHintAreaTitle() == QStringLiteral("Rope bridges"); }));
    EXPECT_EQ(server.requests().size(), 2);
    // 3599 seconds after the answer the hour isn't over yet, so this updateHint must not send a
    // request.
    fixture.clock->advanceMilliseconds(3599 * 1000);
    fixture.startScreen->updateHint();
    // Completes the hour. The count still stays at 2, because the passing of time alone fetches
    // nothing; it takes the next call to updateHint.
    fixture.clock->advanceMilliseconds(1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 2);
    fixture.startScreen->updateHint();
    EXPECT_TRUE(waitUntil([&] { return server.requests().size() == 3; }));

    // A failed download shows the defaults.
    fixture.startScreen->onHintDownloadFailed(fixture.hintsUrl, QNetworkReply::HostNotFoundError, QString());
    EXPECT_EQ(fixture.startScreen->getHintAreaTitle(), qtTrId("hint_area_title"));
    EXPECT_EQ(fixture.startScreen->getHintAreaRichText(), qtTrId("default_hint"));
}

TEST(StartScreenController, StartScreenShowsTheCachedFiguresAndRefreshesThemOnlyThere)
{
    quarn::testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    // The fixture's start time in seconds, so the cached files carry exactly the time at which the
    // fixture's clock begins and count as current.
    const qint64 now = TGameWindowFixture::startNanoseconds / 1000000000;
    // Both files have to be written before the fixture is built, as the figures are expected right
    // after its construction.
    files->writeOnlineNumbers(
        QJsonDocument(QJsonObject { { "playersonline", 42 }, { "twitchstreams", 3 }, { "twitchviewer", 70 },
            { "gamingyoutubestreams", 1 }, { "gamingyoutubeviewer", 5 }, { "lastupdatetimestamp", now } }));
    files->writeBoostedCreature(
        QJsonDocument(QJsonObject { { "creatureraceid", 21 }, { "bossraceid", 0 }, { "lastupdatetimestamp", now } }));
    // The race table is shared by the whole process. It is copied, replaced by a single entry that
    // the test controls, and put back in the last line.
    auto& monsters = ::shared::monsterRaceTable();
    const auto savedMonsters = monsters;
    ::shared::TRaceEntry frostWyrm;
    frostWyrm.raceId = 21;
    frostWyrm.name = QStringLiteral("frost wyrm");
    monsters = { frostWyrm };

    TGameWindowFixture fixture(QUrl(QStringLiteral("http://127.0.0.1:1/hints.json")), files);
    auto& startScreen = *fixture.startScreen;
    EXPECT_EQ(startScreen.getOnlinePlayerCount(), 42);
    EXPECT_EQ(startScreen.getTwitchStreamCount(), 3);
    EXPECT_EQ(startScreen.getTwitchViewerCount(), 70);
    EXPECT_EQ(startScreen.getYouTubeStreamCount(), 1);
    EXPECT_EQ(startScreen.getYouTubeViewerCount(), 5);
    EXPECT_EQ(startScreen.getBoostedCreatureRace(), 21);
    // The table holds the name in lower case; the start screen capitalises each word.
    EXPECT_EQ(startScreen.getBoostedCreatureName(), QStringLiteral("Frost Wyrm"));
    // The cached boss id is 0, for which the table has no entry, so the name stays empty.
    EXPECT_EQ(startScreen.getBoostedBossName(), QString());
    // The top bar is reached through the item property of the object that holds it, so it has to
    // be loaded by now.
    const QObject* topBar = fixture.item("startScreenTopBar")->property("item").value<QObject*>();
    ASSERT_NE(topBar, nullptr);
    EXPECT_TRUE(topBar->findChild<QQuickItem*>(QStringLiteral("playersOnline"))
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("42")));

    QTimer& refresh = startScreen.getLiveInformationRequest()->getUpdateTimer();
    EXPECT_TRUE(refresh.isActive());
    // 600000 milliseconds, a refresh every ten minutes.
    EXPECT_EQ(refresh.interval(), 600000);
    // Going into the game stops the refresh and coming back starts it again, so the figures are
    // requested only where they can be seen.
    fixture.controller->showGameScreen();
    EXPECT_FALSE(refresh.isActive());
    fixture.controller->showStartScreen();
    EXPECT_TRUE(refresh.isActive());
    monsters = savedMonsters;
}

TEST(StartScreenEventPreview, EventDaysTurnAtTenInBerlin)
{
    struct TCase {
        QTime time;
        QStringList current;
        QStringList upcoming;
        bool newEventToday;
    };
    // The events overlap on the 14th. At 9:59:59 the event day of the 13th still runs, so Frost
    // Fair is current and Lantern Night upcoming. One second later Frost Fair is over, although
    // the 14th is its end date, and Lantern Night has begun: an event lasts from ten on its start
    // date until ten on its end date.
    const EventList schedule { scheduledEvent("Frost Fair", eventToday.addDays(-1), eventToday),
        scheduledEvent("Lantern Night", eventToday, eventToday.addDays(2)) };
    for (const TCase& testCase : { TCase { QTime(9, 59, 59), { "Frost Fair" }, { "Lantern Night" }, false },
             TCase { QTime(10, 0), { "Lantern Night" }, {}, true } }) {
        TGameWindowFixture fixture;
        // The clock has to be set before the schedule is passed in, because the preview is worked
        // out for the time of that call.
        setBerlinTime(fixture, eventToday, testCase.time);
        fixture.startScreen->onEventScheduleUpdated(schedule);
        EXPECT_EQ(titles(fixture.startScreen->getEventsScheduleCurrent()), testCase.current)
            << testCase.time.toString().toStdString();
        EXPECT_EQ(titles(fixture.startScreen->getEventsScheduleUpcoming()), testCase.upcoming)
            << testCase.time.toString().toStdString();
        EXPECT_EQ(fixture.startScreen->getNewEventToday(), testCase.newEventToday);
    }
}

TEST(StartScreenEventPreview, UpcomingListsOnlyTheFirstUpcomingStartDate)
{
    const auto in = [](int days) { return eventToday.addDays(days); };
    struct TCase {
        EventList schedule;
        QStringList upcoming;
    };
    // The date is taken from the first upcoming event in the order of the schedule, not from the
    // earliest one. In the first case "Two" comes first, so the events starting a day sooner are
    // left out. In the second case tomorrow is the date, and both of its events are listed by
    // name, not in the order given.
    const std::vector<TCase> cases {
        { { scheduledEvent("Two", in(2), in(3)), scheduledEvent("OneA", in(1), in(3)),
              scheduledEvent("OneB", in(1), in(3)) },
            { "Two" } },
        { { scheduledEvent("OneB", in(1), in(3)), scheduledEvent("OneA", in(1), in(3)),
              scheduledEvent("Two", in(2), in(3)) },
            { "OneA", "OneB" } },
    };
    for (const TCase& testCase : cases) {
        TGameWindowFixture fixture;
        // Noon is past the turn at ten, so the event day equals the calendar day and in(1) is
        // tomorrow in both senses.
        setBerlinTime(fixture, eventToday, QTime(12, 0));
        fixture.startScreen->onEventScheduleUpdated(testCase.schedule);
        EXPECT_EQ(titles(fixture.startScreen->getEventsScheduleUpcoming()), testCase.upcoming);
    }
}

TEST(StartScreenEventPreview, SeasonalEventsAreOnlyInTheTooltips)
{
    TGameWindowFixture fixture;
    setBerlinTime(fixture, eventToday, QTime(12, 0));
    // One running and one future seasonal event surround a normal one, so both lists and their
    // seasonal tooltips are covered by a single schedule.
    fixture.startScreen->onEventScheduleUpdated(
        { scheduledEvent("Winter Lights", eventToday.addDays(-3), eventToday.addDays(3), true),
            scheduledEvent("Ice Race", eventToday.addDays(-1), eventToday.addDays(1)),
            scheduledEvent("Thaw", eventToday.addDays(4), eventToday.addDays(9), true) });
    EXPECT_EQ(titles(fixture.startScreen->getEventsScheduleCurrent()), QStringList { "Ice Race" });
    // Thaw lies ahead but is seasonal, so it doesn't appear among the upcoming entries; its
    // tooltip is checked below.
    EXPECT_TRUE(fixture.startScreen->getEventsScheduleUpcoming().isEmpty());
    EXPECT_EQ(fixture.startScreen->getEventsScheduleCurrentSeasonalTooltip(),
        QStringLiteral("<u>Winter Lights:</u><br>\nDetails of Winter Lights"));
    EXPECT_EQ(fixture.startScreen->getEventsScheduleCurrentTooltip(),
        QStringLiteral("<u>Ice Race:</u><br>\nDetails of Ice Race"));
    EXPECT_EQ(fixture.startScreen->getEventsScheduleUpcomingSeasonalTooltip(),
        QStringLiteral("<u>Thaw:</u><br>\nDetails of Thaw"));
    // The calendar box shows the entries.
    fixture.controller->showStartScreen();
    QQuickItem* box = fixture.item("calendarBox");
    ASSERT_NE(box, nullptr);
    // One entry, Ice Race: the running seasonal event gets no row of its own in the box either.
    EXPECT_EQ(box->findChild<QQuickItem*>(QStringLiteral("currentEvents"))->property("count").toInt(), 1);
}

TEST(StartScreenEventPreview, TournamentSwitchesTheLogoAndHighlightsTheButtonAfterTwoWeeks)
{
    struct TCase {
        int specialEvent;
        int highlightedDaysAgo;
        bool tournament;
        bool highlight;
    };
    // Special events 1 and 2 count as a tournament, 3 doesn't. The button is highlighted when the
    // last time was 15 days ago, but not after 13. The third case has waited long enough as well
    // and still gets no highlight, because no tournament is on.
    for (const TCase& testCase :
        { TCase { 2, 15, true, true }, TCase { 1, 13, true, false }, TCase { 3, 15, false, false } }) {
        TGameWindowFixture fixture;
        setBerlinTime(fixture, eventToday, QTime(12, 0));
        // Written relative to the fixture's clock and before the schedule arrives, since the
        // schedule update is what compares the two times.
        fixture.options->setDateTimeOption(EClientOption::TournamentButtonLastHighlightDateTime,
            fixture.clock->currentDateTime().addDays(-testCase.highlightedDaysAgo));
        QSignalSpy logoSpy(fixture.startScreen.get(), &TStartScreenController::tournamentIsHappeningChanged);
        fixture.published.clear();
        fixture.startScreen->onEventScheduleUpdated({ scheduledEvent(
            "Arena Cup", eventToday.addDays(-1), eventToday.addDays(1), false, testCase.specialEvent) });
        EXPECT_EQ(
            fixture.startScreen->getDragonLogoSource().contains(QStringLiteral("tournament")), testCase.tournament);
        // The logo signal is raised when the state changes, so an event that is no tournament
        // leaves the count at 0.
        EXPECT_EQ(logoSpy.count(), testCase.tournament ? 1 : 0);
        EXPECT_EQ(fixture.publishedTypes(), testCase.highlight ? std::vector<int> { 284 } : std::vector<int> {});
        fixture.published.clear();
        fixture.startScreen->quarnLogoPressed();
        // The same press leads elsewhere during a tournament; 175 is the action it has in the
        // table of the first test.
        EXPECT_EQ(fixture.publishedTypes(), std::vector<int> { testCase.tournament ? 187 : 175 });
    }
}

TEST(StartScreenEventPreview, RebuildsOnceWhenTheEventDayTurns)
{
    TGameWindowFixture fixture;
    setBerlinTime(fixture, eventToday, QTime(9, 59, 58));
    // This first timeout happens two seconds before ten, so the preview has seen the old event day
    // before the turn.
    fixture.startScreen->onEventsSchedulePreviewUpdateTimerTimeout();
    fixture.startScreen->onEventScheduleUpdated({ scheduledEvent("Lantern Night", eventToday, eventToday.addDays(2)) });
    EXPECT_TRUE(fixture.startScreen->getEventsScheduleCurrent().isEmpty());
    // Created after the schedule was passed in, so it counts just the signals caused by the
    // timeouts that follow.
    QSignalSpy spy(fixture.startScreen.get(), &TStartScreenController::eventScheduleChanged);
    // Moves the clock from 9:59:58 to 10:00:04, across the turn; the event that starts today then
    // becomes current without a new schedule.
    fixture.clock->advanceMilliseconds(6000);
    fixture.startScreen->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(titles(fixture.startScreen->getEventsScheduleCurrent()), QStringList { "Lantern Night" });
    const int rebuilt = spy.count();
    EXPECT_GT(rebuilt, 0);
    // Now 10:00:10, still the same event day, so the timeout must leave the preview alone. The
    // number of signals for one rebuild is left open; what matters is that it doesn't grow.
    fixture.clock->advanceMilliseconds(6000);
    fixture.startScreen->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(spy.count(), rebuilt);
}

} // namespace
