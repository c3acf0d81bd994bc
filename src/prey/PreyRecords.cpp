/*
 * Converts between remaining seconds and absolute moments.
 */
#include "prey/PreyRecords.h"

#include "shared/IClockService.h"

#include <QDateTime>

namespace quarn::prey {

uint32_t currentSeconds(::shared::IClockService* clock)
{
    const QDateTime now = clock ? clock->currentDateTime() : QDateTime::currentDateTimeUtc();
    return static_cast<uint32_t>(now.toSecsSinceEpoch());
}

uint32_t freeListRerollMoment(::shared::IClockService* clock, int64_t secondsLeft)
{
    if (secondsLeft <= 0)
        return 0;
    // With the clock at 1000 and 60 seconds left the result is 1060; the sum is formed in 64 bits,
    // then cut to 32.
    return static_cast<uint32_t>(currentSeconds(clock) + secondsLeft);
}

} // namespace quarn::prey
