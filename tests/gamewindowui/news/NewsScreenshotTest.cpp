// The news dialog and the event calendar in a real window: a news page with the entry the server
// pointed to open, and a month with a three-day event and a seasonal one, whose mark names it. The pictures are kept as
// news-dialog.png and calendar-dialog.png in the test's build directory.
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"

#include "input/TGameActionOpenNewsDialog.h"
#include "news/TEventsStorage.h"
#include "news/TNewsStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TTemporaryInstallation.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QDir>
#include <QFontMetrics>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

// Both tests fill a storage with hand-made data, open a dialog controller over it in the fixture's
// window, and check the result twice: through properties of named items, and through the colours
// in a grabbed picture. One fake clock is shared by the storage and the controllers that need the
// time, so the outcome does not depend on the machine's date. The picture is a snapshot, so a
// state has to be reached before grab is called, and the layout has to stay put while sceneRect is
// used to find areas in it. Both end by closing the dialog through its own button and expecting
// the controller to give up its item.
class NewsWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    NewsWindow()
        : TDialogWindowTest(QSize(1000, 800))
    {
    }

    // The start time is in nanoseconds: milliseconds since the epoch times 1000000. Noon UTC keeps
    // the local date at 15 March for time zones less than twelve hours away.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>(
        QDateTime(QDate(2026, 3, 15), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch() * 1000000);
};

TEST_F(NewsWindow, APageShowsTheEntryTheServerPointedToOpen)
{
    testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    auto storage = std::make_shared<news::TNewsStorage>(clock);
    auto data = std::make_shared<news::TNewsData>();
    data->maxEditDate = 4;
    // The count agrees with the three Support entries listed below.
    data->categoryCounts = { { news::Support, 3 } };
    // The entries fall on 1, 3 and 2 March, so they are not handed over in date order.
    const QDateTime day(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    data->gameNews = {
        std::make_shared<news::TNewsEntry>(61, 0, news::Support, news::Regular, "The ferry timetable changes",
            "<p>Boats leave on the hour.</p>", day, 0, true),
        std::make_shared<news::TNewsEntry>(62, 1, news::Support, news::Tutorial, "First steps in Lanternfall",
            "<p>Light a <b>torch</b> before you walk the marsh road, and ask the lamplighter about oil. The lamps "
            "along "
            "the quay burn until dawn; past the old gate the road is dark, and the cinder warden walks there after "
            "sunset.</p>",
            day.addDays(2), 0, false),
        std::make_shared<news::TNewsEntry>(63, 2, news::Support, news::Regular, "Bridge repairs",
            "<p>The east bridge is closed.</p>", day.addDays(1), 0, false),
    };
    storage->mergeReceivedNewsData(data);
    // The service URL stays on the local machine; the entries shown come from the storage filled
    // above.
    gamewindow::TNewsDialogController dialog(
        QUrl("http://127.0.0.1:1/service"), storage, &engine, window.contentItem(), files, clock);

    // The action carries a news type, not an entry's number. Entry 62 is the only Tutorial among
    // the three, so it is the one that must open.
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenNewsDialog>(news::Tutorial));
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    // The dialog's item exists at once, but its entries may be built later, while the event loop
    // runs.
    ASSERT_TRUE(testsupport::waitUntil([&] { return find(item, "newsEntry62") != nullptr; }));
    QQuickItem* opened = find(item, "newsEntry62");
    // Searched from the entry, not from the dialog, because the other entries have an item of this
    // name too.
    QQuickItem* body = find(opened, "newsBody");
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return body->isVisible(); })) << "opened by itself";
    for (const char* closed : { "newsEntry61", "newsEntry63" }) {
        QQuickItem* entry = find(item, closed);
        ASSERT_NE(entry, nullptr) << closed;
        // A closed entry keeps its body item and only hides it, so the lookup still has to find
        // one.
        EXPECT_FALSE(find(entry, "newsBody")->isVisible()) << closed;
    }
    EXPECT_EQ(find(item, "newsPageIndicator")->property("text").toString(), QString("1 / 1"));
    EXPECT_TRUE(find(item, "newsTab5")->property("checked").toBool()) << "the Support tab";

    const QImage picture = grab("news-dialog.png");
    ASSERT_FALSE(picture.isNull());
    // The open text wraps within its entry: taller than one line of its font, narrower than the list.
    const QFontMetrics metrics(body->property("font").value<QFont>());
    EXPECT_GT(body->height(), metrics.height());
    EXPECT_LE(body->width(), find(item, "newsEntries")->width());
    // An unread headline is drawn in white; the opened entry now counts as read and is drawn in grey.
    EXPECT_GT(
        pixelsNear(picture, sceneRect(find(find(item, "newsEntry63"), "newsHeadline")), qRgb(255, 255, 255), 30), 10);
    // The tolerance is narrower than for the unread headline, so that light grey is not taken for
    // white. A single near-white pixel fails.
    EXPECT_EQ(pixelsNear(picture, sceneRect(find(opened, "newsHeadline")), qRgb(255, 255, 255), 10), 0);
    EXPECT_GT(pixelsNear(picture, sceneRect(body), qRgb(0xd8, 0xd8, 0xd8), 40), 10);

    EXPECT_TRUE(closeBy(item, QStringLiteral("newsCloseButton")));
    EXPECT_EQ(dialog.getQmlItem(), nullptr) << "Close closes the news";
}

