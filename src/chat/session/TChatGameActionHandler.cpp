/*
 * Turns the player's chat actions into protocol messages for the server and into changes of the
 * session's channels, on-screen texts, options and ignore list. An action enters through
 * handleGameAction, which picks a handler by type number and hands it the action cast to the class
 * that handler needs. Messages leave as signals, so a handler is done once it has emitted. The
 * player's private and NPC lines are put into the channel storage before they are sent, whereas
 * spoken, broadcast and channel talk is only sent. The ignore list is set separately from the
 * constructor, and name actions do nothing until it is there.
 */
#include "chat/session/TChatGameActionHandler.h"

#include "chat/MessageColors.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TWhiteBlacklist.h"
#include "chat/text/TTextStorage.h"
#include "config/TClientOptions.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionChatChannelModeration.h"
#include "input/TGameActionGetChatChannelList.h"
#include "input/TGameActionIgnoreName.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionUnignoreName.h"
#include "input/TLocationNPCChatKeywordGameActionContext.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/IClockService.h"
#include "sound/TGameActionSendChatMessageToNpc.h"
#include "sound/TGameActionSendChatMessageWithChannelID.h"
#include "sound/TGameActionSendChatMessageWithRecipient.h"
#include "sound/TGameActionSendChatMessageWithSpeechVolume.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::chat {

namespace {

namespace proto = protobuf::protocol;
using config::EClientOption;
using input::IGameAction;

// Gives null when the action is not of the wanted class. The handlers that read their action test
// for null first, so a type number paired with the wrong class ends in no effect instead of a
// crash.
template <typename Action> std::shared_ptr<Action> as(const std::shared_ptr<IGameAction>& action)
{
    return std::dynamic_pointer_cast<Action>(action);
}

// Yields the client's own mode number, which sendTalk still has to convert for the protocol. A
// volume other than the three spoken ones throws; handleGameAction catches that and drops the
// action.
int32_t talkModeForVolume(ESpeechVolume volume)
{
    switch (volume) {
    case ESpeechVolume::Whisper:
        return CHATMESSAGE_MODE_WHISPER;
    case ESpeechVolume::Say:
        return CHATMESSAGE_MODE_SAY;
    case ESpeechVolume::Yell:
        return CHATMESSAGE_MODE_YELL;
    default:
        throw std::runtime_error(QStringLiteral("ESpeechVolume %1 should not be converted to EChatmessageMode!")
                                     .arg(static_cast<int>(volume))
                                     .toStdString());
    }
}

} // namespace

// All four objects must be non-null, because the handlers dereference them directly. Only the
// ignore list may be absent.
TChatGameActionHandler::TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> chatChannelStorage,
    std::shared_ptr<TTextStorage> textStorage, std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<::shared::IClockService> clock)
    : m_chatChannelStorage(std::move(chatChannelStorage))
    , m_textStorage(std::move(textStorage))
    , m_clientOptions(std::move(clientOptions))
    , m_clock(std::move(clock))
{
}

// May be called again to swap the list, or with null to switch the ignore and unignore actions
// off.
void TChatGameActionHandler::setIgnoreList(std::shared_ptr<TWhiteBlacklist> ignoreList)
{
    m_ignoreList = std::move(ignoreList);
}

