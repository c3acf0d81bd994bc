#include "imbuing/TQmlExistingImbuement.h"

#include "shared/TextFormatters.h"

namespace quarn::imbuing {

TQmlExistingImbuement::TQmlExistingImbuement(
    uint32_t clearingGoldCost, uint64_t remainingSeconds, uint64_t durationSeconds)
    : m_clearingGoldCost(clearingGoldCost)
    , m_remainingDuration(::shared::formatDurationMinutesShort(static_cast<int>(remainingSeconds / 60)))
    // A duration of 0 would divide to infinity or NaN, which a progress bar cannot show.
    , m_remainingFraction(durationSeconds == 0 ? 0.0 : static_cast<double>(remainingSeconds) / durationSeconds)
{
}

QString TQmlExistingImbuement::clearingGoldCostString() const
{
    return ::shared::formatUIntWithEnglishLocale(m_clearingGoldCost);
}

} // namespace quarn::imbuing
