/*
 * Builds version texts and file names from their parts and works out the daily reset in the
 * server's time zone.
 */
#include "shared/QuarnInstallationNames.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace quarn::shared {

QString fullVersionText(const QString& version, const QString& build)
{
    return build.isEmpty() ? version : version + '.' + build;
}

QString crashReportVersionText(const QString& version, const QString& build)
{
    // An empty build still leaves the point, as in "13.11.".
    return QString("%1.%2").arg(version, build);
}

int numericLoginVersion(const QString& version)
{
    QString digits = version;
    digits.remove(QRegularExpression("\\D+"));
    // "13.11.12985" becomes "131112985" and then 1311; a text without digits gives 0.
    return digits.left(4).toInt();
}

QDateTime latestDailyReset(const QDateTime& moment)
{
    const QDateTime serverTime = moment.toTimeZone(serverTimeZone);
    QDateTime reset(serverTime.date(), dailyResetTime, serverTimeZone);
    // At 09:59 server time the latest reset is yesterday's; at exactly 10:00 it is today's.
    // Stepping back by date rather than by 24 hours keeps 10:00 across clock changes.
    if (serverTime.time() < dailyResetTime)
        reset = QDateTime(serverTime.date().addDays(-1), dailyResetTime, serverTimeZone);
    return reset;
}

QString getMinimapColorImageFileName(qint32 x, qint32 y, qint32 z)
{
    return QString("Minimap_Color_%1_%2_%3.png").arg(x).arg(y).arg(z);
}

QString getMinimapWaypointCostImageFileName(qint32 x, qint32 y, qint32 z)
{
    return QString("Minimap_WaypointCost_%1_%2_%3.png").arg(x).arg(y).arg(z);
}

QString getJsonCompanionFileName(const QString& path)
{
    return QFileInfo(path).fileName() + ".json";
}

} // namespace quarn::shared
