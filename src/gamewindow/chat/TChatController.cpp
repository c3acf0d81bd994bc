/*
 * Connects the chat window's QML item with the chat of a game session: two channel views, the tab
 * bar, the dialogs and the typed input. setGameSession swaps everything tied to a session; after
 * that the current tab decides what the primary view shows, while the secondary view holds a
 * channel chosen on its own. Requests leave as game actions through publishGameAction, and actions
 * for the window itself are carried out in handleGameAction. Typed lines end in sendChatText,
 * which returns the text the input should hold next. Open channels are saved before a session is
 * dropped and requested again after login.
 */
#include "gamewindow/chat/TChatController.h"

#include "chat/EChatmessageMode.h"
#include "chat/MessageColors.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatModeManager.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/session/TChatChannel.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TChatProtocolMessageHandler.h"
#include "chat/text/ESpeechVolume.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/IPlayerDataProvider.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/chat/ChatInputCommands.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TGameActionExcludePlayerFromChatChannel.h"
#include "input/TGameActionGetChatChannelList.h"
#include "input/TGameActionInvitePlayerToChatChannel.h"
#include "input/TGameActionRecentlyTraded.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionVisibleChatChannel.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/gameplay/TChatGameActionProvider.h"
#include "shared/IClockService.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TQuarnUrlTools.h"
#include "sound/TGameActionSendChatMessage.h"
#include "sound/TGameActionSendChatMessageToNpc.h"
#include "sound/TGameActionSendChatMessageWithChannelID.h"
#include "sound/TGameActionSendChatMessageWithRecipient.h"
#include "sound/TGameActionSendChatMessageWithSpeechVolume.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace quarn::gamewindow {

namespace {

constexpr int maximumCharacterNameLength = 29;
// Server channels above this id are private channels, which do not outlive the session.
constexpr uint16_t highestKeptChannelID = 9;
// Time between asking for the character tracking channel and looking it up for the secondary view.
constexpr int characterTrackingDelayMs = 1000;
const QColor statusLineColour(240, 240, 240);
// Action types handed to the menu builder for a click on a tab; a click beside the tabs does not
// use this list.
const std::vector<int32_t> chatTabContextMenuTemplate { 83, 84, 1, 167, 168, 169, 1, 45, 48, 49, 1, 52, 54, 53, 1, 50,
    51, 1, 56, 47 };

// Gives null for a null identifier as well as for one of another class, so callers test only the
// result. The pointer is not owning and lives no longer than the identifier.
const chat::TChannelIDChatChannelIdentifier* asChannelID(
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier)
{
    return dynamic_cast<const chat::TChannelIDChatChannelIdentifier*>(identifier.get());
}

} // namespace

