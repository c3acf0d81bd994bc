/*
 * Checks which action codes the chat menus offer, and in which order, for a channel tab, for the
 * list of all channels, for a chat line and for a player's name. A shared fixture opens five
 * channels in one storage and hands that storage, the options and the generic provider to the
 * provider under test, so changes made through the fixture show up in the next list. The two table
 * tests build a new fixture for each row, so that the state set for one case does not reach the
 * next.
 */
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "chat/session/TWhiteBlacklist.h"
#include "config/TClientOptions.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "input/TGameActionVisibleChatChannel.h"
#include "input/gameplay/TChatGameActionProvider.h"
#include "input/gameplay/TGenericChatGameActionProvider.h"
#include "support/TFakeClockService.h"
#include "support/GameActionTypes.h"
#include "support/TIdTranslator.h"
#include "worldmap/actions/TVipStorage.h"

#include <gtest/gtest.h>

namespace quarn::chat::tests {

namespace {

using testsupport::typesOf;

// Members are public because the table tests use the fixture from outside, in lambdas and through
// a derived struct.
class TChatProvidersTest : public ::testing::Test {
public:
    TChatProvidersTest()
    {
        const QDateTime now = clock->currentDateTime();
        // The names are opened out of alphabetical order, which gives the sorting test something
        // to sort. 12345 and 23456 get tab entries below that 9999 and 30000 do not.
        storage->openChannelWithID(12345, "Guild of Embers", false, {}, {}, now);
        storage->openChannelWithID(23456, "Party", false, {}, {}, now);
        storage->openChannelWithID(9999, "Kettle Club", false, {}, {}, now);
        storage->openChannelWithID(30000, "Beyond", false, {}, {}, now);
        storage->openChannelWithID(7, "Help", false, {}, {}, now);
    }

    input::TGameActionList tab(const std::shared_ptr<TChatChannelIdentifierBase>& identifier) const
    {
        return provider.getChannelGameActions(identifier);
    }

