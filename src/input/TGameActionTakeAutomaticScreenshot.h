#pragma once
// Takes a screenshot of a game event.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionTakeAutomaticScreenshot : public TGameActionSimple {
public:
    explicit TGameActionTakeAutomaticScreenshot(int32_t eventId)
        : TGameActionSimple(267)
        , m_eventId(eventId)
    {
    }
    int32_t getEventId() const { return m_eventId; }

private:
    int32_t m_eventId;
};

} // namespace quarn::input
