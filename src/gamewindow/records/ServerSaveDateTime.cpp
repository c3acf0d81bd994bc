/*
 * Finds the latest daily reset by comparing the current server time with that day's reset.
 */
#include "gamewindow/records/ServerSaveDateTime.h"

#include "shared/QuarnInstallationNames.h"

namespace quarn::gamewindow {

QDateTime serverSaveDateTime(const QDateTime& now)
{
    const QDateTime serverNow = now.toTimeZone(shared::serverTimeZone);
    const QDateTime candidate(serverNow.date(), shared::dailyResetTime, shared::serverTimeZone);
    // At 09:59 the result is yesterday's 10:00, at exactly 10:00 today's.
    return serverNow < candidate ? candidate.addDays(-1) : candidate;
}

} // namespace quarn::gamewindow
