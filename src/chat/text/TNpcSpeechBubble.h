#pragma once
// The bubble over one NPC: its current sentence under a heading with the NPC's name; further
// sentences wait their turn.

#include "chat/text/TFleetingTextQueue.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::chat {

class TNpcSpeechBubble : public TFleetingTextQueue {
public:
    // Sentences enter only through `appendSentence`.
    void enqueue(const QString&, int64_t, const QColor&) override { }
    // The heading and the current sentence on two lines, as HTML.
    virtual QString getDisplayText() const;

    // Takes name, colour and field, drops waiting sentences and ends the current one.
    void reset(const QString& npcName, const QColor& colour, const worldmap::TWorldMapCoordinate& position);
    void appendSentence(const QString& html, int64_t duration);

    QString getNpcName() const { return m_npcName; }
    QString getHeader() const { return m_header; }
    QColor getColour() const { return m_colour; }
    worldmap::TWorldMapCoordinate getPosition() const { return m_position; }

private:
    QString m_npcName;
    QString m_header;
    QColor m_colour { Qt::transparent };
    worldmap::TWorldMapCoordinate m_position { 0, 0, 0 };
    // The display text and what it was made from, so that it is made again only when those change.
    mutable QString m_displayText;
    mutable QString m_displayedHeader;
    mutable QString m_displayedSentence;
};

} // namespace quarn::chat
