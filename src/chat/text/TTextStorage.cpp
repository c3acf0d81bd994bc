/*
 * Gives each added text a duration and a start from the clock, and ends it when its time is over.
 * Status and centre messages replace the one before; game, private and NPC texts pass through
 * queues that are updated right after each addition, without waiting for the next frame. Speech
 * joins the bubble that matches it or opens a new one. `updateToTime` carries all of them forward,
 * while `clearOldestMessage` ends one text early.
 */
#include "chat/text/TTextStorage.h"

#include "chat/text/ChatTextFragments.h"
#include "creatures/TCreature.h"
#include "shared/IClockService.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace quarn::chat {

namespace {

constexpr int64_t statusMessageDuration = 5000;
// An NPC bubble is dropped once the player is further away than this in x or y.
constexpr int32_t npcBubbleReach = 3;

// With a base of 3000 and 50 per character, 40 characters give 5000.
int64_t readingDuration(int64_t base, int64_t perCharacter, const QString& text)
{
    return base + perCharacter * text.length();
}

// Keywords come in braces and show in their own colour; everything else is literal text, so the
// server's sentence is escaped whole ("&" and quotes too) before the keyword tags go in.
QString npcSentenceToHtml(const QString& sentence)
{
    // Escaping leaves braces as they are, so they are still there to be replaced below. Each brace
    // is replaced by itself, whether or not it has a partner.
    QString text = sentence.toHtmlEscaped();
    text.replace(QLatin1Char('{'), coloredTextStart.arg(QColor(32, 160, 255).name()));
    text.replace(QLatin1Char('}'), coloredTextEnd);
    return text;
}

} // namespace

TTextStorage::TTextStorage(std::shared_ptr<::shared::IClockService> clock, int32_t maximumNumberOfSpeechBubbles,
    int32_t maximumNumberOfWaitingMessages)
    : m_clock(std::move(clock))
    , m_maximumNumberOfSpeechBubbles(maximumNumberOfSpeechBubbles)
    , m_gameMessages(maximumNumberOfWaitingMessages)
    , m_privateMessages(maximumNumberOfWaitingMessages)
{
    // A negative maximum would turn into a huge size in the cast, and `reserve` would throw.
    m_speechBubbles.reserve(static_cast<size_t>(std::max(maximumNumberOfSpeechBubbles, 0)));
}

int64_t TTextStorage::now() const
{
    return m_clock->milliseconds();
}

void TTextStorage::onPlayerCreatureAddedToGameSession(std::shared_ptr<creatures::TCreature> player)
{
    // Held weakly, so that the storage does not keep the creature alive.
    m_playerCreature = player;
}

void TTextStorage::updateToTime(int64_t time)
{
    m_statusMessage.updateVisibility(time);
    m_centreMessage.updateVisibility(time);
    m_gameMessages.updateToTime(time);
    m_privateMessages.updateToTime(time);
    for (const auto& bubble : m_speechBubbles)
        bubble->updateToTime(time);
    // A bubble goes with its last line; the same speaker's next speech then opens a new bubble at
    // the end of the list.
    m_speechBubbles.erase(std::remove_if(m_speechBubbles.begin(), m_speechBubbles.end(),
                              [](const auto& bubble) { return bubble->getLines().empty(); }),
        m_speechBubbles.end());
    // Without a living player creature no distance is known, and the NPC bubbles stay.
    if (const auto player = m_playerCreature.lock()) {
        const auto position = player->getPosition();
        m_npcSpeechBubbles.erase(std::remove_if(m_npcSpeechBubbles.begin(), m_npcSpeechBubbles.end(),
                                     [&position](const TNpcSpeechBubble& bubble) {
                                         const auto field = bubble.getPosition();
                                         // With the player at x 100, a bubble at 103 stays and one
                                         // at 104 goes, together with its waiting sentences. The
                                         // floor is not compared, and a bubble that shows nothing
                                         // is kept at any distance. This runs before the bubbles'
                                         // own update, so it goes by what was visible until now.
                                         return bubble.current().visible
                                             && (std::abs(field.x - position.x) > npcBubbleReach
                                                 || std::abs(field.y - position.y) > npcBubbleReach);
                                     }),
            m_npcSpeechBubbles.end());
    }
    for (auto& bubble : m_npcSpeechBubbles)
        bubble.updateToTime(time);
}

