/*
 * Feeds server messages to the chat protocol handler and checks where each one ends up: in a
 * channel, as a text on the map, as a sound, as a number effect or as a published game action. The
 * fixture gathers these results into one comparable value, so a check also fails on a side effect
 * that was not expected. Two tables cover the modes 0 to 54 for talk and for text messages; the
 * other tests look at single rules for options, the ignore list, loot, private messages and
 * channel windows. An option change takes two steps here: write the option, then tell the handler.
 */
#include "TSoundRecorder.h"

#include "chat/MessageColors.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TChatProtocolMessageHandler.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "chat/session/TWhiteBlacklist.h"
#include "chat/text/TTextStorage.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "effects/TEffectStorage.h"
#include "shared/TQuarnUrlTools.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace quarn::chat::tests {

namespace {

using namespace protobuf::protocol;
using config::EClientOption;

// talk and textMessage put this id into the messages they build, even for modes that have no
// channel, so a mode that wrongly uses it shows up as a line in "Tinkers".
constexpr uint16_t tinkersChannel = 40;

// Everything one message left behind, in one comparable line.
struct TProtocolOutcome {
    // Holds "name=count" for each channel with lines, joined by spaces in the order of the
    // storage, so the order is part of the comparison.
    QString lines;
    // Holds one word for each kind of text on the map, in the fixed order in which outcome() asks
    // for them.
    QString map;
    std::vector<int> sounds;
    int numbers = 0;
    int actions = 0;

