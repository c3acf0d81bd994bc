/*
 * Routes incoming chat messages by mode to the channel storage, the text storage for the map and
 * the effect storage for numbers. Talk, plain messages and channel events enter through slots that
 * wrap a private worker in dropOnConversionError, so an unknown value costs one message and no
 * more. The workers decide with cached state: the option flags, the lower-case name of the own
 * character and the ignore list. That state is refreshed by the option, player and tournament
 * slots, and a change affects only messages that arrive after it.
 */
#include "chat/session/TChatProtocolMessageHandler.h"

#include "appearances/ColorTables.h"
#include "chat/MessageColors.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "chat/session/MessageSpeechVolumes.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TWhiteBlacklist.h"
#include "chat/text/THtmlFormattingHelper.h"
#include "chat/text/TTextStorage.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/IClockService.h"
#include "shared/TQuarnUrlTools.h"

#include <QDebug>

#include <stdexcept>

namespace quarn::chat {

namespace {

using namespace protobuf::protocol;
using config::EClientOption;

// Marks the entry of the server's channel list that becomes a TOwnPrivateChannelToOpenIdentifier
// in handleChannelsMessage. It is the largest uint16_t value, 65535, and IDs are narrowed to that
// type before they are compared with it.
constexpr uint16_t ownPrivateChannelToOpenID = 0xFFFF;

// Converts the message's mode; std::runtime_error for a mode the client does not know.
EChatmessageMode chatMode(int32_t protocolMode)
{
    return static_cast<EChatmessageMode>(protocol::convertProtocolChatMessageMode(protocolMode));
}

// Keeps the order and any duplicates of the server's list; an empty field gives an empty list.
QStringList names(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    QStringList result;
    for (const std::string& text : texts)
        result.push_back(QString::fromStdString(text));
    return result;
}

// A slot that meets a value it cannot convert drops its message; nothing escapes into the event loop.
template <typename Body> void dropOnConversionError(const char* messageName, const Body& body)
{
    // Only std::runtime_error and types derived from it are caught, so a conversion called from a
    // body has to report failure with that type. Whatever the body did before the throw stays
    // done, which is why the workers convert the mode or check the event before they store
    // anything.
    try {
        body();
    } catch (const std::runtime_error& error) {
        qCritical().noquote() << QStringLiteral("Chat message %1 dropped: %2").arg(messageName, error.what());
    }
}

} // namespace

TChatProtocolMessageHandler::TChatProtocolMessageHandler(std::shared_ptr<effects::TEffectStorage> effectStorage,
    std::shared_ptr<TTextStorage> textStorage, std::shared_ptr<TChatChannelStorage> chatChannelStorage,
    std::shared_ptr<cyclopedia::TItemPriceStorage> itemPriceStorage, std::shared_ptr<::shared::IClockService> clock,
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<shared::TQuarnUrlTools> linkTool,
    std::weak_ptr<creatures::TCreature> player)
    : m_effectStorage(std::move(effectStorage))
    , m_textStorage(std::move(textStorage))
    , m_chatChannelStorage(std::move(chatChannelStorage))
    , m_itemPriceStorage(std::move(itemPriceStorage))
    , m_clock(std::move(clock))
    , m_clientOptions(std::move(clientOptions))
    , m_linkTool(std::move(linkTool))
{
    // The options are read once here because the signal connected below reports only later
    // changes. Without an options object the defaults of TOptionFlags stay in force and loot is
    // not coloured.
    onChatProtocolMessageHandlerOptionsChanged();
    if (m_clientOptions)
        connect(m_clientOptions.get(), &config::TClientOptions::chatProtocolMessageHandlerOptionsChanged, this,
            &TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged);
    // The player may not exist yet. An expired pointer leaves m_ownName empty, and the slot is
    // called again once the creature is known.
    onPlayerCreatureAddedToCreatureStorage(player);
}

void TChatProtocolMessageHandler::setIgnoreList(std::shared_ptr<TWhiteBlacklist> ignoreList)
{
    m_ignoreList = std::move(ignoreList);
}

void TChatProtocolMessageHandler::onChatProtocolMessageHandlerOptionsChanged()
{
    // Without options the cached flags keep their present values.
    if (!m_clientOptions)
        return;
    // The flags are copied so that routing a message needs no option lookup. A new flag has to be
    // read here as well as declared in TOptionFlags, or it keeps its default whatever the player
    // sets.
    const auto flag = [this](EClientOption option) { return m_clientOptions->getBoolOption(option); };
    m_options.textualEffects = flag(EClientOption::GameWindowShowTextualEffects);
    m_options.ownSpells = flag(EClientOption::GameWindowShowOwnSpells);
    m_options.othersSpells = flag(EClientOption::GameWindowShowOthersSpells);
    m_options.mapMessages = flag(EClientOption::GameWindowShowMessages);
    m_options.privateMessagesOnMap = flag(EClientOption::GameWindowShowPrivateMessages);
    m_options.boostedCreature = flag(EClientOption::GameWindowShowBoostedCreatureMessages);
    m_options.offlineTraining = flag(EClientOption::GameWindowShowOfflineTrainingMessages);
    m_options.store = flag(EClientOption::GameWindowShowStoreMessages);
    m_options.potions = flag(EClientOption::GameWindowShowPotionMessages);
    m_options.hotkeyUse = flag(EClientOption::GameWindowShowHotkeyUsageMessages);
    m_options.lootOnMap = flag(EClientOption::GameWindowShowLootMessages);
    m_options.infoInLog = flag(EClientOption::ConsoleShowInfoMessages);
    m_options.eventsInLog = flag(EClientOption::ConsoleShowEventMessages);
    m_options.ownStatusInLog = flag(EClientOption::ConsoleShowStatusMessagesOwn);
    m_options.othersStatusInLog = flag(EClientOption::ConsoleShowStatusMessagesOfOthers);
    m_options.privateTab = flag(EClientOption::OpenNewPrivateMessagesInNewTab);
    m_options.joinAndLeave = flag(EClientOption::ConsoleShowJoinLeaveMessages);
    m_colorizeLootStyle = m_clientOptions->getIntOption(EClientOption::ColorizeLootStyle);
}

void TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // If the creature is already gone, the previously known name is kept. The name is stored in
    // lower case because isOwnName compares in lower case.
    if (const auto player = pPlayer.lock())
        m_ownName = player->getName().toLower();
}