// The views are built from the members m_clientOptions and m_mouseMapper, as the parameters are
// empty after the moves. Members are initialised in the order of their declaration, so these two
// must stay declared ahead of the views.
TChatController::TChatController(uint32_t maxInputHistoryLength, QQuickItem* dialogParentItem, QObject* chatItem,
    QQmlEngine* engine, std::shared_ptr<config::TClientOptions> clientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper, std::shared_ptr<::shared::IClockService> clock,
    std::shared_ptr<shared::TQuarnUrlTools> urlTools, std::shared_ptr<chat::TChatModeManager> chatModeManager)
    : m_inputHistory(maxInputHistoryLength)
    , m_chatItem(chatItem)
    , m_clientOptions(std::move(clientOptions))
    , m_mouseMapper(std::move(mouseMapper))
    , m_fileSystemHelper(std::move(fileSystemHelper))
    , m_clock(std::move(clock))
    , m_urlTools(std::move(urlTools))
    , m_chatModeManager(std::move(chatModeManager))
    , m_primaryView(m_clientOptions, m_mouseMapper, false)
    , m_secondaryView(m_clientOptions, m_mouseMapper, true)
    , m_openChannelDialog(engine, dialogParentItem, nullptr)
    , m_inviteDialog(qtTrId("chat_invite_player_caption"), qtTrId("chat_enter_character_name"),
          maximumCharacterNameLength, engine, dialogParentItem, nullptr)
    , m_excludeDialog(qtTrId("chat_exclude_player_caption"), qtTrId("chat_enter_character_name"),
          maximumCharacterNameLength, engine, dialogParentItem, nullptr)
    , m_messageDialog(engine, dialogParentItem, nullptr)
{
    // Single-shot timers that are restarted by each new event, so a flash ends flashDurationMs
    // after the latest one.
    for (QTimer* timer : { &m_messageIgnoredFlashTimer, &m_exivaSuppressedFlashTimer }) {
        timer->setSingleShot(true);
        timer->setInterval(flashDurationMs);
    }
    // Started by setGameSession. Tabs that open before it runs out do not take over as the current
    // tab.
    m_tabActivationTimer.setSingleShot(true);
    m_tabActivationTimer.setInterval(tabActivationDelayMs);

    setChatItemProperty("chatController", QVariant::fromValue<QObject*>(this));
    setChatItemProperty("chatChannelModel", QVariant::fromValue<QObject*>(&m_primaryView));
    setChatItemProperty("chatChannelTabModel", QVariant::fromValue<QObject*>(&m_tabs));
    // The receivers are functions of a QML item and have no C++ member pointer, so these
    // connections go by signature text.
    connectToChatItemFunction(this, SIGNAL(selectAllChatInput()), "onSelectAllChatInput()");
    connectToChatItemFunction(&m_primaryView, SIGNAL(scrollViewToEnd()), "onTriggerScrollChatListToEnd()");
    connectToChatItemFunction(&m_secondaryView, SIGNAL(scrollViewToEnd()), "onTriggerScrollSecondaryChatListToEnd()");
    // Both views share the same handlers, which get the channel as an argument and need not know
    // which view sent the request.
    for (TChatChannelController* view : { &m_primaryView, &m_secondaryView }) {
        connect(view, &TChatChannelController::requestCloseChannel, this, &TChatController::onRequestCloseChannel);
        connect(view, &TChatChannelController::requestSubscribeToServerLog, this,
            &TChatController::onRequestSubscribeToServerLog);
        connect(view, &TChatChannelController::publishGameAction, this, &TChatController::publishGameAction);
    }
    connect(&m_openChannelDialog, &TOpenChatChannelDialogController::requestOpenChanel, this,
        &TChatController::onRequestOpenChanel);
    connect(
        &m_tabs, &TChatChannelTabController::chatChannelTabClicked, this, &TChatController::onChatChannelTabClicked);
    connect(&m_inviteDialog, &TGenericEnterTextDialogController::textEntered, this,
        &TChatController::onPlayerNameToInviteToChatChannelReceived);
    connect(&m_excludeDialog, &TGenericEnterTextDialogController::textEntered, this,
        &TChatController::onPlayerNameToExcludeFromChatChannelReceived);
    connect(&m_messageDialog, &TMessageDialogController::acceptClicked, this, &TChatController::closeMessageDialog);
    if (m_chatModeManager)
        connect(
            m_chatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this, &TChatController::chatModeChanged);
    // The timeouts clear their flags through setFlash, so that the change signal goes out when a
    // flash ends too.
    connect(&m_messageIgnoredFlashTimer, &QTimer::timeout, this,
        [this] { setFlash(m_messageIgnoredFlash, false, &TChatController::messageIgnoredFlashChanged); });
    connect(&m_exivaSuppressedFlashTimer, &QTimer::timeout, this,
        [this] { setFlash(m_exivaSuppressedFlash, false, &TChatController::exivaSuppressedFlashChanged); });
    connect(&m_tabActivationTimer, &QTimer::timeout, this, [this] { m_tabs.setNewTabsBecomeCurrent(true); });

    // Follows the connect above, so a mode change caused by the stored option is already passed
    // on.
    if (m_chatModeManager && m_clientOptions)
        m_chatModeManager->setChatMode(m_clientOptions->getChatOptions().chatModeOn ? chat::ChatOn : chat::ChatOff);
}

TChatController::~TChatController()
{
    // Has to come first, while the session and the tabs are still there to be read.
    saveOpenChannels();
    // The item may live longer than this object, so its properties must not keep pointers to the
    // members.
    for (const char* name :
        { "chatChannelTabModel", "chatChannelModel", "secondaryChatChannelModel", "chatController" })
        setChatItemProperty(name, QVariant::fromValue<QObject*>(nullptr));
}

bool TChatController::getExivaOptionsAvailable() const
{
    // Also false without a session. The answer can change with the session and with its world
    // type, and exivaOptionsAvailableChanged is emitted for both.
    return m_session && m_session->getWorldType() == game::EWorldType::OptionalPvp;
}

int TChatController::getChatMode() const
{
    // 0 also stands for a missing mode manager.
    return m_chatModeManager ? static_cast<int>(m_chatModeManager->getChatMode()) : 0;
}

// The function is named by its normalised signature with parentheses, such as
// onSelectAllChatInput(), because indexOfMethod compares the whole text.
void TChatController::connectToChatItemFunction(QObject* sender, const char* signal, const char* function)
{
    // The chat window's QML functions are slots of its item; an item without them is left alone.
    if (!m_chatItem || m_chatItem->metaObject()->indexOfMethod(function) < 0)
        return;
    // Text-based connections mark a slot with a leading 1, the same character the SLOT macro puts
    // in front of the signature.
    connect(sender, signal, m_chatItem, QByteArray("1").append(function).constData());
}

void TChatController::setChatItemProperty(const char* name, const QVariant& value)
{
    if (m_chatItem)
        m_chatItem->setProperty(name, value);
}

QVariant TChatController::chatItemProperty(const char* name) const
{
    // The invalid QVariant of a missing item reads as an empty string or 0 in the callers, so they
    // need no check of their own.
    return m_chatItem ? m_chatItem->property(name) : QVariant();
}

