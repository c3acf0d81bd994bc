#include "shared/WebServiceCache.h"

#include "shared/QuarnInstallationNames.h"
#include "shared/JsonGetters.h"

#include <optional>

namespace shared {

namespace {
// A document without a whole, non-negative stamp that a double holds exactly counts as stale;
// so no stamp can overflow the age computed from it.
std::optional<qint64> stampOf(const QJsonObject& document)
{
    constexpr int64_t largestExactStamp = int64_t(1) << 53;
    return getJsonIntegerWithin(document.value(lastUpdateTimestampKey), 0, largestExactStamp);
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
