// The chat window's controller: sending typed lines, the input history, the channels kept for
// the next login, the secondary view, the chat hotkeys, channel logs and the two flashes.
#include "gamewindow/chat/TChatController.h"

#include "ChatTestSupport.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatModeManager.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "chat/session/TChatChannel.h"
#include "gamewindow/chat/ChatInputCommands.h"
#include "input/TGameActionChatChannelModeration.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TGameActionRecentlyTraded.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionVisibleChatChannel.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TQuarnUrlTools.h"
#include "sound/TGameActionSendChatMessageToNpc.h"
#include "sound/TGameActionSendChatMessageWithChannelID.h"
#include "sound/TGameActionSendChatMessageWithRecipient.h"
#include "sound/TGameActionSendChatMessageWithSpeechVolume.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"
#include "support/TTemporaryInstallation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::EChatInputCommand;
using gamewindow::TChatController;
using gamewindow::tests::TChatTestSession;
using gamewindow::tests::TPublishedActions;

namespace {

const QColor controllerLineColour(240, 240, 240);

// What one published send action carries, in one comparable line.
std::string describe(const std::shared_ptr<input::IGameAction>& action)
{
    // The casts are tried from top to bottom and the first match wins, so a class derived from
    // another one in this chain has to be tested before it.
    QString text;
    if (const auto npc = std::dynamic_pointer_cast<input::TGameActionSendChatMessageToNpc>(action))
        text = QString("npc '%1' %2 %3").arg(npc->getText(), npc->getOwnName()).arg(npc->getOwnLevel());
    else if (const auto channel = std::dynamic_pointer_cast<input::TGameActionSendChatMessageWithChannelID>(action))
        text = QString("channel '%1' %2 %3")
                   .arg(channel->getText())
                   .arg(channel->getChannelID())
                   .arg(channel->isGamemasterMessage());
    else if (const auto to = std::dynamic_pointer_cast<input::TGameActionSendChatMessageWithRecipient>(action))
        text = QString("to %1 '%2' %3 %4 %5")
                   .arg(to->getRecipient(), to->getText(), to->getOwnName())
                   .arg(to->getOwnLevel())
                   .arg(to->getPrivateMessageKind());
    else if (const auto spoken = std::dynamic_pointer_cast<input::TGameActionSendChatMessageWithSpeechVolume>(action))
        text = QString("say '%1' %2").arg(spoken->getText()).arg(static_cast<int>(spoken->getSpeechVolume()));
    else if (const auto broadcast = std::dynamic_pointer_cast<input::TGameActionSendChatMessage>(action))
        text = QString("broadcast '%1'").arg(broadcast->getText());
    else if (const auto status = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(action))
        text = QString("status '%1'").arg(status->getText());
    else if (const auto moderation = std::dynamic_pointer_cast<input::TGameActionChatChannelModeration>(action))
        text = QString("%1 %2 %3")
                   .arg(action->getType())
                   .arg(moderation->getChannelId())
                   .arg(moderation->getPlayerName());
    else if (const auto channelAction = std::dynamic_pointer_cast<input::TGameActionChatChannel>(action))
        text = QString("%1 %2").arg(action->getType()).arg(channelAction->getChatChannelIdentifier()->getChannelName());
    else
        text = QString::number(action->getType());
    // An action that matches no cast is described by its type number alone. Where a channel name
    // is printed, the type is filled in first, because arg() replaces the lowest placeholder
    // present and a translated name can itself contain "%1".
    return text.toStdString();
}

// The controller runs against a test session and a bare chat item. Every action it publishes is
// collected in order, so a test compares a list of descriptions after each step. The list keeps
// growing, which is why tests clear it before the step they measure.
class ChatControllerTest : public ::testing::Test {
protected:
    ChatControllerTest()
    {
        window.resize(800, 600);
        // This sets the visual parent and not the owner: the item stays a member of the fixture,
        // and being declared after the window it is destroyed before it.
        chatItem->setParentItem(window.contentItem());
        QObject::connect(&controller, &TChatController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.actions.push_back(action); });
        // The fake clock counts nanoseconds, hence milliseconds times 1000000. The fixed time of
        // 09:07:05 UTC is what the copied text and the log file show as "09:07".
        session->clock->setNanoseconds(
            QDateTime(QDate(2026, 3, 14), QTime(9, 7, 5), Qt::UTC).toMSecsSinceEpoch() * 1000000);
    }

    // Binds the session and opens the channels the server would open.
    void bindWithChannels(const std::vector<std::pair<uint16_t, QString>>& channels)
    {
        // The session is bound first, so the channels arrive as new tabs. They come within the tab
        // activation delay, and local chat stays current until a test selects another tab.
        controller.setGameSession(session);
        for (const auto& [id, name] : channels)
            session->storage->openChannelWithID(id, name, false, {}, {}, session->clock->currentDateTime());
    }

