#include "shared/WebServiceCache.h"

#include "shared/QuarnInstallationNames.h"
#include "shared/TJsonObjectValidator.h"

#include <optional>

namespace shared {

namespace {
// A document without a whole-number stamp counts as stale.
std::optional<qint64> stampOf(const QJsonObject& document)
{
    TJsonValueValidator stamp = TJsonObjectValidator(document).value(lastUpdateTimestampKey);
    if (!stamp.isType(QJsonValue::Double).isValid())
        return std::nullopt;
    const double seconds = stamp.getValue().toDouble();
    if (seconds != qint64(seconds))
        return std::nullopt;
    return qint64(seconds);
}
} // namespace

QJsonObject stampCachedDocument(QJsonObject document, const QDateTime& now)
{
    document.insert(lastUpdateTimestampKey, double(now.toSecsSinceEpoch()));
    return document;
}

bool isCachedUntilDailyReset(const QJsonObject& document, const QDateTime& now)
{
    const std::optional<qint64> stamp = stampOf(document);
    return stamp && *stamp >= quarn::shared::latestDailyReset(now).toSecsSinceEpoch();
}

bool isCachedWithin(const QJsonObject& document, const QDateTime& now, qint64 maximumAgeSeconds)
{
    const std::optional<qint64> stamp = stampOf(document);
    return stamp && now.toSecsSinceEpoch() - *stamp <= maximumAgeSeconds;
}

} // namespace shared
