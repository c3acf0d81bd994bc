/*
 * The getters report what the last addition or update left and do not look at the clock
 * themselves, so a text stays visible past its end until `updateToTime` is called. For the queued
 * messages they show the current one only, never those waiting. A reference from
 * `getNpcSpeechBubble` must not be kept while NPC bubbles are added, reordered or dropped, as they
 * live by value in a vector.
 */
#pragma once
// Every text the map window shows over the map during one session: the status and centre
// messages, the queues of game and private messages, the speech bubbles and the NPC bubbles.
// Writers add texts; the overlay polls it every frame; `updateToTime` ends and starts texts.

#include "chat/text/TNpcSpeechBubble.h"
#include "chat/text/TPersonalizedSpeechBubble.h"
#include "chat/text/TTextMessageQueue.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared {
// Declared only, which is enough for the smart pointers below; the source file includes the full
// types.
class IClockService;
}
namespace quarn::creatures {
class TCreature;
}

namespace quarn::chat {

class TTextStorage : public QObject {
    Q_OBJECT

public:
    // Fixed here, unlike the bound on speech bubbles, which the constructor is given.
    static constexpr int maximumNumberOfNpcSpeechBubbles = 10;

    // The clock must not be null, since each added text that is stored reads it. The bound on
    // waiting messages holds for the game and the private queue separately.
    TTextStorage(std::shared_ptr<::shared::IClockService> clock, int32_t maximumNumberOfSpeechBubbles,
        int32_t maximumNumberOfWaitingMessages);

    // The time has to come from the same scale as the clock's milliseconds, by which the texts got
    // their starts.
    virtual void updateToTime(int64_t time);
    virtual int getMaximumNumberOfSpeechBubbles() const { return m_maximumNumberOfSpeechBubbles; }
    // Ends at most one text per call, and does nothing when no text it considers is showing.
    virtual void clearOldestMessage();
    virtual bool isStatusMessageVisible() const { return m_statusMessage.visible; }
    virtual void setStatusMessage(const QString& text, const QColor& colour, bool isHtml);
    virtual QString getStatusMessageText() const { return m_statusMessage.text; }
    virtual QColor getStatusMessageColor() const { return m_statusMessage.colour; }
    virtual bool isStatusMessageHtml() const { return m_statusMessage.isHtml; }
    virtual bool isCentreMessageVisible() const { return m_centreMessage.visible; }
    virtual void setCentreMessage(const QString& text, const QColor& colour, bool isHtml);
    virtual QString getCentreMessageText() const { return m_centreMessage.text; }
    virtual QColor getCentreMessageColor() const { return m_centreMessage.colour; }
    virtual bool isCentreMessageHtml() const { return m_centreMessage.isHtml; }
    virtual bool isGameMessageVisible() const { return m_gameMessages.current().visible; }
    virtual void addGameMessage(const QString& text, const QColor& colour);
    virtual void addGameMessageWithSpeaker(const QString& speaker, const QString& text, const QColor& colour);
    virtual QString getGameMessageText() const { return m_gameMessages.current().text; }
    virtual QColor getGameMessageColor() const { return m_gameMessages.current().colour; }
    virtual bool isPrivateMessageVisible() const { return m_privateMessages.current().visible; }
    virtual void addPrivateMessage(const QString& speaker, const QString& text, const QColor& colour);
    virtual QString getPrivateMessageText() const { return m_privateMessages.current().text; }
    virtual QColor getPrivateMessageColor() const { return m_privateMessages.current().colour; }
    virtual bool hasSpeechBubbles() const { return !m_speechBubbles.empty(); }
    virtual void addSpeech(const QString& speaker, ESpeechVolume volume, const QString& text, const QColor& colour,
        const worldmap::TWorldMapCoordinate& position);
    // Counts may shrink with an update or an addition, so an index holds only until the next of
    // these.
    virtual int getNumberOfSpeechBubbles() const { return static_cast<int>(m_speechBubbles.size()); }
    // Throws std::out_of_range outside the list.
    virtual std::shared_ptr<TPersonalizedSpeechBubble> getSpeechBubble(int index) const;
    virtual bool isAnyNpcSpeechBubbleVisible() const;
    virtual void addNpcSpeechBubble(
        const QString& npcName, const QColor& colour, const worldmap::TWorldMapCoordinate& position);
    // Dropped without a bubble of that NPC.
    virtual void addNpcText(const QString& npcName, const QString& text);
    // Counts the bubbles that show nothing as well; `isAnyNpcSpeechBubbleVisible` tells whether
    // one has a visible sentence.
    virtual int getNumberOfNpcSpeechBubbles() const { return static_cast<int>(m_npcSpeechBubbles.size()); }
    // Throws std::out_of_range outside the list.
    virtual TNpcSpeechBubble& getNpcSpeechBubble(int index);

public slots:
    // A later call replaces the creature from which the distance to NPC bubbles is measured.
    void onPlayerCreatureAddedToGameSession(std::shared_ptr<quarn::creatures::TCreature> player);

private:
    int64_t now() const;

    std::shared_ptr<::shared::IClockService> m_clock;
    int32_t m_maximumNumberOfSpeechBubbles;
    // Once the creature is gone this yields null, and NPC bubbles are no longer dropped for
    // distance.
    std::weak_ptr<creatures::TCreature> m_playerCreature;
    TTimedText m_statusMessage;
    TTimedText m_centreMessage;
    TTextMessageQueue m_gameMessages;
    TTextMessageQueue m_privateMessages;
    // Newest first.
    std::vector<TNpcSpeechBubble> m_npcSpeechBubbles;
    // In the order they were opened; a further line does not move its bubble. Shared, so that a
    // bubble handed out stays valid after it leaves the list.
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_speechBubbles;
};

} // namespace quarn::chat