    void makeCurrent(const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier)
    {
        // Selecting by identifier keeps the tests independent of the order in which the tabs were
        // opened.
        controller.getTabs().onMakeChannelWithChatChannelIdentifierCurrent(identifier);
    }

    std::vector<std::string> descriptions() const
    {
        std::vector<std::string> result;
        for (const auto& action : published.actions)
            result.push_back(describe(action));
        return result;
    }

    // The expected texts show how translations look here: the id followed by its placeholders,
    // such as "chat_invalid_channel %1 %2 %3". Placeholders that the code does not fill stay
    // visible.
    testsupport::TIdTranslator translator;
    testsupport::TTemporaryInstallation installation;
    QQmlEngine engine;
    QQuickWindow window;
    // A plain item without QML behind it: the input text, the speech volume and the models are
    // dynamic properties, which the tests set and read by name.
    QQuickItem chatItemStorage;
    QQuickItem* chatItem = &chatItemStorage;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper
        = std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystem
        = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<chat::TChatModeManager> chatModes = std::make_shared<chat::TChatModeManager>();
    std::shared_ptr<TChatTestSession> session = std::make_shared<TChatTestSession>(options);
    // The 3 is the length of the input history, so a fourth entry already reaches the limit. The
    // controller is declared after the objects it is given and is destroyed before them.
    TChatController controller { 3, window.contentItem(), chatItem, &engine, options, mouseMapper, fileSystem,
        session->clock, std::make_shared<quarn::shared::TQuarnUrlTools>(), chatModes };
    TPublishedActions published;
};

} // namespace

TEST(ChatInput, ParsesEveryPrefix)
{
    struct TCase {
        const char* typed;
        EChatInputCommand command;
        const char* text;
        const char* recipient;
    };
    // The first letter after # picks the command in either case, and the rest of that word is
    // dropped, so "#YZ hi" yells "hi". An unknown letter loses its prefix but stays a normal line.
    // Without a space, "#hashtag" is plain text. A recipient needs the same sign on both sides and
    // at least one character between them; otherwise the line is invalid and comes back as typed.
    const TCase cases[] = {
        { "  hello there ", EChatInputCommand::Normal, "hello there", "" },
        { "", EChatInputCommand::Normal, "", "" },
        { "#s hi", EChatInputCommand::Say, "hi", "" },
        { "#y  hi ", EChatInputCommand::Yell, "hi", "" },
        { "#yell hi", EChatInputCommand::Yell, "hi", "" },
        { "#YZ hi", EChatInputCommand::Yell, "hi", "" },
        { "#w psst", EChatInputCommand::Whisper, "psst", "" },
        { "#whisper psst", EChatInputCommand::Whisper, "psst", "" },
        { "#b all", EChatInputCommand::Broadcast, "all", "" },
        { "#c all", EChatInputCommand::GamemasterChannel, "all", "" },
        { "#i Ann", EChatInputCommand::Invite, "Ann", "" },
        { "#x Ann", EChatInputCommand::Exclude, "Ann", "" },
        { "#q rest", EChatInputCommand::Normal, "rest", "" },
        { "# rest", EChatInputCommand::Normal, "rest", "" },
        { "#hashtag", EChatInputCommand::Normal, "#hashtag", "" },
        { " *Ann* hello ", EChatInputCommand::PrivateMessage, "hello", "Ann" },
        { "*Ann Lee*", EChatInputCommand::PrivateMessage, "", "Ann Lee" },
        { "@Ann@ hello", EChatInputCommand::GamemasterPrivateMessage, "hello", "Ann" },
        { "*Ann hello", EChatInputCommand::Invalid, "*Ann hello", "" },
        { "** hello", EChatInputCommand::Invalid, "** hello", "" },
        { "@", EChatInputCommand::Invalid, "@", "" },
        { "*Ann@ hi", EChatInputCommand::Invalid, "*Ann@ hi", "" },
    };
    for (const TCase& c : cases) {
        // The parser takes the line and returns the message in the same variable. The recipient is
        // new for each case, so it stays empty unless the parser fills it.
        QString text = c.typed;
        QString recipient;
        EXPECT_EQ(gamewindow::parseChatInput(text, recipient), c.command) << c.typed;
        EXPECT_EQ(text, QString(c.text)) << c.typed;
        EXPECT_EQ(recipient, QString(c.recipient)) << c.typed;
    }
}