TEST_F(NewsWindow, TheCalendarShowsAThreeDayEventOnItsDays)
{
    auto events = std::make_shared<news::TEventsStorage>();
    news::TEventInformation fair;
    fair.name = "Kite Fair";
    fair.description = "Kites over the harbour for three days.";
    // Both dates are inclusive: 10 to 12 March colours three cells, and the 9th and 13th stay free
    // of the colour.
    fair.startDate = QDate(2026, 3, 10);
    fair.endDate = QDate(2026, 3, 12);
    fair.primaryColor = QColor(0x40, 0xc0, 0x40);
    fair.secondaryColor = QColor(0x10, 0x40, 0x10);
    fair.displayPriority = 1;
    news::TEventInformation lanterns;
    lanterns.name = "Lantern Season";
    lanterns.description = "Lanterns along the quay.";
    lanterns.startDate = QDate(2026, 3, 20);
    lanterns.endDate = QDate(2026, 3, 21);
    // No colours are set for this event, as the test looks for its icon and not for a filled cell.
    lanterns.isSeasonal = true;
    events->onEventsUpdated({ fair, lanterns });
    gamewindow::TCalendarDialogController calendar(clock, events, &engine, window.contentItem());
    calendar.showDialog();
    QQuickItem* item = calendar.getQmlItem();
    ASSERT_NE(item, nullptr);
    // No month is passed to showDialog, so the title shows that the month comes from the clock.
    EXPECT_EQ(find(item, "calendarMonthTitle")->property("text").toString(), QString("March 2026"));

    const QImage picture = grab("calendar-dialog.png");
    ASSERT_FALSE(picture.isNull());
    for (const char* day : { "calendarDay2026-03-10", "calendarDay2026-03-11", "calendarDay2026-03-12" }) {
        QQuickItem* cell = find(item, day);
        ASSERT_NE(cell, nullptr) << day;
        EXPECT_GT(pixelsNear(picture, sceneRect(cell), qRgb(0x40, 0xc0, 0x40), 20), 50) << day;
    }
    for (const char* day : { "calendarDay2026-03-09", "calendarDay2026-03-13" })
        EXPECT_EQ(pixelsNear(picture, sceneRect(find(item, day)), qRgb(0x40, 0xc0, 0x40), 20), 0) << day;
    // The first and the last day are framed in the event's dark colour, the middle one is not.
    std::vector<int> frames;
    // The widths are gathered first, so a failure prints all three together. A border is an object
    // of its own, hence the step through QObject before its width is read.
    for (const char* day : { "calendarDay2026-03-10", "calendarDay2026-03-11", "calendarDay2026-03-12" })
        frames.push_back(
            find(find(item, day), "calendarEvent")->property("border").value<QObject*>()->property("width").toInt());
    EXPECT_EQ(frames, (std::vector<int> { 1, 0, 1 }));
    // Today is marked.
    EXPECT_EQ(find(item, "calendarDay2026-03-15")->property("border").value<QObject*>()->property("width").toInt(), 2);
    // A seasonal event's small mark names the event while the pointer rests on it.
    QQuickItem* mark = find(find(item, "calendarDay2026-03-20"), "calendarSeasonalIcon");
    // The pointer can only be aimed at the mark once it has its place in the scene.
    ASSERT_TRUE(waitUntilPlaced(mark));
    EXPECT_EQ(hoverForToolTip(mark).toStdString(), "<u>Lantern Season:</u><br>\nLanterns along the quay.");

    EXPECT_TRUE(closeBy(item, QStringLiteral("calendarCloseButton")));
    EXPECT_EQ(calendar.getQmlItem(), nullptr) << "Close closes the calendar";
}

} // namespace
