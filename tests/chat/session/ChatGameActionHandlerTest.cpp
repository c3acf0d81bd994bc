/*
 * Feeds game actions to the chat action handler and checks what follows: messages for the server,
 * changes to channels and map texts, and options that get set. The fixture turns each outgoing
 * message into a short string such as "leave(5)" and appends it to sent, so one list shows what
 * went out and in which order. The storage, texts and options are the real classes, while the
 * clock is a fake that a test advances by hand. The table test gives each row a fresh fixture; the
 * tests after it run several actions on one fixture, where earlier steps shape later results.
 */
#include "chat/MessageColors.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TChatGameActionHandler.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "chat/session/TWhiteBlacklist.h"
#include "chat/text/TTextStorage.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionExcludePlayerFromChatChannel.h"
#include "input/TGameActionGetChatChannelList.h"
#include "input/TGameActionIgnoreName.h"
#include "input/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionUnignoreName.h"
#include "input/TLocationNPCChatKeywordGameActionContext.h"
#include "sound/TGameActionSendChatMessageToNpc.h"
#include "sound/TGameActionSendChatMessageWithChannelID.h"
#include "sound/TGameActionSendChatMessageWithRecipient.h"
#include "sound/TGameActionSendChatMessageWithSpeechVolume.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarn::chat::tests {

namespace {

using config::EClientOption;
using namespace protobuf::protocol;

// Optional fields are written only when they are set, so an expected string also proves absence:
// "talk(mode=1 hi)" would not match if a channel id or a receiver had been filled in. The mode
// appears as its number, which ties the tests to the value that is sent and not to an enum name.
QString talkText(const GameclientMessageTalk& talk)
{
    QStringList fields { QString("mode=%1").arg(talk.mode()) };
    if (talk.has_channel_id())
        fields << QString("channel=%1").arg(talk.channel_id());
    if (talk.has_receiver())
        fields << QString("to=%1").arg(QString::fromStdString(talk.receiver()));
    fields << QString::fromStdString(talk.text());
    return "talk(" + fields.join(' ') + ")";
}

// The members are public because the table test derives a local struct from this class and calls
// act and reads sent from outside it.
class TChatGameActionHandlerTest : public ::testing::Test {
public:
    TChatGameActionHandlerTest()
    {
        // Each connection below takes its own copy of this lambda, and all copies append to the
        // same list. A functor connected without a context object runs directly when the signal is
        // emitted, so the list keeps the order of emission.
        const auto record = [this](const QString& text) { sent << text; };
        QObject::connect(&handler, &TChatGameActionHandler::sendGetChanneList,
            [record](const GameclientMessageGetChannels&) { record("channels"); });
        QObject::connect(&handler, &TChatGameActionHandler::sendJoinChannel,
            [record](const GameclientMessageJoinChannel& m) { record(QString("join(%1)").arg(m.channel_id())); });
        QObject::connect(&handler, &TChatGameActionHandler::sendOpenChannel,
            [record](const GameclientMessageOpenChannel&) { record("openOwn"); });
        QObject::connect(
            &handler, &TChatGameActionHandler::sendPrivateChannel, [record](const GameclientMessagePrivateChannel& m) {
                record(QString("private(%1)").arg(QString::fromStdString(m.player_name())));
            });
        QObject::connect(&handler, &TChatGameActionHandler::sendCloseNPCChannel,
            [record](const GameclientMessageCloseNPCChannel&) { record("closeNpc"); });
        QObject::connect(&handler, &TChatGameActionHandler::sendLeaveChannel,
            [record](const GameclientMessageLeaveChannel& m) { record(QString("leave(%1)").arg(m.channel_id())); });
        QObject::connect(&handler, &TChatGameActionHandler::sendInviteToChannel,
            [record](const GameclientMessageInviteToChannel& m) {
                record(QString("invite(%1 %2)").arg(QString::fromStdString(m.player_name())).arg(m.channel_id()));
            });
        QObject::connect(&handler, &TChatGameActionHandler::sendExcludeFromChannel,
            [record](const GameclientMessageExcludeFromChannel& m) {
                record(QString("exclude(%1 %2)").arg(QString::fromStdString(m.player_name())).arg(m.channel_id()));
            });
        QObject::connect(&handler, &TChatGameActionHandler::sendGuildMessage,
            [record](const GameclientMessageGuildMessage&) { record("guild"); });
        QObject::connect(&handler, &TChatGameActionHandler::sendTalkMessage,
            [record](const GameclientMessageTalk& m) { record(talkText(m)); });
        // The bool is formatted as a number, so subscribing reads "subscribe(1 0)" and
        // unsubscribing "subscribe(0 0)"; the second figure is the subscription value.
        QObject::connect(&handler, &TChatGameActionHandler::sendSubscribeToUpdatesMessage,
            [record](const GameclientMessageSubscribeToUpdates& m) {
                record(QString("subscribe(%1 %2)").arg(m.subscribe()).arg(m.subscription()));
            });
        // Sets up the states that closing has to tell apart: 5 and 16 are open, while 15 was
        // opened and closed again but is still known to the storage.
        storage->openChannelWithID(5, "Trade", false, {}, {}, clock->currentDateTime());
        storage->openChannelWithID(15, "Maelis's Channel", false, {}, {}, clock->currentDateTime());
        storage->closeChannelWithID(15);
        storage->openChannelWithID(16, "Corran Vey's Channel", false, {}, {}, clock->currentDateTime());
    }

