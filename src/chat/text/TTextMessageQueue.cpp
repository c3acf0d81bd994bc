/*
 * Appends to the inherited waiting list, where a full list first loses its longest-waiting
 * message; a bound of zero still admits one.
 */
#include "chat/text/TTextMessageQueue.h"

namespace quarn::chat {

void TTextMessageQueue::enqueue(const QString& text, int64_t duration, const QColor& colour)
{
    const int64_t factor = m_current.visible ? 1 : 2;
    if (!m_waiting.empty() && static_cast<int64_t>(m_waiting.size()) >= m_maximumWaiting)
        m_waiting.pop_front();
    m_waiting.push_back({ text, duration * factor, colour });
}

} // namespace quarn::chat
