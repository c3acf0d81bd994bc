/*
 * Runs layoutSpeechBubbles on boxes that ask for a position and compares the result, written back
 * into the same vector, with what was asked. Boxes are parted when they overlap and clamped into
 * the area, and a push moves one by at most half its size.
 */
#include "chat/text/SpeechBubbleLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarn::chat::tests {

namespace {

bool bubblesOverlap(const TSpeechBubbleBox& a, const TSpeechBubbleBox& b)
{
    // Strict comparisons let boxes share an edge: one at x 0 with width 100 and one at x 100 count
    // as apart.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

TEST(SpeechBubbleLayoutTest, TwoEqualBoxesOnOneSpotEndDiagonallyApart)
{
    std::vector<TSpeechBubbleBox> boxes { { 0, 300, 200, 100, 30 }, { 1, 300, 200, 100, 30 } };
    layoutSpeechBubbles(800, 600, boxes);
    EXPECT_FALSE(bubblesOverlap(boxes[0], boxes[1]));
    // The first goes up and left, the second down and right, each within half its size.
    EXPECT_LT(boxes[0].x, boxes[1].x);
    EXPECT_LT(boxes[0].y, boxes[1].y);
    EXPECT_LT(boxes[0].x, 300);
    EXPECT_LT(boxes[0].y, 200);
    EXPECT_GT(boxes[1].x, 300);
    EXPECT_GT(boxes[1].y, 200);
    for (const auto& box : boxes) {
        // Half of 100 is 50 and half of 30 is 15, so the pair can reach x 250 and 350 or y 185 and
        // 215, just enough to touch without overlapping.
        EXPECT_LE(std::abs(box.x - 300), 50);
        EXPECT_LE(std::abs(box.y - 200), 15);
        EXPECT_EQ(box.x, std::floor(box.x));
    }
}

TEST(SpeechBubbleLayoutTest, BoxesAreClampedIntoTheArea)
{
    struct TClampCase {
        TSpeechBubbleBox box;
        double x;
        double y;
    };
    const std::vector<TClampCase> cases {
        // Wider than the area: its range is [0, 0] and it sits at x 0.
        { { 0, 120, 10, 900, 20 }, 0, 10 },
        { { 0, 750, 590, 100, 30 }, 700, 570 },
        { { 0, -40, -5, 100, 30 }, 0, 0 },
        { { 0, 10, 10, 100, 30 }, 10, 10 },
    };
    // Each box is laid out alone, so only the clamp can move it: the limits are 800 - 100 = 700
    // and 600 - 30 = 570.
    for (const auto& c : cases) {
        std::vector<TSpeechBubbleBox> boxes { c.box };
        layoutSpeechBubbles(800, 600, boxes);
        EXPECT_EQ(boxes[0].x, c.x);
        EXPECT_EQ(boxes[0].y, c.y);
    }
    // A too-wide box cannot be pushed sideways by another.
    std::vector<TSpeechBubbleBox> boxes { { 0, 0, 100, 900, 20 }, { 1, 0, 100, 900, 20 } };
    layoutSpeechBubbles(800, 600, boxes);
    EXPECT_EQ(boxes[0].x, 0);
    EXPECT_EQ(boxes[1].x, 0);
    EXPECT_LT(boxes[0].y, boxes[1].y);
}

TEST(SpeechBubbleLayoutTest, ACrowdedScreenKeepsEveryBoxNearItsPlace)
{
    std::vector<TSpeechBubbleBox> boxes;
    for (uint32_t i = 0; i < 200; ++i)
        boxes.push_back({ i, 300.0 + (i % 3), 250.0 + (i % 2), 288, 60 });
    layoutSpeechBubbles(800, 600, boxes);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Two hundred boxes of 288 by 60 cannot all fit into 800 by 600, so the limit of 144 and
        // 30 is checked here, not that they stand apart.
        EXPECT_LE(std::abs(boxes[i].x - (300.0 + (i % 3))), 144.0);
        EXPECT_LE(std::abs(boxes[i].y - (250.0 + (i % 2))), 30.0);
    }
}

} // namespace quarn::chat::tests
