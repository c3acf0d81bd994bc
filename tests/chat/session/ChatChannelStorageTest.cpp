/*
 * Drives the chat channel storage by opening, closing and removing channels and by adding lines of
 * different kinds, then reads back which channel took a line, what the entry holds and which
 * sounds were played. The fixture counts the signals for opened, reopened and removed channels. It
 * starts without a player creature, so a test that depends on telling own lines from those of
 * others has to supply one. With the test translator in place a text is its id followed by the
 * placeholders, which is why expected notices end in %1 %2 %3.
 */
#include "TSoundRecorder.h"

#include "chat/MessageColors.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TNamedChatChannelIdentifier.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "creatures/TCreature.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

namespace quarn::chat::tests {

namespace {

// A fixed time, 43200 seconds or 12 hours after the epoch, keeps the entries independent of the
// real clock.
const QDateTime noon = QDateTime::fromSecsSinceEpoch(43200, Qt::UTC);

// Walks from the first id up to, but not including, the one after the last. Ids need not begin at
// 0, since they go on counting after a channel is cleared, so a loop from 0 to the number of
// entries would be wrong.
std::vector<QString> texts(const TChatChannel& channel)
{
    std::vector<QString> result;
    for (TChatEntryID id = channel.getFirstEntryID(); id != channel.getAfterLastEntryID(); ++id)
        result.push_back(channel.getEntry(id).text);
    return result;
}

std::shared_ptr<creatures::TCreature> playerNamed(const QString& name)
{
    auto creature = creatures::TCreature::create();
    creature->setName(name);
    return creature;
}

// Reduces identifiers to their kinds and keeps their order, so a test can check the order of the
// channels as well.
std::vector<EChatChannelIdentifierKind> kinds(const TChatChannelIdentifierList& identifiers)
{
    std::vector<EChatChannelIdentifierKind> result;
    for (const auto& identifier : identifiers)
        result.push_back(identifier->getKind());
    return result;
}

class TChatChannelStorageTest : public ::testing::Test {
protected:
    // The connections are made once the storage is complete, so the two channels it starts with do
    // not reach the counters.
    TChatChannelStorageTest()
    {
        QObject::connect(&storage, &TChatChannelStorage::newChatChannelOpened,
            [this](std::shared_ptr<TChatChannelIdentifierBase>) { ++opened; });
        QObject::connect(&storage, &TChatChannelStorage::chatChannelReopend,
            [this](std::shared_ptr<TChatChannelIdentifierBase>) { ++reopened; });
        QObject::connect(&storage, &TChatChannelStorage::chatChannelRemoved,
            [this](std::shared_ptr<TChatChannelIdentifierBase>) { ++removed; });
    }

    // The fixture keeps the creature as well, so it stays alive for the whole test whoever else
    // holds it.
    void knowPlayer(const QString& name)
    {
        player = playerNamed(name);
        storage.onPlayerCreatureAddedToCreatureStorage(player);
    }