TEST_F(ChatControllerTest, SendsTypedLinesByCommandAndTab)
{
    bindWithChannels({ { 5, "Trade" }, { 1000, "Wenna's Channel" } });
    // Marking channel 1000 as the player's own makes it the target of #i and #x, which the cases
    // send from the local chat tab.
    session->storage->findChatChannel(chat::makeSharedChannelIDChatChannelIdentifier(1000, "Wenna's Channel"))
        ->setOwnChannel(true);
    session->storage->openMessageToChannel("Ann", false);
    const auto local = chat::makeSharedLocalChatChannelIdentifier();
    const auto trade = chat::makeSharedChannelIDChatChannelIdentifier(5, "Trade");
    const auto ann = chat::TMessageToChatChannelIdentifier::create("Ann");
    const auto npc = chat::makeSharedNpcChatChannelIdentifier();
    // One line of NPC talk is enough to open the NPC channel, so the cases below can select its
    // tab.
    session->storage->addNpcTalk(session->clock->currentDateTime(), controllerLineColour, "Hello.", "Orla Fenwick");
    const auto serverLog = chat::makeSharedServerLogChannelIdentifier();

    // Here shown is the return value, the text that goes back into the input line, and sent lists
    // what must be published, in order. An empty list means that the line must not be sent at all.
    struct TCase {
        std::shared_ptr<chat::TChatChannelIdentifierBase> tab;
        const char* typed;
        int volume;
        const char* shown;
        std::vector<std::string> sent;
    };
    // Volumes -1, 0 and 1 are published as 0, 1 and 2, but a command overrides the choice: "#w
    // psst" at 1 still sends 0. #c needs a tab with a channel ID, so local chat gets a status line
    // and Trade sends to 5 with the flag 1. A private message typed elsewhere returns "*Ann* " for
    // the next line, while Ann's own tab needs no such prefix; "@Ann@ " comes back even there. The
    // web address is replaced by "?", and the server log tab speaks to local chat.
    const TCase cases[] = {
        { local, "hello", 0, "", { "say 'hello' 1" } },
        { local, "hello", -1, "", { "say 'hello' 0" } },
        { local, "hello", 1, "", { "say 'hello' 2" } },
        { local, "#w psst", 1, "", { "say 'psst' 0" } },
        { local, "#whisper psst", 0, "", { "say 'psst' 0" } },
        { local, "#y hey", 0, "", { "say 'hey' 2" } },
        { local, "#s hey", 1, "", { "say 'hey' 1" } },
        { local, "#q rest", 0, "", { "say 'rest' 1" } },
        { local, "#hashtag", 0, "", { "say '#hashtag' 1" } },
        { local, "#b all hear", 0, "", { "broadcast 'all hear'" } },
        { local, "#c all", 0, "", { "status 'chat_invalid_channel %1 %2 %3'" } },
        { trade, "#c all", 0, "", { "channel 'all' 5 1" } },
        { trade, "sell sword", 0, "", { "channel 'sell sword' 5 0" } },
        { trade, "see www.example.com now", 0, "", { "channel 'see ? now' 5 0" } },
        { npc, "hi", 1, "", { "npc 'hi' Wenna Thistle 42" } },
        { ann, "hi", 0, "", { "to Ann 'hi' Wenna Thistle 42 0" } },
        { local, " *Ann* hello ", 0, "*Ann* ", { "to Ann 'hello' Wenna Thistle 42 0" } },
        { ann, "*Ann* hello", 0, "", { "to Ann 'hello' Wenna Thistle 42 0" } },
        { ann, "@Ann@ hello", 0, "@Ann@ ", { "to Ann 'hello' Wenna Thistle 42 1" } },
        { local, "*Bo*", 0, "*Bo* ", {} },
        { local, "*Ann hello", 0, "", {} },
        { local, "** hello", 0, "", {} },
        { local, "#i Dask", 0, "", { "60 1000 Dask" } },
        { local, "#x Dask", 0, "", { "62 1000 Dask" } },
        { local, "#i", 0, "", { "say '#i' 1" } },
        { serverLog, "hello", 0, "", { "say 'hello' 1" } },
        { local, "my password is hunter2", 0, "", {} },
    };
    for (const TCase& c : cases) {
        makeCurrent(c.tab);
        // Stops the test if the wanted tab is not current; otherwise the line would go out through
        // another tab and the mismatch below would mislead.
        ASSERT_EQ(*controller.getTabs().getCurrentIdentifier(), *c.tab);
        published.actions.clear();
        EXPECT_EQ(controller.sendChatMessage(c.typed, c.volume), QString(c.shown)) << c.typed;
        EXPECT_EQ(descriptions(), c.sent) << c.typed;
    }
    // The password's line opened the warning instead.
    ASSERT_TRUE(controller.getMessageDialog().getQmlItem());
    EXPECT_TRUE(controller.getMessageDialog().getQmlItem()->isVisible());

    // Without an own private channel an invitation goes nowhere; a closed channel writes to local chat.
    session->storage->removeChatChannel(chat::makeSharedChannelIDChatChannelIdentifier(1000, "Wenna's Channel"));
    // The list is not cleared again before the final check, so its single entry also proves that
    // the invitation published nothing.
    published.actions.clear();
    EXPECT_EQ(controller.sendChatMessage("#i Dask", 0), QString());
    session->storage->closeChannelWithID(5);
    // The closed channel still has its tab and can be selected, but the line typed there goes out
    // as ordinary speech.
    makeCurrent(trade);
    EXPECT_EQ(controller.sendChatMessage("anyone?", 0), QString());
    EXPECT_EQ(descriptions(), std::vector<std::string> { "say 'anyone?' 1" });
}

