#pragma once
// When a cached web-service reply may be used instead of asking again: the
// boosted creature, the event schedule and the news hold until the next daily
// reset, the live information for ten minutes.

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace shared {

// Seconds since the epoch at which the cached reply arrived.
inline const QString lastUpdateTimestampKey = QStringLiteral("lastupdatetimestamp");
constexpr qint64 liveInformationCacheSeconds = 600;

// Stamps the document's object with the moment it is stored, keeping every other key.
void writeLastUpdateTimestamp(QJsonDocument& document, const QDateTime& now);
// Stale when it arrived before the latest daily reset of the server, or carries no stamp.
// Stamps are read in 64 bits, so they keep working after 2038.
bool isLastUpdateBeforeDailyReset(const QJsonDocument& document, const QDateTime& now);
// Fresh when it is at most `maximumAgeSeconds` old.
bool isCachedWithin(const QJsonObject& document, const QDateTime& now, qint64 maximumAgeSeconds);

} // namespace shared
