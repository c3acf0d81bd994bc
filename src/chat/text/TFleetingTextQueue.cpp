/*
 * Texts wait in arrival order; at most one starts per update.
 */
#include "chat/text/TFleetingTextQueue.h"

namespace quarn::chat {

void TFleetingTextQueue::enqueue(const QString& text, int64_t duration, const QColor& colour)
{
    m_waiting.push_back({ text, duration, colour });
}

void TFleetingTextQueue::updateToTime(int64_t time)
{
    m_current.updateVisibility(time);
    if (m_current.visible || m_waiting.empty())
        return;
    // Copied before the pop destroys the element. Its time runs from this update, not from the
    // previous text's expiry.
    const TQueuedText next = m_waiting.front();
    m_waiting.pop_front();
    m_current = TTimedText(next.text, time, next.duration, next.colour);
}

} // namespace quarn::chat