TEST_F(ChatControllerTest, SendsNothingWithoutASessionButKeepsTheHistory)
{
    // The line enters the history even though no session is bound and nothing can be sent.
    EXPECT_EQ(controller.sendChatMessage("hello", 0), QString());
    EXPECT_TRUE(published.actions.empty());
    EXPECT_EQ(controller.getOlderChatInputHistoryEntry(), QString("hello"));
}

TEST_F(ChatControllerTest, BrowsesTheInputHistory)
{
    for (const char* text : { "a", "b", "c" })
        controller.addEntryToChatInputHistory(text);
    // Browsing starts behind the newest entry, where the text is empty. Older steps go c, b, a and
    // then stay on a; newer steps go back up and end at the empty text, which also repeats. The
    // last step leaves the position on b.
    const std::vector<std::pair<bool, QString>> steps {
        { true, "c" },
        { true, "b" },
        { false, "c" },
        { false, "" },
        { false, "" },
        { true, "c" },
        { true, "b" },
        { true, "a" },
        { true, "a" },
        { false, "b" },
    };
    for (const auto& [older, expected] : steps)
        EXPECT_EQ(
            older ? controller.getOlderChatInputHistoryEntry() : controller.getNewerChatInputHistoryEntry(), expected);
    // The limit of 3 drops the oldest; sending the newest again adds nothing.
    controller.addEntryToChatInputHistory("d");
    controller.addEntryToChatInputHistory("d");
    // The history now holds b, c and d. Browsing had stopped at b, yet the first older entry is d,
    // so adding a line sets the position back behind the newest one.
    EXPECT_EQ(controller.getOlderChatInputHistoryEntry(), QString("d"));
    EXPECT_EQ(controller.getOlderChatInputHistoryEntry(), QString("c"));
    EXPECT_EQ(controller.getOlderChatInputHistoryEntry(), QString("b"));
    EXPECT_EQ(controller.getOlderChatInputHistoryEntry(), QString("b"));
    // A session change forgets the history.
    controller.setGameSession(session);
    EXPECT_EQ(controller.getOlderChatInputHistoryEntry(), QString());
}

TEST_F(ChatControllerTest, KeepsTheOpenServerChannelsAndTheLootChannelForTheNextLogin)
{
    // The saved list must come out as 5 and 3: it follows the order of opening, and channel 12 is
    // left out although its tab is open.
    bindWithChannels({ { 5, "Trade" }, { 12, "Party" } });
    session->storage->openChatChannel(chat::makeSharedLootChannelIdentifier(), false);
    session->storage->openChannelWithID(3, "World Chat", false, {}, {}, session->clock->currentDateTime());
    chatModes->setChatMode(chat::ChatOn);

    // Before the game login nothing is saved.
    controller.setGameSession(nullptr);
    EXPECT_TRUE(options->getChatOptions().openChannels.empty());

    controller.setGameSession(session);
    // Two built-in tabs plus the four opened ones. The channels live in the session's storage, so
    // they are back after unbinding and binding again.
    ASSERT_EQ(controller.getTabs().rowCount(), 6);
    // This signal is what makes the difference to the first unbinding: after it, setting the
    // session to null writes the open channels into the options.
    emit session->gameLoginSuccessful();
    controller.setGameSession(nullptr);
    const config::TChatOptions saved = options->getChatOptions();
    EXPECT_EQ(saved.openChannels, (std::vector<uint16_t> { 5, 3 }));
    EXPECT_TRUE(saved.lootChannelOpen);
    EXPECT_TRUE(saved.chatModeOn);

    // The next login asks for the same channels.
    published.actions.clear();
    controller.setGameSession(session);
    emit session->gameLoginSuccessful();
    EXPECT_EQ(descriptions(),
        (std::vector<std::string> {
            "43 Channel to open", "43 Channel to open", "43 chat_channel_name_loot %1 %2 %3" }));
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionChatChannel>(published.actions[1])
                  ->getChatChannelIdentifier()
                  ->getKind(),
        chat::EChatChannelIdentifierKind::ChannelID);
}

