#pragma once
// When a cached web-service reply may be used instead of asking again: the
// boosted creature, the event schedule and the news hold until the next daily
// reset, the live information for ten minutes.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace shared {

// Seconds since the epoch at which the cached reply arrived.
inline const QString lastUpdateTimestampKey = QStringLiteral("lastupdatetimestamp");
constexpr qint64 liveInformationCacheSeconds = 600;

// The cached document with the moment it was stored.
QJsonObject stampCachedDocument(QJsonObject document, const QDateTime& now);
// Fresh when it arrived at or after the latest daily reset of the server.
bool isCachedUntilDailyReset(const QJsonObject& document, const QDateTime& now);
// Fresh when it is at most `maximumAgeSeconds` old.
bool isCachedWithin(const QJsonObject& document, const QDateTime& now, qint64 maximumAgeSeconds);

} // namespace shared