void TChatController::publish(std::shared_ptr<input::IGameAction> action)
{
    emit publishGameAction(std::move(action));
}

// Types used with a channel in this class: 43 asks to open it, 45 to close it, 48 to subscribe it
// to the server log and 49 to end that.
void TChatController::publishChannelAction(
    int32_t type, const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier)
{
    publish(std::make_shared<input::TGameActionChatChannel>(type, identifier));
}

void TChatController::setGameSession(const std::shared_ptr<game::IGameSession>& session)
{
    // The old session is wound up before anything is replaced: hiding takes the secondary mark off
    // its channel, and saveOpenChannels still needs the old tabs and the old m_session.
    hideSecondaryChannel();
    saveOpenChannels();

    m_messageDialog.close();
    m_openChannelDialog.close();
    // Both name dialogs act on a channel of the old session: neither may outlive it.
    m_inviteDialog.close();
    m_excludeDialog.close();
    m_pendingModerationChannel.reset();

    // Lines typed in the old session must not come back with Up in the next one, and a
    // half-written line is dropped too.
    m_inputHistory.entries.clear();
    m_inputHistory.browsePosition = 0;
    setChatItemProperty("currentChatInput", QString());

    // This also cuts the connection from m_tabs, which lives on across sessions. Without it each
    // further session would add another one, and a tab change would be handled several times.
    m_sessionConnections.disconnectAll();
    m_primaryView.resetChatChannel();
    m_secondaryView.resetChatChannel();
    m_tabs.releaseChatChannelStorage();
    // Stays off until m_tabActivationTimer fires for the new session.
    m_tabs.setNewTabsBecomeCurrent(false);
    m_protocolHandler.reset();
    m_storage.reset();

    m_session = session;
    // A session that lacks the storage or the message handler is treated like no session as far as
    // chat goes: the tabs stay empty and nothing is connected.
    if (m_session && m_session->getChatChannelStorage() && m_session->getChatProtocolMessageHandler()) {
        m_storage = m_session->getChatChannelStorage();
        m_tabs.setChatChannelStorage(m_storage);
        // The storage call above has already made the first tab current, before the connection
        // below exists, so the view is filled by hand once.
        showCurrentTabInPrimaryView(m_tabs.getCurrentIdentifier());
        m_sessionConnections.addConnection(connect(&m_tabs, &TChatChannelTabController::currentChatChannelChanged, this,
            &TChatController::showCurrentTabInPrimaryView));
        m_sessionConnections.addConnection(connect(m_storage.get(), &chat::TChatChannelStorage::chatChannelRemoved,
            this, &TChatController::onChatChannelRemoved));
        m_protocolHandler = m_session->getChatProtocolMessageHandler();
        // The dialog opens when the handler reports a channel list; requestChannelList by itself
        // only publishes the request.
        m_sessionConnections.addConnection(
            connect(m_protocolHandler.get(), &chat::TChatProtocolMessageHandler::currentlyAvailableChannels,
                &m_openChannelDialog, &TOpenChatChannelDialogController::showDialog));
        // The stored channels are requested only once the session reports a successful login.
        m_sessionConnections.addConnection(connect(
            m_session.get(), &game::IGameSession::gameLoginSuccessful, this, &TChatController::openChannelsFromConfig));
        m_tabActivationTimer.start();
        m_sessionConnections.addConnection(connect(
            m_session.get(), &game::IGameSession::worldTypeSet, this, &TChatController::exivaOptionsAvailableChanged));
    } else {
        // Keeps saveOpenChannels from writing for a session without chat, whose empty tab bar
        // would replace the stored channels.
        m_channelsOpened = false;
    }
    m_primaryView.setGameSession(m_session);
    m_secondaryView.setGameSession(m_session);
    emit exivaOptionsAvailableChanged();
}

void TChatController::showCurrentTabInPrimaryView(const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier)
{
    // A null identifier, sent when no tab is current, leaves the view as it is; emptying it is the
    // job of setGameSession.
    if (identifier && m_storage)
        m_primaryView.setChatChannel(m_storage->findChatChannel(identifier));
}

void TChatController::openChannelsFromConfig()
{
    if (!m_clientOptions)
        return;
    const config::TChatOptions options = m_clientOptions->getChatOptions();
    // These are only requests: a tab follows once the storage reports the opened channel.
    for (const uint16_t id : options.openChannels)
        publishChannelAction(43, chat::makeSharedChannelIDChatChannelIdentifier(id, QStringLiteral("Channel to open")));
    if (options.lootChannelOpen)
        publishChannelAction(43, chat::makeSharedLootChannelIdentifier());
    if (m_clientOptions->getBoolOption(config::EClientOption::OpenCharacterTrackingChannelOnLogin) && m_session
        && m_session->getWorldTournamentType() != game::EWorldTournamentType::NoTournamentWorld) {
        publishChannelAction(43, chat::makeSharedCharacterTrackingChannelIdentifier());
        // The lookup waits for the channel requested just before. The session may have ended or
        // changed by then, so the members are read afresh and checked, and a storage without the
        // channel shows nothing. Having this object as context drops the call if the controller is
        // destroyed first.
        QTimer::singleShot(characterTrackingDelayMs, this, [this] {
            hideSecondaryChannel();
            if (m_session && m_storage)
                showOnSecondaryView(m_storage->getCharacterTrackingChannel());
        });
    }
    // Set after the requests are out. Before that the tabs do not reflect the stored channels, and
    // saving them would lose entries.
    m_channelsOpened = true;
}

