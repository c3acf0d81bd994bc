#pragma once
// Texts that take turns at one place on the map: one shows until it expires, then the next
// waiting one starts.

#include "chat/text/TTimedText.h"

#include <deque>

namespace quarn::chat {

class TFleetingTextQueue {
public:
    struct TQueuedText {
        QString text;
        int64_t duration = 0;
        QColor colour;
    };

    virtual ~TFleetingTextQueue() = default;
    virtual void enqueue(const QString& text, int64_t duration, const QColor& colour);
    // Ends the current text at its expiry and then starts the next waiting one.
    void updateToTime(int64_t time);

    const TTimedText& current() const { return m_current; }
    TTimedText& current() { return m_current; }
    const std::deque<TQueuedText>& waiting() const { return m_waiting; }

protected:
    std::deque<TQueuedText> m_waiting;
    TTimedText m_current;
};

} // namespace quarn::chat
