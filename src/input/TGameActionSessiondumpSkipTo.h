#pragma once
// Skips a replay to a time (milliseconds on the replay's time line).

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionSessiondumpSkipTo : public TGameActionSimple {
public:
    explicit TGameActionSessiondumpSkipTo(int64_t timestamp)
        : TGameActionSimple(214)
        , m_timestamp(timestamp)
    {
    }
    int64_t getTimestamp() const { return m_timestamp; }

private:
    int64_t m_timestamp;
};

} // namespace quarn::input
