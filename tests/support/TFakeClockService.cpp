/*
 * Starts the clock at a given reading and turns the inherited milliseconds() into a UTC date.
 */
#include "support/TFakeClockService.h"

namespace quarn::testsupport {

TFakeClockService::TFakeClockService(int64_t nanoseconds)
    : m_nanoseconds(nanoseconds)
{
}

QDateTime TFakeClockService::currentDateTime()
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds(), Qt::UTC);
}

} // namespace quarn::testsupport
