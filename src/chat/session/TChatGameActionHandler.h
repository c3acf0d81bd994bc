/*
 * Declares the path from a player's chat action to its effect. handleGameAction takes the common
 * IGameAction type, while the other slots take a concrete action type, a bool or nothing, and
 * whatever concerns the server goes out as a protobuf message on a signal. The handler shares
 * ownership of the channel storage, text storage, options and clock given to the constructor; the
 * ignore list arrives separately through setIgnoreList. Incoming chat travels the other way,
 * through TChatProtocolMessageHandler.
 */
#pragma once
// Carries out the chat's game actions: opening, closing, clearing, muting and subscribing
// channels, invitations, the five ways of sending talk, ignoring names, status texts and log
// lines. What concerns the server leaves as client messages through the send signals.

#include "input/IGameAction.h"
#include "protobuf/client_chat.pb.h"
#include "protobuf/client_tournament.pb.h"

#include <QObject>

#include <memory>

namespace shared {
// This is the global namespace shared, not quarn::shared. Inside quarn::chat the leading :: in
// ::shared::IClockService keeps name lookup from stopping at quarn::shared wherever that namespace
// is declared too.
class IClockService;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::input {
// The names alone suffice because shared_ptr parameters and members accept incomplete types. Code
// that calls into one of these classes has to include its header.
class TGameActionAddGUITutorialMarker;
class TGameActionAddTextMessage;
class TGameActionChatChannel;
class TGameActionChatChannelModeration;
class TGameActionGetChatChannelList;
class TGameActionIgnoreName;
class TGameActionSendChatMessage;
class TGameActionSendChatMessageToNpc;
class TGameActionSendChatMessageWithChannelID;
class TGameActionSendChatMessageWithRecipient;
class TGameActionSendChatMessageWithSpeechVolume;
class TGameActionSetStatusLine;
class TGameActionUnignoreName;
} // namespace quarn::input

namespace quarn::chat {

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

class TChatGameActionHandler : public QObject {
    Q_OBJECT

public:
    TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> chatChannelStorage,
        std::shared_ptr<TTextStorage> textStorage, std::shared_ptr<config::TClientOptions> clientOptions,
        std::shared_ptr<::shared::IClockService> clock);

