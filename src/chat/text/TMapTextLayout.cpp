#include "chat/text/TMapTextLayout.h"

#include "chat/text/SpeechBubbleLayout.h"

#include <algorithm>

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
    m_obstacles.clear();
    for (const auto& text : m_placedTexts)
        if (!isEmpty(text))
            m_obstacles.push_back(text);
    for (auto& name : names) {
        if (isEmpty(name))
            continue;
        m_column.clear();
        for (const auto& obstacle : m_obstacles)
            if (sameColumn(obstacle, name))
                m_column.push_back(obstacle);
        TSpeechBubbleBox placed = clearedName(name, true);
        if (placed.y < 0)
            placed = clearedName(name, false);
        name.y = placed.y;
        m_obstacles.push_back(name);
    }
    m_placedNames = names;
    return true;
}

TSpeechBubbleBox TMapTextLayout::clearedName(TSpeechBubbleBox name, bool upwards) const
{
    // Each step clears one obstacle; a name can clear each of them once.
    for (size_t step = 0; step <= m_column.size(); ++step) {
        const auto hit = std::find_if(
            m_column.begin(), m_column.end(), [&name](const TSpeechBubbleBox& obstacle) { return sameRow(obstacle, name); });
        if (hit == m_column.end())
            break;
        name.y = upwards ? hit->y - name.height - 1 : hit->y + hit->height + 1;
    }
    return name;
}

} // namespace quarn::chat
