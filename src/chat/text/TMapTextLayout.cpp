#include "chat/text/TMapTextLayout.h"

#include "chat/text/SpeechBubbleLayout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quarn::chat {

namespace {

// About a field at the smallest scale: a name covers three to five columns.
constexpr double columnWidth = 32;
// Two names on one line closer than about a word's space read as one name: each name keeps this much room free at
// its sides for the names placed after it.
constexpr double nameSpacing = 6;

bool sameBox(const TSpeechBubbleBox& a, const TSpeechBubbleBox& b)
{
    return a.identifier == b.identifier && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool sameBoxes(const std::vector<TSpeechBubbleBox>& a, const std::vector<TSpeechBubbleBox>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameBox);
}

// A text not measured yet, or a name without letters, covers nothing.
bool isEmpty(const TSpeechBubbleBox& box)
{
    return box.width <= 0 || box.height <= 0;
}

double bottom(const TSpeechBubbleBox& box)
{
    return box.y + box.height;
}

bool overlap(const TSpeechBubbleBox& a, const TSpeechBubbleBox& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < bottom(b) && b.y < bottom(a);
}

bool lowerFirst(const TSpeechBubbleBox& a, const TSpeechBubbleBox& b)
{
    return bottom(a) > bottom(b);
}

} // namespace

bool TMapTextLayout::placeTexts(double width, double height, std::vector<TSpeechBubbleBox>& texts)
{
    if (m_barChangesOfTexts == m_barChanges && width == m_width && height == m_height
        && sameBoxes(texts, m_askedTexts)) {
        texts = m_placedTexts;
        return false;
    }
    m_barChangesOfTexts = m_barChanges;
    m_width = width;
    m_height = height;
    m_askedTexts = texts;
    layoutSpeechBubbles(width, height, texts);
    // The bubble layout moves a text at most half its size, which parts two texts but not a pile of them: what still
    // lies on a text before it moves above that one, or below it, as a name does. A creature's words ask to stand on
    // its field, where its bars are drawn across their letters: they move off the bars the same way.
    prepareColumns(width, height, m_bars.size() + texts.size());
    addBars();
    for (auto& text : texts)
        stack(text, 0);
    m_placedTexts = texts;
    ++m_textLayouts;
    return true;
}

bool TMapTextLayout::placeNames(double width, double height, std::vector<TSpeechBubbleBox>& names)
{
    if (m_textLayoutOfNames == m_textLayouts && m_barChangesOfNames == m_barChanges && width == m_namesWidth
        && height == m_namesHeight && sameBoxes(names, m_askedNames)) {
        names = m_placedNames;
        return false;
    }
    m_textLayoutOfNames = m_textLayouts;
    m_barChangesOfNames = m_barChanges;
    m_namesWidth = width;
    m_namesHeight = height;
    m_askedNames = names;
    // The names placed in a column stand clear of each other, so that it holds the bars, the texts and no more names
    // than its height has room for: that room is taken at once, and a crowd that walks on does not make a column grow.
    double lowest = height;
    for (const auto& name : names)
        if (!isEmpty(name))
            lowest = std::min(lowest, name.height);
    prepareColumns(
        width, height, m_bars.size() + m_placedTexts.size() + static_cast<size_t>(height / std::max(lowest, 1.0)) + 2);
    // A name without bars of its own (an NPC's) stands as low as a neighbour's bars.
    addBars();
    for (const auto& text : m_placedTexts)
        if (!isEmpty(text))
            addObstacle(text);
    for (auto& name : names)
        stack(name, nameSpacing);
    m_placedNames = names;
    return true;
}

void TMapTextLayout::setBars(const std::vector<TSpeechBubbleBox>& bars)
{
    if (sameBoxes(bars, m_bars))
        return;
    m_bars = bars;
    ++m_barChanges;
}

void TMapTextLayout::addBars()
{
    for (const auto& bar : m_bars)
        if (!isEmpty(bar))
            addObstacle(bar);
}