    bool operator==(const TProtocolOutcome& other) const
    {
        return lines == other.lines && map == other.map && sounds == other.sounds && numbers == other.numbers
            && actions == other.actions;
    }
};

// googletest finds this function through argument-dependent lookup, so it must stay in the
// namespace of TProtocolOutcome. Without it a failed comparison would print the bytes of the
// object.
void PrintTo(const TProtocolOutcome& outcome, std::ostream* out)
{
    *out << "lines[" << outcome.lines.toStdString() << "] map[" << outcome.map.toStdString() << "] sounds "
         << ::testing::PrintToString(outcome.sounds) << " numbers " << outcome.numbers << " actions "
         << outcome.actions;
}

// Fills in every field whatever the mode, so the mode alone decides which of them matter. Tests
// rely on the fixed level 42 and statement id 7001.
GameserverMessageTalk talk(int mode, const QString& speaker, const QString& text)
{
    GameserverMessageTalk message;
    message.set_mode(static_cast<protobuf::protocol::EChatmessageMode>(mode));
    message.set_speaker_name(speaker.toStdString());
    message.set_speaker_level(42);
    message.set_statement_id(7001);
    message.set_text(text.toStdString());
    message.set_channel_id(tinkersChannel);
    message.mutable_position()->set_x(1000);
    message.mutable_position()->set_y(1000);
    message.mutable_position()->set_z(7);
    return message;
}

// The two values default to 0, which gives no number effect; tests about damage and healing pass
// their own.
GameserverMessageMessage textMessage(int mode, const QString& text, int32_t primary = 0, int32_t secondary = 0)
{
    GameserverMessageMessage message;
    message.set_mode(static_cast<protobuf::protocol::EChatmessageMode>(mode));
    message.set_text(text.toStdString());
    message.set_channel_id(tinkersChannel);
    message.mutable_position()->set_x(1000);
    message.mutable_position()->set_y(1000);
    message.mutable_position()->set_z(7);
    message.set_primary_value(primary);
    message.set_primary_color(180);
    message.set_secondary_value(secondary);
    message.set_secondary_color(35);
    return message;
}

class TChatProtocolMessageHandlerTest : public ::testing::Test {
public:
    // Every option that lets a line or text through is on, loot names plain.
    TChatProtocolMessageHandlerTest()
    {
        options->setBoolOption(EClientOption::OpenNewPrivateMessagesInNewTab, true);
        options->setIntOption(EClientOption::ColorizeLootStyle, 0);
        // The handler was constructed before this body ran, while the options still had their
        // defaults, so it has to be told about the two changes above.
        handler.onChatProtocolMessageHandlerOptionsChanged();
        QObject::connect(&handler, &TChatProtocolMessageHandler::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
        player->setName("Isolde Varn");
        // Handler and storage are told separately who the player is. The tests on spells and
        // private messages rely on "Isolde Varn" being recognised as the own name.
        handler.onPlayerCreatureAddedToCreatureStorage(player);
        storage->onPlayerCreatureAddedToCreatureStorage(player);
        storage->openChannelWithID(tinkersChannel, "Tinkers", false, {}, {}, clock->currentDateTime());
    }

    // Joins writing the option and telling the handler, so a test cannot forget the second step.
    // Tests that set an int option have to make both calls themselves.
    void setOption(EClientOption option, bool value)
    {
        options->setBoolOption(option, value);
        handler.onChatProtocolMessageHandlerOptionsChanged();
    }

    // Lines per channel (by name), texts on the map, sounds, numbers and actions since the fixture began.
    TProtocolOutcome outcome() const
    {
        TProtocolOutcome result;
        QStringList lines;
        for (const auto& identifier : storage->getAllChatChannelIdentifiers()) {
            const auto channel = storage->findChatChannel(identifier);
            // Channels without lines are left out, so a message that was dropped gives the same
            // value as an empty TProtocolOutcome. Names are cut at the first space: a partner
            // called "Smith Harrowgate" would show as "Smith".
            const int count = channel->getNumberOfEntries();
            if (count > 0)
                lines << QString("%1=%2").arg(identifier->getChannelName().section(' ', 0, 0)).arg(count);
        }
        result.lines = lines.join(' ');
        QStringList map;
        // Looks at the first bubble only and records its volume as a number. That is enough for
        // the routing tables, which send one message to each fixture.
        if (texts->getNumberOfSpeechBubbles() > 0)
            map << QString("bubble=%1").arg(static_cast<int>(texts->getSpeechBubble(0)->getVolume()));
        if (texts->getNumberOfNpcSpeechBubbles() > 0)
            map << "npc";
        if (texts->isGameMessageVisible())
            map << "game";
        if (texts->isPrivateMessageVisible())
            map << "private";
        if (texts->isStatusMessageVisible())
            map << "status";
        if (texts->isCentreMessageVisible())
            map << "centre";
        result.map = map.join(' ');
        result.sounds = sounds.soundIDs();
        result.numbers = effects->getNumericalEffectCount();
        result.actions = static_cast<int>(published.size());
        return result;
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(1709388309123LL * 1000000);
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<effects::TEffectStorage> effects = std::make_shared<effects::TEffectStorage>(100);
    std::shared_ptr<TTextStorage> texts = std::make_shared<TTextStorage>(clock, 10, 9);
    std::shared_ptr<TChatChannelStorage> storage
        = std::make_shared<TChatChannelStorage>(1000, std::make_shared<TClientChatEntryFactory>(clock));
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    std::shared_ptr<cyclopedia::TItemPriceStorage> prices
        = std::make_shared<cyclopedia::TItemPriceStorage>(nullptr, nullptr);
    TChatProtocolMessageHandler handler { effects, texts, storage, prices, clock, options,
        std::make_shared<shared::TQuarnUrlTools>(), {} };
    std::vector<std::shared_ptr<input::IGameAction>> published;
    TSoundRecorder sounds;
};

// Channel names come from the id translator: "chat_channel_name_local_chat %1 %2 %3" shows as its first word.
const QString local = "chat_channel_name_local_chat=";
const QString serverLog = "chat_channel_name_server_log=";
const QString npcs = "chat_channel_name_npcs=";

// Sends one message of every mode, with map messages on and off, each to a fresh handler; modes
// without a row leave nothing behind, and without map messages nothing reaches the map.
void expectEveryModeRouted(
    const std::map<int, TProtocolOutcome>& routed, const std::function<void(TChatProtocolMessageHandler&, int)>& send)
{
    // 54 is the last mode the handler knows; 55 is refused and has its own test further down.
    for (int mode = 0; mode <= 54; ++mode) {
        SCOPED_TRACE(mode);
        for (const bool mapMessages : { true, false }) {
            SCOPED_TRACE(mapMessages ? "map messages on" : "map messages off");
            // A fixture of its own for each run, so that lines, bubbles and sounds of an earlier
            // mode are not counted again.
            struct TFixture : TChatProtocolMessageHandlerTest {
                void TestBody() override { }
            } fixture;
            // The option must be set before the message is sent, since texts already on the map
            // would not show whether it works.
            fixture.setOption(EClientOption::GameWindowShowMessages, mapMessages);

            send(fixture.handler, mode);

            const auto found = routed.find(mode);
            // A mode without a row is compared with an empty outcome, so a mode that starts to
            // leave something behind fails until it gets a row.
            TProtocolOutcome expected = found == routed.end() ? TProtocolOutcome() : found->second;
            // Only the map texts are cleared: lines, sounds, numbers and actions have to be the
            // same with map messages off.
            if (!mapMessages)
                expected.map.clear();
            EXPECT_EQ(fixture.outcome(), expected);
        }
    }
}

TEST(ChatProtocolMessageHandler, EveryTalkModeGoesWhereItsRowSays)
{
    // The columns are lines, map, sounds, numbers and actions. Mode 1, for instance, leaves one
    // line in the local chat and a bubble of volume 1, with no sound. The volumes 0 to 4 are
    // whisper, say, yell, bark and spell. Mode 4 opens a channel named after the speaker, hence
    // "Wendrel=1" and the one published action. Modes 36, 37 and 52 show a bubble without writing
    // a line, while 53 does both.
    const std::map<int, TProtocolOutcome> routed {
        { 1, { local + "1", "bubble=1", {}, 0, 0 } },
        { 2, { local + "1", "bubble=0", {}, 0, 0 } },
        { 3, { local + "1", "bubble=2", {}, 0, 0 } },
        { 4, { "Wendrel=1", "private", { 2782 }, 0, 1 } },
        { 7, { "Tinkers=1", "", { 2782 }, 0, 0 } },
        { 8, { "Tinkers=1", "", { 2782 }, 0, 0 } },
        { 9, { local + "1", "bubble=4", {}, 0, 0 } },
        { 10, { npcs + "1", "npc", { 2782 }, 0, 0 } },
        { 11, { npcs + "1", "", { 2782 }, 0, 0 } },
        { 13, { serverLog + "1", "game", {}, 0, 0 } },
        { 14, { "Tinkers=1", "", { 2782 }, 0, 0 } },
        { 15, { serverLog + "1", "game", {}, 0, 0 } },
        { 19, { serverLog + "1", "game", {}, 0, 0 } },
        { 36, { "", "bubble=3", {}, 0, 0 } },
        { 37, { "", "bubble=3", {}, 0, 0 } },
        { 52, { "", "bubble=3", {}, 0, 0 } },
        { 53, { local + "1", "bubble=3", {}, 0, 0 } },
    };
    // No ignore list is set and the speaker is not the player, so neither of those rules
    // interferes with the routing.
    expectEveryModeRouted(routed, [](TChatProtocolMessageHandler& handler, int mode) {
        handler.handleTalkMessage(talk(mode, "Wendrel", "well met"));
    });
}

TEST(ChatProtocolMessageHandler, EveryTextModeGoesWhereItsRowSays)
{
    // Damage, healing and the like carry values 12 and 5.
    const std::map<int, TProtocolOutcome> routed {
        { 6, { "Tinkers=1", "", {}, 0, 0 } },
        { 17, { serverLog + "1", "status", {}, 0, 0 } },
        { 18, { serverLog + "1", "game", {}, 0, 0 } },
        { 19, { serverLog + "1", "game", {}, 0, 0 } },
        { 20, { serverLog + "1", "game", {}, 0, 0 } },
        { 21, { "", "status", {}, 0, 0 } },
        { 22, { serverLog + "1", "centre", {}, 0, 0 } },
        { 23, { serverLog + "1", "", {}, 2, 0 } },
        { 24, { serverLog + "1", "", {}, 2, 0 } },
        { 25, { serverLog + "1", "", {}, 1, 0 } },
        { 26, { serverLog + "1", "", {}, 1, 0 } },
        { 27, { serverLog + "1", "", {}, 2, 0 } },
        { 28, { serverLog + "1", "", {}, 1, 0 } },
        { 29, { serverLog + "1", "", {}, 1, 0 } },
        { 30, { serverLog + "1", "status", {}, 0, 0 } },
        { 31, { serverLog + "1", "centre", {}, 0, 0 } },
        { 32, { serverLog + "1", "centre", {}, 0, 0 } },
        { 33, { "Tinkers=1", "", {}, 0, 0 } },
        { 34, { "Tinkers=1", "game", {}, 0, 0 } },
        { 35, { "Tinkers=1", "", {}, 0, 0 } },
        { 38, { serverLog + "1", "game", {}, 0, 0 } },
        { 39, { serverLog + "1", "centre", {}, 0, 0 } },
        { 43, { serverLog + "1", "", {}, 1, 0 } },
        { 44, { serverLog + "1", "centre", {}, 0, 0 } },
        { 47, { serverLog + "1", "", {}, 1, 0 } },
        { 48, { serverLog + "1", "", {}, 0, 0 } },
        { 49, { serverLog + "1", "game", {}, 0, 0 } },
        { 50, { serverLog + "1", "game", {}, 0, 0 } },
        { 51, { serverLog + "1", "game", {}, 0, 0 } },
        { 54, { "", "status", {}, 0, 0 } },
    };
    // Each mode gets the same two values, so one that should ignore them is caught as soon as it
    // adds a number.
    expectEveryModeRouted(routed, [](TChatProtocolMessageHandler& handler, int mode) {
        handler.handleMessageMessage(textMessage(mode, "a line", 12, 5));
    });
}

TEST_F(TChatProtocolMessageHandlerTest, TheLogOptionsSilenceTheServerLogButNotTheMap)
{
    struct TLogCase {
        EClientOption option;
        int mode;
        QString map;
    };
    // Each row switches off one option and names the map text that must still appear. Modes 24 and
    // 27 show no text on the map even with their option on, so that column is empty for them.
    const std::vector<TLogCase> cases {
        { EClientOption::ConsoleShowEventMessages, 17, "status" },
        { EClientOption::ConsoleShowEventMessages, 19, "game" },
        { EClientOption::ConsoleShowInfoMessages, 22, "centre" },
        { EClientOption::ConsoleShowInfoMessages, 39, "centre" },
        { EClientOption::ConsoleShowStatusMessagesOwn, 30, "status" },
        { EClientOption::ConsoleShowStatusMessagesOwn, 24, "" },
        { EClientOption::ConsoleShowStatusMessagesOfOthers, 27, "" },
    };
    for (const TLogCase& logCase : cases) {
        SCOPED_TRACE(logCase.mode);
        struct TFixture : TChatProtocolMessageHandlerTest {
            void TestBody() override { }
        } fixture;
        // Only this option differs from the fixture's defaults, so a missing log line can be put
        // down to it.
        fixture.setOption(logCase.option, false);
        fixture.handler.handleMessageMessage(textMessage(logCase.mode, "a line"));
        EXPECT_EQ(fixture.outcome().lines, "");
        EXPECT_EQ(fixture.outcome().map, logCase.map);
    }
}

TEST_F(TChatProtocolMessageHandlerTest, AYellIsWrittenInCapitalsInTheLocalChat)
{
    // The text arrives in small letters, and the capitals are made on the client. Speaker, level
    // and statement id have to pass through unchanged.
    handler.handleTalkMessage(talk(3, "Wendrel", "to arms, friends"));
    const TChatEntry entry = storage->getLocalChatChannel()->getEntry(0);
    EXPECT_EQ(entry.text, "TO ARMS, FRIENDS");
    EXPECT_EQ(entry.speakerName, "Wendrel");
    EXPECT_EQ(entry.speakerLevel, 42);
    EXPECT_EQ(entry.statementID, 7001u);
    EXPECT_EQ(entry.colour, messageColorYellow);
    EXPECT_EQ(texts->getSpeechBubble(0)->getVolume(), ESpeechVolume::Yell);
}

TEST_F(TChatProtocolMessageHandlerTest, SpellBubblesFollowTheOwnAndOthersOptions)
{
    setOption(EClientOption::GameWindowShowOwnSpells, false);
    // The own name is matched without regard to case, so "ISOLDE VARN" counts as the player and
    // gets no bubble.
    handler.handleTalkMessage(talk(9, "ISOLDE VARN", "ember strike"));
    EXPECT_EQ(outcome().map, "");
    handler.handleTalkMessage(talk(9, "Wendrel", "ember strike"));
    EXPECT_EQ(outcome().map, "bubble=4");
    setOption(EClientOption::GameWindowShowOthersSpells, false);
    handler.handleTalkMessage(talk(9, "Maelis", "frost lance"));
    // The one bubble is Wendrel's from before; the spell of Maelis added none. All three spells
    // are in the local chat, because these two options affect only the map.
    EXPECT_EQ(texts->getNumberOfSpeechBubbles(), 1);
    EXPECT_EQ(storage->getLocalChatChannel()->getNumberOfEntries(), 3);
}

TEST_F(TChatProtocolMessageHandlerTest, PrivateMessagesOpenATabOnlyWhenAskedAndNeverForTheOwnEcho)
{
    setOption(EClientOption::OpenNewPrivateMessagesInNewTab, false);
    handler.handleTalkMessage(talk(4, "Wendrel", "psst"));
    // With the option off and no channel for the speaker, the line goes to the local chat and asks
    // for sound 2783. A line that lands in the partner's channel asks for 2782.
    EXPECT_EQ(outcome().lines, local + "1");
    EXPECT_EQ(sounds.soundIDs(), (std::vector { 2783 }));

    setOption(EClientOption::OpenNewPrivateMessagesInNewTab, true);
    handler.handleTalkMessage(talk(4, "Wendrel", "psst again"));
    const auto partner = storage->findChatChannel(TMessageToChatChannelIdentifier::create("Wendrel"));
    ASSERT_TRUE(partner);
    // A channel opened by an incoming message does not ask to become the current one, unlike the
    // one the server opens through handlePrivateChannelMessage, which is tested further down.
    EXPECT_FALSE(partner->getMakeCurrentOnOpen());
    // The action is published when the channel is first opened. "third" finds the channel there
    // and adds only a line and a sound, so the count stays at 1.
    ASSERT_EQ(published.size(), 1u);
    const auto open = std::dynamic_pointer_cast<input::TGameActionOpenMessageToChatChannel>(published.front());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->getType(), 44);
    EXPECT_EQ(open->getChatChannelIdentifier()->getChannelName(), "Wendrel");

    handler.handleTalkMessage(talk(4, "Wendrel", "third"));
    // With the player as speaker there is no sound, no action and no new channel: the four
    // messages so far leave three sounds.
    handler.handleTalkMessage(talk(4, "Isolde Varn", "note to self"));
    EXPECT_EQ(published.size(), 1u);
    EXPECT_EQ(partner->getNumberOfEntries(), 2);
    EXPECT_EQ(sounds.soundIDs(), (std::vector { 2783, 2782, 2782 }));
    EXPECT_FALSE(storage->findChatChannel(TMessageToChatChannelIdentifier::create("Isolde Varn")));

    setOption(EClientOption::GameWindowShowPrivateMessages, false);
    // Takes away the private text left by the messages above, so the check below judges the last
    // message alone.
    texts->clearOldestMessage();
    handler.handleTalkMessage(talk(4, "Wendrel", "not on the map"));
    EXPECT_FALSE(texts->isPrivateMessageVisible());
}

TEST_F(TChatProtocolMessageHandlerTest, TheIgnoreListDropsTalkButNeverExemptModes)
{
    auto ignoreList = std::make_shared<TWhiteBlacklist>(nullptr);
    ignoreList->addBlacklistEntry("wendrel", false);
    handler.setIgnoreList(ignoreList);

    // For these modes the list applies, and a dropped message must leave nothing at all: no line,
    // bubble, sound or action.
    for (const int mode : { 1, 2, 3, 4, 7, 9, 19, 52 })
        handler.handleTalkMessage(talk(mode, "Wendrel", "ignored"));
    EXPECT_EQ(outcome(), TProtocolOutcome());

    // These modes get through although the speaker is on the list. By the routing table 53 gives
    // the local line, 13 and 15 the two log lines, 14 the one in Tinkers and 10 and 11 the npc
    // lines; 36 and 37 show bubbles only.
    for (const int mode : { 10, 11, 13, 14, 15, 36, 37, 53 })
        handler.handleTalkMessage(talk(mode, "Wendrel", "passes"));
    EXPECT_EQ(outcome().lines, local + "1 " + serverLog + "2 Tinkers=1 " + npcs + "2");

    // Maelis is not on the list, so it is these two switches that drop the yell and the private
    // message. The spoken line still arrives and takes the local chat from 1 line to 2.
    ignoreList->setIgnoreYelling(true);
    ignoreList->setIgnorePrivateMessages(true);
    handler.handleTalkMessage(talk(3, "Maelis", "yelled"));
    handler.handleTalkMessage(talk(4, "Maelis", "whispered privately"));
    handler.handleTalkMessage(talk(1, "Maelis", "said"));
    EXPECT_EQ(storage->getLocalChatChannel()->getNumberOfEntries(), 2);
    EXPECT_FALSE(storage->findChatChannel(TMessageToChatChannelIdentifier::create("Maelis")));
}

TEST_F(TChatProtocolMessageHandlerTest, InvitationsAndExclusionsOfIgnoredPlayersAreDropped)
{
    auto ignoreList = std::make_shared<TWhiteBlacklist>(nullptr);
    ignoreList->addBlacklistEntry("Wendrel", false);
    handler.setIgnoreList(ignoreList);
    struct TManagementCase {
        QString text;
        bool shown;
    };
    // These messages are built without a speaker, so the ignored name has to be found in the text.
    // It counts only within the wording of an invitation or an exclusion: the last row begins with
    // the ignored name and is shown all the same.
    const std::vector<TManagementCase> cases {
        { "Wendrel invites you to Wendrel's Channel.", false },
        { "You have been excluded from the channel Wendrel's Channel.", false },
        { "Maelis invites you to Maelis's Channel.", true },
        { "You have been excluded from the channel Maelis's Channel.", true },
        { "Wendrel is a name without an invitation.", true },
    };
    int shown = 0;
    for (const TManagementCase& management : cases) {
        SCOPED_TRACE(management.text.toStdString());
        handler.handleMessageMessage(textMessage(6, management.text));
        shown += management.shown ? 1 : 0;
        // One handler serves all rows, so the count is a running total: 0, 0, 1, 2, 3.
        EXPECT_EQ(storage->findOpenChannelWithID(tinkersChannel)->getNumberOfEntries(), shown);
    }
    auto elsewhere = textMessage(6, "Maelis invites you to Maelis's Channel.");
    // Channel 41 is not open, so the line goes to the server log instead of being lost.
    elsewhere.set_channel_id(41);
    handler.handleMessageMessage(elsewhere);
    EXPECT_EQ(storage->getServerLogChannel()->getNumberOfEntries(), 1);
}

TEST_F(TChatProtocolMessageHandlerTest, DamageOfZeroAddsNoNumberButStillItsLogLine)
{
    handler.handleMessageMessage(textMessage(23, "You deal no damage.", 0, 0));
    EXPECT_EQ(outcome(), (TProtocolOutcome { serverLog + "1", "", {}, 0, 0 }));

    // The first value is 9 and the second 0, so only one number appears, where mode 24 gave two in
    // the table.
    handler.handleMessageMessage(textMessage(24, "You lose 9 hit points.", 9, 0));
    ASSERT_EQ(effects->getNumericalEffectCount(), 1);
    // The position is the one textMessage puts into each message, so this also shows that the
    // number is placed where the server said.
    const auto number = *effects->getNumericalEffectsBegin({ 1000, 1000, 7 });
    EXPECT_EQ(number->getValue(), 9);
    EXPECT_EQ(number->getStartTime(), clock->milliseconds());

    // Without textual effects the heal adds no number, and the count stays at the one from before.
    setOption(EClientOption::GameWindowShowTextualEffects, false);
    handler.handleMessageMessage(textMessage(25, "You heal 4 hit points.", 4));
    EXPECT_EQ(effects->getNumericalEffectCount(), 1);
}

TEST_F(TChatProtocolMessageHandlerTest, LootTextIsEscapedBeforeItsCodingsBecomeMarkup)
{
    // The text mixes characters that are special in markup with two codings: {id|name} for an
    // object and {#colour|text} for a coloured part.
    handler.handleMessageMessage(
        textMessage(31, "Loot of a <b>bog</b> imp & co: {3031|gold coin}, {#ff0000|rare} {77|\"ruby\"}"));

    // Escaping has to come first. Done last, it would also escape the font tags made from the
    // codings; left out, the <b> of the message would act as markup. With loot style 0 the object
    // {3031|gold coin} shrinks to its name, while {#ff0000|rare} becomes a font element.
    EXPECT_EQ(texts->getCentreMessageText(),
        "Loot of a &lt;b&gt;bog&lt;/b&gt; imp &amp; co: gold coin, <font color=\"#ff0000\">rare</font> "
        "&quot;ruby&quot;");
    EXPECT_TRUE(texts->isCentreMessageHtml());
    EXPECT_EQ(texts->getCentreMessageColor(), messageColorGreen);
    const TChatEntry entry = storage->getServerLogChannel()->getEntry(0);
    EXPECT_EQ(entry.type, EChatEntryType::Loot);
    // The log keeps the characters unescaped and the colour coding as it came; only the object
    // codings are replaced by names.
    EXPECT_EQ(entry.text, "Loot of a <b>bog</b> imp & co: gold coin, {#ff0000|rare} \"ruby\"");
}

TEST_F(TChatProtocolMessageHandlerTest, LootLinesFollowTheLootChannelAndTheInfoOption)
{
    setOption(EClientOption::ConsoleShowInfoMessages, false);
    setOption(EClientOption::GameWindowShowLootMessages, false);
    // Log and map are both switched off for loot and no loot channel is open, so the line has
    // nowhere to go and leaves no trace.
    handler.handleMessageMessage(textMessage(31, "Loot of a mire rat: nothing."));
    EXPECT_EQ(outcome(), TProtocolOutcome());

    // An open loot channel takes the line even though the info option is still off.
    storage->openChatChannel(makeSharedLootChannelIdentifier(), true);
    options->setIntOption(EClientOption::ColorizeLootStyle, 1);
    handler.onChatProtocolMessageHandlerOptionsChanged();
    handler.handleMessageMessage(textMessage(31, "Loot of a mire rat: nothing."));
    ASSERT_EQ(storage->getLootChannel()->getNumberOfEntries(), 1);
    // With style 1 the line as a whole has the plain colour; single objects carry their colours
    // inside the text, as the next test shows.
    EXPECT_EQ(storage->getLootChannel()->getEntry(0).colour, messageColorPlain);
}

TEST_F(TChatProtocolMessageHandlerTest, ColouredLootNamesEachObjectInTheColourOfItsValue)
{
    prices->setCurrentWorld(QStringLiteral("Emberfall"));
    prices->setMarketPrices({ { 3031, 1 }, { 77, 2000000 } });
    options->setIntOption(EClientOption::ColorizeLootStyle, 1);
    handler.onChatProtocolMessageHandlerOptionsChanged();
    handler.handleMessageMessage(textMessage(31, "Loot of a bog imp: {3031|gold coin}, {77|ruby}"));
    const QString coins = prices->formatWithValueColor(3031, "gold coin");
    const QString ruby = prices->formatWithValueColor(77, "ruby");
    // If both prices gave the same colour, the checks below could not notice that the colours of
    // the two objects were swapped, so this stops the test first.
    ASSERT_NE(coins.section('|', 0, 0), ruby.section('|', 0, 0)) << "two value tiers";
    EXPECT_EQ(storage->getServerLogChannel()->getEntry(0).text, "Loot of a bog imp: " + coins + ", " + ruby);
    // A coloured name has the form "{#rrggbb|ruby}". mid(1, 7) skips the brace and takes the seven
    // characters of the colour.
    EXPECT_EQ(texts->getCentreMessageText(),
        QString("Loot of a bog imp: <font color=\"%1\">gold coin</font>, <font color=\"%2\">ruby</font>")
            .arg(coins.mid(1, 7), ruby.mid(1, 7)));
}

TEST_F(TChatProtocolMessageHandlerTest, TheChannelListEndsWithNpcsLootAndOnTournamentWorldsTracking)
{
    std::vector<TChatChannelIdentifierList> lists;
    QObject::connect(&handler, &TChatProtocolMessageHandler::currentlyAvailableChannels,
        [&lists](TChatChannelIdentifierList list) { lists.push_back(list); });
    GameserverMessageChannels message;
    auto* own = message.add_channels();
    // This id makes the handler list the entry as the own channel to be opened, not as an ordinary
    // numbered channel like 5.
    own->set_channel_id(0xFFFF);
    own->set_name("Isolde Varn's Channel");
    auto* trade = message.add_channels();
    trade->set_channel_id(5);
    trade->set_name("Trade");

    handler.handleChannelsMessage(message);
    // The same message is sent again after the world type is known, so the fifth entry of the
    // second list comes from the type alone.
    handler.onWorldTournamentTypeSet(game::EWorldTournamentType::Regular);
    handler.handleChannelsMessage(message);

    ASSERT_EQ(lists.size(), 2u);
    std::vector<EChatChannelIdentifierKind> kinds;
    for (const auto& identifier : lists[0])
        kinds.push_back(identifier->getKind());
    // The order counts: the server's channels come first in the order they were sent, and the
    // handler appends its own entries after them.
    EXPECT_EQ(kinds,
        (std::vector { EChatChannelIdentifierKind::OwnPrivateChannelToOpen, EChatChannelIdentifierKind::ChannelID,
            EChatChannelIdentifierKind::Npc, EChatChannelIdentifierKind::Loot }));
    EXPECT_EQ(lists[0][0]->getChannelName(), "Isolde Varn's Channel");
    EXPECT_TRUE(*lists[0][1] == TChannelIDChatChannelIdentifier(5, "Trade"));
    ASSERT_EQ(lists[1].size(), 5u);
    EXPECT_EQ(lists[1][4]->getKind(), EChatChannelIdentifierKind::CharacterTracking);
}

TEST_F(TChatProtocolMessageHandlerTest, ChannelWindowsOpenCloseAndNameTheirParticipants)
{
    GameserverMessageOpenOwnChannel own;
    own.set_channel_id(16);
    own.set_channel_name("Isolde Varn's Channel");
    own.mutable_participants()->add_participants("Isolde Varn");
    own.mutable_participants()->add_other_names("Maelis");
    handler.handleOpenOwnChannelMessage(own);
    const auto channel = storage->findOpenChannelWithID(16);
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->isOwnChannel());
    // The first line names the participants; "Maelis", who was sent under other_names, is not in
    // it.
    EXPECT_EQ(channel->getEntry(0).text, "chat_channel_participants Isolde Varn %2 %3");