TEST_F(ChatControllerTest, OpensTheCharacterTrackingChannelOnTournamentWorlds)
{
    // The option alone is not enough: the first login signal publishes nothing, and the same
    // signal does once the session reports a tournament type.
    options->setBoolOption(config::EClientOption::OpenCharacterTrackingChannelOnLogin, true);
    bindWithChannels({});
    emit session->gameLoginSuccessful();
    EXPECT_TRUE(descriptions().empty());
    session->tournamentType = game::EWorldTournamentType::Regular;
    emit session->gameLoginSuccessful();
    ASSERT_EQ(published.actions.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionChatChannel>(published.actions[0])
                  ->getChatChannelIdentifier()
                  ->getKind(),
        chat::EChatChannelIdentifierKind::CharacterTracking);
    // Plays the answer to the request. The channel then moves into the secondary view without a
    // further action, but through the event loop and not within this call, so the test has to wait
    // for it.
    session->storage->openChatChannel(chat::makeSharedCharacterTrackingChannelIdentifier(), false);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return chatItem->property("secondaryChatChannelModel").value<QObject*>(); }, 3000));
    EXPECT_EQ(controller.getSecondaryView().getChatChannel(), session->storage->getCharacterTrackingChannel());
}

TEST_F(ChatControllerTest, NewTabsBecomeCurrentOnlyTwoSecondsAfterBinding)
{
    bindWithChannels({ { 4, "Trade" } });
    // Trade was opened right after binding, within the delay, so it did not take over from local
    // chat.
    EXPECT_EQ(controller.getTabs().getCurrentRowId(), 0);
    // The delay's timer may fire up to 5 % late, and later still on a busy machine.
    QElapsedTimer elapsed;
    elapsed.start();
    testsupport::waitUntil([&] { return elapsed.elapsed() > TChatController::tabActivationDelayMs + 600; }, 4000);
    // The first NPC line opens a new channel, now after the delay, so its tab becomes current and
    // the primary view follows it.
    session->storage->addNpcTalk(session->clock->currentDateTime(), controllerLineColour, "Hello.", "Orla Fenwick");
    EXPECT_EQ(*controller.getTabs().getCurrentIdentifier(), *chat::makeSharedNpcChatChannelIdentifier());
    EXPECT_EQ(controller.getPrimaryView().getChatChannel(),
        session->storage->findChatChannel(chat::makeSharedNpcChatChannelIdentifier()));
}

TEST_F(ChatControllerTest, ShowsAChannelInTheSecondaryView)
{
    bindWithChannels({ { 4, "Trade" } });
    const auto trade = chat::makeSharedChannelIDChatChannelIdentifier(4, "Trade");
    // The chat item finds the controller, the primary view and the tab model through these
    // properties, so their names are part of the contract with the item.
    EXPECT_EQ(chatItem->property("chatController").value<QObject*>(), &controller);
    EXPECT_EQ(chatItem->property("chatChannelModel").value<QObject*>(), &controller.getPrimaryView());
    EXPECT_EQ(chatItem->property("chatChannelTabModel").value<QObject*>(), &controller.getTabs());

    // The tab is made to flash first, so that the change to Idle below shows that a running flash
    // is ended when the channel moves to the secondary view.
    session->storage->addEntryToChannel(session->clock->currentDateTime(), controllerLineColour, 4, "flash");
    const int row = controller.getTabs().rowOfIdentifier(trade);
    EXPECT_EQ(controller.getTabs().getTab(row)->getTabHighlight(), gamewindow::ETabHighlight::Flashing);

    // Type 52 carries the channel to show in the secondary view; type 54 further down closes that
    // view and needs no channel.
    controller.handleGameAction(std::make_shared<input::TGameActionChatChannel>(52, trade));
    EXPECT_EQ(chatItem->property("secondaryChatChannelModel").value<QObject*>(), &controller.getSecondaryView());
    EXPECT_EQ(controller.getSecondaryView().rowCount(), 1);
    EXPECT_TRUE(session->storage->findChatChannel(trade)->isSecondaryChannel());
    EXPECT_EQ(controller.getTabs().getTab(row)->getTabHighlight(), gamewindow::ETabHighlight::Idle);
    session->storage->addEntryToChannel(session->clock->currentDateTime(), controllerLineColour, 4, "no flash");
    EXPECT_EQ(controller.getTabs().getTab(row)->getTabHighlight(), gamewindow::ETabHighlight::Idle);
    // The new line reaches the view, from one row to two, while the tab stays idle: the secondary
    // view already shows it.
    EXPECT_EQ(controller.getSecondaryView().rowCount(), 2);

    controller.handleGameAction(std::make_shared<input::TGameActionSimple>(54));
    EXPECT_EQ(chatItem->property("secondaryChatChannelModel").value<QObject*>(), nullptr);
    // The mark on the channel has to go with the view, because it is what keeps new lines from
    // highlighting the tab.
    EXPECT_FALSE(session->storage->findChatChannel(trade)->isSecondaryChannel());
    EXPECT_EQ(controller.getSecondaryView().rowCount(), 0);

    controller.onSelectTabAsSecondaryChannel(row);
    EXPECT_EQ(controller.getSecondaryView().getChannelName(), QString("Trade"));
    // Removing the channel from the storage must also empty the view that shows it, or the item
    // would keep a model for a channel that is gone.
    session->storage->removeChatChannel(trade);
    EXPECT_EQ(chatItem->property("secondaryChatChannelModel").value<QObject*>(), nullptr);
    // No tab has row 17, so the view stays empty.
    controller.onSelectTabAsSecondaryChannel(17);
    EXPECT_FALSE(controller.getSecondaryView().getChatChannel());
}