void TChatProtocolMessageHandler::onWorldTournamentTypeSet(game::EWorldTournamentType TournamentType)
{
    m_worldTournamentType = TournamentType;
}

bool TChatProtocolMessageHandler::isOwnName(const QString& name) const
{
    // The test for an empty name keeps a message with an empty speaker from counting as the
    // player's own before the player is known. Case is ignored: with m_ownName "ann", both "Ann"
    // and "ANN" match.
    return !m_ownName.isEmpty() && name.toLower() == m_ownName;
}

QString TChatProtocolMessageHandler::sanitized(const std::string& text) const
{
    const QString decoded = QString::fromStdString(text);
    // Without a link tool the decoded text passes through unchanged.
    return m_linkTool ? m_linkTool->sanitizeLinks(decoded) : decoded;
}

void TChatProtocolMessageHandler::handleTalkMessage(const GameserverMessageTalk& Message)
{
    dropOnConversionError("TALK", [&] { routeTalk(Message); });
}

void TChatProtocolMessageHandler::routeTalk(const GameserverMessageTalk& message)
{
    // The mode is converted first, so an unknown one throws before any line or map text has been
    // added.
    const EChatmessageMode mode = chatMode(message.mode());
    const QString speaker = QString::fromStdString(message.speaker_name());
    const QString text = sanitized(message.text());
    // The general filter comes before the switch and so covers talk of whatever kind, unless the
    // list exempts the mode. Yells and private messages face a further check of their own in their
    // cases, which applies even if the mode is exempt here.
    if (m_ignoreList && !m_ignoreList->isModeExemptFromFiltering(mode) && m_ignoreList->isSpeakerIgnored(speaker))
        return;
    const QDateTime now = m_clock->currentDateTime();
    const auto level = static_cast<uint16_t>(message.speaker_level());
    switch (mode) {
    case CHATMESSAGE_MODE_SAY:
    case CHATMESSAGE_MODE_WHISPER:
        addLocalChatTalk(mode, text, message);
        addSpeechBubble(mode, text, message);
        break;
    case CHATMESSAGE_MODE_YELL:
        if (m_ignoreList && m_ignoreList->isYellIgnored(speaker))
            return;
        addLocalChatTalk(mode, text, message);
        addSpeechBubble(mode, text, message);
        break;
    // The chat line is added whatever the map options say. The copy on the map needs both
    // mapMessages and privateMessagesOnMap, so switching off either one hides it.
    case CHATMESSAGE_MODE_PRIVATE_FROM:
        if (m_ignoreList && m_ignoreList->isPrivateMessageIgnored(speaker))
            return;
        addReceivedPrivateMessage(text, message);
        if (m_options.mapMessages && m_options.privateMessagesOnMap)
            m_textStorage->addPrivateMessage(speaker, text, getTextOverlayColorForMessageMode(mode));
        break;
    // Channel talk goes only to the channel with the message's ID: it gets no map text and depends
    // on no option. The three modes differ here only in the colour looked up for them.
    case CHATMESSAGE_MODE_CHANNEL:
    case CHATMESSAGE_MODE_CHANNEL_HIGHLIGHT:
    case CHATMESSAGE_MODE_GAMEMASTER_CHANNEL:
        m_chatChannelStorage->addChannelTalk(now, getChatChannelColorForMessageMode(mode),
            static_cast<uint16_t>(message.channel_id()), text, speaker, level, message.is_traded(),
            message.statement_id());
        break;
    case CHATMESSAGE_MODE_SPELL:
        addLocalChatTalk(mode, text, message);
        // The spell's chat line has already been added; only the bubble is optional. For a player
        // named Ann, a spell spoken by "Ann" follows ownSpells and one by "Bob" follows
        // othersSpells, and addSpeechBubble still asks for mapMessages.
        if (isOwnName(speaker) ? m_options.ownSpells : m_options.othersSpells)
            addSpeechBubble(mode, text, message);
        break;
    // The first line of an NPC's talk places a speech bubble at the NPC's position and then adds
    // the text. Following lines come as NPC_FROM and add only text.
    case CHATMESSAGE_MODE_NPC_FROM_START_BLOCK:
        if (m_options.mapMessages) {
            m_textStorage->addNpcSpeechBubble(
                speaker, getTextOverlayColorForMessageMode(mode), protocol::toWorldMapCoordinate(message.position()));
            m_textStorage->addNpcText(speaker, text);
        }
        m_chatChannelStorage->addNpcTalk(now, getChatChannelColorForMessageMode(mode), text, speaker);
        break;
    case CHATMESSAGE_MODE_NPC_FROM:
        if (m_options.mapMessages)
            m_textStorage->addNpcText(speaker, text);
        m_chatChannelStorage->addNpcTalk(now, getChatChannelColorForMessageMode(mode), text, speaker);
        break;
    // Both modes go to the server log with speaker, level and statement ID, and no option can
    // suppress them there. Only the copy on the map depends on mapMessages.
    case CHATMESSAGE_MODE_GAMEMASTER_BROADCAST:
    case CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_FROM:
        m_chatChannelStorage->addTalkToServerLog(now, getChatChannelColorForMessageMode(mode), text, speaker, level,
            message.is_traded(), message.statement_id());
        if (m_options.mapMessages)
            m_textStorage->addGameMessageWithSpeaker(speaker, text, getTextOverlayColorForMessageMode(mode));
        break;
    // This mode can also arrive as a plain message. There routeMessage sends it through
    // addServerLogLine, which obeys eventsInLog; arriving as talk, it is logged whatever that
    // option says.
    case CHATMESSAGE_MODE_GAME:
        if (m_options.mapMessages)
            m_textStorage->addGameMessage(text, getTextOverlayColorForMessageMode(mode));
        m_chatChannelStorage->addEntryToServerLog(now, getChatChannelColorForMessageMode(mode), text);
        break;
    // These barks show only as a bubble and leave no line in any channel, in contrast to
    // BARK_LOGGED below.
    case CHATMESSAGE_MODE_BARK_LOW:
    case CHATMESSAGE_MODE_BARK_LOUD:
        addSpeechBubble(mode, text, message);
        break;
    case CHATMESSAGE_MODE_POTION:
        if (m_options.potions)
            addSpeechBubble(mode, text, message);
        break;
    // The bubble depends on mapMessages, but the line in the local chat does not. That line is a
    // plain entry of time, colour and text, without speaker, level or statement ID.
    case CHATMESSAGE_MODE_BARK_LOGGED:
        addSpeechBubble(mode, text, message);
        m_chatChannelStorage->getLocalChatChannel()->addEntry(
            makePlainChatEntry(now, getChatChannelColorForMessageMode(mode), text));
        break;
    // Modes that are known but have no case here are ignored without a log line, unlike unknown
    // ones, which throw in chatMode.
    default:
        break;
    }
}