void TChatController::saveOpenChannels()
{
    // Nothing is written until openChannelsFromConfig has run to its end.
    if (!m_session || !m_channelsOpened || !m_clientOptions)
        return;
    // Starts from fresh options instead of the stored ones, so a channel closed during the session
    // drops out of the list.
    config::TChatOptions options;
    options.lootChannelOpen = false;
    for (int row = 0; row < m_tabs.rowCount(); ++row) {
        const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier = m_tabs.getTab(row)->getIdentifier();
        // Ids 3 and 9 are kept and 10 is not. The loot channel has a flag of its own, and tabs of
        // other kinds are not remembered.
        if (const auto* channel = asChannelID(identifier); channel && channel->getChannelID() <= highestKeptChannelID)
            options.openChannels.push_back(channel->getChannelID());
        else if (identifier->getKind() == chat::EChatChannelIdentifierKind::Loot)
            options.lootChannelOpen = true;
    }
    // Without a mode manager the chat mode is stored as off.
    options.chatModeOn = m_chatModeManager && m_chatModeManager->getChatMode() == chat::ChatOn;
    m_clientOptions->setChatOptions(options);
}

// Handles one line in two passes over its command: the first settles the volume and the next input
// text and completes invites and excludes, the second publishes the message. The result is empty
// or, after a private message command, the recipient prefix for the next line. alwaysLocal sends
// plain text to the local chat whatever tab is current.
QString TChatController::sendChatText(const QString& rawText, int volume, bool alwaysLocal)
{
    // Records the line as typed, before parseChatInput gets to change it, so that Up brings back
    // the command as well.
    m_inputHistory.addEntry(rawText);
    const std::shared_ptr<chat::TChatChannelIdentifierBase> currentTab = m_tabs.getCurrentIdentifier();
    if (rawText.isEmpty() || !m_session || !currentTab || !m_protocolHandler)
        return {};
    // Tests the raw line before its command is looked at, so no form of sending gets past this
    // point with it; the player sees a warning instead.
    if (m_session->textContainsLoginSecret(rawText)) {
        m_messageDialog.showMessage(qtTrId("chat_account_warning_caption"), qtTrId("chat_account_warning_description"),
            TMessageDialogButton::createOkButtons());
        return {};
    }
    // -1 whispers, 1 yells and all other values speak normally.
    chat::ESpeechVolume speechVolume = volume == -1
        ? chat::ESpeechVolume::Whisper
        : (volume == 1 ? chat::ESpeechVolume::Yell : chat::ESpeechVolume::Say);
    QString text = rawText;
    QString recipient;
    // recipient is empty until this call fills it in, and text is from here on what will be sent.
    const EChatInputCommand command = parseChatInput(text, recipient);
    // Done before any action is built, so all the ways of sending below use the same masked text.
    if (m_urlTools)
        text = m_urlTools->maskLinks(text);

    QString result;
    int gamemasterFlag = 0;
    // Runs ahead of the check for empty text, so a private message command without a message still
    // leaves its prefix in the input.
    switch (command) {
    case EChatInputCommand::Say:
        speechVolume = chat::ESpeechVolume::Say;
        break;
    case EChatInputCommand::Yell:
        speechVolume = chat::ESpeechVolume::Yell;
        break;
    case EChatInputCommand::Whisper:
        speechVolume = chat::ESpeechVolume::Whisper;
        break;
    case EChatInputCommand::PrivateMessage:
        // For the recipient Knight this gives *Knight* and a space, ready for the next line. Both
        // values go in with one arg call, so a percent sign in the name is not taken for a
        // placeholder.
        result = QStringLiteral("%2%1%2 ").arg(recipient, QStringLiteral("*"));
        break;
    case EChatInputCommand::GamemasterPrivateMessage:
        result = QStringLiteral("%2%1%2 ").arg(recipient, QStringLiteral("@"));
        gamemasterFlag = 1;
        break;
    case EChatInputCommand::Invite:
    case EChatInputCommand::Exclude: {
        // A typed invite or exclude concerns the player's own private channel, whichever tab is
        // current. Without such a channel or without a name nothing is published, and the line is
        // finished either way.
        const auto ownChannel = m_storage ? m_storage->getOwnPrivateChannelIdentifier() : nullptr;
        if (ownChannel && !text.isEmpty()) {
            if (command == EChatInputCommand::Invite)
                publish(
                    std::make_shared<input::TGameActionInvitePlayerToChatChannel>(ownChannel->getChannelID(), text));
            else
                publish(
                    std::make_shared<input::TGameActionExcludePlayerFromChatChannel>(ownChannel->getChannelID(), text));
        }
        return {};
    }
    default:
        break;
    }

    const auto* currentChannel = asChannelID(currentTab);
    // The creature is held weakly and may be gone; the message then carries an empty name. A
    // missing player data object likewise gives level 0.
    const std::shared_ptr<creatures::TCreature> player = m_session->getPlayerCreature().lock();
    const QString ownName = player ? player->getName() : QString();
    const std::shared_ptr<game::TPlayerData> playerData = m_session->getPlayerData();
    const uint16_t ownLevel = playerData ? playerData->getLevel() : 0;
    // Nothing is left to send, but a prefix from the first pass still goes back to the input.
    if (text.isEmpty())
        return result;

    switch (command) {
    case EChatInputCommand::Normal:
        // The volume passed in counts only on this path; the speech commands have set their own
        // above.
        if (m_primaryView.writesToLocalChat() || alwaysLocal) {
            publish(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(text, speechVolume));
            break;
        }
        // Elsewhere the kind of the current tab decides the receiver. Plain text in a tab of a
        // kind not listed here is not published.
        switch (currentTab->getKind()) {
        case chat::EChatChannelIdentifierKind::Npc:
            publish(std::make_shared<input::TGameActionSendChatMessageToNpc>(text, ownName, ownLevel));
            break;
        case chat::EChatChannelIdentifierKind::ChannelID:
            if (currentChannel)
                publish(std::make_shared<input::TGameActionSendChatMessageWithChannelID>(
                    text, currentChannel->getChannelID(), false));
            break;
        case chat::EChatChannelIdentifierKind::MessageTo:
            // The name of such a tab is the name of the player written to, so it serves as the
            // recipient.
            publish(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(
                text, currentTab->getChannelName(), ownName, ownLevel, 0));
            break;
        default:
            break;
        }
        break;
    case EChatInputCommand::Say:
    case EChatInputCommand::Yell:
    case EChatInputCommand::Whisper:
        publish(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>(text, speechVolume));
        break;
    case EChatInputCommand::Broadcast:
        publish(std::make_shared<input::TGameActionSendChatMessage>(text));
        break;
    case EChatInputCommand::GamemasterChannel:
        // Passes true where a plain channel message passes false. A tab that writes to the local
        // chat or has no channel id cannot take the message, and the player gets a status line
        // instead.
        if (currentChannel && !m_primaryView.writesToLocalChat())
            publish(std::make_shared<input::TGameActionSendChatMessageWithChannelID>(
                text, currentChannel->getChannelID(), true));
        else
            publish(
                std::make_shared<input::TGameActionSetStatusLine>(qtTrId("chat_invalid_channel"), statusLineColour));
        break;
    case EChatInputCommand::PrivateMessage:
        // In the recipient's own tab plain text reaches the same player, so the prefix is not
        // needed for the next line.
        if (currentTab->getKind() == chat::EChatChannelIdentifierKind::MessageTo
            && currentTab->getChannelName() == recipient)
            result.clear();
        publish(
            std::make_shared<input::TGameActionSendChatMessageWithRecipient>(text, recipient, ownName, ownLevel, 0));
        break;
    case EChatInputCommand::GamemasterPrivateMessage:
        // The prefix is kept even in the recipient's own tab, because a plain line there would go
        // out with the flag 0 instead of 1.
        publish(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(
            text, recipient, ownName, ownLevel, gamemasterFlag));
        break;
    default:
        break;
    }
    return result;
}

