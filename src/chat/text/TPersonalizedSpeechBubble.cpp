/*
 * Keeps one speaker's lines in order and a ready text made from them. Adding, expiring and
 * clearing lines each end in `makeText`, so that `getText` only hands out the stored string.
 */
#include "chat/text/TPersonalizedSpeechBubble.h"

#include <QStringList>

namespace quarn::chat {

namespace {

QString speechHeader(ESpeechVolume volume, const QString& speakerName)
{
    switch (volume) {
    case ESpeechVolume::Whisper:
        return qtTrId("speech_bubble_volume_whisper").arg(speakerName);
    case ESpeechVolume::Say:
        return qtTrId("speech_bubble_volume_say").arg(speakerName);
    case ESpeechVolume::Yell:
        return qtTrId("speech_bubble_volume_yell").arg(speakerName);
    case ESpeechVolume::Spell:
        return qtTrId("speech_bubble_volume_cast").arg(speakerName);
    // A volume without a heading gives an empty string, for which `makeText` leaves out the
    // heading's line as well.
    default:
        return {};
    }
}

} // namespace

TPersonalizedSpeechBubble::TPersonalizedSpeechBubble(const QString& speakerName, ESpeechVolume volume,
    const QColor& colour, const worldmap::TWorldMapCoordinate& position)
    : m_speakerName(speakerName)
    , m_volume(volume)
    , m_colour(colour)
    , m_position(position)
    , m_header(speechHeader(volume, speakerName))
{
}

void TPersonalizedSpeechBubble::addLine(const QString& text, int64_t now, int64_t duration)
{
    m_lines.emplace_back(m_volume == ESpeechVolume::Yell ? text.toUpper() : text, now, duration, m_colour);
    while (m_lines.size() > maximumNumberOfLines)
        m_lines.pop_front();
    // A later line can expire before an earlier one: 6000 added at 0 and 3000 added at 1000 leave
    // 6000 here, not 4000. Dropping lines does not lower the value.
    m_latestExpiry = std::max(m_latestExpiry, now + duration);
    makeText();
}

void TPersonalizedSpeechBubble::updateToTime(int64_t time)
{
    for (auto& line : m_lines)
        line.updateVisibility(time);
    const size_t lines = m_lines.size();
    // Stops at the first visible line, so an expired line behind it stays in the text until those
    // before it are gone.
    while (!m_lines.empty() && !m_lines.front().visible)
        m_lines.pop_front();
    if (m_lines.size() != lines)
        makeText();
}

void TPersonalizedSpeechBubble::clearFirstLine()
{
    if (m_lines.empty())
        return;
    m_lines.front().clear();
    makeText();
}

void TPersonalizedSpeechBubble::makeText()
{
    QStringList lines;
    for (const auto& line : m_lines)
        lines.append(line.text);
    m_text = (m_header.isEmpty() ? QString() : m_header + QLatin1Char('\n')) + lines.join(QLatin1Char('\n'));
}

bool TPersonalizedSpeechBubble::isSameSpeech(const QString& speakerName, ESpeechVolume volume, const QColor& colour,
    const worldmap::TWorldMapCoordinate& position) const
{
    return m_speakerName == speakerName && m_volume == volume && m_colour == colour && m_position == position;
}

} // namespace quarn::chat