void TChatProtocolMessageHandler::addLocalChatTalk(
    EChatmessageMode mode, const QString& text, const GameserverMessageTalk& message)
{
    // Only the chat line of a yell is put in capitals, so "Help" becomes "HELP". The bubble gets
    // the text as it came, together with the speech volume.
    m_chatChannelStorage->addLocalChatTalk(m_clock->currentDateTime(), getChatChannelColorForMessageMode(mode),
        getSpeechVolumeForMessageMode(mode) == ESpeechVolume::Yell ? text.toUpper() : text,
        QString::fromStdString(message.speaker_name()), static_cast<uint16_t>(message.speaker_level()),
        message.is_traded(), message.statement_id());
}

void TChatProtocolMessageHandler::addSpeechBubble(
    EChatmessageMode mode, const QString& text, const GameserverMessageTalk& message)
{
    if (!m_options.mapMessages)
        return;
    m_textStorage->addSpeech(QString::fromStdString(message.speaker_name()), getSpeechVolumeForMessageMode(mode), text,
        getTextOverlayColorForMessageMode(mode), protocol::toWorldMapCoordinate(message.position()));
}

void TChatProtocolMessageHandler::addReceivedPrivateMessage(const QString& text, const GameserverMessageTalk& message)
{
    const QString speaker = QString::fromStdString(message.speaker_name());
    // A tab is opened only if the player wants one, none exists for this speaker and the speaker
    // is not the player. The channel is created before the action is published, so receivers of
    // the action can already find it, and the message is added last so that it can land in the new
    // tab.
    if (m_options.privateTab && !m_chatChannelStorage->findChatChannel(TMessageToChatChannelIdentifier::create(speaker))
        && !isOwnName(speaker)) {
        m_chatChannelStorage->openMessageToChannel(speaker, false);
        emit publishGameAction(std::make_shared<input::TGameActionOpenMessageToChatChannel>(speaker));
    }
    m_chatChannelStorage->addPrivateMessage(m_clock->currentDateTime(),
        getChatChannelColorForMessageMode(CHATMESSAGE_MODE_PRIVATE_FROM), speaker, text, speaker,
        static_cast<uint16_t>(message.speaker_level()), message.is_traded(), message.statement_id());
}