    // Ignoring and unignoring do nothing while no list is set.
    void setIgnoreList(std::shared_ptr<TWhiteBlacklist> ignoreList);

signals:
    // Signals pass their message by const reference. A direct connection hands the receiver that
    // same object for the length of the call; a queued one makes Qt copy it, which needs the
    // message type registered with the meta-object system.
    void sendGetChanneList(const quarn::protobuf::protocol::GameclientMessageGetChannels& GetChannelsMessage);
    void sendJoinChannel(const quarn::protobuf::protocol::GameclientMessageJoinChannel& JoinChannelMessage);
    void sendOpenChannel(const quarn::protobuf::protocol::GameclientMessageOpenChannel& OpenChannelMessage);
    void sendPrivateChannel(const quarn::protobuf::protocol::GameclientMessagePrivateChannel& PrivateChannelMessage);
    void sendCloseNPCChannel(const quarn::protobuf::protocol::GameclientMessageCloseNPCChannel& CloseNPCChannelMessage);
    void sendLeaveChannel(const quarn::protobuf::protocol::GameclientMessageLeaveChannel& LeaveChannelMessage);
    void sendInviteToChannel(const quarn::protobuf::protocol::GameclientMessageInviteToChannel& InviteToChannelMessage);
    void sendExcludeFromChannel(
        const quarn::protobuf::protocol::GameclientMessageExcludeFromChannel& ExcludeFromChannelMessage);
    void sendGuildMessage(const quarn::protobuf::protocol::GameclientMessageGuildMessage& GuildMessageMessage);
    void sendTalkMessage(const quarn::protobuf::protocol::GameclientMessageTalk& TalkMessage);
    void sendSubscribeToUpdatesMessage(
        const quarn::protobuf::protocol::GameclientMessageSubscribeToUpdates& SubscribeToUpdatesMessage);

public slots:
    // An action the handler cannot carry out (a talk volume without a mode) is dropped with a
    // critical log line.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleGetChanneListGameAction(std::shared_ptr<quarn::input::TGameActionGetChatChannelList> pGameAction);
    // This slot and the six after it, down to unmuting, take the same TGameActionChatChannel. The
    // parameter type therefore does not tell the operations apart, and connecting or calling the
    // wrong one still compiles.
    void handleOpenChatChannelGameAction(std::shared_ptr<quarn::input::TGameActionChatChannel> pGameAction);
    void handleCloseChatChannelGameAction(std::shared_ptr<quarn::input::TGameActionChatChannel> pGameAction);
    void handleClearChatChannelGameAction(std::shared_ptr<quarn::input::TGameActionChatChannel> pGameAction);
    void handleSubscripeToServerLogGameAction(std::shared_ptr<quarn::input::TGameActionChatChannel> pGameAction);
    void handleUnsubscripeServerLogGameAction(std::shared_ptr<quarn::input::TGameActionChatChannel> pGameAction);
    void handleMuteChannelGameAction(std::shared_ptr<quarn::input::TGameActionChatChannel> pGameAction);
    void handleUnmuteChannelGameAction(std::shared_ptr<quarn::input::TGameActionChatChannel> pGameAction);
    void handleInvitePlayerToChannelGameAction(
        std::shared_ptr<quarn::input::TGameActionChatChannelModeration> pGameAction);
    void handleExcludePlayerFromChannelGameAction(
        std::shared_ptr<quarn::input::TGameActionChatChannelModeration> pGameAction);
    void handleSetStatusLineGameAction(std::shared_ptr<quarn::input::TGameActionSetStatusLine> pGameAction);
    void handleClearOldestMessageFromMapwindowGameAction();
    void handleAddSystemChatMessageGameAction(std::shared_ptr<quarn::input::TGameActionAddTextMessage> pGameAction);
    void handleAddBeneathMiddleWorldmapMessageGameAction(
        std::shared_ptr<quarn::input::TGameActionAddTextMessage> pGameAction);
    void handleIgnoreNameGameAction(std::shared_ptr<quarn::input::TGameActionIgnoreName> pGameAction);
    void handleUnignoreNameGameAction(std::shared_ptr<quarn::input::TGameActionUnignoreName> pGameAction);
    void handleGetGuildMessage();
    // The join and leave lines themselves are written by
    // TChatProtocolMessageHandler::addChannelEvent, which goes by the option
    // ConsoleShowJoinLeaveMessages.
    void handleToggleChannelJoinLeaveMessagesGameAction(bool ShowJoinLeaveMessages);
    void handleSendTalkChatMessageWithSpeechVolumeGameAction(
        std::shared_ptr<quarn::input::TGameActionSendChatMessageWithSpeechVolume> pGameAction);
    void handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
        std::shared_ptr<quarn::input::TGameActionSendChatMessage> pGameAction);
    void handleSendTalkChatMessageWithChannelIDGameAction(
        std::shared_ptr<quarn::input::TGameActionSendChatMessageWithChannelID> pGameAction);
    void handleSendTalkChatMessageWidthRecipientGameAction(
        std::shared_ptr<quarn::input::TGameActionSendChatMessageWithRecipient> pGameAction);
    void handleSendTalkChatMessageToNpcGameAction(
        std::shared_ptr<quarn::input::TGameActionSendChatMessageToNpc> pGameAction);
    void handleAddGUITutorialMarkerGameAction(
        std::shared_ptr<quarn::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction();

private:
    // The callable arrives by const reference, so a lambda passed as change must not be mutable if
    // it is to be called directly. As a template without a body in the header, it is usable only
    // in the source file that defines it.
    template <typename Change>
    void changeFoundChannel(const std::shared_ptr<input::TGameActionChatChannel>& action, const Change& change);
    // The defaults cover talk without a channel or recipient: sendTalk(mode, text) means channel 0
    // and an empty recipient. Arguments can be left out only from the right, so a caller with a
    // recipient but no channel still has to pass 0.
    void sendTalk(int32_t mode, const QString& text, uint16_t channelID = 0, const QString& recipient = {});
    void sendSubscription(bool subscribe);
    // Takes a translation ID and a name, unlike the method of the same name in
    // TChatProtocolMessageHandler, which takes a mode and finished text and may suppress the line
    // by option.
    void addServerLogLine(const char* translationID, const QString& name);

    std::shared_ptr<TChatChannelStorage> m_chatChannelStorage;
    std::shared_ptr<TTextStorage> m_textStorage;
    // Null until setIgnoreList is called. TChatProtocolMessageHandler filters with a pointer of
    // its own, so both handlers have to be given the same list for a name ignored here to be
    // filtered there.
    std::shared_ptr<TWhiteBlacklist> m_ignoreList;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    std::shared_ptr<::shared::IClockService> m_clock;
};

} // namespace quarn::chat
