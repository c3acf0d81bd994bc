#pragma once
// A clock that moves only when a test moves it, so time-dependent code is
// tested without sleeping.

#include "shared/IClockService.h"

namespace quarn::testsupport {

class TFakeClockService : public ::shared::IClockService {
public:
    explicit TFakeClockService(int64_t nanoseconds = 0);

    int64_t nanoseconds() override { return m_nanoseconds; }
    // The reading as milliseconds since the Unix epoch, in UTC.
    QDateTime currentDateTime() override;

    void setNanoseconds(int64_t nanoseconds) { m_nanoseconds = nanoseconds; }
    void advanceMilliseconds(int64_t milliseconds) { m_nanoseconds += milliseconds * 1000000; }
    void advanceNanoseconds(int64_t nanoseconds) { m_nanoseconds += nanoseconds; }

private:
    int64_t m_nanoseconds;
};

} // namespace quarn::testsupport