    void act(const std::shared_ptr<input::IGameAction>& action) { handler.handleGameAction(action); }

    // Declared first, so it is there before the members below are built and is destroyed after
    // them.
    testsupport::TIdTranslator translator;
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(1709388309123LL * 1000000);
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TTextStorage> texts = std::make_shared<TTextStorage>(clock, 10, 9);
    std::shared_ptr<TChatChannelStorage> storage
        = std::make_shared<TChatChannelStorage>(1000, std::make_shared<TClientChatEntryFactory>(clock));
    // Has to stay below the objects it receives: members are initialised in declaration order, and
    // further up it would be handed pointers that are not constructed yet.
    TChatGameActionHandler handler { storage, texts, options, clock };
    QStringList sent;
};

// The type number picks the operation and the identifier names the target. In these tests 43 opens
// and 45 closes; 47, 48 and 50 between them clear, subscribe and mute, and 49 and 51 undo the
// subscribing and muting.
std::shared_ptr<input::IGameAction> channelAction(int type, std::shared_ptr<TChatChannelIdentifierBase> identifier)
{
    return std::make_shared<input::TGameActionChatChannel>(type, std::move(identifier));
}

TEST(ChatGameActionHandler, EachActionSendsItsClientMessages)
{
    using namespace input;
    // make is a function and not a finished action, so the action and its channel identifier are
    // created while the fixture of that row, including its translator, is alive. Building them
    // together with the table would run before any fixture of this test exists.
    struct TActionCase {
        const char* description;
        std::function<std::shared_ptr<IGameAction>()> make;
        QStringList sent;
    };
    // An empty list means that nothing may go to the server. Closing depends on what the storage
    // knows: the unknown channel 9 still sends "leave(9)", but 15, which is known to be closed
    // already, sends nothing. The second last row has type 43 without being a channel action, so
    // the type number alone must not be enough to treat it as one.
    const std::vector<TActionCase> cases {
        { "channel list", [] { return std::make_shared<TGameActionGetChatChannelList>(); }, { "channels" } },
        { "open trade", [] { return channelAction(43, makeSharedChannelIDChatChannelIdentifier(6, "Trade")); },
            { "join(6)" } },
        { "open a conversation", [] { return std::make_shared<TGameActionOpenMessageToChatChannel>("Maelis"); },
            { "private(Maelis)" } },
        { "open the own channel", [] { return channelAction(43, TOwnPrivateChannelToOpenIdentifier::create("Mine")); },
            { "openOwn" } },
        { "open tracking", [] { return channelAction(43, makeSharedCharacterTrackingChannelIdentifier()); },
            { "subscribe(1 0)" } },
        { "open loot", [] { return channelAction(43, makeSharedLootChannelIdentifier()); }, {} },
        { "close npcs", [] { return channelAction(45, makeSharedNpcChatChannelIdentifier()); }, { "closeNpc" } },
        { "close an open channel 5",
            [] { return channelAction(45, makeSharedChannelIDChatChannelIdentifier(5, "Trade")); }, { "leave(5)" } },
        { "close an unknown channel 9",
            [] { return channelAction(45, makeSharedChannelIDChatChannelIdentifier(9, "X")); }, { "leave(9)" } },
        { "close a closed players channel 15",
            [] { return channelAction(45, makeSharedChannelIDChatChannelIdentifier(15, "Maelis's Channel")); }, {} },
        { "close an open players channel 16",
            [] { return channelAction(45, makeSharedChannelIDChatChannelIdentifier(16, "Corran Vey's Channel")); },
            { "leave(16)" } },
        { "close tracking", [] { return channelAction(45, makeSharedCharacterTrackingChannelIdentifier()); },
            { "subscribe(0 0)" } },
        { "close the local chat", [] { return channelAction(45, makeSharedLocalChatChannelIdentifier()); }, {} },
        { "invite to the own channel",
            [] { return std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(16, "Maelis"); },
            { "invite(Maelis 16)" } },
        { "exclude", [] { return std::make_shared<TGameActionExcludePlayerFromChatChannel>(16, "Maelis"); },
            { "exclude(Maelis 16)" } },
        { "guild message", [] { return std::make_shared<TGameActionSimple>(167); }, { "guild" } },
        { "whisper",
            [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("psst", ESpeechVolume::Whisper); },
            { "talk(mode=2 psst)" } },
        { "say", [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("hi", ESpeechVolume::Say); },
            { "talk(mode=1 hi)" } },
        { "yell",
            [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("HO", ESpeechVolume::Yell); },
            { "talk(mode=3 HO)" } },
        { "broadcast", [] { return std::make_shared<TGameActionSendChatMessage>("hear ye"); },
            { "talk(mode=13 hear ye)" } },
        { "channel talk", [] { return std::make_shared<TGameActionSendChatMessageWithChannelID>("wts", 5, false); },
            { "talk(mode=7 channel=5 wts)" } },
        { "game master channel talk",
            [] { return std::make_shared<TGameActionSendChatMessageWithChannelID>("calm", 5, true); },
            { "talk(mode=14 channel=5 calm)" } },
        { "private message",
            [] {
                // The own name and the level 30 are not part of the expected string; they show up
                // in the local echo, which a later test checks.
                return std::make_shared<TGameActionSendChatMessageWithRecipient>("hi", "Maelis", "Isolde Varn", 30, 0);
            },
            { "talk(mode=5 to=Maelis hi)" } },
        { "game master private message",
            [] {
                // Only the last argument differs from the row above, 1 instead of 0, and it
                // changes the mode from 5 to 16.
                return std::make_shared<TGameActionSendChatMessageWithRecipient>("hi", "Maelis", "Isolde Varn", 30, 1);
            },
            { "talk(mode=16 to=Maelis hi)" } },
        { "npc talk", [] { return std::make_shared<TGameActionSendChatMessageToNpc>("trade", "Isolde Varn", 30); },
            { "talk(mode=12 trade)" } },
        { "an action of the wrong class", [] { return std::make_shared<TGameActionSimple>(43); }, {} },
        { "an action nobody here handles", [] { return std::make_shared<TGameActionSimple>(72); }, {} },
    };
    for (const TActionCase& actionCase : cases) {
        SCOPED_TRACE(actionCase.description);
        // testing::Test leaves TestBody pure virtual, so an empty body is needed to create a
        // fixture by hand in a plain TEST. googletest does not call SetUp on such an object, which
        // is why the preparation belongs in the constructor. A new fixture for each row keeps a
        // channel opened or closed by one row from changing the next.
        struct TFixture : TChatGameActionHandlerTest {
            void TestBody() override { }
        } fixture;
        fixture.act(actionCase.make());
        EXPECT_EQ(fixture.sent, actionCase.sent);
    }
}

TEST_F(TChatGameActionHandlerTest, OpeningLocalChannelsNeedsNoServerAndReopensOnTheSecondTime)
{
    int reopened = 0;
    QObject::connect(storage.get(), &TChatChannelStorage::chatChannelReopend,
        [&reopened](std::shared_ptr<TChatChannelIdentifierBase>) { ++reopened; });
    // Both loot actions together raise one reopen signal: the first creates the channel, the
    // second finds it already there.
    act(channelAction(43, makeSharedLootChannelIdentifier()));
    ASSERT_TRUE(storage->getLootChannel());
    EXPECT_TRUE(storage->getLootChannel()->getMakeCurrentOnOpen());
    act(channelAction(43, makeSharedLootChannelIdentifier()));
    EXPECT_EQ(reopened, 1);

    // Opening a numbered channel only asks the server to join. Channel 6 must not appear in the
    // storage merely because it was asked for.
    act(channelAction(43, makeSharedChannelIDChatChannelIdentifier(6, "Trade")));
    EXPECT_FALSE(storage->findOpenChannelWithID(6));

    // Tracking is opened twice but subscribed to once, so sent holds "join(6)" from above and a
    // single subscribe. The list is compared before the close below, which would add "subscribe(0
    // 0)".
    act(channelAction(43, makeSharedCharacterTrackingChannelIdentifier()));
    act(channelAction(43, makeSharedCharacterTrackingChannelIdentifier()));
    EXPECT_EQ(sent, (QStringList { "join(6)", "subscribe(1 0)" }));
    act(channelAction(45, makeSharedCharacterTrackingChannelIdentifier()));
    EXPECT_FALSE(storage->getCharacterTrackingChannel());
}

TEST_F(TChatGameActionHandlerTest, ClosingRemovesEveryChannelButTheLocalChatAndTheServerLog)
{
    // Channel 15 is already closed, so the server hears nothing, but the action still has to
    // remove it from the storage.
    act(channelAction(45, makeSharedChannelIDChatChannelIdentifier(15, "Maelis's Channel")));
    act(channelAction(45, makeSharedChannelIDChatChannelIdentifier(5, "Trade")));
    act(channelAction(45, makeSharedLocalChatChannelIdentifier()));
    act(channelAction(45, makeSharedServerLogChannelIdentifier()));
    // The storage starts with five channels: the local chat, the server log, 5, 15 and 16. The
    // first two actions remove 15 and 5, the last two leave their targets in place, and 3 remain.
    EXPECT_EQ(storage->getNumberOfChatChannels(), 3);
    EXPECT_FALSE(storage->findChatChannel(makeSharedChannelIDChatChannelIdentifier(15, "Maelis's Channel")));
}

TEST_F(TChatGameActionHandlerTest, ChannelFlagsAndClearingChangeTheFoundChannelOnly)
{
    const auto trade = storage->findOpenChannelWithID(5);
    trade->addEntry(makePlainChatEntry(clock->currentDateTime(), Qt::white, "old offer"));
    // A newly built identifier is enough to reach the channel, so the lookup goes by content and
    // not by pointer.
    const auto tradeIdentifier = makeSharedChannelIDChatChannelIdentifier(5, "Trade");
    act(channelAction(48, tradeIdentifier));
    act(channelAction(50, tradeIdentifier));
    act(channelAction(47, tradeIdentifier));
    EXPECT_TRUE(trade->isSubscribedToServerLog());
    EXPECT_TRUE(trade->isMuted());
    EXPECT_EQ(trade->getNumberOfEntries(), 0);
    act(channelAction(49, tradeIdentifier));
    act(channelAction(51, tradeIdentifier));
    EXPECT_FALSE(trade->isSubscribedToServerLog());
    EXPECT_FALSE(trade->isMuted());

    // The npc channel does not exist at this point. These actions change a channel only if it is
    // found, so none of the five may create it as a side effect.
    for (const int type : { 47, 48, 49, 50, 51 })
        act(channelAction(type, makeSharedNpcChatChannelIdentifier()));
    EXPECT_FALSE(storage->findChatChannel(makeSharedNpcChatChannelIdentifier()));
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(TChatGameActionHandlerTest, OwnPrivateAndNpcLinesAreEchoedWhereTheyBelong)
{
    const auto me = creatures::TCreature::create();
    me->setName("Isolde Varn");
    storage->onPlayerCreatureAddedToCreatureStorage(me);
    // Maelis has no channel yet, so this echo falls back to the local chat.
    act(std::make_shared<input::TGameActionSendChatMessageWithRecipient>("first", "Maelis", "Isolde Varn", 30, 0));
    // From here on a channel for Maelis exists and takes the echo of "second". "third" is sent
    // with 1 as the last argument and goes to the local chat all the same, in another colour.
    storage->openMessageToChannel("Maelis", true);
    act(std::make_shared<input::TGameActionSendChatMessageWithRecipient>("second", "Maelis", "Isolde Varn", 30, 0));
    act(std::make_shared<input::TGameActionSendChatMessageWithRecipient>("third", "Maelis", "Isolde Varn", 30, 1));
    // No npc channel is open before this line; echoing the talk creates it.
    act(std::make_shared<input::TGameActionSendChatMessageToNpc>("hi", "Isolde Varn", 30));
    // Spoken text gets no echo from the handler, which is why the local chat below holds two lines
    // and not three.
    act(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>("said", ESpeechVolume::Say));

    const auto local = storage->getLocalChatChannel();
    ASSERT_EQ(local->getNumberOfEntries(), 2);
    EXPECT_EQ(local->getEntry(0).text, "first");
    EXPECT_EQ(local->getEntry(1).text, "third");
    EXPECT_EQ(local->getEntry(1).colour, messageColorLilac);
    EXPECT_EQ(local->getEntry(1).speakerLevel, 30);
    const auto partner = storage->findChatChannel(TMessageToChatChannelIdentifier::create("Maelis"));
    ASSERT_EQ(partner->getNumberOfEntries(), 1);
    EXPECT_EQ(partner->getEntry(0).speakerName, "Isolde Varn");
    EXPECT_EQ(partner->getEntry(0).timeStamp, clock->currentDateTime());
    const auto npc = storage->findChatChannel(makeSharedNpcChatChannelIdentifier());
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->getEntry(0).type, EChatEntryType::SpeakerWithLevel);
    EXPECT_EQ(npc->getEntry(0).colour, messageColorLilac);
}

TEST_F(TChatGameActionHandlerTest, StatusAndMapTextsFollowTheMessagesOption)
{
    act(std::make_shared<input::TGameActionSetStatusLine>("You are hungry.", Qt::white));
    act(std::make_shared<input::TGameActionAddTextMessage>(158, "Below the middle", Qt::green));
    EXPECT_EQ(texts->getStatusMessageText(), "You are hungry.");
    // Status text from an action is shown as plain text, so markup characters in it would not be
    // interpreted.
    EXPECT_FALSE(texts->isStatusMessageHtml());
    EXPECT_EQ(texts->getGameMessageText(), "Below the middle");
    // Action 100 takes the game message off the map at once, without the clock being moved.
    act(std::make_shared<input::TGameActionSimple>(100));
    EXPECT_FALSE(texts->isGameMessageVisible());

    options->setBoolOption(EClientOption::GameWindowShowMessages, false);
    // "You are hungry." was shown while the option was still on. Moving the clock by ten seconds
    // and updating the storage lets it run out; otherwise the check for an invisible status text
    // could meet this old one.
    clock->advanceMilliseconds(10000);
    texts->updateToTime(clock->milliseconds());
    act(std::make_shared<input::TGameActionSetStatusLine>("Not shown.", Qt::white));
    act(std::make_shared<input::TGameActionAddTextMessage>(158, "Not shown either", Qt::green));
    EXPECT_FALSE(texts->isStatusMessageVisible());
    EXPECT_FALSE(texts->isGameMessageVisible());

    // Type 157 writes to the server log in the colour it was given. It does so with the map
    // messages still switched off, so that option covers only the texts on the map.
    act(std::make_shared<input::TGameActionAddTextMessage>(157, "A system line", Qt::red));
    ASSERT_EQ(storage->getServerLogChannel()->getNumberOfEntries(), 1);
    EXPECT_EQ(storage->getServerLogChannel()->getEntry(0).colour, QColor(Qt::red));
}

TEST_F(TChatGameActionHandlerTest, IgnoringNeedsTheListAndWritesALogLine)
{
    // No ignore list has been set yet, so the action does nothing at all, not even write its log
    // line.
    act(std::make_shared<input::TGameActionIgnoreName>("Grimble Tusk"));
    EXPECT_EQ(storage->getServerLogChannel()->getNumberOfEntries(), 0);

    const auto ignoreList = std::make_shared<TWhiteBlacklist>(options);
    handler.setIgnoreList(ignoreList);
    act(std::make_shared<input::TGameActionIgnoreName>("Grimble Tusk"));
    EXPECT_TRUE(ignoreList->isBlacklisted("grimble tusk"));
    // A name ignored through an action is entered as not permanent.
    EXPECT_FALSE(ignoreList->getBlacklist().front().permanently);
    // Names are compared without regard to case: entered as "Grimble Tusk", found as "grimble
    // tusk" and removed as "GRIMBLE TUSK".
    act(std::make_shared<input::TGameActionUnignoreName>("GRIMBLE TUSK"));
    EXPECT_FALSE(ignoreList->isBlacklisted("Grimble Tusk"));
    const auto log = storage->getServerLogChannel();
    ASSERT_EQ(log->getNumberOfEntries(), 2);
    // The test translator shows a text as its id followed by its placeholders. Only %1 is filled
    // in, with the name as the action spelled it, so the second line keeps its capitals.
    EXPECT_EQ(log->getEntry(0).text, "ignoring_player_log_message Grimble Tusk %2 %3");
    EXPECT_EQ(log->getEntry(1).text, "unignoring_player_log_message GRIMBLE TUSK %2 %3");
    EXPECT_EQ(log->getEntry(1).colour, messageColorPlain);
}

TEST_F(TChatGameActionHandlerTest, JoinLeaveActionsSetTheirOption)
{
    // Switching off comes before switching on, so the second check sees a real change whatever the
    // default of the option is.
    act(std::make_shared<input::TGameActionSimple>(169));
    EXPECT_FALSE(options->getBoolOption(EClientOption::ConsoleShowJoinLeaveMessages));
    act(std::make_shared<input::TGameActionSimple>(168));
    EXPECT_TRUE(options->getBoolOption(EClientOption::ConsoleShowJoinLeaveMessages));
}

TEST_F(TChatGameActionHandlerTest, TutorialMarkersNeedAKeywordAndNoSecondTarget)
{
    // This talk creates the npc channel, so it has to come before the lookup on the next line. It
    // also supplies the braced word that the marker searches for.
    storage->addNpcTalk(clock->currentDateTime(), messageColorCyan, "Ask for {passage}.", "Ferryman Oltz");
    const auto npc = storage->findChatChannel(makeSharedNpcChatChannelIdentifier());
    const auto keyword = std::make_shared<input::TLocationNPCChatKeywordGameActionContext>("passage");
    // With a second target the action places no marker, although the braced keyword is there to be
    // found.
    act(std::make_shared<input::TGameActionAddGUITutorialMarker>(keyword, keyword));
    EXPECT_FALSE(npc->getTutorialMarker());
    const auto marker = std::make_shared<input::TGameActionAddGUITutorialMarker>(keyword, nullptr);
    act(marker);
    ASSERT_TRUE(npc->getTutorialMarker());
    // The id comes from the action, so whoever created the action can recognise its marker later.
    EXPECT_EQ(npc->getTutorialMarker()->markerID, marker->getMarkerId());
    act(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_FALSE(npc->getTutorialMarker());
}

TEST_F(TChatGameActionHandlerTest, ATalkVolumeWithoutAModeIsDroppedWithOneLogLine)
{
    // The collector has to exist before the actions run, or it would miss their messages.
    testsupport::TLogMessageCollector log;
    act(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>("grr", ESpeechVolume::Bark));
    act(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>("zap", ESpeechVolume::Spell));
    EXPECT_TRUE(sent.isEmpty());
    // Two actions give two messages, so each volume is reported once and nothing is sent in its
    // place. Bark and Spell appear in the text as 3 and 4.
    ASSERT_EQ(log.messages().size(), 2);
    EXPECT_TRUE(log.messages()[0].contains("199"));
    EXPECT_TRUE(log.messages()[0].contains("ESpeechVolume 3 should not be converted to EChatmessageMode!"));
    EXPECT_TRUE(log.messages()[1].contains("ESpeechVolume 4"));
}

} // namespace

} // namespace quarn::chat::tests