    // Declared first, so it is there before the other members are built and outlives them.
    testsupport::TIdTranslator translator;
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TChatChannelStorage> storage
        = std::make_shared<TChatChannelStorage>(1000, std::make_shared<TClientChatEntryFactory>(clock));
    std::shared_ptr<creatures::TVipStorage> vips = std::make_shared<creatures::TVipStorage>();
    std::shared_ptr<input::TGenericChatGameActionProvider> generic
        = std::make_shared<input::TGenericChatGameActionProvider>(storage, vips);
    TChatGameActionProvider provider { storage, generic, options };
};

TEST(ChatGameActionProvider, EachTabOffersItsOwnEntries)
{
    // prepare makes the identifier and may first change the channel in the case's own fixture.
    // types is compared in order, not as a set.
    struct TTabCase {
        const char* description;
        std::function<std::shared_ptr<TChatChannelIdentifierBase>(TChatProvidersTest&)> prepare;
        bool joinLeaveShown;
        std::vector<int32_t> types;
    };
    // With the option on, 12345 and 23456 get 169, but 9999 and 30000 do not; with it off, 12345
    // gets 167 and 168 in its place. An own channel adds 83 and 84 after 48.
    const std::vector<TTabCase> cases {
        { "local chat", [](TChatProvidersTest&) { return makeSharedLocalChatChannelIdentifier(); }, true,
            { 2, 47, 56, 52, 50 } },
        { "server log", [](TChatProvidersTest&) { return makeSharedServerLogChannelIdentifier(); }, true,
            { 2, 47, 56, 52 } },
        { "guild channel, join/leave lines shown",
            [](TChatProvidersTest&) { return makeSharedChannelIDChatChannelIdentifier(12345, "Guild of Embers"); },
            true, { 2, 47, 56, 45, 48, 169, 52, 50 } },
        { "guild channel of the player, join/leave lines hidden",
            [](TChatProvidersTest& test) {
                auto identifier = makeSharedChannelIDChatChannelIdentifier(12345, "Guild of Embers");
                test.storage->findChatChannel(identifier)->setOwnChannel(true);
                return identifier;
            },
            false, { 2, 47, 56, 45, 48, 83, 84, 167, 168, 52, 50 } },
        { "own party channel",
            [](TChatProvidersTest& test) {
                auto identifier = makeSharedChannelIDChatChannelIdentifier(23456, "Party");
                test.storage->findChatChannel(identifier)->setOwnChannel(true);
                return identifier;
            },
            true, { 2, 47, 56, 45, 48, 83, 84, 169, 52, 50 } },
        { "channel 9999",
            [](TChatProvidersTest&) { return makeSharedChannelIDChatChannelIdentifier(9999, "Kettle Club"); }, true,
            { 2, 47, 56, 45, 48, 52, 50 } },
        { "channel 30000",
            [](TChatProvidersTest&) { return makeSharedChannelIDChatChannelIdentifier(30000, "Beyond"); }, true,
            { 2, 47, 56, 45, 48, 52, 50 } },
        { "subscribed, muted, secondary",
            [](TChatProvidersTest& test) {
                auto identifier = makeSharedChannelIDChatChannelIdentifier(9999, "Kettle Club");
                const auto channel = test.storage->findChatChannel(identifier);
                // Compared with the plain 9999 case above, 48, 52 and 50 turn into 49, 54 and 51,
                // while 2, 47, 56 and 45 stay.
                channel->setServerLogSubscription(true);
                channel->setMuted(true);
                channel->setSecondaryChannel(true);
                return identifier;
            },
            true, { 2, 47, 56, 45, 49, 54, 51 } },
        { "a channel the storage does not know",
            [](TChatProvidersTest&) { return TMessageToChatChannelIdentifier::create("Nobody"); }, true,
            { 2, 47, 56, 45 } },
    };
    for (const TTabCase& tabCase : cases) {
        SCOPED_TRACE(tabCase.description);
        // The fixture leaves TestBody pure virtual, so a class that defines it is needed to create
        // one by hand. Nothing here calls this body.
        struct TFixture : TChatProvidersTest {
            void TestBody() override { }
        } fixture;
        fixture.options->setBoolOption(config::EClientOption::ConsoleShowJoinLeaveMessages, tabCase.joinLeaveShown);
        // prepare runs first, as its result is the argument of tab(), so the list already sees the
        // changed channel.
        const auto actions = fixture.tab(tabCase.prepare(fixture));
        EXPECT_EQ(typesOf(actions), tabCase.types);
    }
}

TEST_F(TChatProvidersTest, ASecondaryChannelIsSavedFromTheSecondaryView)
{
    const auto identifier = makeSharedChannelIDChatChannelIdentifier(7, "Help");
    storage->findChatChannel(identifier)->setSecondaryChannel(true);
    // Own channels also offer invite and exclude, which the test needs besides save.
    storage->findChatChannel(identifier)->setOwnChannel(true);
    // Counted because the loop would also pass if no such action were in the list.
    int visibleActions = 0;
    for (const auto& action : tab(identifier)) {
        if (const auto visible = std::dynamic_pointer_cast<input::TGameActionVisibleChatChannel>(action)) {
            EXPECT_TRUE(visible->isSecondaryView()) << action->getType();
            ++visibleActions;
        }
    }
    // Save, invite and exclude.
    EXPECT_EQ(visibleActions, 3);
}

TEST_F(TChatProvidersTest, TheListOfAllChannelsIsSortedWithCapitalsFirst)
{
    // A lower-case name: by character code 'a' (97) comes after 'P' (80), so aldo lands behind
    // Party.
    storage->openMessageToChannel("aldo", false);
    const auto actions = tab(nullptr);
    QStringList names;
    for (size_t i = 1; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->getType(), 53);
        // section() keeps the text before the first blank, so Guild of Embers is compared as
        // Guild.
        names << std::dynamic_pointer_cast<input::TGameActionChatChannel>(actions[i])
                     ->getChatChannelIdentifier()
                     ->getChannelName()
                     .section(' ', 0, 0);
    }
    EXPECT_EQ(actions.front()->getType(), 2);
    EXPECT_EQ(names,
        (QStringList { "Beyond", "Guild", "Help", "Kettle", "Party", "aldo", "chat_channel_name_local_chat",
            "chat_channel_name_server_log" }));
}

TEST(ChatGameActionProvider, EachLineOffersItsOwnEntries)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    struct TLineCase {
        const char* description;
        TChatEntry entry;
        QString selection;
        bool helpChannel;
        bool reportAllowed;
        std::vector<int32_t> types;
    };
    // Isolde Varn is passed as the player's own name below, so the third line lacks 44, 149, 161
    // and 123, which a line of Maelis has. 141 comes with a selection. Type 172 shows up for the
    // plain line but not for the loot line, though reports are allowed for both.
    const std::vector<TLineCase> cases {
        { "another player's line in the help channel",
            makeSpeakerWithLevelChatEntry(now, Qt::yellow, "Maelis", 20, false, "hi", 9), "", true, true,
            { 2, 57, 58, 59, 44, 149, 161, 123, 148, 156 } },
        { "the same line elsewhere", makeSpeakerWithLevelChatEntry(now, Qt::yellow, "Maelis", 20, false, "hi", 9), "",
            false, false, { 2, 57, 58, 59, 44, 149, 161, 123, 148 } },
        { "the own traded line with a selection",
            makeSpeakerWithLevelChatEntry(now, Qt::yellow, "Isolde Varn", 20, true, "hi", 9), "h", true, true,
            { 2, 57, 58, 59, 141, 163 } },
        { "a plain line with typo reports allowed", makePlainChatEntry(now, Qt::white, "Server save soon."), "", false,
            true, { 2, 57, 58, 172 } },
        { "a speaker line without typo reports", makeSpeakerChatEntry(now, Qt::cyan, "Smith Harrowgate", "Hello."), "",
            false, false, { 2, 57, 58, 59 } },
        { "a loot line", makeLootChatEntry(now, Qt::green, "Loot: {3031|coins}"), "coins", false, true,
            { 2, 57, 58, 141 } },
    };
    for (const TLineCase& lineCase : cases) {
        SCOPED_TRACE(lineCase.description);
        struct TFixture : TChatProvidersTest {
            void TestBody() override { }
        } fixture;
        // A list that is set but has no entries: it brings 161 for Maelis, which the player name
        // test below does not get without a list.
        fixture.generic->setIgnoreList(std::make_shared<TWhiteBlacklist>(nullptr));
        fixture.provider.onCanReportBugsSettingReceived(lineCase.reportAllowed);
        // The line goes in as HTML, but the copied text has to be plain: hi, wrapped in bold and
        // followed by an escaped ampersand, comes out as hi & more.
        const auto actions
            = fixture.provider.getChatEntryGameActions("<b>" + lineCase.entry.text.toHtmlEscaped() + "</b> &amp; more",
                lineCase.entry, lineCase.selection, "Isolde Varn", lineCase.helpChannel, false);
        EXPECT_EQ(typesOf(actions), lineCase.types);
        // Entry 2 is type 58 in each of the expected lists above.
        const auto copy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(actions[2]);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->getText(), lineCase.entry.text + " & more");
    }
}