void TChatProtocolMessageHandler::handleMessageMessage(const GameserverMessageMessage& Message)
{
    dropOnConversionError("MESSAGE", [&] { routeMessage(Message); });
}

void TChatProtocolMessageHandler::routeMessage(const GameserverMessageMessage& message)
{
    const EChatmessageMode mode = chatMode(message.mode());
    const QString text = sanitized(message.text());
    const QDateTime now = m_clock->currentDateTime();
    const auto channelID = static_cast<uint16_t>(message.channel_id());
    // The argument gates only the map text; the log line is judged separately by addServerLogLine.
    // With boostedCreature off, for example, a boosted creature message disappears from the map
    // but still reaches the server log, as isSuppressedInServerLog does not list its mode.
    const auto gameMessage = [&](bool alsoNeeded) {
        if (m_options.mapMessages && alsoNeeded)
            m_textStorage->addGameMessage(text, getTextOverlayColorForMessageMode(mode));
        addServerLogLine(mode, text);
    };
    const auto centreMessage = [&](bool alsoNeeded) {
        if (m_options.mapMessages && alsoNeeded)
            m_textStorage->setCentreMessage(text, getTextOverlayColorForMessageMode(mode), false);
        addServerLogLine(mode, text);
    };
    switch (mode) {
    // The text is the only source of the other player's name here, so the ignore list is applied
    // by taking the text apart rather than by a speaker field.
    case CHATMESSAGE_MODE_CHANNEL_MANAGEMENT:
        if (passesChannelManagementCheck(text))
            m_chatChannelStorage->addEntryToChannelOrServerLog(
                now, getChatChannelColorForMessageMode(mode), channelID, text);
        break;
    case CHATMESSAGE_MODE_GUILD:
    case CHATMESSAGE_MODE_PARTY:
        m_chatChannelStorage->addEntryToChannelOrServerLog(
            now, getChatChannelColorForMessageMode(mode), channelID, text);
        break;
    case CHATMESSAGE_MODE_PARTY_MANAGEMENT:
        m_chatChannelStorage->addEntryToChannelOrServerLog(
            now, getChatChannelColorForMessageMode(mode), channelID, text);
        if (m_options.mapMessages)
            m_textStorage->addGameMessage(text, getTextOverlayColorForMessageMode(mode));
        break;
    case CHATMESSAGE_MODE_LOGIN:
    case CHATMESSAGE_MODE_STATUS:
        if (m_options.mapMessages)
            m_textStorage->setStatusMessage(text, getTextOverlayColorForMessageMode(mode), false);
        addServerLogLine(mode, text);
        break;
    // These show on the map only and are never logged, so with mapMessages off they are not seen
    // at all.
    case CHATMESSAGE_MODE_FAILURE:
    case CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED:
        if (m_options.mapMessages)
            m_textStorage->setStatusMessage(text, getTextOverlayColorForMessageMode(mode), false);
        break;
    case CHATMESSAGE_MODE_ADMIN:
    case CHATMESSAGE_MODE_GAME:
    case CHATMESSAGE_MODE_GAME_HIGHLIGHT:
    case CHATMESSAGE_MODE_REPORT:
        gameMessage(true);
        break;
    case CHATMESSAGE_MODE_BOOSTED_CREATURE:
        gameMessage(m_options.boostedCreature);
        break;
    case CHATMESSAGE_MODE_OFFLINE_TRAINING_PROGRESS:
        gameMessage(m_options.offlineTraining);
        break;
    case CHATMESSAGE_MODE_STORE:
        gameMessage(m_options.store);
        break;
    case CHATMESSAGE_MODE_LOOK:
    case CHATMESSAGE_MODE_TRADE_NPC:
    case CHATMESSAGE_MODE_ACHIEVEMENT:
        centreMessage(true);
        break;
    case CHATMESSAGE_MODE_HOTKEY_USE:
        centreMessage(m_options.hotkeyUse);
        break;
    // A hit can carry two values, each with its own colour. addNumericalEffect skips zeros, so a
    // primary value of 50 with a secondary value of 0 shows a single number. The log line is added
    // whether or not numbers are shown.
    case CHATMESSAGE_MODE_DAMAGE_DEALED:
    case CHATMESSAGE_MODE_DAMAGE_RECEIVED:
    case CHATMESSAGE_MODE_DAMAGE_OTHERS:
        addNumericalEffect(message.position(), message.primary_value(), message.primary_color());
        addNumericalEffect(message.position(), message.secondary_value(), message.secondary_color());
        addServerLogLine(mode, text);
        break;
    case CHATMESSAGE_MODE_HEAL:
    case CHATMESSAGE_MODE_EXP:
    case CHATMESSAGE_MODE_HEAL_OTHERS:
    case CHATMESSAGE_MODE_EXP_OTHERS:
    case CHATMESSAGE_MODE_MANA:
    case CHATMESSAGE_MODE_TOURNAMENT_SCORE:
        addNumericalEffect(message.position(), message.primary_value(), message.primary_color());
        addServerLogLine(mode, text);
        break;
    case CHATMESSAGE_MODE_LOOT:
        handleLootMessage(text);
        break;
    case CHATMESSAGE_MODE_CHARACTER_TRACKING_CHANNEL:
        m_chatChannelStorage->addCharacterTrackingEntry(now, getChatChannelColorForMessageMode(mode), text);
        break;
    // Goes straight to the server log, past the option checks in addServerLogLine, and never onto
    // the map.
    case CHATMESSAGE_MODE_GAME_SERVERLOG:
        m_chatChannelStorage->addEntryToServerLog(now, getChatChannelColorForMessageMode(mode), text);
        break;
    default:
        break;
    }
}

