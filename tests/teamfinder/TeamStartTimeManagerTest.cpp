/*
 * Checks how the start time manager turns a picked hour and minute, a stored time or the immediate
 * flag into one start time and its texts. The fixture fixes the zone, the locale and, through the
 * fake clock, the current moment, so expected times can be written as plain local dates. A spy on
 * timeChanged counts the signals and is cleared where a fresh count is needed.
 */
#include "teamfinder/TTeamStartTimeManager.h"

#include "support/TFakeClockService.h"

#include <QLocale>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ctime>

namespace quarn::teamfinder::tests {
namespace {

// Runs in Berlin's zone, where the local and the server time agree, on a winter day.
class TeamStartTimeManager : public ::testing::Test {
protected:
    // The members are built before this body runs, so the zone counts for the calls made later,
    // not for building the manager.
    TeamStartTimeManager()
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library take up the TZ just set; without it times could still be worked out
        // in the old zone.
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    ~TeamStartTimeManager() override
    {
        qputenv("TZ", m_oldZone);
        tzset();
    }

    static QDateTime local(int day, int hour, int minute, int millisecond = 0)
    {
        return QDateTime(QDate(2026, 1, day), QTime(hour, minute, 0, millisecond), Qt::LocalTime);
    }
    // The clock counts nanoseconds and Qt milliseconds, hence the factor of a million.
    void setNow(const QDateTime& now) { clock->setNanoseconds(now.toMSecsSinceEpoch() * 1000000); }
    static uint32_t seconds(const QDateTime& time) { return static_cast<uint32_t>(time.toSecsSinceEpoch()); }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    TTeamStartTimeManager manager { clock };
    QSignalSpy timeSpy { &manager, &TTeamStartTimeManager::timeChanged };

private:
    QByteArray m_oldZone;
};

TEST_F(TeamStartTimeManager, APickedTimeOfDayLiesInTheNextDay)
{
    struct TCase {
        int nowMillisecond;
        int hour;
        int minute;
        QDateTime expected;
    };
    // Now is 23:00 on the 15th. 22:59 has passed and moves to the 16th, 23:00 sharp still counts
    // as today, and a single millisecond later it moves to the 16th too.
    const TCase cases[] = {
        { 0, 22, 59, local(16, 22, 59) },
        { 0, 23, 0, local(15, 23, 0) },
        { 1, 23, 0, local(16, 23, 0) },
        { 0, 23, 1, local(15, 23, 1) },
        { 0, 0, 0, local(16, 0, 0) },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.expected.toString(Qt::ISODate).toStdString());
        setNow(local(15, 23, 0, testCase.nowMillisecond));
        timeSpy.clear();
        manager.setTime(testCase.hour, testCase.minute);
        EXPECT_EQ(manager.getTime(), seconds(testCase.expected));
        EXPECT_EQ(manager.getHour(), testCase.hour);
        EXPECT_EQ(manager.getMinute(), testCase.minute);
        EXPECT_EQ(timeSpy.count(), 1);
    }
}

TEST_F(TeamStartTimeManager, AnHourOrMinuteOutsideTheClockChoosesNoTimeAndStillSignals)
{
    setNow(local(15, 12, 0));
    const std::pair<int, int> invalid[] = { { -1, 30 }, { 10, -1 }, { 24, 0 }, { 10, 60 }, { 99, 99 } };
    for (const auto& [hour, minute] : invalid) {
        SCOPED_TRACE(QStringLiteral("%1:%2").arg(hour).arg(minute).toStdString());
        // A valid time first, so that the 0 and the -1 below come from the invalid call and not
        // from the state before it.
        manager.setTime(13, 15);
        ASSERT_NE(manager.getTime(), 0u);
        timeSpy.clear();
        manager.setTime(hour, minute);
        EXPECT_EQ(manager.getTime(), 0u);
        EXPECT_EQ(manager.getHour(), -1);
        EXPECT_EQ(manager.getMinute(), -1);
        EXPECT_EQ(timeSpy.count(), 1);
    }
    timeSpy.clear();
    manager.setTime(-1, 0);
    EXPECT_EQ(timeSpy.count(), 1) << "also when nothing changed";
}

TEST_F(TeamStartTimeManager, ImmediatelyIsAFlagAndNotAStoredTime)
{
    manager.setStartTime(1);
    EXPECT_EQ(manager.getTime(), 0u);
    EXPECT_EQ(manager.getStartTime(), 0u);
    EXPECT_EQ(timeSpy.count(), 0) << "1 is stored as 0, which it already was";

    manager.setStartImmediately(true);
    manager.setStartImmediately(true);
    EXPECT_EQ(manager.getStartTime(), 1u);
    EXPECT_EQ(timeSpy.count(), 1);

    // The second call repeats the first and adds no signal: one from the flag and one from here
    // make two.
    manager.setStartTime(seconds(local(20, 18, 30)));
    manager.setStartTime(seconds(local(20, 18, 30)));
    EXPECT_EQ(timeSpy.count(), 2);
    EXPECT_EQ(manager.getStartTime(), 1u) << "the flag wins over the stored time";
    manager.setStartImmediately(false);
    EXPECT_EQ(manager.getStartTime(), seconds(local(20, 18, 30)));
}

TEST_F(TeamStartTimeManager, TextsShowTheLocalAndTheServerTime)
{
    EXPECT_EQ(manager.getLocalDateString(), qtTrId("teamfinder_not_time_selected"));
    EXPECT_EQ(manager.getLocalTimeString(), qtTrId("teamfinder_not_time_selected"));
    EXPECT_EQ(manager.getServerTimeString(), qtTrId("teamfinder_not_time_selected"));

    manager.setStartTime(seconds(local(20, 18, 30)));
    EXPECT_EQ(manager.getLocalDateString(), "Tue 2026-01-20");
    EXPECT_EQ(manager.getLocalTimeString(), "Tue 2026-01-20, 18:30");
    EXPECT_EQ(manager.getServerTimeString(), "Tue 2026-01-20, 18:30 CET");
    EXPECT_EQ(manager.getHour(), 18);
    EXPECT_EQ(manager.getMinute(), 30);

    // 18:30 in Berlin is 17:30 UTC and 12:30 in New York. The manager is not told of the move, so
    // the local text and the hour must be worked out from the zone at each call, while the
    // server's text stays at CET.
    qputenv("TZ", "America/New_York");
    tzset();
    EXPECT_EQ(manager.getLocalTimeString(), "Tue 2026-01-20, 12:30");
    EXPECT_EQ(manager.getServerTimeString(), "Tue 2026-01-20, 18:30 CET");
    EXPECT_EQ(manager.getHour(), 12);
}

} // namespace
} // namespace quarn::teamfinder::tests