    // Declared first, so that it is in place before the storage is built and outlives it.
    testsupport::TIdTranslator translator;
    // Must come before the storage, whose initialiser hands this clock to the entry factory.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    TChatChannelStorage storage { 1000, std::make_shared<TClientChatEntryFactory>(clock) };
    std::shared_ptr<creatures::TCreature> player;
    TSoundRecorder sounds;
    int opened = 0;
    int reopened = 0;
    int removed = 0;
};

TEST_F(TChatChannelStorageTest, AFreshStorageHoldsTheLocalChatAndThenTheServerLog)
{
    EXPECT_EQ(storage.getNumberOfChatChannels(), 2);
    EXPECT_EQ(kinds(storage.getAllChatChannelIdentifiers()),
        (std::vector { EChatChannelIdentifierKind::Local, EChatChannelIdentifierKind::ServerLog }));
    // Unlike the two channels above, these exist only after they have been opened; until then the
    // getters return null.
    EXPECT_FALSE(storage.getLootChannel());
    EXPECT_FALSE(storage.getCharacterTrackingChannel());
}

TEST_F(TChatChannelStorageTest, ServerChannelsOfHelpAndAdvertisingOpenWithTheirIntroduction)
{
    struct TIntroductionCase {
        uint16_t channelID;
        std::vector<QString> lines;
    };
    // Channels 4 and 8 lie just outside the numbers that get an introduction and must stay empty.
    const std::vector<TIntroductionCase> cases {
        { 7, { "chat_help_channel_introduction %1 %2 %3" } },
        { 5, { "chat_advertising_channel_introduction %1 %2 %3" } },
        { 6, { "chat_advertising_channel_introduction %1 %2 %3" } },
        { 8, {} },
        { 4, {} },
    };
    for (const auto& channelCase : cases) {
        SCOPED_TRACE(channelCase.channelID);
        // The name is the same in each case, so the introduction can only follow from the channel
        // number.
        const auto channel = storage.openChatChannel(
            makeSharedChannelIDChatChannelIdentifier(channelCase.channelID, "Cloudspire"), false);
        const std::vector<QString> lines = texts(*channel);
        EXPECT_EQ(lines, channelCase.lines);
        if (!lines.empty()) {
            EXPECT_EQ(channel->getEntry(0).colour, messageColorPlain);
        }
        EXPECT_FALSE(channel->getMakeCurrentOnOpen());
    }
    // One signal per case: the shared name does not turn a later opening into a reopening, because
    // the ids differ.
    EXPECT_EQ(opened, 5);
}

TEST_F(TChatChannelStorageTest, AChannelIsMutedByAnyIdentifierOfItAndAnUnknownOneNever)
{
    const auto channel = storage.openChatChannel(makeSharedChannelIDChatChannelIdentifier(10001, "Lanterns"), false);
    // A second identifier with equal content, to show that the lookup does not depend on the
    // object the channel was opened with.
    const auto sameChannel = makeSharedChannelIDChatChannelIdentifier(10001, "Lanterns");
    EXPECT_FALSE(storage.isChatChannelMuted(sameChannel));
    channel->setMuted(true);
    EXPECT_TRUE(storage.isChatChannelMuted(sameChannel));
    EXPECT_FALSE(storage.isChatChannelMuted(makeSharedChannelIDChatChannelIdentifier(10002, "Lanterns")));
    // A null identifier is allowed and counts as not muted.
    EXPECT_FALSE(storage.isChatChannelMuted(nullptr));
}

TEST_F(TChatChannelStorageTest, OpeningAnOpenChannelReopensItWithItsLines)
{
    const auto identifier = makeSharedChannelIDChatChannelIdentifier(7, "Help");
    const auto channel = storage.openChatChannel(identifier, true);
    channel->setClosed(true);
    // Cleared by hand to see whether the true passed on reopening reaches a channel that already
    // exists. It does not: the flag is still false below.
    channel->setMakeCurrentOnOpen(false);

    // Compares pointers, so the existing channel itself must come back.
    EXPECT_EQ(storage.openChatChannel(makeSharedChannelIDChatChannelIdentifier(7, "Help"), true), channel);

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(reopened, 1);
    EXPECT_FALSE(channel->isClosed());
    EXPECT_FALSE(channel->getMakeCurrentOnOpen());
    // The single entry is the introduction from the first opening; reopening must not add it
    // again.
    EXPECT_EQ(channel->getNumberOfEntries(), 1);

    storage.openMessageToChannel("Wendrel Ash", false);
    // The flag is cleared again here, but opening a conversation sets it on an existing channel
    // too, unlike openChatChannel above.
    storage.findChatChannel(TMessageToChatChannelIdentifier::create("Wendrel Ash"))->setMakeCurrentOnOpen(false);
    storage.openMessageToChannel("Wendrel Ash", false);
    EXPECT_TRUE(
        storage.findChatChannel(TMessageToChatChannelIdentifier::create("Wendrel Ash"))->getMakeCurrentOnOpen());
}

TEST_F(TChatChannelStorageTest, ClosingAddsTheClosedNoticeOnceAndKeepsTheChannel)
{
    struct TClosingCase {
        uint16_t channelID;
        QString notice;
    };
    // Channel 25000 has a closing notice of its own, while 100 stands for the channels with the
    // general one.
    for (const TClosingCase& closing : { TClosingCase { 25000, "chat_team_finder_channel_closed_message %1 %2 %3" },
             TClosingCase { 100, "chat_channel_closed_message %1 %2 %3" } }) {
        SCOPED_TRACE(closing.channelID);
        storage.openChannelWithID(closing.channelID, "Lantern Hall", false, {}, {}, noon);
        // Fetched before closing, because a closed channel is no longer found by this call.
        const auto channel = storage.findOpenChannelWithID(closing.channelID);
        ASSERT_TRUE(channel);

        storage.closeChannelWithID(closing.channelID);
        // Closing a second time must leave the channel with its one notice.
        storage.closeChannelWithID(closing.channelID);

        EXPECT_TRUE(channel->isClosed());
        EXPECT_FALSE(storage.findOpenChannelWithID(closing.channelID));
        ASSERT_EQ(channel->getNumberOfEntries(), 1);
        EXPECT_EQ(channel->getEntry(0).text, closing.notice);
        EXPECT_EQ(channel->getEntry(0).colour, messageColorError);
    }
    // The two starting channels plus the two closed ones, which stay in the storage.
    EXPECT_EQ(storage.getNumberOfChatChannels(), 4);
}

TEST_F(TChatChannelStorageTest, AClosedChannelDropsTalkUntilItIsReopened)
{
    storage.openChannelWithID(40, "Tinkers", false, { "Maelis", "Corran Vey" }, { "Nobody Shown" }, noon);
    const auto channel = storage.findOpenChannelWithID(40);
    ASSERT_TRUE(channel);
    // The names of the first list are joined and fill %1. The second list, with "Nobody Shown",
    // leaves no line.
    EXPECT_EQ(texts(*channel), (std::vector<QString> { "chat_channel_participants Maelis, Corran Vey %2 %3" }));
    storage.closeChannelWithID(40);

    storage.addChannelTalk(noon, Qt::yellow, 40, "anyone?", "Maelis", 12, false, 9);
    // The two entries are the participants and the closing notice; the talk sent after closing was
    // dropped.
    EXPECT_EQ(channel->getNumberOfEntries(), 2);

    // Reopening with empty lists adds no line, so the next talk becomes entry 2.
    storage.openChannelWithID(40, "Tinkers", false, {}, {}, noon);
    storage.addChannelTalk(noon, Qt::yellow, 40, "back again", "Maelis", 12, true, 9);
    ASSERT_EQ(channel->getNumberOfEntries(), 3);
    const TChatEntry entry = channel->getEntry(2);
    EXPECT_EQ(entry.type, EChatEntryType::SpeakerWithLevel);
    EXPECT_EQ(entry.speakerName, "Maelis");
    EXPECT_EQ(entry.speakerLevel, 12);
    EXPECT_TRUE(entry.traded);
    EXPECT_EQ(entry.statementID, 9u);
    // Just one sound for two talks: the dropped one was silent as well.
    EXPECT_EQ(sounds.soundIDs(), (std::vector { 2782 }));
}

TEST_F(TChatChannelStorageTest, PrivateLinesPickTheirChannelAndSoundAndTheOwnEchoIsSilent)
{
    // One private line and where it should end up. The partner is always "Wendrel Ash"; the
    // speaker is either that partner or the player.
    struct TPrivateCase {
        const char* description;
        bool partnerChannelOpen;
        QString speaker;
        bool inPartnerChannel;
        std::vector<int> soundIDs;
    };
    // The partner's line plays 2783 when it lands in the local chat and 2782 in the partner's own
    // channel. The player's line is silent in both places, and the last case shows that the
    // speaker is matched to the player's name without regard to case.
    const std::vector<TPrivateCase> cases {
        { "from a partner without a channel", false, "Wendrel Ash", false, { 2783 } },
        { "from a partner with a channel", true, "Wendrel Ash", true, { 2782 } },
        { "the own echo without a channel", false, "Isolde Varn", false, {} },
        { "the own echo in other case", true, "ISOLDE VARN", true, {} },
    };
    for (const TPrivateCase& privateCase : cases) {
        SCOPED_TRACE(privateCase.description);
        // A new storage per case keeps lines and open channels of one case out of the next.
        TChatChannelStorage privateStorage(1000, std::make_shared<TClientChatEntryFactory>(clock));
        const auto me = playerNamed("Isolde Varn");
        privateStorage.onPlayerCreatureAddedToCreatureStorage(me);
        if (privateCase.partnerChannelOpen)
            privateStorage.openMessageToChannel("Wendrel Ash", true);
        // Created after the channel is opened, so that it stands for the sounds of the message
        // alone.
        TSoundRecorder recorder;

        privateStorage.addPrivateMessage(
            noon, messageColorCyan, "Wendrel Ash", "meet at the well", privateCase.speaker, 30, false, 77);

        const auto partner = privateStorage.findChatChannel(TMessageToChatChannelIdentifier::create("Wendrel Ash"));
        // Without a partner channel the lookup gives null, and the line is expected in the local
        // chat instead.
        const auto target = privateCase.inPartnerChannel ? partner : privateStorage.getLocalChatChannel();
        ASSERT_TRUE(target);
        EXPECT_EQ(texts(*target), (std::vector<QString> { "meet at the well" }));
        EXPECT_EQ(privateStorage.getLocalChatChannel()->getNumberOfEntries(), privateCase.inPartnerChannel ? 0 : 1);
        EXPECT_EQ(recorder.soundIDs(), privateCase.soundIDs);
    }
}

TEST_F(TChatChannelStorageTest, UntilThePlayerIsKnownOwnLinesSoundLikeOthers)
{
    storage.openChannelWithID(40, "Tinkers", false, {}, {}, noon);
    storage.addChannelTalk(noon, Qt::yellow, 40, "hello", "Isolde Varn", 3, false, 0);
    knowPlayer("Isolde Varn");
    storage.addChannelTalk(noon, Qt::yellow, 40, "hello again", "Isolde Varn", 3, false, 0);
    // Two talks by the same speaker but one sound: the first came before the player was known and
    // was treated as someone else's.
    EXPECT_EQ(sounds.soundIDs(), (std::vector { 2782 }));
}

TEST_F(TChatChannelStorageTest, LootLinesGoToTheLootChannelOrEveryServerLogSubscriber)
{
    storage.openChannelWithID(40, "Tinkers", false, {}, {}, noon);
    const auto subscribed = storage.findOpenChannelWithID(40);
    subscribed->setServerLogSubscription(true);

    // With no loot channel open, the line goes to the server log and also to channel 40, which
    // subscribed to it.
    storage.addLootEntry(noon, messageColorGreen, "Loot of a marsh toad: {3031|coins}");
    EXPECT_EQ(storage.getServerLogChannel()->getNumberOfEntries(), 1);
    EXPECT_EQ(subscribed->getNumberOfEntries(), 1);
    EXPECT_EQ(subscribed->getEntry(0).type, EChatEntryType::Loot);
    EXPECT_EQ(storage.getLocalChatChannel()->getNumberOfEntries(), 0);

    const auto loot = storage.openChatChannel(makeSharedLootChannelIdentifier(), true);
    EXPECT_EQ(storage.getLootChannel(), loot);
    storage.addLootEntry(noon, messageColorGreen, "Loot of a reed crawler: nothing");
    EXPECT_EQ(texts(*loot), (std::vector<QString> { "Loot of a reed crawler: nothing" }));
    // Still 1 from the first line, since an open loot channel takes loot lines away from the
    // server log.
    EXPECT_EQ(storage.getServerLogChannel()->getNumberOfEntries(), 1);

    storage.removeChatChannel(makeSharedLootChannelIdentifier());
    EXPECT_FALSE(storage.getLootChannel());
    EXPECT_EQ(removed, 1);
    storage.addLootEntry(noon, messageColorGreen, "Loot of a mire rat: nothing");
    // With the loot channel removed, lines go to the server log again: the first one and this one
    // make 2.
    EXPECT_EQ(storage.getServerLogChannel()->getNumberOfEntries(), 2);
    EXPECT_TRUE(sounds.sounds().empty());
}

TEST_F(TChatChannelStorageTest, TheLocalChatAndTheServerLogCannotBeRemoved)
{
    storage.removeChatChannel(makeSharedLocalChatChannelIdentifier());
    storage.removeChatChannel(makeSharedServerLogChannelIdentifier());
    // This channel was never opened, so removing it must do nothing and send no signal.
    storage.removeChatChannel(makeSharedNpcChatChannelIdentifier());
    EXPECT_EQ(storage.getNumberOfChatChannels(), 2);
    EXPECT_EQ(removed, 0);
}

TEST_F(TChatChannelStorageTest, LinesWithoutTheirChannelAreDroppedOrGoToTheServerLog)
{
    storage.addCharacterTrackingEntry(noon, Qt::white, "tracked");
    storage.addEntryToChannel(noon, Qt::white, 40, "for channel 40");
    storage.addChannelTalk(noon, Qt::white, 40, "talk in 40", "Maelis", 5, false, 0);
    // Of the four calls this is the only one with a fallback; the other three lose their line
    // because no matching channel is open.
    storage.addEntryToChannelOrServerLog(noon, Qt::white, 40, "40 or the log");
    EXPECT_EQ(texts(*storage.getServerLogChannel()), (std::vector<QString> { "40 or the log" }));

    storage.openChatChannel(makeSharedCharacterTrackingChannelIdentifier(), true);
    storage.addCharacterTrackingEntry(noon, Qt::white, "tracked");
    // The line sent before the channel was opened is not delivered later, so only the second one
    // is here.
    EXPECT_EQ(texts(*storage.getCharacterTrackingChannel()), (std::vector<QString> { "tracked" }));
}

TEST_F(TChatChannelStorageTest, LocalTalkWithoutLevelKeepsOnlyTheSpeaker)
{
    // Level 0 means no level. The entry then drops the traded flag and statement id 41, although
    // both are passed in.
    storage.addLocalChatTalk(noon, Qt::yellow, "hi", "Maelis", 0, true, 41);
    storage.addLocalChatTalk(noon, Qt::yellow, "hey", "Corran Vey", 88, true, 42);
    const auto local = storage.getLocalChatChannel();
    EXPECT_EQ(local->getEntry(0).type, EChatEntryType::Speaker);
    EXPECT_FALSE(local->getEntry(0).traded);
    EXPECT_EQ(local->getEntry(0).statementID, 0u);
    EXPECT_EQ(local->getEntry(1).type, EChatEntryType::SpeakerWithLevel);
    EXPECT_EQ(local->getEntry(1).statementID, 42u);
    EXPECT_TRUE(sounds.sounds().empty());
}

TEST_F(TChatChannelStorageTest, NpcTalkOpensTheNpcChannelAndOnlyTheNpcPlaysASound)
{
    storage.addOwnTalkToNpc(noon, messageColorLilac, "hi", "Isolde Varn", 30);
    storage.addNpcTalk(noon, messageColorCyan, "Welcome to my {forge}.", "Smith Harrowgate");
    const auto npc = storage.findChatChannel(makeSharedNpcChatChannelIdentifier());
    ASSERT_TRUE(npc);
    EXPECT_EQ(texts(*npc), (std::vector<QString> { "hi", "Welcome to my {forge}." }));
    EXPECT_EQ(opened, 1);
    // The first talk opens the channel and the second asks for it again, which counts as one
    // reopening.
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(sounds.soundIDs(), (std::vector { 2782 }));

    storage.setTutorialMarkerInNpcChannel(3, "forge");
    ASSERT_TRUE(npc->getTutorialMarker());
    // Entry 1 is the line containing {forge}; entry 0 is the player's greeting.
    EXPECT_EQ(npc->getTutorialMarker()->entryID, 1u);
    storage.removeAllTutorialMarkers();
    EXPECT_FALSE(npc->getTutorialMarker());
}

TEST_F(TChatChannelStorageTest, TheOwnPrivateChannelIsAPlayersChannelFlaggedAsOwn)
{
    storage.openChannelWithID(10000, "Guild of Embers", true, {}, {}, noon);
    storage.openChannelWithID(15, "Maelis's Channel", false, {}, {}, noon);
    // Neither channel qualifies: 10000 is flagged as own, which is not enough by itself, and 15
    // lacks the flag.
    EXPECT_FALSE(storage.getOwnPrivateChannelIdentifier());
    storage.openChannelWithID(16, "Isolde Varn's Channel", true, {}, {}, noon);
    // Closing does not take the channel out of consideration; its identifier is still found below.
    storage.closeChannelWithID(16);
    const auto own = storage.getOwnPrivateChannelIdentifier();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getChannelID(), 16);
}

TEST_F(TChatChannelStorageTest, ClearingEveryChannelKeepsTheChannels)
{
    storage.addEntryToServerLog(noon, Qt::white, "one");
    storage.addLocalChatTalk(noon, Qt::white, "two", "Maelis", 1, false, 0);
    storage.clearAllChannels();
    EXPECT_EQ(storage.getNumberOfChatChannels(), 2);
    EXPECT_EQ(storage.getServerLogChannel()->getNumberOfEntries(), 0);
    // The cleared line had id 0, so the first id is now 1: clearing does not start the numbering
    // again, and old ids are not reused.
    EXPECT_EQ(storage.getLocalChatChannel()->getFirstEntryID(), 1u);
}

} // namespace

} // namespace quarn::chat::tests
