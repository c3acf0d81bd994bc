/*
 * Checks how the overlay provider turns the texts held by a TTextStorage into entries to draw. The
 * fixed areas come back as differences since the last collection, while the texts on map fields
 * come back as a whole list each time. The tests change the storage, let time pass through
 * updateToTime, and collect again from the same provider, so the order of collections matters.
 */
#include "support/TFakeClockService.h"

#include "chat/text/TTextOverlayRenderProvider.h"
#include "chat/text/TTextStorage.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quarn::chat::tests {

namespace {

std::tuple<int32_t, int32_t, int32_t> anchorOf(const TSpeechBubbleEntry& entry)
{
    return { entry.position.x, entry.position.y, entry.position.z };
}

} // namespace

class TTextOverlayProviderTest : public ::testing::Test {
protected:
    // Collecting also marks the changes as reported: a second call with nothing changed in between
    // returns an empty list. Call it once for each expected set of changes.
    std::vector<int32_t> changedKinds()
    {
        std::vector<int32_t> kinds;
        for (const auto& entry : provider.collectChangedFixedEntries())
            kinds.push_back(entry.kind);
        return kinds;
    }

    // Members are initialised in the order they are declared: the storage needs the clock, and the
    // provider needs the storage.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TTextStorage> storage = std::make_shared<TTextStorage>(clock, 10, 9);
    TTextOverlayRenderProvider provider { storage };
};

TEST_F(TTextOverlayProviderTest, FixedAreasAreReportedOnlyWhenTheyChange)
{
    // The starting entries are invisible and transparent; a white empty text differs in colour.
    EXPECT_EQ(changedKinds(), (std::vector<int32_t> { 0, 1, 2, 3 }));
    EXPECT_TRUE(changedKinds().empty());

    storage->setCentreMessage("You see a lantern.", Qt::green, true);
    storage->addPrivateMessage("Orvella", "hi", Qt::cyan);
    const auto entries = provider.collectChangedFixedEntries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].kind, 1);
    EXPECT_TRUE(entries[0].visible);
    EXPECT_EQ(entries[0].text, "You see a lantern.");
    EXPECT_EQ(entries[0].colour, QColor(Qt::green));
    // The third argument of setCentreMessage, true here, comes out as flag 1.
    EXPECT_EQ(entries[0].flag, 1);
    EXPECT_EQ(anchorOf(entries[0]), std::make_tuple(0, 0, 0));
    EXPECT_EQ(entries[1].kind, 3);
    EXPECT_EQ(entries[1].text, "Orvella:\nhi");
    EXPECT_TRUE(changedKinds().empty());

    // No text is set here: running out of time is a change too, so the two areas that were showing
    // a message are reported once more, and the other two are not.
    storage->updateToTime(100000);
    EXPECT_EQ(changedKinds(), (std::vector<int32_t> { 1, 3 }));
}

TEST_F(TTextOverlayProviderTest, FieldTextsCarryHeadingAndLines)
{
    EXPECT_TRUE(provider.collectFieldTextEntries().empty());
    storage->addSpeech("Tamwick", ESpeechVolume::Say, "first", Qt::yellow, { 100, 200, 7 });
    storage->addSpeech("Tamwick", ESpeechVolume::Say, "second", Qt::yellow, { 100, 200, 7 });
    storage->addSpeech("a gloomfang", ESpeechVolume::Bark, "Grrr", Qt::red, { 3, 4, 6 });
    const auto entries = provider.collectFieldTextEntries();
    ASSERT_EQ(entries.size(), 2U);
    const QString header = storage->getSpeechBubble(0)->getHeader();
    ASSERT_FALSE(header.isEmpty());
    EXPECT_EQ(entries[0].text, header + "\nfirst\nsecond");
    EXPECT_EQ(entries[0].kind, 4);
    EXPECT_TRUE(entries[0].visible);
    EXPECT_EQ(entries[0].colour, QColor(Qt::yellow));
    // A field is 32 units wide, and the anchor lies half a field in along x but not along y: 100 *
    // 32 + 16 = 3216 and 200 * 32 = 6400. The floor is passed on as it is.
    EXPECT_EQ(anchorOf(entries[0]), std::make_tuple(3216, 6400, 7));
    EXPECT_EQ(entries[0].flag, 0);
    // Without a heading the text starts with its first line.
    EXPECT_EQ(entries[1].text, "Grrr");
    EXPECT_EQ(anchorOf(entries[1]), std::make_tuple(112, 128, 6));
}

// The provider and the bubbles keep their texts from frame to frame: each change of the lines shows at once.
TEST_F(TTextOverlayProviderTest, FieldTextsFollowEveryChangeOfTheLines)
{
    storage->addSpeech("Tamwick", ESpeechVolume::Say, "first", Qt::yellow, { 100, 200, 7 });
    const QString header = storage->getSpeechBubble(0)->getHeader();
    EXPECT_EQ(provider.collectFieldTextEntries().at(0).text, header + "\nfirst");

    // The second line starts at 1000 ms, a second after the first, so the two differ in age when
    // the oldest text is cleared below.
    clock->setNanoseconds(int64_t(1000) * 1000000);
    storage->addSpeech("Tamwick", ESpeechVolume::Say, "second", Qt::yellow, { 100, 200, 7 });
    storage->addSpeech("a gloomfang", ESpeechVolume::Bark, "Grrr", Qt::red, { 3, 4, 6 });
    auto entries = provider.collectFieldTextEntries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].text, header + "\nfirst\nsecond");
    EXPECT_EQ(entries[1].text, "Grrr");

    // Clearing the oldest text empties the bubble's first line.
    storage->clearOldestMessage();
    entries = provider.collectFieldTextEntries();
    ASSERT_EQ(entries.size(), 2U);
    // The emptied line keeps its place until the next update, which leaves a blank line between
    // heading and \"second\". The unchanged \"Grrr\" is still in the list, as this collection does
    // not report differences.
    EXPECT_EQ(entries[0].text, header + "\n\nsecond");

    // The first line has ended: it leaves the text.
    storage->updateToTime(1001);
    entries = provider.collectFieldTextEntries();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].text, header + "\nsecond");

    // Every line has ended: the list shrinks.
    storage->updateToTime(1000000);
    EXPECT_TRUE(provider.collectFieldTextEntries().empty());
}

TEST(SpeechBubbleEntryTest, TheFlagDoesNotCountForEquality)
{
    TSpeechBubbleEntry a;
    a.kind = 1;
    a.text = "x";
    TSpeechBubbleEntry b = a;
    // The copy differs from its source in the flag alone here; the position set next is what makes
    // the two unequal.
    b.flag = 1;
    EXPECT_EQ(a, b);
    b.position = worldmap::TWorldMapSubfieldCoordinate(1, 0, 0);
    EXPECT_NE(a, b);
}

} // namespace quarn::chat::tests