QString TChatController::sendChatMessage(QString ChatMessage, int ChatVolume)
{
    // A temporary chat mode ends with the line, even if sendChatText then sends nothing; action 63
    // does the same.
    if (m_chatModeManager)
        m_chatModeManager->endTemporaryChatMode();
    return sendChatText(ChatMessage, ChatVolume, false);
}

void TChatController::sendKeyword(QString Keyword)
{
    // Goes out as an action instead of straight to sendChatText; handleGameAction deals with this
    // class under type 69.
    publish(std::make_shared<input::TGameActionSetCurrentChatChannelInputText>(Keyword, true, false));
}

QString TChatController::getOlderChatInputHistoryEntry()
{
    // browsePosition is one more than the index of the entry shown, and 0 means that none is. With
    // 3 entries, repeated calls give the entries 0, 1, 2 and then 2 again.
    if (m_inputHistory.browsePosition < m_inputHistory.entries.size())
        ++m_inputHistory.browsePosition;
    // Still 0 after the step means that the history is empty.
    if (m_inputHistory.browsePosition == 0)
        return {};
    return m_inputHistory.entries[m_inputHistory.browsePosition - 1];
}

QString TChatController::getNewerChatInputHistoryEntry()
{
    if (m_inputHistory.browsePosition == 0)
        return {};
    // From position 3 this leads to entry 1. The step from 1 to 0 leaves the history and returns
    // an empty line.
    --m_inputHistory.browsePosition;
    if (m_inputHistory.browsePosition == 0)
        return {};
    return m_inputHistory.entries[m_inputHistory.browsePosition - 1];
}

