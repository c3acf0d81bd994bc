#pragma once
// The one layout of what is drawn over the map. The texts (the fixed areas, NPC bubbles and texts over fields) are
// pushed apart by the bubble layout, and a text still lying on a creature's health and mana bars or on a text before it
// goes above (or below) it; then each creature's name stands where it asks to be, over its creature, unless it would
// overlap bars, a text or a name placed before it: then it goes above that one (below it, where above would leave the
// map), and on until it is clear. A name that finds no room inside the map either way stays where it asks to be and is
// in nobody's way. A name keeps a word's space free beside it. Names are placed in the order given; the creatures'
// overlay gives them from the north-west, so that of two neighbours the western one keeps its name over its head.
// What is placed is kept in columns of the map, so that a name looks only at what stands in its own columns: its cost
// follows the names that can meet it, and those are as many as the map has room for, however large the crowd.
// Each part is laid out again only when what it is given differs from the last time, and every list keeps its room
// from call to call: a frame in which nothing moved costs one comparison per box and allocates nothing.

#include "chat/text/TSpeechBubbleBox.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quarn::chat {

class TMapTextLayout {
public:
    // Pushes the texts apart and off the bars inside the area of `width` by `height`, the boxes placed in place. False,
    // with the boxes placed as last time, when neither they, the area nor the bars changed.
    bool placeTexts(double width, double height, std::vector<TSpeechBubbleBox>& texts);
    // Moves the names (boxes where each asks to be) off the bars, the texts last placed and off each other inside the
    // area of `width` by `height`, in place, one after the other in the order given: each keeps clear of those before
    // it. False, with the names placed as last time, when neither they, the area, the bars nor the texts changed.
    bool placeNames(double width, double height, std::vector<TSpeechBubbleBox>& names);
    // The creatures' health and mana bars where they are drawn, which the next layouts keep the texts and names off.
    void setBars(const std::vector<TSpeechBubbleBox>& bars);

private:
    // Empties the columns of an area of `width` by `height`, each with room for `room` boxes.
    void prepareColumns(double width, double height, size_t room);
    // Moves the box up (else down) past what is placed, inside the area, and places it there with `sideSpacing` kept
    // free at its left and right; a box that finds no room either way stays where it is and is in nobody's way.
    void stack(TSpeechBubbleBox& box, double sideSpacing);
    // Places the bars in the columns, in everybody's way.
    void addBars();
    // The first and the last of the columns that the box covers.
    std::pair<size_t, size_t> columnsOf(const TSpeechBubbleBox& box) const;
    void addObstacle(const TSpeechBubbleBox& box);
    // The name moved up (down) past every obstacle it meets on the way; false once it would leave the map.
    bool climb(TSpeechBubbleBox& name) const;
    bool descend(TSpeechBubbleBox& name) const;

    double m_width = -1;
    double m_height = -1;
    std::vector<TSpeechBubbleBox> m_askedTexts;
    std::vector<TSpeechBubbleBox> m_placedTexts;
    std::vector<TSpeechBubbleBox> m_bars;
    // Counts the changes of the bars, so that the texts and the names know when to move off new ones.
    uint64_t m_barChanges = 0;
    uint64_t m_barChangesOfTexts = 0;
    uint64_t m_barChangesOfNames = 0;
    // Counts the texts' layouts, so that the names know when to move off new ones.
    uint64_t m_textLayouts = 0;
    uint64_t m_textLayoutOfNames = 0;
    double m_namesWidth = -1;
    double m_namesHeight = -1;
    std::vector<TSpeechBubbleBox> m_askedNames;
    std::vector<TSpeechBubbleBox> m_placedNames;
    // The height of the area that the columns are prepared for.
    double m_areaHeight = -1;
    // Working room of one name layout: what is placed so far (texts, then names) in each column of the map that it
    // covers, from the lowest bottom edge up.
    std::vector<std::vector<TSpeechBubbleBox>> m_columns;
};

} // namespace quarn::chat
