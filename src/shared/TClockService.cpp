#include "shared/TClockService.h"

namespace shared {

TClockService::TClockService(int64_t offsetMilliseconds)
    : m_offsetNanoseconds(offsetMilliseconds * 1000000)
{
    m_timer.start();
}

int64_t TClockService::nanoseconds()
{
    return m_timer.nsecsElapsed() + m_offsetNanoseconds;
}

QDateTime TClockService::currentDateTime()
{
    return QDateTime::currentDateTime();
}

} // namespace shared