TEST_F(ChatControllerTest, HandlesTheChatActions)
{
    bindWithChannels({ { 4, "Trade" } });
    const auto trade = chat::makeSharedChannelIDChatChannelIdentifier(4, "Trade");
    // These two lines are what the select and copy cases further down work on.
    session->storage->addEntryToChannel(session->clock->currentDateTime(), controllerLineColour, 4, "first line");
    session->storage->addEntryToChannel(session->clock->currentDateTime(), controllerLineColour, 4, "second line");

    // An empty prepare or check is skipped. The cases share one controller and run in order, so
    // many build on the tab, input text or selection left by the one before.
    struct TCase {
        const char* description;
        std::function<void()> prepare;
        std::shared_ptr<input::IGameAction> action;
        std::vector<std::string> published;
        std::function<void()> check;
    };
    // The text is captured by value because the returned check runs much later, after the argument
    // is gone.
    const auto inputIs = [this](const QString& text) {
        return [this, text] { EXPECT_EQ(chatItem->property("currentChatInput").toString(), text); };
    };
    // Closing publishes a request and leaves the tab, so Trade stays current for the cases that
    // follow; local chat cannot be closed this way. Of the two flags on a text, the first sends it
    // at once and the second sends it to local chat instead of the current tab. Trade is the last
    // tab, so next wraps from row 2 to 0 and previous returns to 2. Select all depends on the
    // input line: empty, it selects in the view; filled, it clears the view's selection.
    const TCase cases[] = {
        { "close the local chat", [&] { makeCurrent(chat::makeSharedLocalChatChannelIdentifier()); },
            std::make_shared<input::TGameActionSimple>(46), {}, {} },
        { "close the current channel", [&] { makeCurrent(trade); }, std::make_shared<input::TGameActionSimple>(46),
            { "45 Trade" }, {} },
        { "show server messages", {}, std::make_shared<input::TGameActionSimple>(55), { "48 Trade" }, {} },
        { "hide server messages", [&] { session->storage->findChatChannel(trade)->setServerLogSubscription(true); },
            std::make_shared<input::TGameActionSimple>(55), { "49 Trade" }, {} },
        { "enter sends the input line",
            [&] {
                // The current tab is Trade and not Ann's, so after sending, the input line keeps
                // "*Ann* " for the next message.
                chatItem->setProperty("currentChatInput", "*Ann* hi");
                chatItem->setProperty("currentSpeechVolume", 0);
            },
            std::make_shared<input::TGameActionSimple>(63), { "to Ann 'hi' Wenna Thistle 42 0" }, inputIs("*Ann* ") },
        { "a keyword is sent at once", {},
            std::make_shared<input::TGameActionSetCurrentChatChannelInputText>("trade", true, false),
            { "channel 'trade' 4 0" }, inputIs("") },
        { "a spell text is sent to local chat", {},
            std::make_shared<input::TGameActionSetCurrentChatChannelInputText>("exura", true, true),
            { "say 'exura' 1" }, inputIs("") },
        { "a text only fills the input line", {},
            std::make_shared<input::TGameActionSetCurrentChatChannelInputText>("hello", false, false), {},
            inputIs("hello") },
        { "next channel", {}, std::make_shared<input::TGameActionSimple>(107), {},
            [&] { EXPECT_EQ(controller.getTabs().getCurrentRowId(), 0); } },
        { "previous channel", {}, std::make_shared<input::TGameActionSimple>(108), {},
            [&] { EXPECT_EQ(controller.getTabs().getCurrentRowId(), 2); } },
        { "select all in the view", [&] { chatItem->setProperty("currentChatInput", ""); },
            std::make_shared<input::TGameActionSimple>(139), {},
            [&] { EXPECT_TRUE(controller.getPrimaryView().hasSelection()); } },
        { "copy the view's selection", {}, std::make_shared<input::TGameActionSimple>(140), { "141" },
            [&] {
                // Copied lines carry the time in hours and minutes. The view keeps this selection
                // for the next case, where the text selected in the input line takes precedence
                // over it.
                EXPECT_EQ(published.last<input::TGameActionCopyTextToClipboard>()->getText(),
                    QString("09:07 first line\n09:07 second line"));
            } },
        { "copy the input line's selection first",
            [&] { chatItem->setProperty("currentChatInputselectedText", "typed"); },
            std::make_shared<input::TGameActionSimple>(140), { "141" },
            [&] { EXPECT_EQ(published.last<input::TGameActionCopyTextToClipboard>()->getText(), QString("typed")); } },
        { "select all in the input line", [&] { chatItem->setProperty("currentChatInput", "typed"); },
            std::make_shared<input::TGameActionSimple>(139), {},
            [&] { EXPECT_FALSE(controller.getPrimaryView().hasSelection()); } },
        { "select all by menu", {}, std::make_shared<input::TGameActionVisibleChatChannel>(57, false), {},
            [&] { EXPECT_TRUE(controller.getPrimaryView().hasSelection()); } },
        { "recently traded", {}, std::make_shared<input::TGameActionRecentlyTraded>("Dask"), {},
            [&] { EXPECT_TRUE(controller.getMessageDialog().getQmlItem()); } },
        { "an action of another kind", {}, std::make_shared<input::TGameActionSimple>(3), {}, {} },
    };
    for (const TCase& c : cases) {
        // Preparation comes before the list is cleared, so whatever it publishes does not count
        // towards the case.
        if (c.prepare)
            c.prepare();
        published.actions.clear();
        controller.handleGameAction(c.action);
        EXPECT_EQ(descriptions(), c.published) << c.description;
        if (c.check)
            c.check();
    }
}

