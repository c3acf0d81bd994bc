#include "chat/text/TMapTextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarn::chat::tests {

namespace {

bool overlap(const TSpeechBubbleBox& a, const TSpeechBubbleBox& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void expectApart(const std::vector<TSpeechBubbleBox>& boxes, const std::vector<TSpeechBubbleBox>& others = {})
{
    for (size_t a = 0; a < boxes.size(); ++a) {
        for (size_t b = a + 1; b < boxes.size(); ++b)
            EXPECT_FALSE(overlap(boxes[a], boxes[b])) << "names " << a << " and " << b;
        for (size_t t = 0; t < others.size(); ++t)
            EXPECT_FALSE(overlap(boxes[a], others[t])) << "name " << a << " and text " << t;
    }
}

} // namespace

// Three neighbours' names, each wider than a field, side by side: the first (western) keeps its place, the second goes
// above it, the third clears both; names at the map's top go below instead, still inside the map.
TEST(MapTextLayoutTest, NamesOfNeighboursStandApart)
{
    TMapTextLayout layout;
    std::vector<TSpeechBubbleBox> names { { 0, 370, 280, 92, 15 }, { 1, 402, 280, 100, 15 }, { 2, 434, 280, 92, 15 },
        { 3, 60, 0, 90, 15 }, { 4, 92, 0, 110, 15 } };
    const auto asked = names;
    ASSERT_TRUE(layout.placeNames(480, 352, names));
    expectApart(names);
    EXPECT_EQ(names[0].y, 280);
    EXPECT_EQ(names[1].y, 280 - 15 - 1);
    EXPECT_LT(names[2].y + names[2].height, names[1].y);
    EXPECT_EQ(names[3].y, 0);
    EXPECT_EQ(names[4].y, 15 + 1);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].x, asked[i].x) << "a name only moves up or down";
        EXPECT_GE(names[i].y, 0);
    }
}

// The loot line in the middle of the map lies over the player's name, a creature's speech over its name: each name
// goes above the text it would lie under, the texts stay where their layout put them.
TEST(MapTextLayoutTest, NamesKeepOffTheTexts)
{
    TMapTextLayout layout;
    std::vector<TSpeechBubbleBox> texts { { 0, 100, 146, 280, 30 }, { 1, 330, 60, 120, 30 } };
    ASSERT_TRUE(layout.placeTexts(480, 352, texts));
    std::vector<TSpeechBubbleBox> names { { 0, 190, 160, 100, 15 }, { 1, 350, 80, 80, 15 }, { 2, 20, 300, 80, 15 } };
    ASSERT_TRUE(layout.placeNames(480, 352, names));
    expectApart(names, texts);
    EXPECT_LT(names[0].y + names[0].height, texts[0].y) << "above the loot line";
    EXPECT_LT(names[1].y + names[1].height, texts[1].y) << "above the speech";
    EXPECT_EQ(names[2].y, 300) << "clear of every text, in its place";

    // A text that comes later moves the names off it as well.
    texts.push_back({ 2, 0, 290, 140, 30 });
    ASSERT_TRUE(layout.placeTexts(480, 352, texts));
    ASSERT_TRUE(layout.placeNames(
        480, 352, names = { { 0, 190, 160, 100, 15 }, { 1, 350, 80, 80, 15 }, { 2, 20, 300, 80, 15 } }));
    expectApart(names, texts);
}

// Two names on one line with a pixel between them read as one name ("Orla Fenwick Tamsin Oakhollow"): a name that
// would stand that close beside another goes to a line of its own; one a word's space away or more keeps its place.
TEST(MapTextLayoutTest, NamesSideBySideKeepAWordsSpaceApartOrStandOnAnotherLine)
{
    const struct {
        double secondX;
        bool ownLine;
    } cases[] = { { 181, true }, { 184, true }, { 190, false } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.secondX);
        TMapTextLayout layout;
        std::vector<TSpeechBubbleBox> names { { 0, 100, 200, 80, 15 }, { 1, test.secondX, 200, 110, 15 } };
        ASSERT_TRUE(layout.placeNames(480, 352, names));
        EXPECT_EQ(names[0].y, 200) << "the western name keeps its place";
        if (test.ownLine)
            EXPECT_LE(names[1].y + names[1].height, names[0].y) << "above the western one";
        else
            EXPECT_EQ(names[1].y, 200);
    }
}

// Near the player the loot line, a private message, an NPC's answer and the player's own line all ask for the middle
// of the map, more of them than the bubble layout's half-size pushes can part: every one stands clear of the others,
// inside the map, the fixed areas first where their layout put them.
TEST(MapTextLayoutTest, TextsPiledOnTheMiddleStandApart)
{
    TMapTextLayout layout;
    std::vector<TSpeechBubbleBox> texts { { 0, 140, 146, 200, 30 }, { 1, 120, 176, 240, 16 }, { 2, 170, 120, 180, 45 },
        { 3, 214, 150, 52, 15 }, { 4, 190, 140, 100, 30 } };
    ASSERT_TRUE(layout.placeTexts(480, 352, texts));
    for (size_t a = 0; a < texts.size(); ++a) {
        EXPECT_GE(texts[a].y, 0) << a;
        EXPECT_LE(texts[a].y + texts[a].height, 352) << a;
        for (size_t b = a + 1; b < texts.size(); ++b)
            EXPECT_FALSE(overlap(texts[a], texts[b])) << "texts " << a << " and " << b;
    }
}

