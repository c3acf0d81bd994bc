/*
 * Checks a chat channel with room for five lines: which ids survive trimming, which range each
 * change announces, and when the flags and the tutorial marker signal. The fixture connects its
 * recorders before a test body runs, so a test acts on the channel and then reads what was
 * recorded. Ids count up from 0 and go on counting after lines are dropped. Ranges are half open:
 * the second id is one past the last line.
 */
#include "TSoundRecorder.h"

#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/session/TChatChannel.h"
#include "sound/TSoundHelperService.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace quarn::chat::tests {

namespace {

using TRange = std::pair<TChatEntryID, TChatEntryID>;

TChatEntry line(const QString& text)
{
    return makePlainChatEntry(QDateTime::fromSecsSinceEpoch(1000, Qt::UTC), Qt::white, text);
}

class TChatChannelTest : public ::testing::Test {
protected:
    TChatChannelTest()
    {
        QObject::connect(&channel, &TChatChannel::idRangeChanged,
            [this](TChatEntryID first, TChatEntryID afterLast) { ranges.emplace_back(first, afterLast); });
        QObject::connect(&channel, &TChatChannel::chatEntryAdded,
            [this](std::shared_ptr<TChatChannelIdentifierBase> identifier) { added.push_back(identifier); });
        QObject::connect(&channel, &TChatChannel::tutorialMarkerChanged, [this] { ++markerChanges; });
    }

    void addLines(const std::vector<QString>& texts)
    {
        for (const QString& text : texts)
            channel.addEntry(line(text));
    }

    std::shared_ptr<TChatChannelIdentifierBase> identifier = makeSharedNpcChatChannelIdentifier();
    // The capacity is 5, so the sixth line is the first to push one out. identifier has to stay
    // above this member, because members are initialised in declaration order.
    TChatChannel channel { 5, identifier };
    std::vector<TRange> ranges;
    std::vector<std::shared_ptr<TChatChannelIdentifierBase>> added;
    int markerChanges = 0;
};

TEST_F(TChatChannelTest, AFullChannelDropsItsOldestLinesAndKeepsCounting)
{
    addLines({ "a", "b", "c", "d", "e", "f", "g" });

    EXPECT_EQ(channel.getNumberOfEntries(), 5);
    EXPECT_EQ(channel.getFirstEntryID(), 2u);
    EXPECT_EQ(channel.getAfterLastEntryID(), 7u);
    EXPECT_EQ(channel.getEntry(2).text, "c");
    EXPECT_EQ(channel.getEntry(6).text, "g");
    // An add that also drops a line still signals once. After the sixth line ids 1 to 5 remain,
    // hence (1, 6); after the seventh 2 to 6, hence (2, 7).
    ASSERT_EQ(ranges.size(), 7u);
    EXPECT_EQ(ranges[5], TRange(1, 6));
    EXPECT_EQ(ranges[6], TRange(2, 7));
    ASSERT_EQ(added.size(), 7u);
    EXPECT_EQ(added.back(), identifier);
}

TEST_F(TChatChannelTest, ClearingEmptiesTheRangeAndTheNextLineTakesTheNextId)
{
    addLines({ "a", "b", "c", "d", "e", "f", "g" });
    ranges.clear();

    channel.clearEntries();

    EXPECT_EQ(channel.getNumberOfEntries(), 0);
    // An empty range sits at the next free id: seven lines were added, so both ends are 7, and "h"
    // then gets id 7 instead of starting again at 0.
    EXPECT_EQ(ranges, (std::vector<TRange> { { 7, 7 } }));
    channel.addEntry(line("h"));
    EXPECT_EQ(channel.getFirstEntryID(), 7u);
    EXPECT_EQ(channel.getEntry(7).text, "h");
}

TEST_F(TChatChannelTest, RemovingTheOldestLineOfAnEmptyChannelSaysNothing)
{
    channel.removeOldestEntry();
    EXPECT_TRUE(ranges.empty());

    addLines({ "a", "b" });
    ranges.clear();
    channel.removeOldestEntry();
    EXPECT_EQ(ranges, (std::vector<TRange> { { 1, 2 } }));
    EXPECT_EQ(channel.getEntry(1).text, "b");
}

TEST_F(TChatChannelTest, AStaleIdGivesAnEmptyPlainLine)
{
    addLines({ "a", "b", "c", "d", "e", "f", "g" });
    // Ids 2 to 6 are held here. 0 and 1 were trimmed, 7 is one past the last, and 4000000000 is
    // more than a signed 32-bit int can hold.
    for (const TChatEntryID stale : { 0u, 1u, 7u, 4000000000u }) {
        SCOPED_TRACE(stale);
        const TChatEntry entry = channel.getEntry(stale);
        EXPECT_EQ(entry.type, EChatEntryType::Plain);
        EXPECT_TRUE(entry.text.isEmpty());
        EXPECT_FALSE(entry.timeStamp.isValid());
    }
}

TEST_F(TChatChannelTest, TheMarkerGoesOnTheLastLineWithTheBracedKeyword)
{
    EXPECT_FALSE(channel.setTutorialMarker(5, "bank"));
    EXPECT_EQ(markerChanges, 0);

    addLines({ "the {bank} is north", "bank without braces", "x", "y", "{bank}, said twice" });
    ASSERT_TRUE(channel.setTutorialMarker(5, "bank"));
    const auto marker = channel.getTutorialMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->markerID, 5);
    EXPECT_EQ(marker->keyword, "bank");
    // Ids 0 and 4 both contain "{bank}" and the later one wins; id 1 has the word without braces
    // and does not count.
    EXPECT_EQ(marker->entryID, 4u);
    EXPECT_EQ(markerChanges, 1);