void TChatController::addEntryToChatInputHistory(QString ChatInputText)
{
    m_inputHistory.addEntry(ChatInputText);
}

void TChatController::requestChannelList()
{
    publish(std::make_shared<input::TGameActionGetChatChannelList>());
}

void TChatController::openWhiteBlacklistDialog()
{
    publish(std::make_shared<input::TGameActionSimple>(154));
}

void TChatController::openExivaOptionsDialog()
{
    publish(std::make_shared<input::TGameActionSimple>(155));
}

void TChatController::onChatModeButtonClicked()
{
    if (m_chatModeManager)
        m_chatModeManager->toggleChatMode();
}

void TChatController::onChatInputClicked()
{
    if (m_chatModeManager)
        m_chatModeManager->switchChatOnIfOff();
}

void TChatController::onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    const std::shared_ptr<chat::TChatChannel>& channel = m_secondaryView.getChatChannel();
    // A click on the secondary view counts as a click on the tab of its channel. If it shows none,
    // the null identifier leads to the same handling as a click beside the tabs.
    onChatChannelTabClicked(channel ? channel->getIdentifier() : nullptr, static_cast<Qt::MouseButton>(MouseButtonRaw),
        Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatController::onSelectTabAsSecondaryChannel(int RowId)
{
    const std::shared_ptr<TChatChannelTabRenderInfo> tab = m_tabs.getTab(RowId);
    // A row without a tab passes null, which only hides the secondary view.
    showChannelAsSecondary(tab ? tab->getIdentifier() : nullptr);
}

void TChatController::showChannelAsSecondary(const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier)
{
    // The channel shown so far must lose its secondary mark first; otherwise new lines in it would
    // no longer flash its tab.
    hideSecondaryChannel();
    if (!m_session || !identifier || !m_storage)
        return;
    showOnSecondaryView(m_storage->findChatChannel(identifier));
}

void TChatController::showOnSecondaryView(const std::shared_ptr<chat::TChatChannel>& channel)
{
    if (!channel)
        return;
    m_secondaryView.setChatChannel(channel);
    // With this mark set, the tab bar stops flashing the channel's tab for new lines.
    channel->setSecondaryChannel(true);
    // The lines behind an earlier highlight are now on view. setTabHighlight would refuse Idle for
    // a tab that is not current, so it is forced; the current tab keeps its highlight.
    if (const auto tab = m_tabs.getTab(m_tabs.rowOfIdentifier(channel->getIdentifier()));
        tab && tab->getTabHighlight() != ETabHighlight::Current)
        tab->forceTabHighlight(ETabHighlight::Idle);
    // Comes last, so that QML receives a view that already has its channel.
    setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(&m_secondaryView));
}

void TChatController::hideSecondaryChannel()
{
    // QML lets go of the model before the view behind it is emptied.
    setChatItemProperty("secondaryChatChannelModel", QVariant::fromValue<QObject*>(nullptr));
    // Holds its own reference, so the channel stays valid while the view is reset.
    if (const std::shared_ptr<chat::TChatChannel> channel = m_secondaryView.getChatChannel()) {
        channel->setSecondaryChannel(false);
        m_secondaryView.resetChatChannel();
    }
}

void TChatController::onChatChannelRemoved(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier)
{
    // Only the secondary view needs care here: the tab bar removes the tab itself, and the primary
    // view follows the tab that becomes current next.
    const std::shared_ptr<chat::TChatChannel>& shown = m_secondaryView.getChatChannel();
    if (shown && shown->getIdentifier() == pIdentifier)
        hideSecondaryChannel();
}

void TChatController::saveChannelContents(bool secondary)
{
    TChatChannelController& view = secondary ? m_secondaryView : m_primaryView;
    if (!view.getChatChannel() || !m_fileSystemHelper || !m_clock)
        return;
    const QString channelName = view.getChannelName();
    // Read once, so the text file and the server log entry carry the same time.
    const QDateTime now = m_clock->currentDateTime();
    // The locale is fixed, so day and month names do not change with the language of the system.
    const QString date = QLocale(QLocale::English, QLocale::UnitedKingdom).toString(now, "ddd MMM dd hh:mm:ss yyyy");
    // The text is appended to a file that may hold earlier saves; the leading line break sets the
    // new block apart.
    const QString content = QStringLiteral("\n") + qtTrId("chat_save_contents").arg(channelName, date)
        + QStringLiteral("\n") + view.getAllText();
    m_fileSystemHelper->appendToLogTextFile(channelName, content);
    const QString path = m_fileSystemHelper->getLogTextFilePath(channelName);
    // Tells the player in the server log which file the text went to; without a session the file
    // is still written.
    if (m_session && m_storage)
        m_storage->addEntryToServerLog(now,
            chat::getChatChannelColorForMessageMode(chat::EChatmessageMode::CHATMESSAGE_MODE_STATUS),
            qtTrId("chat_append_contents").arg(channelName, path));
}

