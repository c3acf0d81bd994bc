#pragma once
// The one layout of what is drawn over the map. The texts (the fixed areas, NPC bubbles and texts over fields) are
// pushed apart by the bubble layout; then each creature's name stands where it asks to be, over its creature, unless
// it would overlap a text or a name placed before it: then it goes above that one (below it, where above would leave
// the map), and on until it is clear. Names are placed in the order given; the creatures' overlay gives them from the
// north-west, so that of two neighbours the western one keeps its name over its head.
// Each part is laid out again only when what it is given differs from the last time, and every list keeps its room
// from call to call: a frame in which nothing moved costs one comparison per box and allocates nothing.

#include "chat/text/TSpeechBubbleBox.h"

#include <cstdint>
#include <vector>

namespace quarn::chat {

class TMapTextLayout {
public:
    // Pushes the texts apart inside the area of `width` by `height`, the boxes placed in place. False, with the boxes
    // placed as last time, when neither they nor the area changed.
    bool placeTexts(double width, double height, std::vector<TSpeechBubbleBox>& texts);
    // Moves the names (boxes where each asks to be) off the texts last placed and off each other, in place, one after
    // the other in the order given: each keeps clear of those before it. False, with the names placed as last time,
    // when neither they nor the texts changed.
    bool placeNames(std::vector<TSpeechBubbleBox>& names);

private:
    // Where the name asks to be, moved up (down) past every obstacle it meets on the way.
    TSpeechBubbleBox climbedName(TSpeechBubbleBox name) const;
    TSpeechBubbleBox descendedName(TSpeechBubbleBox name) const;

    double m_width = -1;
    double m_height = -1;
    std::vector<TSpeechBubbleBox> m_askedTexts;
    std::vector<TSpeechBubbleBox> m_placedTexts;
    // Counts the texts' layouts, so that the names know when to move off new ones.
    uint64_t m_textLayouts = 0;
    uint64_t m_textLayoutOfNames = 0;
    std::vector<TSpeechBubbleBox> m_askedNames;
    std::vector<TSpeechBubbleBox> m_placedNames;
    // Working room of one name layout: what is placed so far (texts, then names), from the lowest bottom edge up.
    std::vector<TSpeechBubbleBox> m_obstacles;
};

} // namespace quarn::chat