TEST_F(ChatControllerTest, InvitesAndExcludesInTheNamedViewsChannel)
{
    bindWithChannels({ { 1000, "Wenna's Channel" } });
    makeCurrent(chat::makeSharedChannelIDChatChannelIdentifier(1000, "Wenna's Channel"));
    // The second argument picks the view: false is the primary one, which shows the channel of the
    // current tab, and true the secondary one.
    controller.handleGameAction(std::make_shared<input::TGameActionVisibleChatChannel>(83, false));
    ASSERT_TRUE(controller.getInviteDialog().getQmlItem());
    // Emitting the signal stands for the player confirming a name. The channel was remembered when
    // the dialog opened and is used up by this first name.
    emit controller.getInviteDialog().textEntered("Dask");
    // Nothing is pending any more: a second name goes nowhere.
    emit controller.getInviteDialog().textEntered("Mira");
    EXPECT_EQ(descriptions(), std::vector<std::string> { "60 1000 Dask" });

    // The secondary view shows nothing: no dialog.
    controller.handleGameAction(std::make_shared<input::TGameActionVisibleChatChannel>(84, true));
    EXPECT_FALSE(controller.getExcludeDialog().getQmlItem());

    // A session change closes the exclude dialog too, and its old channel is forgotten.
    published.actions.clear();
    controller.handleGameAction(std::make_shared<input::TGameActionVisibleChatChannel>(84, false));
    ASSERT_TRUE(controller.getExcludeDialog().getQmlItem());
    controller.setGameSession(nullptr);
    EXPECT_FALSE(controller.getExcludeDialog().getQmlItem());
    // Closing takes away the QML item but not the dialog object, so the signal can still arrive.
    // It must find no channel from the old session.
    emit controller.getExcludeDialog().textEntered("Dask");
    EXPECT_TRUE(published.actions.empty());
}