void TChatProtocolMessageHandler::addServerLogLine(EChatmessageMode mode, const QString& text)
{
    if (!isSuppressedInServerLog(mode))
        m_chatChannelStorage->addEntryToServerLog(
            m_clock->currentDateTime(), getChatChannelColorForMessageMode(mode), text);
}

bool TChatProtocolMessageHandler::isSuppressedInServerLog(EChatmessageMode mode) const
{
    // Groups the modes under four console options. With ownStatusInLog off and othersStatusInLog
    // on, for example, EXP is left out of the log while EXP_OTHERS is still written. A mode not
    // listed is always logged, so a new mode that an option should hide needs a case here.
    switch (mode) {
    case CHATMESSAGE_MODE_LOGIN:
    case CHATMESSAGE_MODE_GAME:
        return !m_options.eventsInLog;
    case CHATMESSAGE_MODE_LOOK:
    case CHATMESSAGE_MODE_LOOT:
    case CHATMESSAGE_MODE_TRADE_NPC:
    case CHATMESSAGE_MODE_HOTKEY_USE:
        return !m_options.infoInLog;
    case CHATMESSAGE_MODE_DAMAGE_DEALED:
    case CHATMESSAGE_MODE_DAMAGE_RECEIVED:
    case CHATMESSAGE_MODE_HEAL:
    case CHATMESSAGE_MODE_EXP:
    case CHATMESSAGE_MODE_STATUS:
    case CHATMESSAGE_MODE_MANA:
    case CHATMESSAGE_MODE_TOURNAMENT_SCORE:
        return !m_options.ownStatusInLog;
    case CHATMESSAGE_MODE_DAMAGE_OTHERS:
    case CHATMESSAGE_MODE_HEAL_OTHERS:
    case CHATMESSAGE_MODE_EXP_OTHERS:
        return !m_options.othersStatusInLog;
    default:
        return false;
    }
}

