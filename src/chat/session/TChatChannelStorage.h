#pragma once
// All chat channels of one game session in opening order, with the four special channels at
// hand; the only place where channels are opened, reopened, closed and removed, and where each
// way a chat line reaches the channels is decided.

#include "chat/IMutedChatChannels.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/session/TChatChannel.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace quarn::creatures {
class TCreature;
}

namespace quarn::chat {

class TClientChatEntryFactory;

class TChatChannelStorage : public QObject, public IMutedChatChannels {
    Q_OBJECT

public:
    // Opens the local chat and the server log channel.
    TChatChannelStorage(int backlogLimit, std::shared_ptr<TClientChatEntryFactory> entryFactory);

    virtual void addEntryToServerLog(const QDateTime& time, const QColor& colour, const QString& text);
    // Without a loot channel the line goes to the server log's subscribers.
    virtual void addLootEntry(const QDateTime& time, const QColor& colour, const QString& text);
    virtual void addCharacterTrackingEntry(const QDateTime& time, const QColor& colour, const QString& text);
    virtual void addLocalChatTalk(const QDateTime& time, const QColor& colour, const QString& text,
        const QString& speaker, uint16_t level, bool traded, uint32_t statementID);
    virtual void addNpcTalk(const QDateTime& time, const QColor& colour, const QString& text, const QString& speaker);
    virtual void addOwnTalkToNpc(
        const QDateTime& time, const QColor& colour, const QString& text, const QString& speaker, uint16_t level);
    virtual void addChannelTalk(const QDateTime& time, const QColor& colour, uint16_t channelID, const QString& text,
        const QString& speaker, uint16_t level, bool traded, uint32_t statementID);
    virtual void addEntryToChannelOrServerLog(
        const QDateTime& time, const QColor& colour, uint16_t channelID, const QString& text);
    virtual void addEntryToChannel(
        const QDateTime& time, const QColor& colour, uint16_t channelID, const QString& text);
    // Into the partner's conversation, or the local chat when none is open; the player's own
    // lines play no sound.
    virtual void addPrivateMessage(const QDateTime& time, const QColor& colour, const QString& partner,
        const QString& text, const QString& speaker, uint16_t level, bool traded, uint32_t statementID);
    virtual void addTalkToServerLog(const QDateTime& time, const QColor& colour, const QString& text,
        const QString& speaker, uint16_t level, bool traded, uint32_t statementID);
    // Reopens an existing channel (its make-current flag then stays, except for conversations).
    virtual std::shared_ptr<TChatChannel> openChatChannel(
        const std::shared_ptr<TChatChannelIdentifierBase>& identifier, bool makeCurrent);
    // The invitees are not shown.
    virtual void openChannelWithID(uint16_t channelID, const QString& name, bool ownChannel,
        const QStringList& participants, const QStringList& invitees, const QDateTime& time);
    virtual void openMessageToChannel(const QString& partner, bool makeCurrent);
    // The channel stays, closed, with its lines.
    virtual void closeChannelWithID(uint16_t channelID);
    virtual void clearAllChannels();
    // The local chat and the server log stay.
    virtual void removeChatChannel(const std::shared_ptr<TChatChannelIdentifierBase>& identifier);
    virtual int getNumberOfChatChannels() const { return static_cast<int>(m_channels.size()); }
    virtual std::shared_ptr<TChatChannel> findChatChannel(
        const std::shared_ptr<TChatChannelIdentifierBase>& identifier) const;
    virtual std::shared_ptr<TChatChannel> findOpenChannelWithID(uint16_t channelID) const;
    bool isChatChannelMuted(const std::shared_ptr<TChatChannelIdentifierBase>& identifier) const override;
    virtual std::shared_ptr<TChatChannel> getLocalChatChannel() const { return m_localChatChannel; }
    virtual std::shared_ptr<TChatChannel> getServerLogChannel() const { return m_serverLogChannel; }
    virtual std::shared_ptr<TChatChannel> getLootChannel() const { return m_lootChannel; }
    virtual std::shared_ptr<TChatChannel> getCharacterTrackingChannel() const { return m_characterTrackingChannel; }
    // The player's own private channel (ids 10 to 9999), closed or not.
    virtual std::shared_ptr<TChannelIDChatChannelIdentifier> getOwnPrivateChannelIdentifier() const;
    virtual TChatChannelIdentifierList getAllChatChannelIdentifiers() const;
    virtual void setTutorialMarkerInNpcChannel(int markerID, const QString& keyword);
    virtual void removeAllTutorialMarkers();

signals:
    void newChatChannelOpened(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelReopend(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelRemoved(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);
    void entryAddedToChatChannel(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier);

public slots:
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<quarn::creatures::TCreature> pPlayer);

private:
    bool isOwnName(const QString& speaker) const;
    template <typename Action> void forEachServerLogSubscriber(const Action& action) const;
    std::shared_ptr<TChatChannel> openNpcChannel();

    int m_backlogLimit;
    std::shared_ptr<TClientChatEntryFactory> m_entryFactory;
    std::shared_ptr<TChatChannel> m_localChatChannel;
    std::shared_ptr<TChatChannel> m_serverLogChannel;
    std::shared_ptr<TChatChannel> m_lootChannel;
    std::shared_ptr<TChatChannel> m_characterTrackingChannel;
    std::vector<std::shared_ptr<TChatChannel>> m_channels;
    QString m_ownName;
};

} // namespace quarn::chat