void TTextStorage::setStatusMessage(const QString& text, const QColor& colour, bool isHtml)
{
    m_statusMessage = TTimedText(text, now(), statusMessageDuration, colour);
    // Set after the assignment, which overwrites the whole text object, this flag included.
    m_statusMessage.isHtml = isHtml;
}

void TTextStorage::setCentreMessage(const QString& text, const QColor& colour, bool isHtml)
{
    m_centreMessage = TTimedText(text, now(), readingDuration(3000, 50, text), colour);
    m_centreMessage.isHtml = isHtml;
}

void TTextStorage::addGameMessage(const QString& text, const QColor& colour)
{
    // Enqueued before the update, because the queue doubles the duration by whether a message is
    // visible at that moment: 10 characters give 3500, or 7000 when nothing shows.
    m_gameMessages.enqueue(text, readingDuration(3000, 50, text), colour);
    m_gameMessages.updateToTime(now());
}

void TTextStorage::addGameMessageWithSpeaker(const QString& speaker, const QString& text, const QColor& colour)
{
    // The duration counts the message alone, not the speaker's name put before it.
    m_gameMessages.enqueue(QStringLiteral("%1:\n%2").arg(speaker, text), readingDuration(3000, 50, text), colour);
    m_gameMessages.updateToTime(now());
}

void TTextStorage::addPrivateMessage(const QString& speaker, const QString& text, const QColor& colour)
{
    m_privateMessages.enqueue(QStringLiteral("%1:\n%2").arg(speaker, text), readingDuration(1500, 25, text), colour);
    m_privateMessages.updateToTime(now());
}

void TTextStorage::addSpeech(const QString& speaker, ESpeechVolume volume, const QString& text, const QColor& colour,
    const worldmap::TWorldMapCoordinate& position)
{
    const int64_t duration = readingDuration(3000, 50, text);
    const int64_t time = now();
    for (const auto& bubble : m_speechBubbles)
        if (bubble->isSameSpeech(speaker, volume, colour, position)) {
            bubble->addLine(text, time, duration);
            return;
        }
    // The bubble whose lines are all over soonest makes room; of equal ones the first in the list
    // goes. The test for an empty list matters with a maximum of zero, where there would be no
    // element to erase.
    if (!m_speechBubbles.empty() && static_cast<int32_t>(m_speechBubbles.size()) >= m_maximumNumberOfSpeechBubbles)
        m_speechBubbles.erase(std::min_element(m_speechBubbles.begin(), m_speechBubbles.end(),
            [](const auto& a, const auto& b) { return a->getLatestExpiry() < b->getLatestExpiry(); }));
    auto bubble = std::make_shared<TPersonalizedSpeechBubble>(speaker, volume, colour, position);
    // The line goes in before the bubble joins the list, so that no bubble enters it empty.
    bubble->addLine(text, time, duration);
    m_speechBubbles.push_back(std::move(bubble));
}

std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::getSpeechBubble(int index) const
{
    return m_speechBubbles.at(static_cast<size_t>(index));
}

bool TTextStorage::isAnyNpcSpeechBubbleVisible() const
{
    return std::any_of(m_npcSpeechBubbles.begin(), m_npcSpeechBubbles.end(),
        [](const TNpcSpeechBubble& bubble) { return bubble.current().visible; });
}