void TChatProtocolMessageHandler::addNumericalEffect(const Coordinate& position, int32_t value, uint32_t colour)
{
    // A value of zero means there is nothing to show. The numbers have their own option,
    // textualEffects, and do not depend on mapMessages.
    if (!m_options.textualEffects || value == 0 || !m_effectStorage)
        return;
    // The colour is an index of eight bits, so only the low byte of the field counts: 300 would
    // become 44. The start time is the clock's milliseconds, not the date and time used for chat
    // lines.
    m_effectStorage->addNumericalEffect(
        std::make_shared<effects::TNumericalEffect>(protocol::toWorldMapCoordinate(position), value,
            appearances::colorFromEightBitIndex(static_cast<uint8_t>(colour)), m_clock->milliseconds()));
}

bool TChatProtocolMessageHandler::passesChannelManagementCheck(const QString& text)
{
    static const QString invitation = QStringLiteral(" invites you to ");
    static const QString exclusion = QStringLiteral("You have been excluded from the channel ");
    static const QString channelEnd = QStringLiteral("'s Channel.");
    QString name;
    // An invitation begins with the name: in "Bob invites you to ..." the pattern is found at 3,
    // and left(3) gives "Bob".
    if (const int at = text.indexOf(invitation); at >= 0) {
        name = text.left(at);
    } else if (text.contains(exclusion) && text.contains(channelEnd)) {
        // The name stands between the two fixed parts. If the text begins with the exclusion
        // phrase, which has 40 characters, and goes on with "Ann's Channel.", start is 40, end is
        // 43 and mid(40, 3) gives "Ann". The second search begins at start, so an earlier "'s
        // Channel." cannot produce a negative length.
        const int start = text.indexOf(exclusion) + exclusion.length();
        const int end = text.indexOf(channelEnd, start);
        if (end >= 0)
            name = text.mid(start, end - start);
    }
    // A message is held back only if a list is set, the mode is not exempt and the name is
    // ignored; in all other cases it passes.
    return !(m_ignoreList && !m_ignoreList->isModeExemptFromFiltering(CHATMESSAGE_MODE_CHANNEL_MANAGEMENT)
        && m_ignoreList->isSpeakerIgnored(name));
}

