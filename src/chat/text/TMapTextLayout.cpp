#include "chat/text/TMapTextLayout.h"

#include "chat/text/SpeechBubbleLayout.h"

#include <algorithm>
#include <iterator>

namespace quarn::chat {

namespace {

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

bool sameColumn(const TSpeechBubbleBox& a, const TSpeechBubbleBox& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

bool sameRow(const TSpeechBubbleBox& a, const TSpeechBubbleBox& b)
{
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

bool TMapTextLayout::placeTexts(double width, double height, std::vector<TSpeechBubbleBox>& texts)
{
    if (width == m_width && height == m_height && sameBoxes(texts, m_askedTexts)) {
        texts = m_placedTexts;
        return false;
    }
    m_width = width;
    m_height = height;
    m_askedTexts = texts;
    layoutSpeechBubbles(width, height, texts);
    m_placedTexts = texts;
    ++m_textLayouts;
    return true;
}

bool TMapTextLayout::placeNames(std::vector<TSpeechBubbleBox>& names)
{
    if (m_textLayoutOfNames == m_textLayouts && sameBoxes(names, m_askedNames)) {
        names = m_placedNames;
        return false;
    }
    m_textLayoutOfNames = m_textLayouts;
    m_askedNames = names;
    // The obstacles from the lowest bottom edge up: a name that climbs meets them in that order.
    const auto lowerFirst
        = [](const TSpeechBubbleBox& a, const TSpeechBubbleBox& b) { return a.y + a.height > b.y + b.height; };
    m_obstacles.clear();
    for (const auto& text : m_placedTexts)
        if (!isEmpty(text))
            m_obstacles.push_back(text);
    std::sort(m_obstacles.begin(), m_obstacles.end(), lowerFirst);
    for (auto& name : names) {
        if (isEmpty(name))
            continue;
        TSpeechBubbleBox placed = climbedName(name);
        if (placed.y < 0)
            placed = descendedName(name);
        name.y = placed.y;
        m_obstacles.insert(std::upper_bound(m_obstacles.begin(), m_obstacles.end(), name, lowerFirst), name);
    }
    m_placedNames = names;
    return true;
}

// Once the name lies above an obstacle, every one after it ends higher still, and the name meets it only by climbing
// on; one it did not meet lies wholly above or below it, and stays so. The walk ends at the first one that ends above
// the name.
TSpeechBubbleBox TMapTextLayout::climbedName(TSpeechBubbleBox name) const
{
    for (const auto& obstacle : m_obstacles) {
        if (obstacle.y + obstacle.height <= name.y)
            break;
        if (sameColumn(obstacle, name) && sameRow(obstacle, name))
            name.y = obstacle.y - name.height - 1;
    }
    return name;
}

// Only under the map's top edge: the obstacles from the highest bottom edge down, beginning with the first one that
// ends below the name's top. Once the name lies below one, it lies below every one before it too.
TSpeechBubbleBox TMapTextLayout::descendedName(TSpeechBubbleBox name) const
{
    const auto below = std::partition_point(m_obstacles.begin(), m_obstacles.end(),
        [&name](const TSpeechBubbleBox& obstacle) { return obstacle.y + obstacle.height > name.y; });
    for (auto obstacle = std::make_reverse_iterator(below); obstacle != m_obstacles.rend(); ++obstacle)
        if (sameColumn(*obstacle, name) && sameRow(*obstacle, name))
            name.y = obstacle->y + obstacle->height + 1;
    return name;
}

} // namespace quarn::chat
