#include "shared/WebServiceCache.h"

#include "shared/JsonGetters.h"
#include "shared/QuarnInstallationNames.h"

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

void writeLastUpdateTimestamp(QJsonDocument& document, const QDateTime& now)
{
    QJsonObject object = document.object();
    object.insert(lastUpdateTimestampKey, double(now.toSecsSinceEpoch()));
    document.setObject(object);
}

bool isLastUpdateBeforeDailyReset(const QJsonDocument& document, const QDateTime& now)
{
    const std::optional<qint64> stamp = stampOf(document.object());
    return !stamp || *stamp < quarn::shared::latestDailyReset(now).toSecsSinceEpoch();
}

bool isCachedWithin(const QJsonObject& document, const QDateTime& now, qint64 maximumAgeSeconds)
{
    const std::optional<qint64> stamp = stampOf(document);
    return stamp && now.toSecsSinceEpoch() - *stamp <= maximumAgeSeconds;
}

} // namespace shared