void TChatProtocolMessageHandler::handleLootMessage(const QString& text)
{
    // With coloured loot each object's name takes the colour of its value; otherwise it stays as the server wrote it.
    QString chatText = text;
    // Both parts are needed: the callback below uses m_itemPriceStorage without a further check,
    // relying on coloured being false when the storage is null.
    const bool coloured = m_colorizeLootStyle != 0 && m_itemPriceStorage;
    THtmlFormattingHelper::replaceNumberCodings(chatText, [this, coloured](uint16_t typeId, const QString& name) {
        return coloured ? m_itemPriceStorage->formatWithValueColor(typeId, name) : name;
    });
    // The map shows HTML: the server's text is escaped before its colour codings become tags.
    QString mapText = chatText.toHtmlEscaped();
    THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(mapText);
    // With coloured loot the object names bring their own colours, so the rest of the line is
    // drawn plain; with style 0 the whole line takes the loot colour.
    const QColor colour
        = m_colorizeLootStyle != 0 ? messageColorPlain : getTextOverlayColorForMessageMode(CHATMESSAGE_MODE_LOOT);
    // The last argument is true because this text contains HTML tags; the centre messages of
    // routeMessage pass false with their plain text.
    if (m_options.lootOnMap && m_options.mapMessages)
        m_textStorage->setCentreMessage(mapText, colour, true);
    // An open loot channel receives the entry even when infoInLog is off. Without that channel the
    // option decides, as for other information lines.
    if (m_chatChannelStorage->getLootChannel() || !isSuppressedInServerLog(CHATMESSAGE_MODE_LOOT))
        m_chatChannelStorage->addLootEntry(m_clock->currentDateTime(), colour, chatText);
}