TEST_F(ChatControllerTest, SavesAChannelIntoItsLogFile)
{
    // The name contains path characters on purpose. Each of the three characters in "../" becomes
    // an underscore, so the file is "___Trade.txt" inside the log folder and not a file one level
    // up.
    bindWithChannels({ { 4, "../Trade" } });
    makeCurrent(chat::makeSharedChannelIDChatChannelIdentifier(4, "../Trade"));
    session->storage->addEntryToChannel(session->clock->currentDateTime(), controllerLineColour, 4, "first line");
    session->storage->addEntryToChannel(session->clock->currentDateTime(), controllerLineColour, 4, "second line");
    // A German default locale would give German day and month names. The header must still read
    // "Sat Mar 14". The default holds for the whole process, so it is set to English again right
    // after saving.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    controller.handleGameAction(std::make_shared<input::TGameActionVisibleChatChannel>(56, false));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The file starts with an empty line before the header, which separates blocks when more are
    // appended. The channel name and the date fill two placeholders, and the third stays as "%3".
    EXPECT_EQ(installation.readFile("log/___Trade.txt"),
        QByteArray("\nchat_save_contents ../Trade Sat Mar 14 09:07:05 2026 %3\n09:07 first line\n09:07 second line\n"));
    const auto serverLog = session->storage->getServerLogChannel();
    // The id is one past the last entry, so subtracting one gives the newest, the note about the
    // saved file. The note shows the channel's real name along with the path, where the name is
    // changed.
    const chat::TChatEntry note = serverLog->getEntry(serverLog->getAfterLastEntryID() - 1);
    EXPECT_EQ(note.text, QString("chat_append_contents ../Trade %1 %3").arg(installation.path("log/___Trade.txt")));
    // Saving the empty secondary view writes nothing more.
    controller.handleGameAction(std::make_shared<input::TGameActionVisibleChatChannel>(56, true));
    EXPECT_EQ(installation.readFile("log/___Trade.txt").count("chat_save_contents"), 1);
}

TEST_F(ChatControllerTest, FlashesUntilOneSecondAfterTheLastCall)
{
    // The spies count changes of state, so a call that only prolongs a running flash must not add
    // to them.
    QSignalSpy ignored(&controller, &TChatController::messageIgnoredFlashChanged);
    QSignalSpy suppressed(&controller, &TChatController::exivaSuppressedFlashChanged);
    QElapsedTimer elapsed;
    elapsed.start();
    controller.onMessageFiltered();
    controller.handleGameAction(std::make_shared<input::TGameActionSimple>(263));
    EXPECT_TRUE(controller.getMessageIgnoredFlash());
    EXPECT_TRUE(controller.getExivaSuppressedFlash());
    testsupport::waitUntil([&] { return elapsed.elapsed() >= 500; }, 1000);
    // The second call comes half a second into the flash and starts its second anew. The other
    // flash is not prolonged, so it ends first, while this one is still on.
    controller.onMessageFiltered();
    EXPECT_EQ(ignored.count(), 1);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !controller.getExivaSuppressedFlash(); }, 3000));
    EXPECT_TRUE(controller.getMessageIgnoredFlash());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !controller.getMessageIgnoredFlash(); }, 3000));
    // The flash was prolonged after at least 500 ms and then lasts a second, of which 950 ms are
    // required to allow for an early timer: 500 + 950 = 1450.
    EXPECT_GE(elapsed.elapsed(), 1450);
    // One signal for switching on and one for switching off, with none for the call in between.
    EXPECT_EQ(ignored.count(), 2);
    EXPECT_EQ(suppressed.count(), 2);
}

TEST_F(ChatControllerTest, AsksForTheChannelListAndOpensWhatTheDialogPicks)
{
    bindWithChannels({});
    // These three requests carry nothing but their type, so each is described by its number alone.
    controller.requestChannelList();
    controller.openWhiteBlacklistDialog();
    controller.openExivaOptionsDialog();
    EXPECT_EQ(descriptions(), (std::vector<std::string> { "42", "154", "155" }));

    published.actions.clear();
    auto& dialog = controller.getOpenChannelDialog();
    dialog.showDialog({ chat::makeSharedChannelIDChatChannelIdentifier(5, "Trade"),
        chat::TOwnPrivateChannelToOpenIdentifier::create("Private Chat Channel") });
    EXPECT_EQ(dialog.getChannelNames(), (QStringList { "Trade", "Private Chat Channel" }));
    // The list has rows 0 and 1, so 2 is just past the end and -1 stands for no selection; neither
    // may publish anything.
    dialog.onOpenChannelFromList(2);
    dialog.onOpenChannelFromList(-1);
    EXPECT_TRUE(published.actions.empty());
    dialog.onOpenChannelFromList(1);
    // Shown again with an empty list, the dialog can still open a channel by player name.
    dialog.showDialog({});
    // A name of blanks counts as no name, and the blanks around " Ann " are cut off before the
    // request goes out.
    dialog.onOpenPrivateChannelTo("  ");
    dialog.onOpenPrivateChannelTo(" Ann ");
    EXPECT_EQ(descriptions(), (std::vector<std::string> { "43 Private Chat Channel", "43 Ann" }));
    // The description shows the name alone; the kind proves that picking row 1 passed on the
    // identifier from the list and did not ask for a channel with a player of that name.
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionChatChannel>(published.actions[0])
                  ->getChatChannelIdentifier()
                  ->getKind(),
        chat::EChatChannelIdentifierKind::OwnPrivateChannelToOpen);
}
