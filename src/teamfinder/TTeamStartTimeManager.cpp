/*
 * Combines two independent states, a chosen moment in m_time and the immediate flag, into the
 * single start value a team carries. In that value 0 means no time and 1 means immediately; m_time
 * itself uses only the 0 marker. The texts, hour and minute are derived from m_time alone, so they
 * keep showing the chosen time while the flag is on. One signal, timeChanged, covers both states.
 */
#include "teamfinder/TTeamStartTimeManager.h"

#include "shared/IClockService.h"
#include "shared/TextFormatters.h"

#include <QDateTime>
#include <QLocale>

namespace quarn::teamfinder {

namespace {

constexpr ::shared::TUnixTimestamp startTimeImmediately = 1;

QDateTime teamStartLocalDateTime(::shared::TUnixTimestamp time)
{
    return QDateTime::fromSecsSinceEpoch(time, Qt::LocalTime);
}

} // namespace

TTeamStartTimeManager::TTeamStartTimeManager(std::shared_ptr<::shared::IClockService> pClockService, QObject* parent)
    : QObject(parent)
    , m_pClockService(std::move(pClockService))
{
}

TTeamStartTimeManager::~TTeamStartTimeManager() = default;

::shared::TUnixTimestamp TTeamStartTimeManager::getStartTime() const
{
    // The flag hides m_time without erasing it, so turning the flag off brings the earlier choice
    // back.
    return m_startImmediately ? startTimeImmediately : m_time;
}

void TTeamStartTimeManager::setStartTime(const ::shared::TUnixTimestamp& StartTime)
{
    // 1 is a marker and not a moment; kept as a time it would show as a date in 1970.
    const ::shared::TUnixTimestamp time = StartTime == startTimeImmediately ? 0 : StartTime;
    if (time == m_time)
        return;
    m_time = time;
    emit timeChanged();
}

void TTeamStartTimeManager::setTime(int Hour, int Minute)
{
    // The -1 that getHour and getMinute return without a time ends up here too, and again means no
    // time.
    if (Hour < 0 || Hour > 23 || Minute < 0 || Minute > 59) {
        m_time = 0;
    } else {
        // Must be local time, since both its date and its time of day are compared with the local
        // values picked.
        const QDateTime now = m_pClockService->currentDateTime().toLocalTime();
        const QTime timeOfDay(Hour, Minute);
        // At 18:30:20, picking 19:00 means today, while 18:00 and even 18:30 (that is, 18:30:00)
        // mean tomorrow.
        const QDate day = timeOfDay < now.time() ? now.date().addDays(1) : now.date();
        m_time = static_cast<::shared::TUnixTimestamp>(QDateTime(day, timeOfDay, Qt::LocalTime).toSecsSinceEpoch());
    }
    emit timeChanged();
}

QString TTeamStartTimeManager::getLocalDateString() const
{
    if (m_time == 0)
        return qtTrId("teamfinder_not_time_selected");
    return QLocale().toString(teamStartLocalDateTime(m_time), QStringLiteral("ddd yyyy-MM-dd"));
}

QString TTeamStartTimeManager::getLocalTimeString() const
{
    if (m_time == 0)
        return qtTrId("teamfinder_not_time_selected");
    return ::shared::formatLocalDateTimeWithWeekday(m_time);
}

QString TTeamStartTimeManager::getServerTimeString() const
{
    if (m_time == 0)
        return qtTrId("teamfinder_not_time_selected");
    return ::shared::formatServerDateTimeWithWeekday(m_time);
}

int TTeamStartTimeManager::getHour() const
{
    // Not 0, which is a valid hour: midnight.
    return m_time == 0 ? -1 : teamStartLocalDateTime(m_time).time().hour();
}

int TTeamStartTimeManager::getMinute() const
{
    return m_time == 0 ? -1 : teamStartLocalDateTime(m_time).time().minute();
}

void TTeamStartTimeManager::setStartImmediately(bool startImmediately)
{
    if (startImmediately == m_startImmediately)
        return;
    m_startImmediately = startImmediately;
    emit timeChanged();
}

} // namespace quarn::teamfinder
