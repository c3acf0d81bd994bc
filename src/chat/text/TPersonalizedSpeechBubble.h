#pragma once
// The bubble of one speaker at one field, volume and colour: its last lines, oldest first,
// under a heading that names the speaker and the volume.

#include "chat/text/ESpeechVolume.h"
#include "chat/text/TTimedText.h"
#include "shared/TWorldMapCoordinate.h"

#include <deque>

namespace quarn::chat {

class TPersonalizedSpeechBubble {
public:
    static constexpr uint8_t maximumNumberOfLines = 10;

    TPersonalizedSpeechBubble(const QString& speakerName, ESpeechVolume volume, const QColor& colour,
        const worldmap::TWorldMapCoordinate& position);

    // A yell is kept in upper case; the oldest line goes beyond ten.
    void addLine(const QString& text, int64_t now, int64_t duration);
    // Updates the lines' visibility and drops expired lines from the front.
    void updateToTime(int64_t time);
    // Empties the oldest line, as when the screen has too many texts; the next update drops it.
    void clearFirstLine();
    bool isSameSpeech(const QString& speakerName, ESpeechVolume volume, const QColor& colour,
        const worldmap::TWorldMapCoordinate& position) const;

    QString getSpeakerName() const { return m_speakerName; }
    ESpeechVolume getVolume() const { return m_volume; }
    QColor getColour() const { return m_colour; }
    worldmap::TWorldMapCoordinate getPosition() const { return m_position; }
    QString getHeader() const { return m_header; }
    const std::deque<TTimedText>& getLines() const { return m_lines; }
    // The heading (when there is one) and the lines, one per line; made again only when the lines change.
    QString getText() const { return m_text; }
    int64_t getLatestExpiry() const { return m_latestExpiry; }

private:
    QString m_speakerName;
    ESpeechVolume m_volume;
    QColor m_colour;
    worldmap::TWorldMapCoordinate m_position;
    QString m_header;
    std::deque<TTimedText> m_lines;
    QString m_text;
    int64_t m_latestExpiry = 0;

    void makeText();
};

} // namespace quarn::chat
