#pragma once
// One scrolling list of chat lines of a session (local chat, server log, NPCs, loot, a server
// channel or a private conversation): a bounded backlog with running entry ids, the flags the
// chat window reads and the tutorial's keyword marker.

#include "chat/TChatChannelIdentifierBase.h"
#include "chat/session/TChatEntry.h"
#include "chat/session/TKeywordGuiTutorialMarkerInfo.h"

#include <QObject>

#include <deque>
#include <memory>

namespace quarn::chat {

class TChatChannel : public QObject {
    Q_OBJECT

public:
    // A limit below 1 keeps one entry.
    TChatChannel(int backlogLimit, std::shared_ptr<TChatChannelIdentifierBase> identifier);

    virtual std::shared_ptr<TChatChannelIdentifierBase> getIdentifier() const { return m_identifier; }
    // The sound is requested before the entry is stored.
    virtual void addEntryAndPlaySound(const TChatEntry& entry, int soundID);
    virtual void addEntry(const TChatEntry& entry);
    virtual void removeOldestEntry();
    // Ids go on: the next entry gets the id the next one would have had.
    virtual void clearEntries();
    // An id outside the stored range (a stale id from before trimming or clearing) gives an empty
    // Plain entry.
    virtual TChatEntry getEntry(TChatEntryID id) const;
    virtual int getNumberOfEntries() const { return static_cast<int>(m_entries.size()); }
    virtual TChatEntryID getFirstEntryID() const { return m_firstEntryID; }
    virtual TChatEntryID getAfterLastEntryID() const;
    virtual bool isClosed() const { return m_closed; }
    virtual void setClosed(bool closed);
    virtual bool getMakeCurrentOnOpen() const { return m_makeCurrentOnOpen; }
    virtual void setMakeCurrentOnOpen(bool makeCurrent) { m_makeCurrentOnOpen = makeCurrent; }
    // The server log channel always is.
    virtual bool isSubscribedToServerLog() const;
    virtual void setServerLogSubscription(bool subscribed);
    virtual bool isOwnChannel() const { return m_ownChannel; }
    virtual void setOwnChannel(bool ownChannel) { m_ownChannel = ownChannel; }
    virtual bool isSecondaryChannel() const { return m_secondaryChannel; }
    virtual void setSecondaryChannel(bool secondary) { m_secondaryChannel = secondary; }
    virtual bool isMuted() const { return m_muted; }
    virtual void setMuted(bool muted) { m_muted = muted; }
    // Marks the last entry whose text holds the keyword in braces; false when no marker is set.
    virtual bool setTutorialMarker(int markerID, const QString& keyword);
    virtual void removeTutorialMarker();
    virtual std::shared_ptr<TKeywordGuiTutorialMarkerInfo> getTutorialMarker() const { return m_tutorialMarker; }

signals:
    void idRangeChanged(quarn::chat::TChatEntryID FirstId, quarn::chat::TChatEntryID AfterLastId);
    void serverLogSubscriptionChanged();
    void isClosedChanged();
    void chatEntryAdded(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifiere);
    void tutorialMarkerChanged();

private:
    void dropMarkerBelowFirstEntry();

    size_t m_backlogLimit;
    std::shared_ptr<TChatChannelIdentifierBase> m_identifier;
    std::deque<TChatEntry> m_entries;
    TChatEntryID m_firstEntryID = 0;
    bool m_closed = false;
    bool m_makeCurrentOnOpen = true;
    bool m_serverLogSubscription;
    bool m_ownChannel = false;
    bool m_secondaryChannel = false;
    bool m_muted = false;
    std::shared_ptr<TKeywordGuiTutorialMarkerInfo> m_tutorialMarker;
};

} // namespace quarn::chat
