/*
 * Keeps a bounded queue of lines with running ids: the front line has m_firstEntryID, and a line's
 * index is its id minus that. Trimming and clearing move the first id forward, so a stale id falls
 * outside the range instead of meaning another line. Changes to the queue are announced by
 * idRangeChanged, and the tutorial marker goes when its line does.
 */
#include "chat/session/TChatChannel.h"

#include "sound/TSoundHelperService.h"

#include <algorithm>

namespace quarn::chat {

// The limit is clamped before the cast, since a negative int would become a huge size_t. The
// identifier must not be null, as its kind is read here.
TChatChannel::TChatChannel(int backlogLimit, std::shared_ptr<TChatChannelIdentifierBase> identifier)
    : m_backlogLimit(static_cast<size_t>(std::max(backlogLimit, 1)))
    , m_identifier(std::move(identifier))
    , m_serverLogSubscription(m_identifier->getKind() == EChatChannelIdentifierKind::ServerLog)
{
}

void TChatChannel::addEntryAndPlaySound(const TChatEntry& entry, int soundID)
{
    qmlcomponents::getSoundHelperServiceInstance()->playSound(
        sound::TNumericSound { static_cast<uint16_t>(soundID), m_identifier, 0 });
    addEntry(entry);
}

void TChatChannel::addEntry(const TChatEntry& entry)
{
    // With a limit of 100 and ids 0 to 99 stored, the next line drops id 0 and gets id 100; the
    // announced range is then 1 to 101, end excluded.
    if (m_entries.size() >= m_backlogLimit) {
        m_entries.pop_front();
        ++m_firstEntryID;
        dropMarkerBelowFirstEntry();
    }
    m_entries.push_back(entry);
    emit idRangeChanged(m_firstEntryID, getAfterLastEntryID());
    emit chatEntryAdded(m_identifier);
}

void TChatChannel::removeOldestEntry()
{
    if (m_entries.empty())
        return;
    m_entries.pop_front();
    ++m_firstEntryID;
    emit idRangeChanged(m_firstEntryID, getAfterLastEntryID());
    dropMarkerBelowFirstEntry();
}

void TChatChannel::clearEntries()
{
    // Must come before the clear, because the end id is computed from the size: first id 5 with 3
    // lines gives 8.
    m_firstEntryID = getAfterLastEntryID();
    m_entries.clear();
    emit idRangeChanged(m_firstEntryID, m_firstEntryID);
    dropMarkerBelowFirstEntry();
}

TChatEntry TChatChannel::getEntry(TChatEntryID id) const
{
    if (id < m_firstEntryID || id >= getAfterLastEntryID())
        return {};
    return m_entries[id - m_firstEntryID];
}

TChatEntryID TChatChannel::getAfterLastEntryID() const
{
    return m_firstEntryID + static_cast<TChatEntryID>(m_entries.size());
}

void TChatChannel::setClosed(bool closed)
{
    if (m_closed == closed)
        return;
    m_closed = closed;
    emit isClosedChanged();
}

bool TChatChannel::isSubscribedToServerLog() const
{
    return m_serverLogSubscription || m_identifier->getKind() == EChatChannelIdentifierKind::ServerLog;
}

void TChatChannel::setServerLogSubscription(bool subscribed)
{
    if (m_serverLogSubscription == subscribed)
        return;
    m_serverLogSubscription = subscribed;
    emit serverLogSubscriptionChanged();
}

bool TChatChannel::setTutorialMarker(int markerID, const QString& keyword)
{
    if (m_entries.empty())
        return false;
    const QString searched = QStringLiteral("{%1}").arg(keyword);
    // The loop goes on after a hit, so a later match replaces an earlier one.
    for (TChatEntryID id = m_firstEntryID; id != getAfterLastEntryID(); ++id)
        if (m_entries[id - m_firstEntryID].text.contains(searched))
            m_tutorialMarker = std::make_shared<TKeywordGuiTutorialMarkerInfo>(
                TKeywordGuiTutorialMarkerInfo { markerID, keyword, id });
    if (!m_tutorialMarker)
        return false;
    emit tutorialMarkerChanged();
    return true;
}

void TChatChannel::removeTutorialMarker()
{
    m_tutorialMarker.reset();
    emit tutorialMarkerChanged();
}

void TChatChannel::dropMarkerBelowFirstEntry()
{
    if (m_tutorialMarker && m_tutorialMarker->entryID < m_firstEntryID)
        removeTutorialMarker();
}

} // namespace quarn::chat
