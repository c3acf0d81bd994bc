/*
 * Checks what TTextStorage shows at which time: single-line areas, queued messages, speech bubbles
 * on fields and NPC bubbles. Texts take their start from the clock, while running out and moving
 * on to the next happen in updateToTime. A test therefore moves the clock alone to give texts
 * different ages, and uses advanceTo when the storage has to act on the time. Expected times come
 * in pairs, one millisecond before a change and the moment of the change itself.
 */
#include "support/TFakeClockService.h"

#include "chat/text/TTextStorage.h"
#include "creatures/TCreature.h"
#include "support/TIdTranslator.h"

#include <gtest/gtest.h>

namespace quarn::chat::tests {

class TTextStorageTest : public ::testing::Test {
protected:
    // Moves the clock and runs the frame update, as the frame tick does.
    void advanceTo(int64_t time)
    {
        // The clock counts nanoseconds and the storage milliseconds. The clock is set first, so
        // that both agree on the time while the update runs and for texts added after it.
        clock->setNanoseconds(time * 1000000);
        storage.updateToTime(time);
    }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    TTextStorage storage { clock, 10, 9 };
};

TEST_F(TTextStorageTest, GameMessagesTakeTurnsAndShowLongerWhenAlone)
{
    storage.addGameMessage("0123456789", Qt::white);
    EXPECT_TRUE(storage.isGameMessageVisible());
    storage.addGameMessage("abcdefghij", Qt::red);
    // Both texts have ten characters, but the first met an empty area and gets 7000 ms, while the
    // one that had to wait gets half of that: 7000 + 3500 = 10500. At the end time itself a
    // message is already gone.
    advanceTo(6999);
    EXPECT_EQ(storage.getGameMessageText(), "0123456789");
    advanceTo(7000);
    EXPECT_EQ(storage.getGameMessageText(), "abcdefghij");
    EXPECT_EQ(storage.getGameMessageColor(), QColor(Qt::red));
    advanceTo(10499);
    EXPECT_TRUE(storage.isGameMessageVisible());
    advanceTo(10500);
    EXPECT_FALSE(storage.isGameMessageVisible());
}

TEST_F(TTextStorageTest, AFullQueueDropsItsOldestWaitingMessage)
{
    storage.addGameMessage("shown", Qt::white);
    for (int i = 1; i <= 10; ++i)
        storage.addGameMessage(QString("waiting %1").arg(i), Qt::white);
    // One update moves on by one message, however much time has passed, so this long jump shows
    // the next in the queue and not the last. With \"waiting 1\" dropped, that is \"waiting 2\".
    advanceTo(100000);
    EXPECT_EQ(storage.getGameMessageText(), "waiting 2");
}

TEST_F(TTextStorageTest, PrivateMessagesNameTheirSpeaker)
{
    storage.addPrivateMessage("Orvella", "hi", Qt::cyan);
    storage.addPrivateMessage("Orvella", "yo", Qt::cyan);
    EXPECT_EQ(storage.getPrivateMessageText(), "Orvella:\nhi");
    // The same halving as for game messages: 3100 ms for the first, 1550 ms for the one that
    // waited, which ends at 4650.
    advanceTo(3099);
    EXPECT_EQ(storage.getPrivateMessageText(), "Orvella:\nhi");
    advanceTo(3100);
    EXPECT_EQ(storage.getPrivateMessageText(), "Orvella:\nyo");
    advanceTo(4649);
    EXPECT_TRUE(storage.isPrivateMessageVisible());
    advanceTo(4650);
    EXPECT_FALSE(storage.isPrivateMessageVisible());
}

TEST_F(TTextStorageTest, SpeechGroupsBySpeakerFieldVolumeAndColour)
{
    storage.addSpeech("Tamwick", ESpeechVolume::Say, "one", Qt::yellow, { 100, 100, 7 });
    storage.addSpeech("Tamwick", ESpeechVolume::Say, "two", Qt::yellow, { 100, 100, 7 });
    ASSERT_EQ(storage.getNumberOfSpeechBubbles(), 1);
    EXPECT_EQ(storage.getSpeechBubble(0)->getLines().size(), 2U);
    storage.addSpeech("Tamwick", ESpeechVolume::Say, "three", Qt::yellow, { 101, 100, 7 });
    storage.addSpeech("Tamwick", ESpeechVolume::Yell, "loud", Qt::yellow, { 101, 100, 7 });
    storage.addSpeech("Tamwick", ESpeechVolume::Whisper, "Quiet", Qt::yellow, { 101, 100, 7 });
    // One bubble for the two lines on field 100, then three on field 101: a new field starts a
    // bubble, and so does each new volume there. Yelled text is turned into capitals, whispered
    // text stays as written.
    ASSERT_EQ(storage.getNumberOfSpeechBubbles(), 4);
    EXPECT_EQ(storage.getSpeechBubble(2)->getLines().front().text, "LOUD");
    EXPECT_EQ(storage.getSpeechBubble(3)->getLines().front().text, "Quiet");
    storage.addSpeech("a gloomfang", ESpeechVolume::Bark, "Grrr", Qt::yellow, { 105, 100, 7 });
    EXPECT_TRUE(storage.getSpeechBubble(4)->getHeader().isEmpty());
    EXPECT_FALSE(storage.getSpeechBubble(0)->getHeader().isEmpty());
    EXPECT_THROW(storage.getSpeechBubble(5), std::out_of_range);
}

TEST_F(TTextStorageTest, BubblesAndLinesAreBounded)
{
    for (int i = 0; i < 11; ++i)
        storage.addSpeech("Tamwick", ESpeechVolume::Say, QString("line %1").arg(i), Qt::white, { 100, 100, 7 });
    ASSERT_EQ(storage.getSpeechBubble(0)->getLines().size(), 10U);
    EXPECT_EQ(storage.getSpeechBubble(0)->getLines().front().text, "line 1");
    // Ten speakers fill the list; the eleventh pushes out the one whose last line ends first.
    for (int i = 1; i < 10; ++i) {
        // Only the clock moves, without an update, so no line runs out while the list fills and
        // the limit alone decides who leaves.
        clock->advanceMilliseconds(10);
        storage.addSpeech(QString("Speaker %1").arg(i), ESpeechVolume::Say, "x", Qt::white, { 100, 100, 7 });
    }
    clock->advanceMilliseconds(10);
    storage.addSpeech("Latecomer", ESpeechVolume::Say, "x", Qt::white, { 100, 100, 7 });
    ASSERT_EQ(storage.getNumberOfSpeechBubbles(), 10);
    EXPECT_EQ(storage.getSpeechBubble(0)->getSpeakerName(), "Tamwick");
    // The end of the last line counts, not the age of the bubble: Tamwick was first and stays,
    // while Speaker 1, whose single line began at 10 ms, has gone.
    EXPECT_EQ(storage.getSpeechBubble(1)->getSpeakerName(), "Speaker 2");
    EXPECT_EQ(storage.getSpeechBubble(9)->getSpeakerName(), "Latecomer");
}

TEST_F(TTextStorageTest, NpcSentencesShowKeywordsAndWaitTheirTurn)
{
    // A sentence needs a bubble that already exists; without one it is dropped and creates none.
    storage.addNpcText("Brother Osric", "ignored without a bubble");
    EXPECT_EQ(storage.getNumberOfNpcSpeechBubbles(), 0);
    storage.addNpcSpeechBubble("Brother Osric", Qt::cyan, { 100, 100, 7 });
    const QString sentence = QString("Ask me about {relics} if 1 < 2.").leftJustified(64, '.');
    storage.addNpcText("Brother Osric", sentence);
    storage.addNpcText("Brother Osric", "Farewell.");
    EXPECT_TRUE(storage.isAnyNpcSpeechBubbleVisible());
    const auto& bubble = storage.getNpcSpeechBubble(0);
    // The sentence is shown as rich text: braces become a coloured keyword, and a plain \"<\" has
    // to be escaped or it could be read as the start of a tag.
    EXPECT_TRUE(bubble.current().text.startsWith("Ask me about <font color=\"#20a0ff\">relics</font> if 1 &lt; 2."));
    EXPECT_TRUE(bubble.getDisplayText().endsWith("\n" + bubble.current().text));
    advanceTo(4999);
    EXPECT_TRUE(storage.getNpcSpeechBubble(0).current().text.startsWith("Ask me"));
    advanceTo(5000);
    EXPECT_EQ(storage.getNpcSpeechBubble(0).current().text, "Farewell.");
    // The bubble keeps its display text only while heading and sentence stay.
    EXPECT_EQ(storage.getNpcSpeechBubble(0).getDisplayText(), bubble.getHeader() + "\nFarewell.");
    EXPECT_THROW(storage.getNpcSpeechBubble(1), std::out_of_range);
}

TEST_F(TTextStorageTest, NpcBubblesEndWhenThePlayerWalksAway)
{
    auto player = creatures::TCreature::create();
    player->setPosition({ 100, 100, 7 });
    storage.onPlayerCreatureAddedToGameSession(player);
    storage.addNpcSpeechBubble("Warden Pell", Qt::cyan, { 103, 100, 7 });
    storage.addNpcText("Warden Pell", "Halt.");
    // The floor does not count: four floors up but three fields away the bubble stays. One step
    // west makes it 103 - 99 = 4 fields, and the next update ends it.
    player->setPosition({ 100, 100, 3 });
    advanceTo(10);
    EXPECT_EQ(storage.getNumberOfNpcSpeechBubbles(), 1);
    player->setPosition({ 99, 100, 7 });
    advanceTo(20);
    EXPECT_EQ(storage.getNumberOfNpcSpeechBubbles(), 0);
}

TEST_F(TTextStorageTest, ElevenNpcsKeepTheTenNewest)
{
    for (int i = 0; i < 11; ++i)
        storage.addNpcSpeechBubble(QString("Keeper %1").arg(i), Qt::cyan, { 100, 100, 7 });
    // Newest come first, so the list runs from Keeper 10 down to Keeper 1, with Keeper 0 pushed
    // out. Adding Keeper 5 again moves it to the front and creates no second bubble, so nobody
    // else is lost.
    storage.addNpcSpeechBubble("Keeper 5", Qt::cyan, { 100, 100, 7 });
    ASSERT_EQ(storage.getNumberOfNpcSpeechBubbles(), 10);
    EXPECT_EQ(storage.getNpcSpeechBubble(0).getNpcName(), "Keeper 5");
    EXPECT_EQ(storage.getNpcSpeechBubble(1).getNpcName(), "Keeper 10");
    EXPECT_EQ(storage.getNpcSpeechBubble(9).getNpcName(), "Keeper 1");
}

TEST_F(TTextStorageTest, ClearingTheOldestMessageSparesTheStatusLine)
{
    storage.setStatusMessage("status", Qt::white, false);
    clock->setNanoseconds(500 * 1000000);
    storage.addPrivateMessage("Orvella", "hi", Qt::white);
    clock->setNanoseconds(1000 * 1000000);
    storage.setCentreMessage("You see a lantern.", Qt::white, false);
    // The status line from 0 ms is the oldest but is passed over: the private message from 500 ms
    // goes first, then the centre message from 1000 ms. The third call finds nothing it may clear.
    storage.clearOldestMessage();
    EXPECT_FALSE(storage.isPrivateMessageVisible());
    EXPECT_TRUE(storage.isCentreMessageVisible());
    storage.clearOldestMessage();
    EXPECT_FALSE(storage.isCentreMessageVisible());
    storage.clearOldestMessage();
    EXPECT_TRUE(storage.isStatusMessageVisible());
    // A new status line replaces the old one and starts its time again.
    advanceTo(4000);
    storage.setStatusMessage("again", Qt::white, true);
    // Set at 4000 ms, the new line lasts 5000 ms and ends at 9000.
    advanceTo(8999);
    EXPECT_TRUE(storage.isStatusMessageVisible());
    EXPECT_TRUE(storage.isStatusMessageHtml());
    advanceTo(9000);
    EXPECT_FALSE(storage.isStatusMessageVisible());
}

TEST_F(TTextStorageTest, TheServersNpcNameAndSentenceCannotAddMarkup)
{
    testsupport::TIdTranslator translator;
    const QString npcName = "Quill & \"<b>Ink</b>\"";
    storage.addNpcSpeechBubble(npcName, Qt::cyan, { 100, 100, 7 });
    storage.addNpcText(npcName, "Salt & \"pepper\" <i>cheap</i>, ask for {spices}.");

    const auto& bubble = storage.getNpcSpeechBubble(0);
    // Escaping has to come before the keyword is coloured, or the font tag itself would be escaped
    // and show as letters. Each character is escaped once: \"&\" gives \"&amp;\", not
    // \"&amp;amp;\".
    EXPECT_EQ(bubble.current().text,
        "Salt &amp; &quot;pepper&quot; &lt;i&gt;cheap&lt;/i&gt;, ask for <font color=\"#20a0ff\">spices</font>.");
    // The name is escaped in the heading as well, since heading and sentence are joined into one
    // rich text.
    EXPECT_EQ(bubble.getDisplayText(),
        "speech_npc_header Quill &amp; &quot;&lt;b&gt;Ink&lt;/b&gt;&quot; %2 %3\n" + bubble.current().text);
}

} // namespace quarn::chat::tests
