/*
 * Joins the heading and the current sentence into one text of two lines, kept until either
 * changes. `reset` comes before the first sentence, since each sentence takes the bubble's colour
 * when it is appended.
 */
#include "chat/text/TNpcSpeechBubble.h"

namespace quarn::chat {

QString TNpcSpeechBubble::getDisplayText() const
{
    // A null string equals an empty one, so only `isNull` tells that nothing was made yet.
    if (m_displayText.isNull() || m_header != m_displayedHeader || m_current.text != m_displayedSentence) {
        m_displayedHeader = m_header;
        m_displayedSentence = m_current.text;
        // Both values go in at once, so a "%2" within the heading stays literal.
        m_displayText = QStringLiteral("%1\n%2").arg(m_header, m_current.text);
    }
    return m_displayText;
}

void TNpcSpeechBubble::reset(
    const QString& npcName, const QColor& colour, const worldmap::TWorldMapCoordinate& position)
{
    m_npcName = npcName;
    m_colour = colour;
    m_position = position;
    // The bubble is HTML: the server's name must not add markup of its own.
    m_header = qtTrId("speech_npc_header").arg(npcName.toHtmlEscaped());
    m_waiting.clear();
    const int64_t start = m_current.start;
    m_current.clear();
    m_current.start = start;
}

void TNpcSpeechBubble::appendSentence(const QString& html, int64_t duration)
{
    m_waiting.push_back({ html, duration, m_colour });
}

} // namespace quarn::chat