void TChatController::openModerationDialog(TGenericEnterTextDialogController& dialog, bool secondary)
{
    const std::shared_ptr<chat::TChatChannel>& channel = (secondary ? m_secondaryView : m_primaryView).getChatChannel();
    if (!channel)
        return;
    // The dialog hands back only a name, and the view may show another channel by then, so the
    // channel is remembered now.
    m_pendingModerationChannel = channel->getIdentifier();
    dialog.showWithText(QString());
}

void TChatController::onModerationNameReceived(int32_t type, const QString& name)
{
    // Taking the channel out of the member makes one opened dialog good for one answer.
    const std::shared_ptr<chat::TChatChannelIdentifierBase> channel = std::move(m_pendingModerationChannel);
    m_pendingModerationChannel.reset();
    // Gives null when the session changed in the meantime or when the channel has no id; the name
    // is then dropped.
    const auto* withID = asChannelID(channel);
    if (!withID)
        return;
    // 60 invites, and any other type excludes; the two callers below pass 60 and 62.
    if (type == 60)
        publish(std::make_shared<input::TGameActionInvitePlayerToChatChannel>(withID->getChannelID(), name));
    else
        publish(std::make_shared<input::TGameActionExcludePlayerFromChatChannel>(withID->getChannelID(), name));
}

void TChatController::onPlayerNameToInviteToChatChannelReceived(QString PlayerName)
{
    onModerationNameReceived(60, PlayerName);
}

void TChatController::onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName)
{
    onModerationNameReceived(62, PlayerName);
}

void TChatController::closeMessageDialog()
{
    m_messageDialog.close();
}

void TChatController::onRequestOpenChanel(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToOpen)
{
    publishChannelAction(43, pChannelToOpen);
}

void TChatController::onRequestCloseChannel(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToClose)
{
    publishChannelAction(45, pChannelToClose);
}

void TChatController::onRequestSubscribeToServerLog(
    bool Subscribe, std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pChannelToClose)
{
    publishChannelAction(Subscribe ? 48 : 49, pChannelToClose);
}

void TChatController::onChatChannelTabClicked(std::shared_ptr<quarn::chat::TChatChannelIdentifierBase> pIdentifier,
    Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers)
{
    if (!m_session || !m_mouseMapper)
        return;
    const std::shared_ptr<chat::TChatGameActionProvider> provider = m_session->getChatGameActionProvider();
    if (!provider)
        return;
    const input::TGameActionList actions = provider->getChannelGameActions(pIdentifier);
    // The provider lists what can be done with the channel, and the mapper picks one of these for
    // the button and modifier keys.
    const std::shared_ptr<input::IGameAction> action = m_mouseMapper->resolveMouseClickAction(
        input::MOUSE_CONTROL_CHAT_TAB, MouseButton, static_cast<int>(KeyboardModifiers), actions);
    if (!action)
        return;
    // Type 2 stands for the context menu, which is built here from the full action list; the other
    // types are published as they are.
    if (action->getType() != 2) {
        publish(action);
        return;
    }
    // Without a tab (a click beside the tabs) the menu offers each channel for the secondary view.
    input::TGameActionList entries;
    if (pIdentifier)
        entries = input::buildContextMenuActionsFromTemplate(actions, chatTabContextMenuTemplate);
    else
        std::copy_if(actions.begin(), actions.end(), std::back_inserter(entries),
            [](const auto& candidate) { return candidate->getType() == 53; });
    const std::shared_ptr<TContextMenuController>& menu = TContextMenuController::instance();
    // An empty menu is not opened.
    if (menu && !entries.empty())
        menu->showForGameActionsWithModifierHints(
            entries, input::MOUSE_CONTROL_CHAT_TAB, m_mouseMapper->getActiveTable());
}

void TChatController::setFlash(bool& flag, bool on, void (TChatController::*notify)())
{
    // Signals only a real change: a second event during a flash leaves the flag alone and merely
    // extends the time.
    if (flag == on)
        return;
    flag = on;
    // emit expands to nothing; the signal is an ordinary member function and can be called through
    // the pointer.
    emit(this->*notify)();
}

void TChatController::onMessageFiltered()
{
    setFlash(m_messageIgnoredFlash, true, &TChatController::messageIgnoredFlashChanged);
    // Starting a running timer begins its interval anew.
    m_messageIgnoredFlashTimer.start();
}

void TChatController::onExivaSuppressed()
{
    setFlash(m_exivaSuppressedFlash, true, &TChatController::exivaSuppressedFlashChanged);
    m_exivaSuppressedFlashTimer.start();
}