    GameserverMessageCloseChannel close;
    close.set_channel_id(16);
    handler.handleCloseChannelMessage(close);
    // Closing marks the channel but keeps the object, so the pointer taken above still shows its
    // state.
    EXPECT_TRUE(channel->isClosed());

    GameserverMessageOpenChannel open;
    open.set_channel_id(16);
    open.set_channel_name("Isolde Varn's Channel");
    // Opening id 16 again revives the same object. It is no longer an own channel, although the
    // name has not changed, so that property follows from the kind of message and not from the
    // name.
    handler.handleOpenChannelMessage(open);
    EXPECT_FALSE(channel->isClosed());
    EXPECT_FALSE(channel->isOwnChannel());

    GameserverMessagePrivateChannel conversation;
    conversation.set_character_name("Maelis");
    handler.handlePrivateChannelMessage(conversation);
    const auto partner = storage->findChatChannel(TMessageToChatChannelIdentifier::create("Maelis"));
    ASSERT_TRUE(partner);
    EXPECT_TRUE(partner->getMakeCurrentOnOpen());
}

TEST_F(TChatProtocolMessageHandlerTest, JoinAndLeaveLinesFollowTheirOption)
{
    struct TEventCase {
        int event;
        bool option;
        std::vector<QString> lines;
    };
    // Event 0 is entering and 1 is leaving. 2, 3 and 4 are known but write nothing, even with the
    // option on. The name stands directly in front of the translated text, hence
    // "Maelischat_user_entered_channel".
    const std::vector<TEventCase> cases {
        { 0, true, { "Maelischat_user_entered_channel %1 %2 %3" } },
        { 1, true, { "Maelischat_user_left_channel %1 %2 %3" } },
        { 0, false, {} },
        { 2, true, {} },
        { 3, true, {} },
        { 4, true, {} },
    };
    for (const TEventCase& eventCase : cases) {
        SCOPED_TRACE(eventCase.event);
        struct TFixture : TChatProtocolMessageHandlerTest {
            void TestBody() override { }
        } fixture;
        fixture.setOption(EClientOption::ConsoleShowJoinLeaveMessages, eventCase.option);
        GameserverMessageChannelEvent event;
        event.set_channel_id(tinkersChannel);
        event.set_character_name("Maelis");
        event.set_event(static_cast<EChannelEvent>(eventCase.event));
        fixture.handler.handleChannelEventMessage(event);
        const auto channel = fixture.storage->findOpenChannelWithID(tinkersChannel);
        std::vector<QString> lines;
        // Walks the half-open id range, so a channel without lines gives an empty list and is
        // never read.
        for (TChatEntryID id = channel->getFirstEntryID(); id != channel->getAfterLastEntryID(); ++id)
            lines.push_back(channel->getEntry(id).text);
        EXPECT_EQ(lines, eventCase.lines);
    }
}

TEST_F(TChatProtocolMessageHandlerTest, AModeOrEventTheClientDoesNotKnowIsDroppedWithOneLogLine)
{
    testsupport::TLogMessageCollector log;
    // 55 is the first number past the modes of the tables. 200 and the event 9 below are equally
    // unknown, one for each kind of message.
    handler.handleTalkMessage(talk(55, "Wendrel", "from the future"));
    handler.handleMessageMessage(textMessage(200, "from the future"));
    GameserverMessageChannelEvent event;
    event.set_channel_id(tinkersChannel);
    event.set_character_name("Maelis");
    event.set_event(static_cast<EChannelEvent>(9));
    handler.handleChannelEventMessage(event);

    EXPECT_EQ(outcome(), TProtocolOutcome());
    // Three unknown values give three messages, and each names the kind of message it came from,
    // so the log shows which one to look into.
    ASSERT_EQ(log.messages().size(), 3);
    EXPECT_TRUE(log.messages()[0].contains("TALK"));
    EXPECT_TRUE(log.messages()[0].contains("EChatmessageMode 55 couldn't be converted"));
    EXPECT_TRUE(log.messages()[1].contains("MESSAGE"));
    EXPECT_TRUE(log.messages()[2].contains("EChannelEvent 9 couldn't be converted"));
}

TEST_F(TChatProtocolMessageHandlerTest, NpcTalkShowsItsBubbleBeforeTheLineAndLinksNothingItself)
{
    handler.handleTalkMessage(talk(10, "Smith Harrowgate", "Hello, {traveller}. I sell {tools}."));
    // Mode 11 adds a line but no bubble, so two messages leave two lines and a single bubble.
    handler.handleTalkMessage(talk(11, "Smith Harrowgate", "Need anything else?"));
    ASSERT_EQ(texts->getNumberOfNpcSpeechBubbles(), 1);
    EXPECT_EQ(texts->getNpcSpeechBubble(0).getNpcName(), "Smith Harrowgate");
    const auto npc = storage->findChatChannel(makeSharedNpcChatChannelIdentifier());
    ASSERT_TRUE(npc);
    // The braces are stored as they came. The search for a tutorial marker needs them, since it
    // only accepts a keyword in braces.
    EXPECT_EQ(npc->getEntry(0).text, "Hello, {traveller}. I sell {tools}.");
    // The message carries level 42, but an npc line is stored as the type without a level.
    EXPECT_EQ(npc->getEntry(0).type, EChatEntryType::Speaker);
    EXPECT_EQ(npc->getEntry(1).colour, messageColorCyan);
}

} // namespace

} // namespace quarn::chat::tests