void TTextStorage::addNpcSpeechBubble(
    const QString& npcName, const QColor& colour, const worldmap::TWorldMapCoordinate& position)
{
    const auto found = std::find_if(m_npcSpeechBubbles.begin(), m_npcSpeechBubbles.end(),
        [&npcName](const TNpcSpeechBubble& bubble) { return bubble.getNpcName() == npcName; });
    // Brings the found bubble to the front and keeps the order of the others: A, B, C with C found
    // becomes C, A, B. Either way the front bubble is the one that `reset` fills next.
    if (found != m_npcSpeechBubbles.end())
        std::rotate(m_npcSpeechBubbles.begin(), found, found + 1);
    else
        m_npcSpeechBubbles.insert(m_npcSpeechBubbles.begin(), TNpcSpeechBubble());
    m_npcSpeechBubbles.front().reset(npcName, colour, position);
    // The newest stand first, so the cut takes the bubble that was opened or reopened longest ago.
    if (m_npcSpeechBubbles.size() > maximumNumberOfNpcSpeechBubbles)
        m_npcSpeechBubbles.resize(maximumNumberOfNpcSpeechBubbles);
}

void TTextStorage::addNpcText(const QString& npcName, const QString& text)
{
    // Multiplied before it is divided, as whole numbers lose the remainder: 64 characters add 1000
    // and give 5000, whereas 4000 / 256 taken first would be 15 and add only 960. The length is
    // that of the plain sentence, before escaping and tags lengthen it.
    const uint32_t duration = 4000U + (static_cast<uint32_t>(text.length()) * 4000U) / 256U;
    const auto found = std::find_if(m_npcSpeechBubbles.begin(), m_npcSpeechBubbles.end(),
        [&npcName](const TNpcSpeechBubble& bubble) { return bubble.getNpcName() == npcName; });
    if (found == m_npcSpeechBubbles.end())
        return;
    found->appendSentence(npcSentenceToHtml(text), duration);
    found->updateToTime(now());
}

TNpcSpeechBubble& TTextStorage::getNpcSpeechBubble(int index)
{
    return m_npcSpeechBubbles.at(static_cast<size_t>(index));
}

// Looks through the visible texts for the earliest start and ends that one; the status message is
// not among them. At equal starts the one looked at first is taken, in the order centre, game,
// private, NPC, speech.
void TTextStorage::clearOldestMessage()
{
    // The oldest is a text of its own or the first line of a speech bubble, which clears its lines itself.
    TTimedText* oldest = nullptr;
    TPersonalizedSpeechBubble* oldestBubble = nullptr;
    int64_t oldestStart = 0;
    // The first candidate is taken whatever its start, since `oldestStart` means nothing until one
    // of the pointers is set.
    const auto isOlder = [&](int64_t start) { return (!oldest && !oldestBubble) || start < oldestStart; };
    const auto consider = [&](TTimedText& candidate) {
        if (isOlder(candidate.start)) {
            oldest = &candidate;
            oldestBubble = nullptr;
            oldestStart = candidate.start;
        }
    };
    if (m_centreMessage.visible)
        consider(m_centreMessage);
    if (m_gameMessages.current().visible)
        consider(m_gameMessages.current());
    if (m_privateMessages.current().visible)
        consider(m_privateMessages.current());
    for (auto& bubble : m_npcSpeechBubbles)
        if (bubble.current().visible)
            consider(bubble.current());
    // Lines are appended in order of time, so the front one stands for the whole bubble.
    for (const auto& bubble : m_speechBubbles)
        if (!bubble->getLines().empty() && isOlder(bubble->getLines().front().start)) {
            oldest = nullptr;
            oldestBubble = bubble.get();
            oldestStart = bubble->getLines().front().start;
        }
    // Goes through the bubble so that its joined text is made again too; at most one of the two
    // pointers is set.
    if (oldestBubble)
        oldestBubble->clearFirstLine();
    else if (oldest)
        oldest->clear();
}

} // namespace quarn::chat