// The type number alone selects the handler, so a new action needs a case here as well as a
// handler taking the matching class. Null actions and types without a case are passed over without
// a log line.
void TChatGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        switch (pGameAction->getType()) {
        case 42:
            handleGetChanneListGameAction(as<input::TGameActionGetChatChannelList>(pGameAction));
            break;
        case 43:
        case 44:
            handleOpenChatChannelGameAction(as<input::TGameActionChatChannel>(pGameAction));
            break;
        case 45:
            handleCloseChatChannelGameAction(as<input::TGameActionChatChannel>(pGameAction));
            break;
        case 47:
            handleClearChatChannelGameAction(as<input::TGameActionChatChannel>(pGameAction));
            break;
        case 48:
            handleSubscripeToServerLogGameAction(as<input::TGameActionChatChannel>(pGameAction));
            break;
        case 49:
            handleUnsubscripeServerLogGameAction(as<input::TGameActionChatChannel>(pGameAction));
            break;
        case 50:
            handleMuteChannelGameAction(as<input::TGameActionChatChannel>(pGameAction));
            break;
        case 51:
            handleUnmuteChannelGameAction(as<input::TGameActionChatChannel>(pGameAction));
            break;
        case 60:
        case 61:
            handleInvitePlayerToChannelGameAction(as<input::TGameActionChatChannelModeration>(pGameAction));
            break;
        case 62:
            handleExcludePlayerFromChannelGameAction(as<input::TGameActionChatChannelModeration>(pGameAction));
            break;
        case 99:
            handleSetStatusLineGameAction(as<input::TGameActionSetStatusLine>(pGameAction));
            break;
        case 100:
            handleClearOldestMessageFromMapwindowGameAction();
            break;
        case 157:
            handleAddSystemChatMessageGameAction(as<input::TGameActionAddTextMessage>(pGameAction));
            break;
        case 158:
            handleAddBeneathMiddleWorldmapMessageGameAction(as<input::TGameActionAddTextMessage>(pGameAction));
            break;
        case 161:
            handleIgnoreNameGameAction(as<input::TGameActionIgnoreName>(pGameAction));
            break;
        case 162:
            handleUnignoreNameGameAction(as<input::TGameActionUnignoreName>(pGameAction));
            break;
        case 167:
            handleGetGuildMessage();
            break;
        // For this pair the type number itself carries the value, 168 for on and 169 for off, so
        // nothing is read from the action and no cast is needed.
        case 168:
            handleToggleChannelJoinLeaveMessagesGameAction(true);
            break;
        case 169:
            handleToggleChannelJoinLeaveMessagesGameAction(false);
            break;
        case 199:
            handleSendTalkChatMessageWithSpeechVolumeGameAction(
                as<input::TGameActionSendChatMessageWithSpeechVolume>(pGameAction));
            break;
        case 200:
            handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
                as<input::TGameActionSendChatMessage>(pGameAction));
            break;
        case 201:
            handleSendTalkChatMessageWithChannelIDGameAction(
                as<input::TGameActionSendChatMessageWithChannelID>(pGameAction));
            break;
        case 202:
            handleSendTalkChatMessageWidthRecipientGameAction(
                as<input::TGameActionSendChatMessageWithRecipient>(pGameAction));
            break;
        case 203:
            handleSendTalkChatMessageToNpcGameAction(as<input::TGameActionSendChatMessageToNpc>(pGameAction));
            break;
        case 215:
            handleAddGUITutorialMarkerGameAction(as<input::TGameActionAddGUITutorialMarker>(pGameAction));
            break;
        case 216:
            handleRemoveAllTutorialMarkersGameAction();
            break;
        default:
            break;
        }
    } catch (const std::runtime_error& error) {
        // Only std::runtime_error and classes derived from it stop here; other exceptions reach
        // the caller. Whatever the handler did before the throw stays done.
        qCritical().noquote()
            << QStringLiteral("Chat game action %1 dropped: %2").arg(pGameAction->getType()).arg(error.what());
    }
}

// The request has no content, so the parameter stays unnamed and unread, and the message goes out
// even if the cast gave null.
void TChatGameActionHandler::handleGetChanneListGameAction(std::shared_ptr<input::TGameActionGetChatChannelList>)
{
    emit sendGetChanneList(proto::GameclientMessageGetChannels());
}

// Starting and stopping use the same message and differ only in the subscribe flag. Opening the
// character tracking channel sends true, closing it sends false.
void TChatGameActionHandler::sendSubscription(bool subscribe)
{
    proto::GameclientMessageSubscribeToUpdates message;
    message.set_subscribe(subscribe);
    message.set_subscription(proto::TOURNAMENT_CHARACTER_TRACKING);
    emit sendSubscribeToUpdatesMessage(message);
}

