/*
 * Turns the state of the text storage into entries for the overlay, along two separate paths. The
 * fixed areas are read anew on each call and compared with what was last returned, so that only
 * differences go out. The texts over fields are written in full each time, into a list that is
 * kept between calls.
 */
#include "chat/text/TTextOverlayRenderProvider.h"

#include "chat/text/TTextStorage.h"

namespace quarn::chat {

TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<TTextStorage> textStorage)
    : m_textStorage(std::move(textStorage))
{
    // The comparison of entries includes the kind: without its number here, areas 1 to 3 would
    // count as changed on the first call for that alone.
    for (size_t kind = 0; kind < m_lastEntries.size(); ++kind)
        m_lastEntries[kind].kind = static_cast<int32_t>(kind);
}

TSpeechBubbleEntry TTextOverlayRenderProvider::readFixedEntry(int32_t kind) const
{
    const auto& storage = *m_textStorage;
    TSpeechBubbleEntry entry;
    entry.kind = kind;
    switch (kind) {
    case 0:
        entry.visible = storage.isStatusMessageVisible();
        entry.text = storage.getStatusMessageText();
        entry.colour = storage.getStatusMessageColor();
        entry.flag = storage.isStatusMessageHtml() ? 1 : 0;
        break;
    case 1:
        entry.visible = storage.isCentreMessageVisible();
        entry.text = storage.getCentreMessageText();
        entry.colour = storage.getCentreMessageColor();
        entry.flag = storage.isCentreMessageHtml() ? 1 : 0;
        break;
    case 2:
        entry.visible = storage.isGameMessageVisible();
        entry.text = storage.getGameMessageText();
        entry.colour = storage.getGameMessageColor();
        break;
    default:
        entry.visible = storage.isPrivateMessageVisible();
        entry.text = storage.getPrivateMessageText();
        entry.colour = storage.getPrivateMessageColor();
        break;
    }
    return entry;
}

std::vector<TSpeechBubbleEntry> TTextOverlayRenderProvider::collectChangedFixedEntries()
{
    std::vector<TSpeechBubbleEntry> changed;
    for (int32_t kind = 0; kind < fixedAreaCount; ++kind) {
        auto entry = readFixedEntry(kind);
        auto& last = m_lastEntries[static_cast<size_t>(kind)];
        if (entry != last) {
            // Copied before the move below, which may leave `entry` without its text.
            last = entry;
            changed.push_back(std::move(entry));
        }
    }
    return changed;
}

const std::vector<TSpeechBubbleEntry>& TTextOverlayRenderProvider::collectFieldTextEntries()
{
    size_t count = 0;
    const int bubbles = m_textStorage->hasSpeechBubbles() ? m_textStorage->getNumberOfSpeechBubbles() : 0;
    for (int index = 0; index < bubbles; ++index) {
        const auto bubble = m_textStorage->getSpeechBubble(index);
        // Skipped before `count` moves on, so that the entries used stay without gaps.
        if (bubble->getLines().empty())
            continue;
        if (count == m_fieldTextEntries.size())
            m_fieldTextEntries.emplace_back();
        TSpeechBubbleEntry& entry = m_fieldTextEntries[count++];
        const auto field = bubble->getPosition();
        entry.kind = TSpeechBubbleEntry::fieldTextKind;
        entry.visible = true;
        entry.colour = bubble->getColour();
        // A field is 32 units wide and high here: field (100, 200, 7) gives (3216, 6400, 7).
        entry.position = worldmap::TWorldMapSubfieldCoordinate(32 * field.x + 16, 32 * field.y, field.z);
        entry.text = bubble->getText();
        entry.flag = 0;
    }
    // Cuts off what an earlier call with more texts left behind; the list keeps its capacity.
    m_fieldTextEntries.resize(count);
    return m_fieldTextEntries;
}

} // namespace quarn::chat