// A creature's words ask to stand on its field, where its health and mana bars are drawn across their letters: words
// that would cross the bars go above them, words beside them keep their place. An NPC has no bars, and its name asks to
// stand as low as its neighbour's: it goes above them too, while the bars' own creature's name, just above them, stays.
// Bars that come under a placed text or name move it at the next layout; the same bars again leave the layout as it
// was.
TEST(MapTextLayoutTest, TextsAndNamesStandClearOfTheCreaturesBars)
{
    const TSpeechBubbleBox bars { 7, 226, 151, 27, 9 };
    const struct {
        bool name;
        double x;
        double y;
        bool moves;
    } cases[] = { { false, 180, 130, true }, { false, 240, 130, true }, { false, 260, 130, false },
        { true, 200, 145, true }, { true, 200, 135, false } };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << (test.name ? "name at " : "text at ") << test.x << ", " << test.y);
        TMapTextLayout layout;
        layout.setBars({ bars });
        std::vector<TSpeechBubbleBox> boxes { { 0, test.x, test.y, test.name ? 82.0 : 120.0,
            test.name ? 15.0 : 30.0 } };
        std::vector<TSpeechBubbleBox> noTexts;
        ASSERT_TRUE(test.name ? layout.placeTexts(480, 352, noTexts) && layout.placeNames(480, 352, boxes)
                              : layout.placeTexts(480, 352, boxes));
        if (test.moves)
            EXPECT_LE(boxes[0].y + boxes[0].height, bars.y) << "above the bars";
        else
            EXPECT_EQ(boxes[0].y, test.y);
        EXPECT_EQ(boxes[0].x, test.x);
    }

    TMapTextLayout layout;
    const std::vector<TSpeechBubbleBox> askedTexts { { 0, 180, 130, 120, 30 } };
    const std::vector<TSpeechBubbleBox> askedNames { { 0, 300, 145, 82, 15 } };
    auto texts = askedTexts;
    auto names = askedNames;
    ASSERT_TRUE(layout.placeTexts(480, 352, texts));
    ASSERT_TRUE(layout.placeNames(480, 352, names));
    EXPECT_EQ(texts[0].y, 130);
    EXPECT_EQ(names[0].y, 145);
    const TSpeechBubbleBox neighbours { 8, 316, 151, 27, 9 };
    layout.setBars({ bars, neighbours });
    EXPECT_TRUE(layout.placeNames(480, 352, names = askedNames)) << "new bars, the texts as before";
    EXPECT_LE(names[0].y + names[0].height, neighbours.y);
    EXPECT_TRUE(layout.placeTexts(480, 352, texts = askedTexts));
    EXPECT_LE(texts[0].y + texts[0].height, bars.y);
    layout.setBars({ bars, neighbours });
    EXPECT_FALSE(layout.placeTexts(480, 352, texts = askedTexts));
    EXPECT_LE(texts[0].y + texts[0].height, bars.y) << "placed as before";
}

// Eight creatures on each field of the view, under a loot line: a name that finds room above (or below) the ones
// before it stands there, inside the map and clear of the others; one that finds none stays where it asks to be,
// over its creature, and is in nobody's way.
TEST(MapTextLayoutTest, ACrowdsNamesStayInsideTheMap)
{
    constexpr double width = 480;
    constexpr double height = 352;
    TMapTextLayout layout;
    std::vector<TSpeechBubbleBox> texts { { 0, 100, 146, 280, 30 } };
    ASSERT_TRUE(layout.placeTexts(width, height, texts));
    std::vector<TSpeechBubbleBox> names;
    for (uint32_t index = 0; index < 8 * 165; ++index) {
        const uint32_t field = index / 8;
        const double nameWidth = 70 + 10 * (index % 5);
        names.push_back({ index, std::clamp(32.0 * (field % 15) + 16 - nameWidth / 2, 0.0, width - nameWidth),
            std::max(0.0, 32.0 * (field / 15) - 17), nameWidth, 15 });
    }
    const auto asked = names;
    ASSERT_TRUE(layout.placeNames(width, height, names));
    size_t outside = 0;
    std::vector<TSpeechBubbleBox> moved;
    for (size_t i = 0; i < names.size(); ++i) {
        outside += names[i].y < 0 || names[i].y + names[i].height > height;
        if (names[i].y != asked[i].y)
            moved.push_back(names[i]);
    }
    EXPECT_EQ(outside, 0u);
    EXPECT_GT(moved.size(), 15u) << "the names of a row stand one above the other";
    expectApart(moved, texts);
}

// What did not change is not laid out again, and comes back placed as before; a moved box is laid out anew.
TEST(MapTextLayoutTest, OnlyAChangeLaysOutAgain)
{
    TMapTextLayout layout;
    const std::vector<TSpeechBubbleBox> askedTexts { { 0, 200, 200, 100, 30 }, { 1, 200, 200, 100, 30 } };
    const std::vector<TSpeechBubbleBox> askedNames { { 0, 210, 220, 90, 15 }, { 1, 240, 220, 90, 15 } };
    auto texts = askedTexts;
    auto names = askedNames;
    ASSERT_TRUE(layout.placeTexts(480, 352, texts));
    ASSERT_TRUE(layout.placeNames(480, 352, names));
    const auto placedTexts = texts;
    const auto placedNames = names;

    texts = askedTexts;
    names = askedNames;
    EXPECT_FALSE(layout.placeTexts(480, 352, texts));
    EXPECT_FALSE(layout.placeNames(480, 352, names));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(texts[i].x, placedTexts[i].x);
        EXPECT_EQ(texts[i].y, placedTexts[i].y);
        EXPECT_EQ(names[i].y, placedNames[i].y);
    }

    names = askedNames;
    names[1].x += 1;
    EXPECT_TRUE(layout.placeNames(480, 352, names));
    texts = askedTexts;
    EXPECT_TRUE(layout.placeTexts(480, 300, texts)) << "another area";
    names = askedNames;
    EXPECT_TRUE(layout.placeNames(480, 352, names)) << "the texts were laid out again";
}

} // namespace quarn::chat::tests