// Joining by id, writing to a player and opening the own private channel only send a request; no
// channel is added to the storage here. The remaining kinds are opened in the storage straight
// away and made current.
void TChatGameActionHandler::handleOpenChatChannelGameAction(std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (!pGameAction || !pGameAction->getChatChannelIdentifier())
        return;
    const auto& identifier = pGameAction->getChatChannelIdentifier();
    switch (identifier->getKind()) {
    case EChatChannelIdentifierKind::ChannelID: {
        // The base identifier has no channel id to offer here, so the concrete class is needed. If
        // the kind and the class disagree, no join is sent.
        const auto* serverChannel = dynamic_cast<const TChannelIDChatChannelIdentifier*>(identifier.get());
        if (!serverChannel)
            return;
        proto::GameclientMessageJoinChannel message;
        message.set_channel_id(serverChannel->getChannelID());
        emit sendJoinChannel(message);
        break;
    }
    case EChatChannelIdentifierKind::MessageTo: {
        proto::GameclientMessagePrivateChannel message;
        // For this kind the identifier's channel name is the name of the player to talk to.
        message.set_player_name(identifier->getChannelName().toStdString());
        emit sendPrivateChannel(message);
        break;
    }
    case EChatChannelIdentifierKind::OwnPrivateChannelToOpen:
        emit sendOpenChannel(proto::GameclientMessageOpenChannel());
        break;
    case EChatChannelIdentifierKind::CharacterTracking:
        // This has to be asked before openChatChannel, which may itself bring the channel into
        // being. With the channel already there, the action only reopens it and no second
        // subscription goes out.
        if (!m_chatChannelStorage->getCharacterTrackingChannel())
            sendSubscription(true);
        m_chatChannelStorage->openChatChannel(identifier, true);
        break;
    default:
        m_chatChannelStorage->openChatChannel(identifier, true);
        break;
    }
}

// Tells the server first, where the kind calls for it, and then removes the channel locally
// without waiting for an answer. Kinds in the default branch, such as a conversation with a
// player, are a purely local matter.
void TChatGameActionHandler::handleCloseChatChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    if (!pGameAction || !pGameAction->getChatChannelIdentifier())
        return;
    const auto& identifier = pGameAction->getChatChannelIdentifier();
    switch (identifier->getKind()) {
    case EChatChannelIdentifierKind::Npc:
        emit sendCloseNPCChannel(proto::GameclientMessageCloseNPCChannel());
        break;
    case EChatChannelIdentifierKind::ChannelID:
        if (const auto* serverChannel = dynamic_cast<const TChannelIDChatChannelIdentifier*>(identifier.get())) {
            const uint16_t channelID = serverChannel->getChannelID();
            // Looked up before the removal at the end, since the closed flag is gone from the
            // storage afterwards. The result matters only for players' private channels: one that
            // is missing or closed sends no leave message, while for other ids the message goes
            // out whatever the lookup gives.
            const auto channel = m_chatChannelStorage->findChatChannel(identifier);
            // A player's channel that the server closed already has nobody to leave.
            if (!isPlayersPrivateChannelID(channelID) || (channel && !channel->isClosed())) {
                proto::GameclientMessageLeaveChannel message;
                message.set_channel_id(channelID);
                emit sendLeaveChannel(message);
            }
        }
        break;
    case EChatChannelIdentifierKind::CharacterTracking:
        sendSubscription(false);
        break;
    default:
        break;
    }
    // Reached by each kind, even when no message was sent. The storage itself holds back the local
    // chat and the server log, so closing one of those leaves it in place.
    m_chatChannelStorage->removeChatChannel(identifier);
}

