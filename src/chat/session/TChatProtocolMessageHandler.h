/*
 * Keeps one slot per kind of server message and, behind them, private helpers that share the
 * cached options, the own character's name and the ignore list. Results leave in two ways: by
 * direct calls on the shared storages, and by two signals, for the list of channels on offer and
 * for the action that follows the opening of a private tab. Text storage, channel storage and
 * clock are used without a null check and so must be given; effect storage, price storage,
 * options, link tool and ignore list may be null.
 */
#pragma once
// Turns the server's chat messages into channel lines, on-map texts, rising numbers and channel
// changes: per message mode it decides where a line goes, in which colour, whether the options
// and the ignore list let it through and which interface sound it plays.

#include "chat/EChatmessageMode.h"
#include "chat/TChatChannelIdentifierBase.h"
#include "game/EWorldTournamentType.h"
#include "input/IGameAction.h"
#include "protobuf/server_chat.pb.h"

#include <QObject>

#include <memory>

namespace shared {
// Two namespaces called shared are in use: the global one with the clock and quarn::shared with
// the link tool. Within quarn::chat plain shared:: means the latter, so the clock has to be
// written ::shared::IClockService.
class IClockService;
}
namespace quarn::shared {
class TQuarnUrlTools;
}
namespace quarn::config {
class TClientOptions;
}
namespace quarn::creatures {
class TCreature;
}
namespace quarn::cyclopedia {
class TItemPriceStorage;
}
namespace quarn::effects {
class TEffectStorage;
}

namespace quarn::chat {

class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

class TChatProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TChatProtocolMessageHandler(std::shared_ptr<effects::TEffectStorage> effectStorage,
        std::shared_ptr<TTextStorage> textStorage, std::shared_ptr<TChatChannelStorage> chatChannelStorage,
        std::shared_ptr<cyclopedia::TItemPriceStorage> itemPriceStorage, std::shared_ptr<::shared::IClockService> clock,
        std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<shared::TQuarnUrlTools> linkTool,
        std::weak_ptr<creatures::TCreature> player);

    // Nothing is filtered while no list is set.
    void setIgnoreList(std::shared_ptr<TWhiteBlacklist> ignoreList);

signals:
    // Emitted once per channel list from the server, with the channels the client adds itself
    // already included.
    void currentlyAvailableChannels(quarn::chat::TChatChannelIdentifierList ChannelList);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    // A message whose mode or event the client does not know is dropped with a critical log line.
    void handleTalkMessage(const quarn::protobuf::protocol::GameserverMessageTalk& Message);
    void handleMessageMessage(const quarn::protobuf::protocol::GameserverMessageMessage& Message);
    void handleOpenChannelMessage(const quarn::protobuf::protocol::GameserverMessageOpenChannel& Message);
    void handleOpenOwnChannelMessage(const quarn::protobuf::protocol::GameserverMessageOpenOwnChannel& Message);
    void handleCloseChannelMessage(const quarn::protobuf::protocol::GameserverMessageCloseChannel& Message);
    void handleChannelsMessage(const quarn::protobuf::protocol::GameserverMessageChannels& Message);
    void handlePrivateChannelMessage(const quarn::protobuf::protocol::GameserverMessagePrivateChannel& Message);
    void handleChannelEventMessage(const quarn::protobuf::protocol::GameserverMessageChannelEvent& Message);
    void onChatProtocolMessageHandlerOptionsChanged();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<quarn::creatures::TCreature> pPlayer);
    void onWorldTournamentTypeSet(quarn::game::EWorldTournamentType TournamentType);

private:
    // A copy of the player's options. The defaults let everything through and remain in force if
    // the handler is built without options.
    struct TOptionFlags {
        bool textualEffects = true;
        bool ownSpells = true;
        bool othersSpells = true;
        // Master switch for all texts on the map: the narrower flags, such as store, potions or
        // lootOnMap, have an effect there only while this one is true. Numerical effects go by
        // textualEffects instead.
        bool mapMessages = true;
        bool privateMessagesOnMap = true;
        bool boostedCreature = true;
        bool offlineTraining = true;
        bool store = true;
        bool potions = true;
        bool hotkeyUse = true;
        bool lootOnMap = true;
        bool infoInLog = true;
        bool eventsInLog = true;
        bool ownStatusInLog = true;
        bool othersStatusInLog = true;
        bool privateTab = true;
        bool joinAndLeave = true;
    };

    // The workers may throw std::runtime_error, so call them only through their slots, which catch
    // it.
    void routeTalk(const quarn::protobuf::protocol::GameserverMessageTalk& message);
    void routeMessage(const quarn::protobuf::protocol::GameserverMessageMessage& message);
    void addChannelEvent(const quarn::protobuf::protocol::GameserverMessageChannelEvent& message);
    void addLocalChatTalk(
        EChatmessageMode mode, const QString& text, const quarn::protobuf::protocol::GameserverMessageTalk& message);
    void addSpeechBubble(
        EChatmessageMode mode, const QString& text, const quarn::protobuf::protocol::GameserverMessageTalk& message);
    void addReceivedPrivateMessage(
        const QString& text, const quarn::protobuf::protocol::GameserverMessageTalk& message);
    void addNumericalEffect(const quarn::protobuf::protocol::Coordinate& position, int32_t value, uint32_t colour);
    // Asks isSuppressedInServerLog first. Lines that must appear whatever the options say go to
    // the channel storage directly.
    void addServerLogLine(EChatmessageMode mode, const QString& text);
    void handleLootMessage(const QString& text);
    bool isSuppressedInServerLog(EChatmessageMode mode) const;
    bool passesChannelManagementCheck(const QString& text);
    bool isOwnName(const QString& name) const;
    QString sanitized(const std::string& text) const;

    std::shared_ptr<effects::TEffectStorage> m_effectStorage;
    std::shared_ptr<TTextStorage> m_textStorage;
    std::shared_ptr<TChatChannelStorage> m_chatChannelStorage;
    // Colours the looted objects' names by their value, when the player asks for coloured loot.
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_itemPriceStorage;
    std::shared_ptr<::shared::IClockService> m_clock;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    TOptionFlags m_options;
    // Only zero and non-zero are told apart here: 0 leaves loot uncoloured.
    int m_colorizeLootStyle = 0;
    std::shared_ptr<TWhiteBlacklist> m_ignoreList;
    std::shared_ptr<shared::TQuarnUrlTools> m_linkTool;
    game::EWorldTournamentType m_worldTournamentType {};
    // In lower case, and empty until a player creature has been seen; while it is empty, isOwnName
    // is false for every speaker.
    QString m_ownName;
};

} // namespace quarn::chat