void TChatController::copy()
{
    // Text selected in the input comes first, then the primary view, then the secondary one; only
    // one of them is copied.
    const QString selectedInput = chatItemProperty("currentChatInputselectedText").toString();
    if (!selectedInput.isEmpty())
        publish(std::make_shared<input::TGameActionCopyTextToClipboard>(selectedInput));
    else if (m_primaryView.hasSelection())
        m_primaryView.copySelection();
    else if (m_secondaryView.hasSelection())
        m_secondaryView.copySelection();
}

// Carries out the action types that concern the chat window and ignores the rest. Some cases work
// on the window directly, while others publish a further action with the channel filled in.
void TChatController::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    const std::shared_ptr<chat::TChatChannelIdentifierBase> currentTab = m_tabs.getCurrentIdentifier();
    // An action of another class gives a null channel here, and the primary view in the helper
    // below, so the cases need no casts of their own.
    const auto channelOf = [&pGameAction] {
        const auto* action = dynamic_cast<const input::TGameActionChatChannel*>(pGameAction.get());
        return action ? action->getChatChannelIdentifier() : nullptr;
    };
    const auto namesSecondaryView = [&pGameAction] {
        const auto* action = dynamic_cast<const input::TGameActionVisibleChatChannel*>(pGameAction.get());
        return action && action->isSecondaryView();
    };
    switch (pGameAction->getType()) {
    case 46:
        // Turns "close the current tab" into the close request for its channel; tabs of a fixed
        // kind stay open.
        if (currentTab && !TChatChannelController::isFixedChannelKind(currentTab->getKind()))
            publishChannelAction(45, currentTab);
        break;
    case 52:
    case 53:
        // A null channel hides the secondary view and shows nothing new.
        showChannelAsSecondary(channelOf());
        break;
    case 54:
        hideSecondaryChannel();
        break;
    case 55:
        if (currentTab && !TChatChannelController::isFixedChannelKind(currentTab->getKind()) && m_session
            && m_storage) {
            // Works as a toggle: a subscribed channel publishes 49, any other 48.
            if (const auto channel = m_storage->findChatChannel(currentTab))
                publishChannelAction(channel->isSubscribedToServerLog() ? 49 : 48, currentTab);
        }
        break;
    case 56:
        saveChannelContents(namesSecondaryView());
        break;
    case 57:
        (namesSecondaryView() ? m_secondaryView : m_primaryView).selectAll();
        break;
    case 63: {
        // The action carries no text, so line and volume are read from the chat item.
        const QString input = chatItemProperty("currentChatInput").toString();
        const int volume = chatItemProperty("currentSpeechVolume").toInt();
        if (m_chatModeManager)
            m_chatModeManager->endTemporaryChatMode();
        // Replaces the sent line with the returned text, for instance the recipient prefix after a
        // private message.
        setChatItemProperty("currentChatInput", sendChatText(input, volume, false));
        setChatItemProperty("currentSpeechVolumeButtonState", QString());
        // The key that sent the line never reached the input: Up must still bring the line back.
        setChatItemProperty("chatInputLineJustSent", true);
        break;
    }
    case 69: {
        const auto* action = dynamic_cast<const input::TGameActionSetCurrentChatChannelInputText*>(pGameAction.get());
        if (!action)
            break;
        // Text to be sent at once goes out at normal volume, and a spell goes to the local chat
        // whatever tab is open; the returned prefix is not used and the input ends up empty. Other
        // text is only placed in the input for the player to finish.
        if (action->getSendAutomatically()) {
            sendChatText(action->getText(), 0, action->getIsSpell());
            setChatItemProperty("currentChatInput", QString());
        } else {
            setChatItemProperty("currentChatInput", action->getText());
        }
        break;
    }
    case 83:
        openModerationDialog(m_inviteDialog, namesSecondaryView());
        break;
    case 84:
        openModerationDialog(m_excludeDialog, namesSecondaryView());
        break;
    case 107:
        m_tabs.onMakeNextChannelCurrent();
        break;
    case 108:
        m_tabs.onMakePreviousChannelCurrent();
        break;
    case 139:
        // The input line is selected if it holds text, otherwise the whole primary view; copy()
        // prefers the input in the same way.
        if (!chatItemProperty("currentChatInput").toString().isEmpty()) {
            m_primaryView.startNewSelection(0, 0);
            emit selectAllChatInput();
        } else {
            m_primaryView.selectAll();
        }
        break;
    case 140:
        copy();
        break;
    case 163:
        if (const auto* action = dynamic_cast<const input::TGameActionRecentlyTraded*>(pGameAction.get()))
            m_messageDialog.showMessage(qtTrId("recently_traded_titel"),
                qtTrId("recently_traded_text").arg(action->getName()), TMessageDialogButton::createOkButtons());
        break;
    case 263:
        onExivaSuppressed();
        break;
    default:
        break;
    }
}

} // namespace quarn::gamewindow