// Shared path of the clear, subscribe, unsubscribe, mute and unmute actions: find the channel,
// then run the change on the storage's own object, not on a copy. An identifier without a channel
// changes nothing and opens nothing. Being a template defined in a .cpp file, it can be used only
// from here.
template <typename Change>
void TChatGameActionHandler::changeFoundChannel(
    const std::shared_ptr<input::TGameActionChatChannel>& action, const Change& change)
{
    if (!action)
        return;
    if (const auto channel = m_chatChannelStorage->findChatChannel(action->getChatChannelIdentifier()))
        change(*channel);
}

void TChatGameActionHandler::handleClearChatChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    // Empties the channel without removing it from the storage, unlike closing.
    changeFoundChannel(pGameAction, [](TChatChannel& channel) { channel.clearEntries(); });
}

void TChatGameActionHandler::handleSubscripeToServerLogGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    // Local setting of the one channel; the server is not told. This is unrelated to
    // sendSubscription, which asks the server for character tracking updates.
    changeFoundChannel(pGameAction, [](TChatChannel& channel) { channel.setServerLogSubscription(true); });
}

void TChatGameActionHandler::handleUnsubscripeServerLogGameAction(
    std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    changeFoundChannel(pGameAction, [](TChatChannel& channel) { channel.setServerLogSubscription(false); });
}

void TChatGameActionHandler::handleMuteChannelGameAction(std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    // Sets a fixed value instead of toggling, so muting a channel twice still needs just one
    // unmute.
    changeFoundChannel(pGameAction, [](TChatChannel& channel) { channel.setMuted(true); });
}

void TChatGameActionHandler::handleUnmuteChannelGameAction(std::shared_ptr<input::TGameActionChatChannel> pGameAction)
{
    changeFoundChannel(pGameAction, [](TChatChannel& channel) { channel.setMuted(false); });
}

// Serves action types 60 and 61 alike. Name and channel id go out as the action gives them, and
// the local channel is left as it is.
void TChatGameActionHandler::handleInvitePlayerToChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannelModeration> pGameAction)
{
    if (!pGameAction)
        return;
    proto::GameclientMessageInviteToChannel message;
    message.set_player_name(pGameAction->getPlayerName().toStdString());
    message.set_channel_id(pGameAction->getChannelId());
    emit sendInviteToChannel(message);
}

// Counterpart of the invitation with the same two fields; here too only the server is told and no
// participant is changed locally.
void TChatGameActionHandler::handleExcludePlayerFromChannelGameAction(
    std::shared_ptr<input::TGameActionChatChannelModeration> pGameAction)
{
    if (!pGameAction)
        return;
    proto::GameclientMessageExcludeFromChannel message;
    message.set_player_name(pGameAction->getPlayerName().toStdString());
    message.set_channel_id(pGameAction->getChannelId());
    emit sendExcludeFromChannel(message);
}

void TChatGameActionHandler::handleSetStatusLineGameAction(std::shared_ptr<input::TGameActionSetStatusLine> pGameAction)
{
    // The option is read for each action, so switching it off takes effect with the next text. A
    // text held back here is dropped, not kept for later.
    if (pGameAction && m_clientOptions->getBoolOption(EClientOption::GameWindowShowMessages))
        m_textStorage->setStatusMessage(pGameAction->getText(), pGameAction->getColour(), false);
}

void TChatGameActionHandler::handleClearOldestMessageFromMapwindowGameAction()
{
    // Does not depend on GameWindowShowMessages, so texts shown before the option was switched off
    // can still be cleared.
    m_textStorage->clearOldestMessage();
}

// Goes to the server log whatever GameWindowShowMessages says, because that option governs only
// the texts handed to m_textStorage.
void TChatGameActionHandler::handleAddSystemChatMessageGameAction(
    std::shared_ptr<input::TGameActionAddTextMessage> pGameAction)
{
    if (pGameAction)
        m_chatChannelStorage->addEntryToServerLog(
            QDateTime::currentDateTime(), pGameAction->getColour(), pGameAction->getText());
}

void TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction(
    std::shared_ptr<input::TGameActionAddTextMessage> pGameAction)
{
    if (pGameAction && m_clientOptions->getBoolOption(EClientOption::GameWindowShowMessages))
        m_textStorage->addGameMessage(pGameAction->getText(), pGameAction->getColour());
}

// Puts the name in place of %1 in the translated text. For example, a translation "Ignoring %1."
// with the name "Abc" gives "Ignoring Abc.". If no translation is found, qtTrId returns the id
// itself, and the log then shows that id without the name.
void TChatGameActionHandler::addServerLogLine(const char* translationID, const QString& name)
{
    m_chatChannelStorage->addEntryToServerLog(
        QDateTime::currentDateTime(), messageColorPlain, qtTrId(translationID).replace(QStringLiteral("%1"), name));
}

void TChatGameActionHandler::handleIgnoreNameGameAction(std::shared_ptr<input::TGameActionIgnoreName> pGameAction)
{
    if (!pGameAction || !m_ignoreList)
        return;
    m_ignoreList->addBlacklistEntry(pGameAction->getName(), false);
    // QT_TRID_NOOP returns the id unchanged and only marks it for Qt's translation tools, which
    // could not find it otherwise, as qtTrId in addServerLogLine gets a variable. Ids passed to
    // that method need this mark.
    addServerLogLine(QT_TRID_NOOP("ignoring_player_log_message"), pGameAction->getName());
}

// Mirrors handleIgnoreNameGameAction: without a list there is neither a change nor a log line.
// With one, the line is written whether or not the name was on the list.
void TChatGameActionHandler::handleUnignoreNameGameAction(std::shared_ptr<input::TGameActionUnignoreName> pGameAction)
{
    if (!pGameAction || !m_ignoreList)
        return;
    m_ignoreList->removeBlacklistEntry(pGameAction->getName());
    addServerLogLine(QT_TRID_NOOP("unignoring_player_log_message"), pGameAction->getName());
}

void TChatGameActionHandler::handleGetGuildMessage()
{
    emit sendGuildMessage(proto::GameclientMessageGuildMessage());
}

// Changes just the option; lines already in the channels are not touched here.
void TChatGameActionHandler::handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages)
{
    m_clientOptions->setBoolOption(EClientOption::ConsoleShowJoinLeaveMessages, ShowJoinLeaveMessages);
}

// Common way out for talk that is not addressed to a channel by id. The mode must be one of the
// client's CHATMESSAGE_MODE numbers, not a proto:: value, because it is converted here.
void TChatGameActionHandler::sendTalk(int32_t mode, const QString& text, uint16_t channelID, const QString& recipient)
{
    proto::GameclientMessageTalk message;
    // Two steps are needed: the conversion maps the client's number to the protocol's number, and
    // the cast only gives that number its enum type. Casting the client's number directly would
    // skip the mapping.
    message.set_mode(static_cast<proto::EChatmessageMode>(protocol::convertClientChatMessageMode(mode)));
    // Id 0 stands for "no channel" and an empty recipient for "no receiver"; both fields are then
    // left unset in the message instead of being sent with an empty value.
    if (channelID != 0)
        message.set_channel_id(channelID);
    if (!recipient.isEmpty())
        message.set_receiver(recipient.toStdString());
    message.set_text(text.toStdString());
    emit sendTalkMessage(message);
}

void TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithSpeechVolume> pGameAction)
{
    // The server sends the player's own talk back; no line is added here.
    if (pGameAction)
        sendTalk(talkModeForVolume(pGameAction->getSpeechVolume()), pGameAction->getText());
}

void TChatGameActionHandler::handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
    std::shared_ptr<input::TGameActionSendChatMessage> pGameAction)
{
    // No line is added to a channel here either; the broadcast is only sent.
    if (pGameAction)
        sendTalk(CHATMESSAGE_MODE_GAMEMASTER_BROADCAST, pGameAction->getText());
}