    // No match now, but the earlier marker still stands.
    EXPECT_TRUE(channel.setTutorialMarker(6, "{Bank}"));
    EXPECT_EQ(channel.getTutorialMarker()->markerID, 5);
}

TEST_F(TChatChannelTest, AMarkedLineTrimmedAwayTakesItsMarkerWithIt)
{
    addLines({ "a", "b", "c", "visit the {forge}", "e" });
    ASSERT_TRUE(channel.setTutorialMarker(1, "forge"));
    markerChanges = 0;

    // The marked line has id 3. Three more lines make eight in all and leave ids 3 to 7, so it is
    // now the oldest; the ninth line drops it.
    addLines({ "f", "g", "h" });
    EXPECT_TRUE(channel.getTutorialMarker());
    EXPECT_EQ(markerChanges, 0);
    addLines({ "i" });
    EXPECT_FALSE(channel.getTutorialMarker());
    EXPECT_EQ(markerChanges, 1);
    EXPECT_FALSE(channel.setTutorialMarker(1, "forge"));
}

TEST_F(TChatChannelTest, FlagsSignalOnlyRealChanges)
{
    int closedChanges = 0;
    int subscriptionChanges = 0;
    QObject::connect(&channel, &TChatChannel::isClosedChanged, [&] { ++closedChanges; });
    QObject::connect(&channel, &TChatChannel::serverLogSubscriptionChanged, [&] { ++subscriptionChanges; });

    // A new channel is open and unsubscribed, so setting false changes nothing, and repeating true
    // changes nothing either. That leaves one signal for each flag.
    channel.setClosed(false);
    channel.setClosed(true);
    channel.setClosed(true);
    channel.setServerLogSubscription(false);
    channel.setServerLogSubscription(true);

    EXPECT_EQ(closedChanges, 1);
    EXPECT_EQ(subscriptionChanges, 1);
    EXPECT_TRUE(channel.isSubscribedToServerLog());
    EXPECT_TRUE(channel.getMakeCurrentOnOpen());
}

TEST(TChatChannel, TheServerLogStaysSubscribedWhateverItsFlagSays)
{
    TChatChannel serverLog(1000, makeSharedServerLogChannelIdentifier());
    TChatChannel local(1000, makeSharedLocalChatChannelIdentifier());
    EXPECT_TRUE(serverLog.isSubscribedToServerLog());
    EXPECT_FALSE(local.isSubscribedToServerLog());
    // For the server log the getter does not follow the flag, so unsubscribing has no visible
    // effect.
    serverLog.setServerLogSubscription(false);
    EXPECT_TRUE(serverLog.isSubscribedToServerLog());
}

TEST(TChatChannel, TheSoundIsAskedForBeforeTheLineIsStored)
{
    const auto identifier = makeSharedLootChannelIdentifier();
    TChatChannel channel(1000, identifier);
    TSoundRecorder recorder;
    // -1 tells "no sound came" apart from "the sound came while the channel held 0 lines".
    int linesWhenSoundCame = -1;
    // The lambda refers to locals while the service comes from a global accessor, so the
    // connection is cut by hand once the line is added.
    const auto connection = QObject::connect(qmlcomponents::getSoundHelperServiceInstance().get(),
        &qmlcomponents::TSoundHelperService::publishGameAction,
        [&](std::shared_ptr<input::IGameAction>) { linesWhenSoundCame = channel.getNumberOfEntries(); });

    channel.addEntryAndPlaySound(line("a"), 2782);
    QObject::disconnect(connection);

    EXPECT_EQ(linesWhenSoundCame, 0);
    EXPECT_EQ(channel.getNumberOfEntries(), 1);
    ASSERT_EQ(recorder.sounds().size(), 1u);
    EXPECT_EQ(recorder.sounds().front().numericSoundEffectId, 2782);
    // get_if gives null when the variant holds another alternative, hence the assert before the
    // pointer is read.
    const auto* soundChannel
        = std::get_if<std::shared_ptr<TChatChannelIdentifierBase>>(&recorder.sounds().front().chatChannel);
    ASSERT_TRUE(soundChannel);
    EXPECT_EQ(*soundChannel, identifier);
}

} // namespace

} // namespace quarn::chat::tests