TEST_F(TChatProvidersTest, APlayerNameOffersInvitationIgnoreAndVipOnlyWhereTheyApply)
{
    input::TGameActionList plain;
    // There is no ignore list yet and channel 16 is not open, so 61, 161 and 162 are missing.
    generic->addPlayerNameActions(plain, "Maelis");
    EXPECT_EQ(typesOf(plain), (std::vector<int32_t> { 44, 149, 123 }));

    storage->openChannelWithID(16, "Isolde Varn's Channel", true, {}, {}, clock->currentDateTime());
    const auto ignoreList = std::make_shared<TWhiteBlacklist>(nullptr);
    generic->setIgnoreList(ignoreList);
    vips->addOrUpdateVip(3, "Corran Vey", "", 0, false, creatures::EVipState::Offline, {});
    // The lower-case entry still has to match Corran Vey.
    ignoreList->addBlacklistEntry("corran vey", false);

    input::TGameActionList known;
    generic->addPlayerNameActions(known, "Corran Vey");
    // 61 comes from the channel just opened, 162 from the entry in the ignore list, and 123 is
    // gone because Corran Vey is already a VIP.
    EXPECT_EQ(typesOf(known), (std::vector<int32_t> { 44, 61, 149, 162 }));
    const auto invite = std::dynamic_pointer_cast<input::TGameActionInvitePlayerToPrivateChatChannel>(known[1]);
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->getChannelId(), 16);
    EXPECT_EQ(invite->getPlayerName(), "Corran Vey");

    // Without the list neither 161 nor 162 is offered, while 61 stays because channel 16 is still
    // open.
    generic->setIgnoreList({});
    input::TGameActionList released;
    generic->addPlayerNameActions(released, "Maelis");
    EXPECT_EQ(typesOf(released), (std::vector<int32_t> { 44, 61, 149, 123 }));
}

} // namespace

} // namespace quarn::chat::tests