void TChatGameActionHandler::handleSendTalkChatMessageWithChannelIDGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithChannelID> pGameAction)
{
    if (!pGameAction)
        return;
    // Built by hand instead of through sendTalk for two reasons visible here: the modes are
    // already proto:: values and must not be converted again, and the channel id is set even when
    // it is 0, which sendTalk would leave out.
    proto::GameclientMessageTalk message;
    message.set_mode(pGameAction->isGamemasterMessage() ? proto::CHATMESSAGE_MODE_GAMEMASTER_CHANNEL
                                                        : proto::CHATMESSAGE_MODE_CHANNEL);
    message.set_channel_id(pGameAction->getChannelID());
    message.set_text(pGameAction->getText().toStdString());
    emit sendTalkMessage(message);
}

// Shows the line locally and then sends it. An ordinary message goes to the conversation with the
// recipient, a gamemaster's private message to the local chat; both carry the own name and level
// as speaker.
void TChatGameActionHandler::handleSendTalkChatMessageWidthRecipientGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageWithRecipient> pGameAction)
{
    if (!pGameAction)
        return;
    // Both kinds use the colour of the ordinary private mode, so the later change of mode affects
    // only what is sent.
    const QColor colour = getChatChannelColorForMessageMode(CHATMESSAGE_MODE_PRIVATE_TO);
    const QDateTime now = m_clock->currentDateTime();
    int32_t mode = CHATMESSAGE_MODE_PRIVATE_TO;
    if (pGameAction->getPrivateMessageKind()
        == input::TGameActionSendChatMessageWithRecipient::gamemasterPrivateMessageKind) {
        // The closing false and 0 mark the line as not traded and as having no statement, since it
        // is made here and not received from the server.
        m_chatChannelStorage->addLocalChatTalk(
            now, colour, pGameAction->getText(), pGameAction->getOwnName(), pGameAction->getOwnLevel(), false, 0);
        mode = CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO;
    } else {
        m_chatChannelStorage->addPrivateMessage(now, colour, pGameAction->getRecipient(), pGameAction->getText(),
            pGameAction->getOwnName(), pGameAction->getOwnLevel(), false, 0);
    }
    // The recipient is named in the message in both cases, also when the line was shown in the
    // local chat.
    sendTalk(mode, pGameAction->getText(), 0, pGameAction->getRecipient());
}

// Like a private message, the line is entered locally first and then sent.
void TChatGameActionHandler::handleSendTalkChatMessageToNpcGameAction(
    std::shared_ptr<input::TGameActionSendChatMessageToNpc> pGameAction)
{
    if (!pGameAction)
        return;
    m_chatChannelStorage->addOwnTalkToNpc(m_clock->currentDateTime(),
        getChatChannelColorForMessageMode(CHATMESSAGE_MODE_NPC_TO), pGameAction->getText(), pGameAction->getOwnName(),
        pGameAction->getOwnLevel());
    // No recipient is passed; the mode alone marks the talk as meant for an NPC.
    sendTalk(CHATMESSAGE_MODE_NPC_TO, pGameAction->getText());
}

// Handles only markers that sit on a keyword of an NPC conversation. An action with an object
// context, or with a location context of another class, is left alone.
void TChatGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<input::TGameActionAddGUITutorialMarker> pGameAction)
{
    if (!pGameAction || pGameAction->getObjectContext())
        return;
    // The cast doubles as the test: a missing location context and one of another class both give
    // null, and no marker is set.
    const auto keyword
        = std::dynamic_pointer_cast<input::TLocationNPCChatKeywordGameActionContext>(pGameAction->getLocationContext());
    if (keyword)
        m_chatChannelStorage->setTutorialMarkerInNpcChannel(pGameAction->getMarkerId(), keyword->getKeyword());
}

void TChatGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    // Takes no marker id or keyword, so markers cannot be removed one by one through this handler.
    m_chatChannelStorage->removeAllTutorialMarkers();
}

} // namespace quarn::chat