void TMapTextLayout::prepareColumns(double width, double height, size_t room)
{
    // Columns keep their room from call to call; the count follows the area.
    m_areaHeight = height;
    m_columns.resize(static_cast<size_t>(std::max(1.0, std::ceil(width / columnWidth))));
    for (auto& column : m_columns) {
        column.clear();
        column.reserve(room);
    }
}

void TMapTextLayout::stack(TSpeechBubbleBox& box, double sideSpacing)
{
    if (isEmpty(box))
        return;
    TSpeechBubbleBox placed = box;
    if (!climb(placed)) {
        placed = box;
        if (!descend(placed))
            return;
    }
    box.y = placed.y;
    addObstacle({ box.identifier, box.x - sideSpacing, box.y, box.width + 2 * sideSpacing, box.height });
}

std::pair<size_t, size_t> TMapTextLayout::columnsOf(const TSpeechBubbleBox& box) const
{
    const auto column = [this](double x) {
        return static_cast<size_t>(std::clamp(std::floor(x / columnWidth), 0.0, double(m_columns.size() - 1)));
    };
    return { column(box.x), column(box.x + box.width) };
}

// A box where another already stands adds nothing to the way around them: the bars of the creatures on one field are
// one obstacle, however many stand there, and a crowd eight to a field does not lengthen every name's climb eightfold.
void TMapTextLayout::addObstacle(const TSpeechBubbleBox& box)
{
    const auto samePlace = [&box](const TSpeechBubbleBox& other) {
        return other.x == box.x && other.y == box.y && other.width == box.width && other.height == box.height;
    };
    const auto [first, last] = columnsOf(box);
    for (size_t index = first; index <= last; ++index) {
        auto& column = m_columns[index];
        const auto at = std::upper_bound(column.begin(), column.end(), box, lowerFirst);
        // The boxes with the same bottom edge lie just before it.
        auto other = std::make_reverse_iterator(at);
        while (other != column.rend() && bottom(*other) == bottom(box) && !samePlace(*other))
            ++other;
        if (other == column.rend() || bottom(*other) != bottom(box))
            column.insert(at, box);
    }
}

// In one column: once the name lies above an obstacle, every one after it ends higher still, and the name meets it
// only by climbing on; one it did not meet lies wholly above or below it, and stays so. The walk ends at the first
// one that ends above the name. A move in one column may meet an obstacle of another: the columns are walked again
// until none moves the name.
bool TMapTextLayout::climb(TSpeechBubbleBox& name) const
{
    const auto [first, last] = columnsOf(name);
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t index = first; index <= last; ++index)
            for (const auto& obstacle : m_columns[index]) {
                if (bottom(obstacle) <= name.y)
                    break;
                if (!overlap(obstacle, name))
                    continue;
                name.y = obstacle.y - name.height - 1;
                if (name.y < 0)
                    return false;
                moved = true;
            }
    }
    return true;
}

// In one column: the obstacles from the highest bottom edge down, beginning with the first one that ends below the
// name's top. Once the name lies below one, it lies below every one before it too.
bool TMapTextLayout::descend(TSpeechBubbleBox& name) const
{
    const auto [first, last] = columnsOf(name);
    for (bool moved = true; moved;) {
        moved = false;
        for (size_t index = first; index <= last; ++index) {
            const auto& column = m_columns[index];
            const auto below = std::partition_point(column.begin(), column.end(),
                [&name](const TSpeechBubbleBox& obstacle) { return bottom(obstacle) > name.y; });
            for (auto obstacle = std::make_reverse_iterator(below); obstacle != column.rend(); ++obstacle) {
                if (!overlap(*obstacle, name))
                    continue;
                name.y = bottom(*obstacle) + 1;
                if (bottom(name) > m_areaHeight)
                    return false;
                moved = true;
            }
        }
    }
    return true;
}

} // namespace quarn::chat