void TChatProtocolMessageHandler::handleOpenChannelMessage(const GameserverMessageOpenChannel& Message)
{
    m_chatChannelStorage->openChannelWithID(static_cast<uint16_t>(Message.channel_id()),
        QString::fromStdString(Message.channel_name()), false, names(Message.participants().participants()),
        names(Message.participants().other_names()), m_clock->currentDateTime());
}

void TChatProtocolMessageHandler::handleOpenOwnChannelMessage(const GameserverMessageOpenOwnChannel& Message)
{
    // The same call as for a foreign channel except for the third argument, which is true for the
    // player's own channel.
    m_chatChannelStorage->openChannelWithID(static_cast<uint16_t>(Message.channel_id()),
        QString::fromStdString(Message.channel_name()), true, names(Message.participants().participants()),
        names(Message.participants().other_names()), m_clock->currentDateTime());
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(const GameserverMessageCloseChannel& Message)
{
    m_chatChannelStorage->closeChannelWithID(static_cast<uint16_t>(Message.channel_id()));
}

void TChatProtocolMessageHandler::handlePrivateChannelMessage(const GameserverMessagePrivateChannel& Message)
{
    m_chatChannelStorage->openMessageToChannel(QString::fromStdString(Message.character_name()), true);
}

void TChatProtocolMessageHandler::handleChannelsMessage(const GameserverMessageChannels& Message)
{
    TChatChannelIdentifierList channels;
    // Leaves room for the up to three entries the client adds itself. Five channels from the
    // server give seven entries on an ordinary world and eight on a tournament world.
    channels.reserve(static_cast<size_t>(Message.channels_size()) + 3);
    for (const Channel& channel : Message.channels()) {
        const QString name = QString::fromStdString(channel.name());
        const auto channelID = static_cast<uint16_t>(channel.channel_id());
        if (channelID == ownPrivateChannelToOpenID)
            channels.push_back(TOwnPrivateChannelToOpenIdentifier::create(name));
        else
            channels.push_back(makeSharedChannelIDChatChannelIdentifier(channelID, name));
    }
    channels.push_back(makeSharedNpcChatChannelIdentifier());
    channels.push_back(makeSharedLootChannelIdentifier());
    // The type held when the list arrives decides, so onWorldTournamentTypeSet has to run before
    // this message for character tracking to be offered correctly.
    if (m_worldTournamentType != game::EWorldTournamentType::NoTournamentWorld)
        channels.push_back(makeSharedCharacterTrackingChannelIdentifier());
    emit currentlyAvailableChannels(channels);
}

void TChatProtocolMessageHandler::handleChannelEventMessage(const GameserverMessageChannelEvent& Message)
{
    dropOnConversionError("CHANNELEVENT", [&] { addChannelEvent(Message); });
}

void TChatProtocolMessageHandler::addChannelEvent(const GameserverMessageChannelEvent& message)
{
    const int32_t event = message.event();
    // The range test relies on the event values being contiguous from JOIN to PENDING. It comes
    // before the option test, so an unknown event is reported even if the player hides join and
    // leave lines.
    if (event < CHANNEL_EVENT_JOIN || event > CHANNEL_EVENT_PENDING)
        throw std::runtime_error(QStringLiteral("EChannelEvent %1 couldn't be converted").arg(event).toStdString());
    // The remaining known events are accepted but produce no line.
    if (!m_options.joinAndLeave || (event != CHANNEL_EVENT_JOIN && event != CHANNEL_EVENT_LEAVE))
        return;
    // The translated text is appended directly to the name, so any space between them has to come
    // from the translation.
    const QString text = QString::fromStdString(message.character_name())
        + (event == CHANNEL_EVENT_JOIN ? qtTrId("chat_user_entered_channel") : qtTrId("chat_user_left_channel"));
    m_chatChannelStorage->addEntryToChannel(
        m_clock->currentDateTime(), messageColorPlain, static_cast<uint16_t>(message.channel_id()), text);
}

} // namespace quarn::chat
