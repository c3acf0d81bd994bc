/*
 * Routes incoming lines to the channels they belong to and keeps the list of those channels. The
 * add functions build an entry and hand it to a channel found by id or identifier, to the local
 * chat or to the server log subscribers; some fall back to another place when the wanted channel
 * is missing, others drop the line. Channels are created in openChatChannel, which also sets the
 * shortcuts to the loot and tracking channels that removeChatChannel resets. The constructor opens
 * the local chat and the server log, and removal refuses both, so the local chat can be used
 * without a null check.
 */
#include "chat/session/TChatChannelStorage.h"

#include "chat/MessageColors.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "creatures/TCreature.h"
#include "sound/TSoundHelperService.h"

#include <algorithm>

namespace quarn::chat {

namespace {

constexpr int chatMessageArrivedSound = qmlcomponents::TSoundHelperService::CHAT_MESSAGE_ARRIVED;
constexpr int privateMessageInLocalChatSound = qmlcomponents::TSoundHelperService::PRIVATE_MESSAGE_IN_LOCAL_CHAT;

constexpr uint16_t helpChannelID = 7;
constexpr uint16_t firstAdvertisingChannelID = 5;
constexpr uint16_t lastAdvertisingChannelID = 6;

// Chooses the closing text in closeChannelWithID; both bounds belong to the range.
bool isTeamFinderChannelID(uint16_t channelID)
{
    return channelID >= 20000 && channelID <= 29999;
}

// Null for other kinds, so callers can use the result as a test. The pointer is borrowed and lasts
// only as long as the identifier does.
const TChannelIDChatChannelIdentifier* asChannelID(const TChatChannelIdentifierBase& identifier)
{
    if (identifier.getKind() != EChatChannelIdentifierKind::ChannelID)
        return nullptr;
    return dynamic_cast<const TChannelIDChatChannelIdentifier*>(&identifier);
}

} // namespace

TChatChannelStorage::TChatChannelStorage(int backlogLimit, std::shared_ptr<TClientChatEntryFactory> entryFactory)
    : m_backlogLimit(backlogLimit)
    , m_entryFactory(std::move(entryFactory))
{
    // Nobody can be connected yet, so the opening signals of these two reach no listener;
    // getAllChatChannelIdentifiers is the way to learn of them.
    m_localChatChannel = openChatChannel(makeSharedLocalChatChannelIdentifier(), true);
    m_serverLogChannel = openChatChannel(makeSharedServerLogChannelIdentifier(), true);
}

// Case does not matter: m_ownName is kept in lower case, so only the speaker is converted here.
// Channel talk and private messages use the answer to leave out the sound for the player's own
// lines.
bool TChatChannelStorage::isOwnName(const QString& speaker) const
{
    // Until the player's creature is known, every line counts as someone else's.
    return !m_ownName.isEmpty() && speaker.toLower() == m_ownName;
}

// The server log channel always counts as subscribed, so the action runs at least once. The copied
// pointers also keep a channel alive that a listener removes midway.
template <typename Action> void TChatChannelStorage::forEachServerLogSubscriber(const Action& action) const
{
    // A copy: adding a line may make a listener open or close channels.
    const auto channels = m_channels;
    for (const auto& channel : channels)
        if (channel->isSubscribedToServerLog())
            action(*channel);
}

void TChatChannelStorage::addEntryToServerLog(const QDateTime& time, const QColor& colour, const QString& text)
{
    const TChatEntry entry = makePlainChatEntry(time, colour, text);
    forEachServerLogSubscriber([&entry](TChatChannel& channel) { channel.addEntry(entry); });
}

void TChatChannelStorage::addLootEntry(const QDateTime& time, const QColor& colour, const QString& text)
{
    const TChatEntry entry = makeLootChatEntry(time, colour, text);
    // The test is whether the channel exists, not whether it is closed. Until removeChatChannel
    // resets the pointer, loot goes there alone and the server log subscribers do not see it.
    if (m_lootChannel)
        m_lootChannel->addEntry(entry);
    else
        forEachServerLogSubscriber([&entry](TChatChannel& channel) { channel.addEntry(entry); });
}

void TChatChannelStorage::addCharacterTrackingEntry(const QDateTime& time, const QColor& colour, const QString& text)
{
    // Unlike loot, a tracking line has no fallback and is dropped without its channel.
    if (m_characterTrackingChannel)
        m_characterTrackingChannel->addEntry(makePlainChatEntry(time, colour, text));
}

void TChatChannelStorage::addLocalChatTalk(const QDateTime& time, const QColor& colour, const QString& text,
    const QString& speaker, uint16_t level, bool traded, uint32_t statementID)
{
    // Level 0 selects the entry without a level, and then the traded mark and the statement id are
    // not passed on either.
    m_localChatChannel->addEntry(level != 0
            ? makeSpeakerWithLevelChatEntry(time, colour, speaker, level, traded, text, statementID)
            : makeSpeakerChatEntry(time, colour, speaker, text));
}

// Goes through openChatChannel, so NPC talk creates the channel when needed, and each further line
// signals chatChannelReopend.
std::shared_ptr<TChatChannel> TChatChannelStorage::openNpcChannel()
{
    return openChatChannel(makeSharedNpcChatChannelIdentifier(), true);
}

void TChatChannelStorage::addNpcTalk(
    const QDateTime& time, const QColor& colour, const QString& text, const QString& speaker)
{
    openNpcChannel()->addEntryAndPlaySound(makeSpeakerChatEntry(time, colour, speaker, text), chatMessageArrivedSound);
}

void TChatChannelStorage::addOwnTalkToNpc(
    const QDateTime& time, const QColor& colour, const QString& text, const QString& speaker, uint16_t level)
{
    // Stored without a sound, unlike the NPC's lines in addNpcTalk.
    openNpcChannel()->addEntry(makeSpeakerWithLevelChatEntry(time, colour, speaker, level, false, text, 0));
}

void TChatChannelStorage::addChannelTalk(const QDateTime& time, const QColor& colour, uint16_t channelID,
    const QString& text, const QString& speaker, uint16_t level, bool traded, uint32_t statementID)
{
    // Talk for a channel that is unknown or closed is dropped, with no fallback to the server log.
    const auto channel = findOpenChannelWithID(channelID);
    if (!channel)
        return;
    const TChatEntry entry = makeSpeakerWithLevelChatEntry(time, colour, speaker, level, traded, text, statementID);
    if (isOwnName(speaker))
        channel->addEntry(entry);
    else
        channel->addEntryAndPlaySound(entry, chatMessageArrivedSound);
}

void TChatChannelStorage::addEntryToChannelOrServerLog(
    const QDateTime& time, const QColor& colour, uint16_t channelID, const QString& text)
{
    // A closed channel counts as missing here, so a late notice still reaches the server log
    // subscribers.
    if (const auto channel = findOpenChannelWithID(channelID))
        channel->addEntry(makePlainChatEntry(time, colour, text));
    else
        addEntryToServerLog(time, colour, text);
}

void TChatChannelStorage::addEntryToChannel(
    const QDateTime& time, const QColor& colour, uint16_t channelID, const QString& text)
{
    if (const auto channel = findOpenChannelWithID(channelID))
        channel->addEntry(makePlainChatEntry(time, colour, text));
}

void TChatChannelStorage::addPrivateMessage(const QDateTime& time, const QColor& colour, const QString& partner,
    const QString& text, const QString& speaker, uint16_t level, bool traded, uint32_t statementID)
{
    const TChatEntry entry = makeSpeakerWithLevelChatEntry(time, colour, speaker, level, traded, text, statementID);
    // Looked up by the partner and not by the speaker: in the player's own message the two differ,
    // yet the line belongs in the partner's conversation.
    auto target = findChatChannel(TMessageToChatChannelIdentifier::create(partner));
    int sound = chatMessageArrivedSound;
    // A message without a conversation does not open one; it goes to the local chat with a sound
    // of its own.
    if (!target) {
        target = m_localChatChannel;
        sound = privateMessageInLocalChatSound;
    }
    if (isOwnName(speaker))
        target->addEntry(entry);
    else
        target->addEntryAndPlaySound(entry, sound);
}

void TChatChannelStorage::addTalkToServerLog(const QDateTime& time, const QColor& colour, const QString& text,
    const QString& speaker, uint16_t level, bool traded, uint32_t statementID)
{
    const TChatEntry entry = makeSpeakerWithLevelChatEntry(time, colour, speaker, level, traded, text, statementID);
    forEachServerLogSubscriber([&entry](TChatChannel& channel) { channel.addEntry(entry); });
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openChatChannel(
    const std::shared_ptr<TChatChannelIdentifierBase>& identifier, bool makeCurrent)
{
    // An existing channel is reused with its lines, and makeCurrent is not applied to it; a
    // private conversation is set to become current whatever the caller passed.
    if (auto channel = findChatChannel(identifier)) {
        channel->setClosed(false);
        emit chatChannelReopend(identifier);
        if (identifier->getKind() == EChatChannelIdentifierKind::MessageTo)
            channel->setMakeCurrentOnOpen(true);
        return channel;
    }
    auto channel = std::make_shared<TChatChannel>(m_backlogLimit, identifier);
    channel->setMakeCurrentOnOpen(makeCurrent);
    // Only a new channel gets an introduction: id 7 the help text, ids 5 and 6 the advertising
    // text, other ids none. A reopened one has returned above and gets no second one.
    if (const auto* serverChannel = asChannelID(*identifier)) {
        const uint16_t channelID = serverChannel->getChannelID();
        // Added before anyone listens to the new channel, so no signal announces them.
        if (channelID == helpChannelID)
            channel->addEntry(m_entryFactory->makeHelpChannelIntroductionEntry());
        else if (channelID >= firstAdvertisingChannelID && channelID <= lastAdvertisingChannelID)
            channel->addEntry(m_entryFactory->makeAdvertisingChannelIntroductionEntry());
    } else if (identifier->getKind() == EChatChannelIdentifierKind::Loot) {
        // Lets addLootEntry work without a search. Removal has to reset it, or loot would go on
        // into a channel that is no longer listed.
        m_lootChannel = channel;
    } else if (identifier->getKind() == EChatChannelIdentifierKind::CharacterTracking) {
        m_characterTrackingChannel = channel;
    }
    m_channels.push_back(channel);
    connect(channel.get(), &TChatChannel::chatEntryAdded, this, &TChatChannelStorage::entryAddedToChatChannel);
    // Sent last, so a listener can already find the channel by its identifier.
    emit newChatChannelOpened(identifier);
    return channel;
}

void TChatChannelStorage::openChannelWithID(uint16_t channelID, const QString& name, bool ownChannel,
    const QStringList& participants, const QStringList& /*invitees*/, const QDateTime& time)
{
    // The name takes part in the comparison, so a known id under another name opens a second
    // channel instead of reusing the first.
    const auto channel = openChatChannel(makeSharedChannelIDChatChannelIdentifier(channelID, name), true);
    // Set on every call, so a reopened channel takes over the latest ownership.
    channel->setOwnChannel(ownChannel);
    if (!participants.isEmpty())
        channel->addEntry(makePlainChatEntry(
            time, messageColorPlain, qtTrId("chat_channel_participants").arg(participants.join(QStringLiteral(", ")))));
}

void TChatChannelStorage::openMessageToChannel(const QString& partner, bool makeCurrent)
{
    openChatChannel(TMessageToChatChannelIdentifier::create(partner), makeCurrent);
}

void TChatChannelStorage::closeChannelWithID(uint16_t channelID)
{
    const auto channel = findOpenChannelWithID(channelID);
    if (!channel)
        return;
    const auto* serverChannel = asChannelID(*channel->getIdentifier());
    channel->addEntry(serverChannel && isTeamFinderChannelID(serverChannel->getChannelID())
            ? m_entryFactory->makeTeamFinderChannelClosedEntry()
            : m_entryFactory->makeChannelClosedEntry());
    // The channel stays in the list with its lines. Opening the same id and name again revives it,
    // while findOpenChannelWithID passes over it until then.
    channel->setClosed(true);
}

// Only the lines go; the channels stay listed with their flags unchanged.
void TChatChannelStorage::clearAllChannels()
{
    for (const auto& channel : m_channels)
        channel->clearEntries();
}

void TChatChannelStorage::removeChatChannel(const std::shared_ptr<TChatChannelIdentifierBase>& identifier)
{
    if (!identifier)
        return;
    // These two have to last as long as the storage: addLocalChatTalk and addPrivateMessage use
    // the local chat unchecked.
    const auto kind = identifier->getKind();
    if (kind == EChatChannelIdentifierKind::Local || kind == EChatChannelIdentifierKind::ServerLog)
        return;
    const auto found = std::find_if(m_channels.begin(), m_channels.end(),
        [&identifier](const auto& channel) { return *channel->getIdentifier() == *identifier; });
    if (found == m_channels.end())
        return;
    // Listeners still find the channel while they hear of its removal.
    const auto channel = *found;
    emit chatChannelRemoved(channel->getIdentifier());
    // Without the shortcut, loot goes to the server log subscribers again and tracking lines are
    // dropped.
    if (kind == EChatChannelIdentifierKind::Loot)
        m_lootChannel.reset();
    else if (kind == EChatChannelIdentifierKind::CharacterTracking)
        m_characterTrackingChannel.reset();
    // Searched again by value, because a slot called by the signal may have changed the list and
    // made the earlier iterator invalid.
    m_channels.erase(std::remove(m_channels.begin(), m_channels.end(), channel), m_channels.end());
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findChatChannel(
    const std::shared_ptr<TChatChannelIdentifierBase>& identifier) const
{
    if (!identifier)
        return {};
    // Compares the identifiers and not the pointers, so a freshly made one finds its channel.
    // Closed channels are found too, which lets openChatChannel revive them.
    for (const auto& channel : m_channels)
        if (*channel->getIdentifier() == *identifier)
            return channel;
    return {};
}

bool TChatChannelStorage::isChatChannelMuted(const std::shared_ptr<TChatChannelIdentifierBase>& identifier) const
{
    const std::shared_ptr<TChatChannel> channel = findChatChannel(identifier);
    // A null identifier or one without a channel counts as not muted.
    return channel && channel->isMuted();
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findOpenChannelWithID(uint16_t channelID) const
{
    for (const auto& channel : m_channels) {
        const auto* serverChannel = asChannelID(*channel->getIdentifier());
        // Only the number is compared, as the callers have no name to offer.
        if (serverChannel && serverChannel->getChannelID() == channelID && !channel->isClosed())
            return channel;
    }
    return {};
}

std::shared_ptr<TChannelIDChatChannelIdentifier> TChatChannelStorage::getOwnPrivateChannelIdentifier() const
{
    for (const auto& channel : m_channels) {
        const auto* serverChannel = asChannelID(*channel->getIdentifier());
        // The own flag is not enough: an own channel with id 20000 is passed over, because the
        // private range ends at 9999. The static cast relies on asChannelID having checked the
        // type.
        if (serverChannel && channel->isOwnChannel() && isPlayersPrivateChannelID(serverChannel->getChannelID()))
            return std::static_pointer_cast<TChannelIDChatChannelIdentifier>(channel->getIdentifier());
    }
    return {};
}

// Returns a copy in the order of creation, local chat and server log first, so later changes to
// the channels do not affect it.
TChatChannelIdentifierList TChatChannelStorage::getAllChatChannelIdentifiers() const
{
    TChatChannelIdentifierList identifiers;
    identifiers.reserve(m_channels.size());
    for (const auto& channel : m_channels)
        identifiers.push_back(channel->getIdentifier());
    return identifiers;
}

void TChatChannelStorage::setTutorialMarkerInNpcChannel(int markerID, const QString& keyword)
{
    // Searches instead of opening, so without an NPC channel nothing is marked and none appears.
    if (const auto channel = findChatChannel(makeSharedNpcChatChannelIdentifier()))
        channel->setTutorialMarker(markerID, keyword);
}

void TChatChannelStorage::removeAllTutorialMarkers()
{
    for (const auto& channel : m_channels)
        channel->removeTutorialMarker();
}

void TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // An expired pointer leaves the earlier name in place. The lower case is what isOwnName relies
    // on.
    if (const auto player = pPlayer.lock())
        m_ownName = player->getName().toLower();
}

} // namespace quarn::chat
