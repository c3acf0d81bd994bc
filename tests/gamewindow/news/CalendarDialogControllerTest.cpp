// The event calendar, offscreen: the day maps, their order and tooltips, the shown range, and a
// rebuild while the view shows the old entries.
#include "gamewindow/news/TCalendarDialogController.h"

#include "input/TGameActionSimple.h"
#include "news/CalendarMaps.h"
#include "news/TEventQMLEntry.h"
#include "news/TEventsStorage.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"

#include "../DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TCalendarDialogController;

namespace {

// Both dates belong to the event, so equal dates make an event of one day. The description is
// derived from the name, which lets tests spell out whole tooltips.
news::TEventInformation event(const QString& name, QDate start, QDate end, int32_t priority = 1, bool seasonal = false)
{
    news::TEventInformation information;
    information.name = name;
    information.description = name + " description";
    information.startDate = start;
    information.endDate = end;
    information.primaryColor = QColor("gold");
    information.secondaryColor = QColor("navy");
    information.displayPriority = priority;
    information.isSeasonal = seasonal;
    return information;
}

// The key is the day as yyyy-MM-dd. A day missing from the map gives an empty list, so use
// contains to tell a missing day from an empty one.
QList<QObject*> entriesOn(const QVariantMap& map, const char* day)
{
    return map.value(QLatin1String(day)).value<QList<QObject*>>();
}

// Copies each title with its flag for starting or ending that day, in list order. The result holds
// no entry pointers and stays valid after the calendar rebuilds. The cast is unchecked, so the
// list must hold event entries.
std::vector<std::pair<QString, bool>> describe(const QList<QObject*>& entries)
{
    std::vector<std::pair<QString, bool>> result;
    for (QObject* object : entries) {
        const auto* entry = static_cast<news::TEventQMLEntry*>(object);
        result.push_back({ entry->getTitle(), entry->getStartsOrEndsThatDay() });
    }
    return result;
}

// The event titles a day cell of the view shows, top to bottom.
QStringList titlesIn(QQuickItem* day)
{
    QStringList titles;
    for (QQuickItem* title : dialogtest::findItems(day, "calendarEventTitle"))
        titles << title->property("text").toString();
    return titles;
}

// Gives null for several matches as well as for none, so a day drawn twice fails the test too.
QQuickItem* dayCell(QQuickItem* dialog, const char* name)
{
    const QList<QQuickItem*> cells = dialogtest::findItems(dialog, name);
    return cells.size() == 1 ? cells.front() : nullptr;
}

// The fake clock counts nanoseconds, hence the factor of 1000000 on the milliseconds. Noon UTC is
// still the same date in Central European time, so the server's day equals the given one.
std::shared_ptr<testsupport::TFakeClockService> clockAt(const QDate& day)
{
    return std::make_shared<testsupport::TFakeClockService>(
        QDateTime(day, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch() * 1000000);
}

// Each test makes its calendar as a local variable, so the calendar is gone before the engine and
// window it was given.
class Calendar : public ::testing::Test {
protected:
    std::shared_ptr<news::TEventsStorage> storage = std::make_shared<news::TEventsStorage>();
    QQmlEngine engine;
    QQuickWindow window;
};

TEST_F(Calendar, DaysListTheirEventsInOrderAndSeasonalOnesApart)
{
    // 11 March has three events: the two of priority 1 come first, in title order although given
    // the other way round, and Kite Week of priority 2 follows. The last event ends before it
    // starts and must not appear.
    storage->onEventsUpdated({ event("Kite Week", QDate(2026, 3, 10), QDate(2026, 3, 12), 2),
        event("Salt Market", QDate(2026, 3, 11), QDate(2026, 3, 11), 1),
        event("Bell Day", QDate(2026, 3, 11), QDate(2026, 3, 11), 1),
        event("Frost Lanterns", QDate(2026, 3, 1), QDate(2026, 3, 31), 0, true),
        event("Backwards", QDate(2026, 3, 20), QDate(2026, 3, 19)) });
    TCalendarDialogController calendar(clockAt(QDate(2026, 3, 15)), storage, &engine, window.contentItem());
    calendar.showDialog();
    const QVariantMap map = calendar.getEventsMap();
    using TDay = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(describe(entriesOn(map, "2026-03-10")), (TDay { { "Kite Week", true } }));
    EXPECT_EQ(describe(entriesOn(map, "2026-03-11")),
        (TDay { { "Bell Day", true }, { "Salt Market", true }, { "Kite Week", false } }));
    EXPECT_EQ(describe(entriesOn(map, "2026-03-12")), (TDay { { "Kite Week", true } }));
    EXPECT_FALSE(map.contains("2026-03-01")) << "seasonal events stay out of the events map";
    EXPECT_FALSE(map.contains("2026-03-19") || map.contains("2026-03-20")) << "an event ending before it starts";
    // The flag is false even though the season starts on this very day; the events map would show
    // true for an event's first day.
    EXPECT_EQ(
        describe(entriesOn(calendar.getSeasonalEventsMap(), "2026-03-01")), (TDay { { "Frost Lanterns", false } }));

    // The tooltip follows the map's order and puts the separator between events, not after the
    // last one.
    EXPECT_EQ(calendar.getTooltipForDay("2026-03-11"),
        QString("<u>Bell Day:</u><br>\nBell Day description<br><br>\n<u>Salt Market:</u><br>\nSalt Market "
                "description<br><br>\n<u>Kite Week:</u><br>\nKite Week description"));
    EXPECT_EQ(calendar.getSeasonalTooltipForDay("2026-03-05"),
        QString("<u>Frost Lanterns:</u><br>\nFrost Lanterns description"));
    // 1 April lies inside the shown months but has no events, so its tooltip is empty.
    EXPECT_EQ(calendar.getTooltipForDay("2026-04-01"), QString());
    EXPECT_EQ(calendar.getCurrentTimeServer(), QString("2026-03-15, 13:00 CET"));

    // The spy is attached after the dialog was shown, so the one signal it counts comes from
    // closing, which also empties the map and drops the item.
    QSignalSpy changed(&calendar, &TCalendarDialogController::eventsMapChanged);
    calendar.closeButtonClicked();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(calendar.getEventsMap().isEmpty());
    EXPECT_EQ(calendar.getQmlItem(), nullptr);
}

TEST_F(Calendar, ShowsTheCurrentMonthAndElevenMore)
{
    struct TCase {
        QDate today;
        QDate first;
        QDate last;
    };
    // The range runs from the first of the current month to the end of the eleventh month after
    // it. The second case ends in a leap year's February, and the third starts from a 31st, a day
    // that shorter months lack.
    for (const TCase& testCase : { TCase { QDate(2026, 3, 15), QDate(2026, 3, 1), QDate(2027, 2, 28) },
             TCase { QDate(2027, 3, 15), QDate(2027, 3, 1), QDate(2028, 2, 29) },
             TCase { QDate(2026, 1, 31), QDate(2026, 1, 1), QDate(2026, 12, 31) } }) {
        TCalendarDialogController calendar(clockAt(testCase.today), storage, &engine, window.contentItem());
        EXPECT_EQ(calendar.getTodayDateServer(), testCase.today);
        EXPECT_EQ(calendar.getMinimumDate(), testCase.first);
        EXPECT_EQ(calendar.getMaximumDate(), testCase.last);
    }
    // Without a clock the time text is empty and today falls back to the computer's date. Without
    // a storage the dialog can still be shown, with no events.
    TCalendarDialogController withoutClock(nullptr, nullptr, &engine, window.contentItem());
    EXPECT_EQ(withoutClock.getCurrentTimeServer(), QString());
    EXPECT_EQ(withoutClock.getTodayDateServer(), QDate::currentDate());
    withoutClock.showDialog();
    EXPECT_TRUE(withoutClock.getEventsMap().isEmpty());
}

// Shown from 1 March 2026 to 28 February 2027: an event counts on the days of it inside those months, however long
// it runs and however early it began.
TEST_F(Calendar, EventsListOnEveryShownDayTheyRunOnAndNowhereElse)
{
    // The events straddle both ends of the range. Old Fair ends on the first shown day and Late
    // Thaw starts on the last but one, while Past Harvest ends one day too early and Far Regatta
    // starts one day too late.
    storage->onEventsUpdated({ event("Endless Tide", QDate(1970, 1, 1), QDate(2200, 1, 1)),
        event("Long Watch", QDate(2013, 5, 1), QDate(2030, 12, 31), 2),
        event("Late Thaw", QDate(2027, 2, 27), QDate(2027, 4, 2), 3),
        event("Old Fair", QDate(2025, 12, 30), QDate(2026, 3, 1), 4),
        event("Past Harvest", QDate(2025, 9, 1), QDate(2026, 2, 28)),
        event("Far Regatta", QDate(2027, 3, 1), QDate(2027, 3, 3)),
        event("Frost Lanterns", QDate(2019, 1, 1), QDate(2040, 1, 1), 0, true) });
    TCalendarDialogController calendar(clockAt(QDate(2026, 3, 15)), storage, &engine, window.contentItem());
    calendar.showDialog();
    const QVariantMap map = calendar.getEventsMap();
    using TDay = std::vector<std::pair<QString, bool>>;
    // The flag is about the event's own dates, not the range: Old Fair ends on 1 March and gets
    // true, whereas the two long events merely enter the shown months here and get false.
    EXPECT_EQ(describe(entriesOn(map, "2026-03-01")),
        (TDay { { "Endless Tide", false }, { "Long Watch", false }, { "Old Fair", true } }));
    EXPECT_EQ(describe(entriesOn(map, "2027-02-27")),
        (TDay { { "Endless Tide", false }, { "Long Watch", false }, { "Late Thaw", true } }));
    EXPECT_EQ(describe(entriesOn(map, "2027-02-28")),
        (TDay { { "Endless Tide", false }, { "Long Watch", false }, { "Late Thaw", false } }));
    int shownDays = 0;
    for (QDate day(2026, 3, 1); day <= QDate(2027, 2, 28); day = day.addDays(1), ++shownDays) {
        const QByteArray key = day.toString("yyyy-MM-dd").toLatin1();
        // Splitting at the separator gives one part per event. The two long events cover each
        // shown day, so there must be at least two parts before the first two are read.
        const QStringList titles = calendar.getTooltipForDay(key).split("<br><br>\n");
        ASSERT_GE(titles.size(), 2) << key.constData();
        EXPECT_TRUE(titles[0].startsWith("<u>Endless Tide:") && titles[1].startsWith("<u>Long Watch:"))
            << key.constData();
        EXPECT_EQ(describe(entriesOn(calendar.getSeasonalEventsMap(), key)), (TDay { { "Frost Lanterns", false } }))
            << key.constData();
    }
    // The loop has shown that each of its days has entries, so an equal size leaves no room for a
    // key outside the range.
    EXPECT_EQ(map.size(), shownDays) << "no day outside the shown months has entries";
    EXPECT_EQ(calendar.getSeasonalEventsMap().size(), shownDays);
}

// Two hundred events of ten years each: every shown day lists the first few of them in calendar order, and no day
// of the ten years outside the shown months costs anything.
TEST_F(Calendar, ADayListsItsFirstEventsUpToTheBound)
{
    news::EventList events;
    // Titles count down as i goes up: i = 0 is Decade 199 with priority 1, and i = 189 is Decade
    // 010 with priority 0. The last ten are seasonal, enough to fill the bound in that map as
    // well. The latest start is in July 2020 and the earliest end in January 2030, so all of them
    // cover the whole range.
    for (int i = 0; i < 200; ++i)
        events.push_back(event(QString("Decade %1").arg(199 - i, 3, 10, QChar('0')), QDate(2020, 1, 1).addDays(i),
            QDate(2030, 1, 1).addDays(i), i % 2 == 0 ? 1 : 0, i >= 190));
    storage->onEventsUpdated(events);
    TCalendarDialogController calendar(clockAt(QDate(2026, 3, 15)), storage, &engine, window.contentItem());
    calendar.showDialog();
    // Priority 0 first (the odd i, of which the non-seasonal ones have the titles "Decade 010" to "Decade 198"), then
    // priority 1.
    const QStringList first { "Decade 010", "Decade 012", "Decade 014", "Decade 016", "Decade 018", "Decade 020",
        "Decade 022", "Decade 024" };
    // Stops here if the bound is no longer eight, since the expected titles would then have the
    // wrong length.
    ASSERT_EQ(first.size(), news::maximumCalendarEventsPerDay);
    for (const QVariantMap& map : { calendar.getEventsMap(), calendar.getSeasonalEventsMap() }) {
        EXPECT_EQ(map.size(), 365);
        for (const QVariant& day : map)
            EXPECT_EQ(day.value<QList<QObject*>>().size(), news::maximumCalendarEventsPerDay);
    }
    // Decade 010 starts later than Decade 012 and was added after it, so this order follows the
    // titles and not the start dates or the order of arrival.
    QStringList titles;
    for (QObject* entry : entriesOn(calendar.getEventsMap(), "2026-06-30"))
        titles << static_cast<news::TEventQMLEntry*>(entry)->getTitle();
    EXPECT_EQ(titles, first);
}

TEST_F(Calendar, ARebuildWhileTheViewShowsTheOldEntriesRunsClean)
{
    storage->onEventsUpdated({ event("Kite Week", QDate(2026, 3, 10), QDate(2026, 3, 12)) });
    TCalendarDialogController calendar(clockAt(QDate(2026, 3, 15)), storage, &engine, window.contentItem());
    calendar.showDialog();
    ASSERT_NE(calendar.getQmlItem(), nullptr);
    // The cell is looked up once and read again after the rebuild, so the rebuild has to update
    // this cell rather than replace it.
    QQuickItem* day = dayCell(calendar.getQmlItem(), "calendarDay2026-03-11");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(titlesIn(day), QStringList { "Kite Week" });

    // Action 85 again while the dialog is shown: the view must move to the new entries before the old go.
    storage->onEventsUpdated({ event("Oyster Fair", QDate(2026, 3, 11), QDate(2026, 3, 11)),
        event("Net Mending", QDate(2026, 3, 11), QDate(2026, 3, 11)) });
    calendar.handleGameAction(std::make_shared<input::TGameActionSimple>(85));
    // The condition is never true, so this simply runs the event loop until the limit of 50 is
    // reached, giving the view time to update and pending deletions time to run.
    testsupport::waitUntil([] { return false; }, 50);
    EXPECT_EQ(titlesIn(day), (QStringList { "Net Mending", "Oyster Fair" }));
    // 10 March had just the old Kite Week, so its cell must now be empty: the old entries are
    // replaced, not added to.
    EXPECT_TRUE(titlesIn(dayCell(calendar.getQmlItem(), "calendarDay2026-03-10")).isEmpty());
}

} // namespace
