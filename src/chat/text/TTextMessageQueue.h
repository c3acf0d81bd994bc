#pragma once
// A queue of game or private messages with a bound on the waiting ones; a message that finds
// the place empty shows twice as long.

#include "chat/text/TFleetingTextQueue.h"

namespace quarn::chat {

class TTextMessageQueue : public TFleetingTextQueue {
public:
    explicit TTextMessageQueue(int32_t maximumWaiting)
        : m_maximumWaiting(maximumWaiting)
    {
    }

    void enqueue(const QString& text, int64_t duration, const QColor& colour) override;

private:
    int32_t m_maximumWaiting;
};

} // namespace quarn::chat
